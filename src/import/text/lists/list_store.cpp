#include "import/text/lists/list_store.h"

#include <utility>

#include "import/text/styles/style_context.h"
#include "model/para_props.h"

namespace wordml {
namespace {

BagPtr GetLevelProps(const IRList& list, int32_t level) {
    return level < list.GetLevelCount() ? list.GetLevel(level).paragraph : nullptr;
}

TabStops GetTabs(const BagPtr& paragraph) {
    const TabStops* tabs = PropBagFind(paragraph, ParaProp_Tabs);
    return tabs ? *tabs : TabStops();
}

bool Names(const LevelStyles& styles, int32_t level, WStrView style_id) {
    const auto entry = styles.find(level);
    return entry != styles.end() && entry->second == style_id;
}

}  // namespace

void RXmlListStore::SetStyleLink(WStrView list_style, int32_t definition_id) {
    definition_of_list_style_.insert_or_assign(WStr(list_style), definition_id);
    GetDefinition(definition_id).style_link = list_style;
}

IRList* RXmlListStore::FindDefinitionObject(std::optional<int32_t> id) const {
    const auto entry = id ? definitions_.find(*id) : definitions_.end();
    return entry == definitions_.end() ? nullptr : entry->second.object;
}

IRList* RXmlListStore::FindList(int32_t number) {
    const auto entry = lists_.find(number);
    if (entry == lists_.end()) return nullptr;
    const List& list = entry->second;
    return list.object ? list.object : FindDefinitionObject(list.definition_id);
}

TabStops RXmlListStore::ApplyToParagraph(const ListReference& reference, BagPtr& paragraph) {
    IRList* list = reference.InheritsList() ? PropBagGetValue(paragraph, ParaProp_ListObject) : nullptr;
    // A level with no list to inherit numbers nothing, and switches off no list either: it is kept as it stands.
    if (!list && reference.InheritsList()) {
        PropBagSet(paragraph, ParaProp_ListLevel, reference.GetLevel());
        return {};
    }
    if (!list) list = FindList(reference.number.value_or(0));
    PropBagSet(paragraph, ParaProp_ListObject, list);
    // A list that the document lacks numbers nothing, as Word shows it, and the level stated with it is kept.
    if (list || reference.StatesLevel()) PropBagSet(paragraph, ParaProp_ListLevel, reference.GetLevel());
    if (!list) return {};
    return GetTabs(GetLevelProps(*list, reference.GetLevel()));
}

TabStops RXmlListStore::ApplyToStyle(const ListReference& reference, WStrView style_id, BagPtr& paragraph) {
    const int32_t number = reference.number.value_or(0);
    const int32_t level = reference.GetLevel();
    IRList* list = FindList(number);
    PropBagSet(paragraph, ParaProp_ListObject, list);
    if (!list) {
        if (reference.StatesLevel()) PropBagSet(paragraph, ParaProp_ListLevel, level);
        return {};
    }

    const BagPtr level_props = GetLevelProps(*list, level);
    const bool is_linked = LevelNamesStyle(lists_.at(number), level, style_id);
    if (is_linked) linked_styles_.emplace(style_id);
    // A linked style that states no level is of the first, as Word saves it: it is given none.
    if (reference.level) PropBagSet(paragraph, ParaProp_ListLevel, level);
    if (!is_linked) PropBagMergeMissing(level_props, paragraph);
    return GetTabs(level_props);
}

void RXmlListStore::ApplyToListStyle(const ListReference& reference, BagPtr& properties) {
    PropBagSet(properties, ParaProp_ListObject, FindList(reference.number.value_or(0)));
    if (reference.level) PropBagSet(properties, ParaProp_ListLevel, reference.GetLevel());
}

void RXmlListStore::DeferLevelList(IRList& receiver, int32_t level, const ListReference& reference) {
    deferred_levels_.push_back({&receiver, level, reference});
}

void RXmlListStore::ResolveDeferredLevelLists() {
    for (const auto& [receiver, level, reference] : std::exchange(deferred_levels_, {})) {
        if (!FindList(reference.number.value_or(0))) continue;
        ListLevel record = receiver->GetLevel(level);
        ApplyToParagraph(reference, record.paragraph);
        receiver->SetLevel(level, record);
    }
}

// Until the styles are read, every list style that the definitions name is one that the document lacks.
void RXmlListStore::EndLists() {
    FollowListStyleLinks();
    ResolveDeferredLevelLists();
    LinkListStyles(nullptr);
}

// The definition keeps its own place, so that its lists are saved as naming the list style again.
void RXmlListStore::FollowListStyleLinks() {
    for (auto& [id, definition] : definitions_) {
        const Definition* source = FindLevelSource(definition);
        if (source == &definition || !definition.object || !source->object) continue;
        definition.object->UseLevelsOf(*source->object);
        definition.level_styles = source->level_styles;
    }
}

// Word links a definition to one that has levels. Of a chain of links a few are followed, and a ring ends there.
const RXmlListStore::Definition* RXmlListStore::FindLevelSource(const Definition& definition) const {
    constexpr int kMaxLinks = 8;
    const Definition* source = &definition;
    for (int links = 0; links < kMaxLinks && source->list_style_link; ++links) {
        const auto defining = definition_of_list_style_.find(*source->list_style_link);
        const auto next =
            defining == definition_of_list_style_.end() ? definitions_.end() : definitions_.find(defining->second);
        if (next == definitions_.end() || &next->second == source) break;
        source = &next->second;
    }
    return source;
}

void RXmlListStore::LinkListStyles(const RXmlStyleContext* styles) {
    const auto find = [styles](const std::optional<WStr>& id) -> const IRStyle* {
        return id && styles ? styles->GetRecord(styles->FindStyleIndex(*id), StyleType::List).style : nullptr;
    };
    if (styles) LinkNamedStyles(*styles);
    for (auto& [id, definition] : definitions_) {
        if (!definition.object || (!definition.style_link && !definition.list_style_link)) continue;
        ListDefinitionProps props = definition.object->GetDefinitionProps();
        props.style = find(definition.style_link);
        props.list_style = find(definition.list_style_link);
        props.missing_style = props.style ? WStr() : definition.style_link.value_or(WStr());
        props.missing_list_style = props.list_style ? WStr() : definition.list_style_link.value_or(WStr());
        definition.object->SetDefinitionProps(props);
    }
}

// A level keeps the paragraph style that it names, whether or not that style names the list in turn.
void RXmlListStore::LinkNamedStyles(const RXmlStyleContext& styles) {
    const auto link = [&styles](IRList* object, const LevelStyles& level_styles) {
        for (const auto& [level, style_id] : level_styles) {
            const IRStyle* style = styles.GetParaStyle(styles.FindStyleIndex(style_id));
            if (object && style && level < object->GetLevelCount()) object->LinkLevelToStyle(level, *style);
        }
    };
    for (const auto& [id, definition] : definitions_) link(definition.object, definition.level_styles);
    for (const auto& [number, list] : lists_) link(list.object, list.level_styles);
}

bool RXmlListStore::LevelNamesStyle(const List& list, int32_t level, WStrView style_id) const {
    if (Names(list.level_styles, level, style_id)) return true;
    const auto definition = list.definition_id ? definitions_.find(*list.definition_id) : definitions_.end();
    return definition != definitions_.end() && Names(definition->second.level_styles, level, style_id);
}

void RXmlListStore::LinkListLevel(const BagPtr& paragraph, WStrView style_id, const IRStyle& style) const {
    IRList* list = PropBagFind(paragraph, ParaProp_ListObject).value_or(nullptr);
    const int32_t level = PropBagFind(paragraph, ParaProp_ListLevel).value_or(0);
    if (list && linked_styles_.contains(style_id)) list->LinkLevelToStyle(level, style);
}

}  // namespace wordml
