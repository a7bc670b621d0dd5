// What paragraph styles hand down that a parent's bag cannot: tab stops, which add up, and the list of a bare level.
#pragma once

#include <memory>
#include <vector>

#include "import/text/formatting/tab_store.h"
#include "import/text/lists/list_reference.h"
#include "import/text/styles/style_index.h"

namespace wordml {

class RXmlImportContext;
struct RXmlStyleRecord;

class RXmlParaStyleRegistry {
public:
    explicit RXmlParaStyleRegistry(RXmlImportContext& context) : context_(context) {}

    void RegisterParaTabs(const RXmlStyleRecord& record, const RXmlTabStore& tabs, const ListReference& list);

    // Completes the bag of each style, in place, since the host holds it by now.
    void Resolve();

    // The value of ParaProp_Tabs for a paragraph with these tabs of its own. kNoStyle is the default style.
    PropValue MergeStyleTabs(StyleIndex style, RXmlTabStore& tabs) const;

private:
    enum class State { Unregistered, Open, Resolving, Resolved };

    // What only the resolving needs, for a style that sets tabs or takes a level of its base's list.
    struct Pending {
        WStr id;
        RXmlTabStore own_tabs;
    };

    // The stops that a style hands down, in full, and the block that its bag holds, which its paragraphs without tabs
    // of their own share. A style without stops of its own shares its base's.
    struct TabSet {
        TabStops tabs;
        PropValue block;
    };

    struct Entry {
        StyleIndex base = kNoStyle;
        State state = State::Unregistered;
        int32_t tab_set = 0;
        ListReference list;
        BagPtr paragraph;  // until the style is resolved
        std::unique_ptr<Pending> pending;
    };

    // A style without an identifier has a place too, before the first.
    static size_t PlaceOf(StyleIndex style) { return static_cast<size_t>(style) + 1; }

    Entry* Find(StyleIndex style);
    void ResolveChain(StyleIndex style);
    void ResolveList(StyleIndex style, Entry& entry, const Entry* base);
    void ResolveTabs(Entry& entry, const Entry* base);

    RXmlImportContext& context_;
    std::vector<Entry> entries_;  // by place, until the styles are resolved
    // Afterwards, what paragraphs need: each registered style's set, by place, or -1; the first set is empty.
    std::vector<int32_t> tab_set_of_;
    std::vector<TabSet> tab_sets_;
    StyleIndex default_style_ = kFirstStyle;
    bool resolved_ = false;
};

}  // namespace wordml
