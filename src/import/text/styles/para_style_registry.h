// What paragraph styles hand down that a parent's bag cannot: tab stops, which add up, and the list of a bare level.
#pragma once

#include <map>
#include <memory>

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
    enum class State { Open, Resolving, Resolved };

    // What only the resolving needs, for a style that sets tabs or takes a level of its base's list.
    struct Pending {
        WStr id;
        RXmlTabStore own_tabs;
    };

    struct Entry {
        StyleIndex base = kNoStyle;
        State state = State::Open;
        ListReference list;
        BagPtr paragraph;  // until the style is resolved
        std::unique_ptr<Pending> pending;

        TabStops tabs{};
        PropValue tab_block{};  // shared by the style and by its paragraphs that have no tabs of their own
    };

    Entry* Find(StyleIndex style);
    void ResolveChain(StyleIndex style);
    void ResolveList(StyleIndex style, Entry& entry, const Entry* base);
    static void ResolveTabs(Entry& entry, const Entry* base);

    RXmlImportContext& context_;
    std::map<StyleIndex, Entry> entries_;
    StyleIndex default_style_ = kFirstStyle;
    bool resolved_ = false;
};

}  // namespace wordml
