/*
 * Numbers the lists that the export meets and copies what w:lists will need of them. LoadLists has
 * to run first, since a list whose definition is not registered gets 0. The first request for a
 * list appends an instance, and one loop then fills it and the lists found on the way; later
 * requests only look the number up. Filling also leaves tab stops and picture bullet numbers
 * behind for other parts of the export.
 */
#include "export/core/lists/list_context.h"

#include "export/core/export_context.h"
#include "export/core/styles/style_cache.h"

namespace wordml {
namespace {

int32_t GetLevelCount(const IRList& list) {
    return std::min(list.GetLevelCount(), kListLevelCount);
}

}  // namespace

void RXmlListContext::LoadLists(IRDocument& document) {
    const auto* table = Query<IRListTable>(document);
    if (!table) return;
    for (const IRList* definition : table->EnumDefinitions()) {
        // The place is the definition's index in definitions_, which instances keep instead of a
        // pointer. A definition that is enumerated twice keeps its first place.
        if (definition_places_.emplace(definition, definitions_.size()).second) definitions_.push_back({definition});
    }
}

int32_t RXmlListContext::GetListNumber(IRList* list) {
    if (!list) return 0;
    if (const auto known = list_numbers_.find(list); known != list_numbers_.end()) return known->second;
    const auto definition = definition_places_.find(&list->GetDefinition());
    if (definition == definition_places_.end()) return 0;

    // The number is stored before anything is filled, so a level that leads back to its own list
    // finds it known. It is the place in instances_ plus one.
    instances_.push_back({*list, definition->second});
    const auto number = static_cast<int32_t>(instances_.size());
    list_numbers_.emplace(list, number);

    // A level may name a list itself, and so on without limit. Such a list waits for its turn in this loop.
    if (std::exchange(filling_, true)) return number;
    // The bound is read anew at each turn. If filling list 1 asks for a new list, that one becomes
    // 2 and returns at once, and this loop fills it next. The deque keeps the reference to list 1
    // valid while it grows.
    for (int32_t next = number; next <= std::ssize(instances_); ++next) FillInstance(instances_[next - 1], next);
    filling_ = false;
    return number;
}

void RXmlListContext::FillInstance(RXmlListInstance& instance, int32_t number) {
    const IRList& host_definition = instance.list.GetDefinition();
    RXmlListDefRecord& definition = definitions_[instance.definition];
    // Levels are read once for a definition, under the number of the list that first used it. If
    // lists 1 and 3 share one, its level records carry the keys {1, level}.
    if (!std::exchange(definition.used, true)) {
        definition.levels.reserve(GetLevelCount(host_definition));
        for (int32_t level = 0; level < GetLevelCount(host_definition); ++level) {
            definition.levels.push_back(FillLevel(host_definition.GetLevel(level), {number, level}));
        }
    }
    if (!instance.list.HasOverrides()) return;
    for (int32_t level = 0; level < GetLevelCount(instance.list); ++level) FillOverride(instance, {number, level});
}

void RXmlListContext::FillOverride(RXmlListInstance& instance, ListLevelKey key) {
    const LevelOverride flags = instance.list.GetOverrideFlags(key.level);
    if (!flags.start && !flags.whole_level) return;

    const ListLevel source = instance.list.GetLevel(key.level);
    RXmlLevelOverride record{key.level};
    if (flags.start) record.start = source.start;
    if (flags.whole_level) {
        record.whole_level = FillLevel(source, key);
    } else {
        RecordOverrideTabs(source, key);
    }
    instance.overrides.push_back(std::move(record));
}

RXmlListLevelRecord RXmlListContext::FillLevel(const ListLevel& source, ListLevelKey key) {
    RXmlListLevelRecord record{source};
    record.key = key;
    if (!source.style_name.empty()) record.style_id = context_.GetStyleCache().GetStyleIdByName(source.style_name);
    record.picture_bullet = GetPicBulletNumber(source);
    record.paragraph = source.paragraph;
    record.run = source.run;
    // The body's paragraphs need the level's tab stops, and the lists that its formatting names, before the lists are
    // written. The record itself is built again then.
    msxml2003::RXmlParaPr::BuildForListLevel(source.paragraph, key, context_);
    return record;
}

// A level that only starts anew has the stops of its definition's.
void RXmlListContext::RecordOverrideTabs(const ListLevel& source, ListLevelKey key) {
    // The definition's level keys may bear another list's number, so the stops are filed under
    // this list's own key as well. An entry already there is kept.
    if (const TabStops* tabs = PropBagFind(source.paragraph, ParaProp_Tabs)) {
        context_.GetTabSets().by_list_level.emplace(key, *tabs);
    }
}

// Pictures are told apart by address, not by content. Levels with pictures P, Q and again P get 0,
// 1 and 0, and P keeps the type of its first use.
std::optional<int32_t> RXmlListContext::GetPicBulletNumber(const ListLevel& source) {
    const IRPictureData* picture = source.picture.data.get();
    if (!picture) return std::nullopt;
    const auto [entry, is_new] = pic_bullet_numbers_.try_emplace(picture, static_cast<int32_t>(pic_bullets_.size()));
    if (is_new) pic_bullets_.push_back({*picture, source.picture.type});
    return entry->second;
}

}  // namespace wordml
