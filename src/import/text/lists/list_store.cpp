#include "import/text/lists/list_store.h"

#include <utility>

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
}

IRList* RXmlListStore::FindDefinitionObject(std::optional<int32_t> id) const {
    const auto entry = id ? definitions_.find(*id) : definitions_.end();
    return entry == definitions_.end() ? nullptr : entry->second.object;
}

IRList* RXmlListStore::FindList(int32_t number) {
    const auto entry = lists_.find(number);
    if (entry == lists_.end()) return nullptr;
    List& list = entry->second;
    FollowListStyleLink(list);
    return list.object ? list.object : FindDefinitionObject(list.definition_id);
}

TabStops RXmlListStore::ApplyToParagraph(const ListReference& reference, BagPtr& paragraph) {
    IRList* list = reference.InheritsList() ? PropBagGetValue(paragraph, ParaProp_ListObject) : nullptr;
    if (!list) list = FindList(reference.number.value_or(0));
    PropBagSet(paragraph, ParaProp_ListObject, list);
    if (!list) return {};
    PropBagSet(paragraph, ParaProp_ListLevel, reference.GetLevel());
    return GetTabs(GetLevelProps(*list, reference.GetLevel()));
}

TabStops RXmlListStore::ApplyToStyle(const ListReference& reference, WStrView style_id, BagPtr& paragraph) {
    const int32_t number = reference.number.value_or(0);
    const int32_t level = reference.GetLevel();
    IRList* list = FindList(number);
    PropBagSet(paragraph, ParaProp_ListObject, list);
    if (!list) return {};

    const BagPtr level_props = GetLevelProps(*list, level);
    if (LevelNamesStyle(lists_.at(number), level, style_id)) {
        PropBagSet(paragraph, ParaProp_ListLevel, level);
    } else {
        PropBagMergeMissing(level_props, paragraph);
    }
    return GetTabs(level_props);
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

void RXmlListStore::FollowListStyleLink(List& list) {
    const auto definition = list.definition_id ? definitions_.find(*list.definition_id) : definitions_.end();
    if (definition == definitions_.end() || !definition->second.list_style_link) return;
    const auto target = definition_of_list_style_.find(*definition->second.list_style_link);
    if (target == definition_of_list_style_.end()) return;

    list.definition_id = target->second;
    IRList* levels = FindDefinitionObject(list.definition_id);
    if (levels && list.object && list.object->HasOverrides()) list.object->GetDefinition().UseLevelsOf(*levels);
}

bool RXmlListStore::LevelNamesStyle(const List& list, int32_t level, WStrView style_id) const {
    if (Names(list.level_styles, level, style_id)) return true;
    const auto definition = list.definition_id ? definitions_.find(*list.definition_id) : definitions_.end();
    return definition != definitions_.end() && Names(definition->second.level_styles, level, style_id);
}

void LinkListLevel(const BagPtr& paragraph, const IRStyle& style) {
    IRList* list = PropBagFind(paragraph, ParaProp_ListObject).value_or(nullptr);
    const auto level = PropBagFind(paragraph, ParaProp_ListLevel);
    if (list && level) list->LinkLevelToStyle(*level, style);
}

}  // namespace wordml
