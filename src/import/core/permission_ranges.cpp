/*
 * Collects the ranges that stay editable in a protected document and keeps them at their text
 * until the host receives them. A plain range takes its edges from its two tags; one that names
 * columns waits in the pending maps until cells supply them, row by row. Each finished range goes
 * to the notifier, which moves it with later insertions and deletions. For every cell SetCellStart
 * has to come before ResolveColumnPermRanges, and AddEditExceptions comes last.
 */
#include "import/core/permission_ranges.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/editor_words.h"
#include "hostapi/author_table.h"
#include "hostapi/doc_protection.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "xmlfx/attr_set.h"

namespace wordml {

namespace {

// Where a range lies once `delta` characters were inserted at the position or, when it is negative, deleted from
// there. Text inserted at its start or inside it belongs to it; text added at its end does not. Nothing is left of a
// range whose text was all deleted.
std::optional<Range> FollowChange(Range range, Cp position, Cp delta) {
    if (delta >= 0) {
        // With 3 characters inserted at 10, the range 8 to 12 becomes 8 to 15 and 10 to 15 becomes
        // 13 to 18, while 5 to 10 and an empty range at 10 stay as they are.
        const bool moves = range.start > position || (range.start == position && !range.IsEmpty());
        const Cp end = range.End() > position ? range.End() + delta : range.End();
        return Range::Between(moves ? range.start + delta : range.start, end);
    }
    const Range deleted{position, -delta};
    // An empty range at either edge of the deletion survives, though one strictly inside is
    // dropped. With 10 to 15 deleted, an empty range at 15 moves to 10, 12 to 14 vanishes, and 12
    // to 20 becomes 10 to 15.
    const bool at_edge = range.IsEmpty() && (range.start == deleted.start || range.start == deleted.End());
    if (deleted.start <= range.start && range.End() <= deleted.End() && !at_edge) return std::nullopt;
    const auto after = [&](Cp place) {
        return place <= deleted.start ? place : std::max(deleted.start, place + delta);
    };
    return Range::Between(after(range.start), after(range.End()));
}

}  // namespace

RXmlExceptionNotifier::RXmlExceptionNotifier(IRDocument& document) : registry_(Query<IRDataNotifyRegistry>(document)) {}

RXmlExceptionNotifier::~RXmlExceptionNotifier() {
    if (is_advised_) registry_->Unadvise(*this);
}

// Until then no change of the text can move a range, and the document need not tell of every one.
void RXmlExceptionNotifier::Add(StoryKind story, EditException exception) {
    // Without a registry the exchange is not reached, so is_advised_ stays false and the
    // destructor does not touch the null pointer.
    if (registry_ && !std::exchange(is_advised_, true)) registry_->Advise("ProtectException", *this);
    stories_[static_cast<size_t>(story)].Add(exception);
}

std::vector<RXmlExceptionNotifier::EditException> RXmlExceptionNotifier::GetExceptions() const {
    std::vector<EditException> all;
    for (const StoryRanges& story : stories_) {
        for (const auto& [editor, range] : story.exceptions) {
            all.push_back({editor, {range.start + story.shift, range.length}});
        }
    }
    return all;
}

void RXmlExceptionNotifier::ShiftRanges(Cp position, Cp delta) {
    // Positions run through all stories, so a change in one story also moves the ranges of those
    // behind it.
    for (StoryRanges& story : stories_) story.Shift(position, delta);
}

void RXmlExceptionNotifier::StoryRanges::Add(EditException exception) {
    // Ranges are stored without the shift that the story has gathered so far: at a shift of 5, a
    // range starting at 20 is kept as 15, and GetExceptions adds the 5 again.
    exception.range.start -= shift;
    const Range range = exception.range;
    first_start = exceptions.empty() ? range.start : std::min(first_start, range.start);
    last_end = exceptions.empty() ? range.End() : std::max(last_end, range.End());
    exceptions.push_back(exception);
}

void RXmlExceptionNotifier::StoryRanges::Shift(Cp position, Cp delta) {
    const Cp own_position = position - shift;
    // A change at or behind the last end leaves every range alone, since text added at an end does
    // not belong to the range.
    if (exceptions.empty() || own_position >= last_end) return;
    const Cp changed_end = own_position + std::max<Cp>(-delta, 0);
    // A change wholly before the first range costs one addition. An insertion exactly at
    // first_start must take the slow way, because an empty range there stays while others move.
    if (own_position < first_start && changed_end <= first_start) {
        shift += delta;
        return;
    }
    // Emptying the list first lets Add rebuild first_start and last_end from the ranges that
    // survive. FollowChange needs document positions, so the shift is added here and taken off
    // again in Add.
    for (EditException exception : std::exchange(exceptions, {})) {
        exception.range.start += shift;
        if (const auto moved = FollowChange(exception.range, position, delta)) {
            exception.range = *moved;
            Add(exception);
        }
    }
}

RXmlPermRanges::RXmlPermRanges(RXmlImportContext& context) : context_(context), notifier_(context.GetDocument()) {}

void RXmlPermRanges::BeginPermRange(const XmlRoAttr& attributes) {
    const int32_t id = attributes.FindInt(tok::w::id).value_or(0);
    const auto first_column = attributes.FindInt(tok::w::col_first);
    const auto last_column = attributes.FindInt(tok::w::col_last);
    const Editor editor = ReadEditor(attributes);
    if (!first_column && !last_column) {
        open_[id] = {editor, EdgeAt(context_.GetCurrentCp())};
        return;
    }
    // EndPermRange looks among the plain ranges first, so an unfinished one with the same id would
    // take the end tag meant for this range.
    open_.erase(id);
    column_ids_[id] = column_bound_.size();
    // Entries are never removed from column_bound_, since the pending maps, column_ids_ and
    // continued_ refer to them by index.
    column_bound_.push_back({{editor}, CurrentTable(), first_column, last_column});
    Arm(column_bound_.size() - 1);
}

void RXmlPermRanges::EndPermRange(const XmlRoAttr& attributes) {
    const int32_t id = attributes.FindInt(tok::w::id).value_or(0);
    if (const auto entry = open_.extract(id)) {
        entry.mapped().end = EdgeAt(context_.GetCurrentCp());
        AddIfComplete(entry.mapped());
    } else if (const auto column_range = column_ids_.extract(id)) {
        EndColumnRange(column_range.mapped());
    }
}

void RXmlPermRanges::SetCellStart(int32_t column, Cp position) {
    cells_[CurrentTable()] = {column, EdgeAt(position)};
}

void RXmlPermRanges::ResolveColumnPermRanges(int32_t column, Cp position) {
    const TablePlace table = CurrentTable();
    const Cell& cell = cells_[table];
    std::vector<size_t> resolved;
    // Tags count columns from 0 and cells from 1, so cell 3 serves a range that starts at column
    // 2. Starts are filled only when the cell ends, so a tag inside the cell still gets the cell's
    // own start.
    ResolveEdges(pending_starts_, {table, cell.column - 1}, &PermRange::start, cell.start, resolved);
    ResolveEdges(pending_ends_, {table, column - 1}, &PermRange::end, EdgeAt(position), resolved);
    // A range whose row is complete goes on in the next one, unless its end tag came.
    for (const size_t index : resolved) {
        ColumnRange& range = column_bound_[index];
        // A range of a single column can be listed twice, for its start and its end. The first
        // pass adds it and clears both edges, and the second stops here.
        if (!range.cells.start || !range.cells.end) continue;
        AddIfComplete(range.cells);
        range.cells = {range.cells.editor};
        if (range.ends) continue;
        Arm(index);
        if (!std::exchange(range.has_row, true)) continued_.push_back(index);
    }
}

void RXmlPermRanges::EndTable() {
    const TablePlace table = CurrentTable();
    // Only ranges that already took a row are dropped. One still waiting for its first stays armed
    // for a later table at the same depth.
    std::erase_if(continued_, [&](size_t index) {
        if (column_bound_[index].table != table) return false;
        Disarm(index);
        return true;
    });
}

void RXmlPermRanges::AddEditExceptions(bool edit_restricted) {
    auto* protection = Query<IRDocProtection>(context_.GetDocument());
    if (!protection) return;
    for (const auto& [editor, range] : notifier_.GetExceptions()) {
        // Without any exception the restriction set earlier on the document is left untouched.
        protection->SetEditRestricted(edit_restricted);
        protection->AddEditException(editor, range);
    }
}

// Of a group and a name, the later attribute holds.
Editor RXmlPermRanges::ReadEditor(const XmlRoAttr& attributes) const {
    auto* authors = Query<IRAuthorTable>(context_.GetDocument());
    Editor editor{};
    for (const XmlAttrPtr& attribute : attributes) {
        if (attribute->GetToken() == tok::w::edGrp) {
            editor = LookupEnumValue(kEditorGroups, attribute->GetValue());
        } else if (attribute->GetToken() == tok::w::ed && authors) {
            // A named author is stored as an Editor value too. Without an author table the name is
            // ignored and a group read before it stays.
            editor = static_cast<Editor>(authors->AddAuthor(attribute->GetValue(), u""));
        }
    }
    return editor;
}

RXmlPermRanges::Edge RXmlPermRanges::EdgeAt(Cp position) const {
    return {context_.GetCurrentStory().GetKind(), position};
}

// A range that names columns outside any table takes those of the next one.
RXmlPermRanges::TablePlace RXmlPermRanges::CurrentTable() const {
    const RXmlStorySlot& story = context_.GetCurrentStory();
    return {story.GetKind(), std::max(story.GetTableDepth(), 1)};
}

void RXmlPermRanges::ResolveEdges(PendingEdges& pending, std::pair<TablePlace, int32_t> column,
                                  std::optional<Edge> PermRange::*which, Edge edge, std::vector<size_t>& resolved) {
    // Erasing from a multimap leaves the other iterators valid, so `last` holds while the loop
    // removes each entry it has served.
    for (auto [entry, last] = pending.equal_range(column); entry != last; entry = pending.erase(entry)) {
        column_bound_[entry->second].cells.*which = edge;
        resolved.push_back(entry->second);
    }
}

void RXmlPermRanges::Arm(size_t index) {
    const ColumnRange& range = column_bound_[index];
    if (range.first_column) pending_starts_.emplace(std::pair(range.table, *range.first_column), index);
    if (range.last_column) pending_ends_.emplace(std::pair(range.table, *range.last_column), index);
}

void RXmlPermRanges::Disarm(size_t index) {
    const ColumnRange& range = column_bound_[index];
    const auto remove = [&](PendingEdges& pending, std::optional<int32_t> column) {
        if (!column) return;
        for (auto [entry, last] = pending.equal_range({range.table, *column}); entry != last;) {
            // Several ranges may wait for the same column, so only the entries of this index go.
            entry = entry->second == index ? pending.erase(entry) : std::next(entry);
        }
    };
    remove(pending_starts_, range.first_column);
    remove(pending_ends_, range.last_column);
}

// An end tag in a cell before the range's last column ends it with that row; elsewhere, such as between rows, with
// the row before. One that comes before any row was taken waits for the first.
void RXmlPermRanges::EndColumnRange(size_t index) {
    ColumnRange& range = column_bound_[index];
    const auto cell = cells_.find(range.table);
    // With a last column of 2, the cells counted 1 to 3 are still in the row, and cell 4 is past
    // it.
    const bool in_open_row = cell != cells_.end() && range.last_column && cell->second.column - 1 <= *range.last_column;
    // A range that already holds one edge of the present row is kept until the other arrives.
    if (range.has_row && !in_open_row && !range.cells.start && !range.cells.end) {
        Disarm(index);
    } else {
        range.ends = true;
    }
}

void RXmlPermRanges::AddIfComplete(const PermRange& range) {
    const auto& [editor, start, end] = range;
    // A range that begins in one story and ends in another, or ends before it starts, is dropped
    // silently. Equal positions pass and give an empty range.
    if (!start || !end || end->story != start->story || end->position < start->position) return;
    notifier_.Add(start->story, {editor, Range::Between(start->position, end->position)});
}

}  // namespace wordml
