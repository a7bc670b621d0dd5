#include "import/text/styles/para_style_registry.h"

#include "import/core/import_context.h"
#include "import/text/lists/list_store.h"
#include "import/text/styles/style_context.h"
#include "import/text/styles/style_definer.h"
#include "model/para_props.h"

namespace wordml {
namespace {

// More than a bag holds, since an heir may clear some; but a long chain of styles must not pile them up.
constexpr size_t kMaxInheritedTabStops = 4 * kMaxTabStops;

}  // namespace

void RXmlParaStyleRegistry::RegisterParaTabs(const RXmlStyleRecord& record, const RXmlTabStore& tabs,
                                             const ListReference& list) {
    if (resolved_) return;
    if (record.is_default) default_style_ = record.index;
    const size_t place = PlaceOf(record.index);
    if (place >= entries_.size()) entries_.resize(place + 1);
    Entry& entry = entries_[place];
    entry = {record.base, State::Open, 0, list, record.paragraph};
    if (!tabs.IsEmpty() || list.InheritsList()) entry.pending = std::make_unique<Pending>(Pending{record.id, tabs});
}

void RXmlParaStyleRegistry::Resolve() {
    if (std::exchange(resolved_, true)) return;
    tab_sets_.push_back({{}, ParaProp_Tabs.Wrap(TabStops())});
    for (size_t place = 0; place < entries_.size(); ++place) {
        if (entries_[place].state != State::Unregistered) ResolveChain(static_cast<StyleIndex>(place) - 1);
    }
    tab_set_of_.reserve(entries_.size());
    for (const Entry& entry : entries_) tab_set_of_.push_back(entry.state == State::Unregistered ? -1 : entry.tab_set);
    entries_ = std::vector<Entry>();
}

PropValue RXmlParaStyleRegistry::MergeStyleTabs(StyleIndex style, RXmlTabStore& tabs) const {
    const size_t place = PlaceOf(style == kNoStyle ? default_style_ : style);
    if (place < tab_set_of_.size() && tab_set_of_[place] >= 0) {
        const TabSet& set = tab_sets_[tab_set_of_[place]];
        if (tabs.IsEmpty()) return set.block;
        tabs.Inherit(set.tabs);
    }
    return ParaProp_Tabs.Wrap(tabs.GetStops());
}

RXmlParaStyleRegistry::Entry* RXmlParaStyleRegistry::Find(StyleIndex style) {
    const size_t place = PlaceOf(style);
    if (style == kNoStyle || place >= entries_.size() || entries_[place].state == State::Unregistered) return nullptr;
    return &entries_[place];
}

// From the farthest base that is still open down to the style. In a ring, the last one reached inherits nothing.
void RXmlParaStyleRegistry::ResolveChain(StyleIndex style) {
    std::vector<std::pair<StyleIndex, Entry*>> chain;
    Entry* base = &entries_[PlaceOf(style)];
    for (; base && base->state == State::Open; style = base->base, base = Find(style)) {
        base->state = State::Resolving;
        chain.emplace_back(style, base);
    }
    if (base && base->state != State::Resolved) base = nullptr;

    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        Entry& entry = *link->second;
        ResolveList(link->first, entry, base);
        ResolveTabs(entry, base);
        entry.state = State::Resolved;
        entry.paragraph = nullptr;  // else each change that the host's style takes later would copy its bag
        base = &entry;
    }
}

void RXmlParaStyleRegistry::ResolveList(StyleIndex style, Entry& entry, const Entry* base) {
    const bool is_pending = entry.list.InheritsList();
    if ((is_pending || entry.list.IsEmpty()) && base) entry.list.number = base->list.number;
    if (!is_pending) return;

    BagPtr completed = entry.paragraph;
    Pending& pending = *entry.pending;
    pending.own_tabs.AddMissing(context_.GetLists().ApplyToStyle(entry.list, pending.id, completed));
    // The list itself stays its base's, which the style inherits as it stands.
    const bool inherits_list = entry.list.number.has_value();
    for (const PropEntry& property : PropBagEntries(completed)) {
        if (inherits_list && property.id == PropId(ParaProp_ListObject)) continue;
        entry.paragraph->Put(property.id, property.value);
    }
    if (const IRStyle* defined = context_.GetStyleContext().GetParaStyle(style)) {
        context_.GetLists().LinkListLevel(completed, pending.id, *defined);
    }
}

// A style that sets no tabs has those of its base, in the very same block. All those without any share one.
void RXmlParaStyleRegistry::ResolveTabs(Entry& entry, const Entry* base) {
    const std::unique_ptr<Pending> pending = std::move(entry.pending);
    if (base && (!pending || pending->own_tabs.IsEmpty())) {
        entry.tab_set = base->tab_set;
    } else {
        RXmlTabStore tabs = pending ? std::move(pending->own_tabs) : RXmlTabStore();
        if (base) tabs.Inherit(tab_sets_[base->tab_set].tabs);
        TabStops inherited = tabs.GetStops(kMaxInheritedTabStops);
        entry.tab_set = inherited.empty() ? 0 : static_cast<int32_t>(tab_sets_.size());
        if (!inherited.empty()) tab_sets_.push_back({std::move(inherited), ParaProp_Tabs.Wrap(tabs.GetStops())});
    }
    entry.paragraph->Put(ParaProp_Tabs, tab_sets_[entry.tab_set].block);
}

}  // namespace wordml
