// Makes the host's bookmarks. A name is given once: a bookmark whose name the document has already is left out.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "import/core/story_slot.h"

namespace wordml {

class RXmlImportContext;

class RXmlBookmarkStore {
public:
    explicit RXmlBookmarkStore(RXmlImportContext& context) : context_(context) {}

    void LoadExistingNames();
    bool HasBookmark(WStrView name) const { return names_.contains(name); }

    // The columns are those of a bookmark of table columns.
    void BeginBookmark(int32_t id, WStrView name, std::optional<int32_t> first_column = {},
                       std::optional<int32_t> last_column = {});

    // Does nothing unless that id was begun in the current story and is still open.
    void EndBookmark(int32_t id);

private:
    struct OpenBookmark {
        WStr name;
        RangeMark start;
        std::optional<int32_t> first_column;
        std::optional<int32_t> last_column;
    };

    void KeepNameOf(const IRRangeObject& bookmark);

    RXmlImportContext& context_;
    std::unordered_map<int32_t, OpenBookmark> open_;
    std::unordered_set<WStrView> names_;  // held by the bookmarks, which live as long as the document
};

}  // namespace wordml
