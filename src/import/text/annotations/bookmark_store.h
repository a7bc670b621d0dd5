// Makes the host's bookmarks. A name is given once: a bookmark whose name the document has already is left out.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "import/core/story_slot.h"

namespace wordml {

class RXmlImportContext;

class RXmlBookmarkStore {
public:
    explicit RXmlBookmarkStore(RXmlImportContext& context) : context_(context) {}

    void LoadExistingNames();
    bool HasBookmark(WStrView name) const { return names_.Contains(name); }

    // The columns are those of a bookmark of table columns.
    void BeginBookmark(int32_t id, WStrView name, std::optional<int32_t> first_column = {},
                       std::optional<int32_t> last_column = {});

    // Does nothing unless that id was begun in the current story and is still open.
    void EndBookmark(int32_t id);

    // At the end of the import: a bookmark whose end never came is kept empty where it starts, the first in the text
    // of each name.
    void KeepUnended();

private:
    struct OpenBookmark {
        WStr name;
        RangeMark start;
        std::optional<int32_t> first_column;
        std::optional<int32_t> last_column;
    };

    // A set of names that are held elsewhere. A document may have a bookmark for each paragraph, and a set of nodes
    // would then cost a few cache misses a lookup: this one keeps each name's hash beside it in one array, and looks
    // at the name only when the hash is the same.
    class NameSet {
    public:
        bool Contains(WStrView name) const { return !slots_.empty() && slots_[Find(name, Hash(name))].name != nullptr; }

        // The name outlives the set.
        void Insert(const WStr& name);

    private:
        struct Slot {
            const WStr* name = nullptr;
            size_t hash = 0;
        };

        static size_t Hash(WStrView name) { return std::hash<WStrView>()(name); }

        // The slot that holds the name, or the empty one where it would go.
        size_t Find(WStrView name, size_t hash) const;

        std::vector<Slot> slots_;  // a power of two of them, at most three quarters in use
        size_t count_ = 0;
    };

    void Name(IRRangeObject& bookmark, OpenBookmark&& open);
    void KeepNameOf(const IRRangeObject& bookmark);

    RXmlImportContext& context_;
    std::unordered_map<int32_t, OpenBookmark> open_;
    NameSet names_;  // held by the bookmarks, which live as long as the document
};

}  // namespace wordml
