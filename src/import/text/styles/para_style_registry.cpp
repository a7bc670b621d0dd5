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
    Entry entry{record.base, State::Open, list, record.paragraph};
    if (!tabs.IsEmpty() || list.InheritsList()) entry.pending = std::make_unique<Pending>(record.id, tabs);
    entries_.insert_or_assign(record.index, std::move(entry));
}

void RXmlParaStyleRegistry::Resolve() {
    if (std::exchange(resolved_, true)) return;
    for (const auto& entry : entries_) ResolveChain(entry.first);
}

PropValue RXmlParaStyleRegistry::MergeStyleTabs(StyleIndex style, RXmlTabStore& tabs) const {
    const auto entry = entries_.find(style == kNoStyle ? default_style_ : style);
    if (entry != entries_.end() && resolved_) {
        if (tabs.IsEmpty()) return entry->second.tab_block;
        tabs.Inherit(entry->second.tabs);
    }
    return ParaProp_Tabs.Wrap(tabs.GetStops());
}

RXmlParaStyleRegistry::Entry* RXmlParaStyleRegistry::Find(StyleIndex style) {
    const auto entry = entries_.find(style);
    return style == kNoStyle || entry == entries_.end() ? nullptr : &entry->second;
}

// From the farthest base that is still open down to the style. In a ring, the last one reached inherits nothing.
void RXmlParaStyleRegistry::ResolveChain(StyleIndex style) {
    std::vector<std::pair<StyleIndex, Entry*>> chain;
    Entry* base = &entries_.at(style);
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
    for (const PropEntry& property : PropBagEntries(completed)) entry.paragraph->Put(property.id, property.value);
    if (const IRStyle* defined = context_.GetStyleContext().GetParaStyle(style)) LinkListLevel(completed, *defined);
}

// A style that sets no tabs has those of its base, in the very same block.
void RXmlParaStyleRegistry::ResolveTabs(Entry& entry, const Entry* base) {
    const std::unique_ptr<Pending> pending = std::move(entry.pending);
    if (base && (!pending || pending->own_tabs.IsEmpty())) {
        entry.tabs = base->tabs;
        entry.tab_block = base->tab_block;
    } else {
        RXmlTabStore tabs = pending ? std::move(pending->own_tabs) : RXmlTabStore();
        if (base) tabs.Inherit(base->tabs);
        entry.tabs = tabs.GetStops(kMaxInheritedTabStops);
        entry.tab_block = ParaProp_Tabs.Wrap(tabs.GetStops());
    }
    entry.paragraph->Put(ParaProp_Tabs, entry.tab_block);
}

}  // namespace wordml
