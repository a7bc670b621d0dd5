/*
 * Makes a table for a kind of range when it is first asked for, and prepares the tables for each
 * change of a story's text. An insertion first moves the story's insertion point, which the tables
 * read by reference, and then calls them only where there is something to adjust.
 */
#include "host/text/range_tables.h"

namespace wordml::host {

RangeTables::RangeTables(Stories& stories) : stories_(stories) {
    for (const StoryKind kind : {StoryKind::Main, StoryKind::Footnotes, StoryKind::Reserved, StoryKind::Endnotes}) {
        const Range text = stories.GetStoryRange(kind);
        // The range from GetStoryRange leaves out the guard mark, so an empty main story gives {0,
        // 1} here.
        RangeTables::GetTable(RangeKind::Story).CreateObject({text.start, text.length + 1});
    }
}

RangeTables::~RangeTables() {
    ClearData();
}

void RangeTables::ClearData() {
    for (auto& [kind, table] : tables_) table.ClearData();
}

IRRangeObjectTable& RangeTables::GetTable(RangeKind kind) {
    return GetOwnTable(kind);
}

RangeTable& RangeTables::GetOwnTable(RangeKind kind) {
    return tables_.try_emplace(kind, kind, stories_, insertion_points_).first->second;
}

// Appending, the common case, touches no object.
void RangeTables::PrepareInsertion(const Story& story, Range offsets) {
    Cp& point = insertion_points_[stories_.PlaceOf(story)];
    if (std::exchange(point, offsets.start) != offsets.start) {
        for (auto& [kind, table] : tables_) table.Reanchor(story);
    }
    if (offsets.start != story.GetGuardOffset()) {
        for (auto& [kind, table] : tables_) table.PrepareInsertion(story);
    }
    // Three characters put in at 5 leave the point at 8, so a next insertion at 8 reanchors
    // nothing.
    point = offsets.End();
}

void RangeTables::PrepareDeletion(const Story& story, Range offsets) {
    insertion_points_[stories_.PlaceOf(story)] = offsets.start;
    for (auto& [kind, table] : tables_) table.PrepareDeletion(story, offsets);
}

}  // namespace wordml::host
