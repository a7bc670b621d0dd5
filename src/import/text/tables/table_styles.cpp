/*
 * Works out what a table style gives to each place in a table. SetConditionProps stores the
 * styles' bags with their inheritance already merged in, so a base style must come before those
 * built on it. EnterLevel then computes the bags of a row, cell or paragraph from its conditions
 * and the level around it, and GetStyleProps puts the innermost level's bag under the formatting
 * read there.
 */
#include "import/text/tables/table_styles.h"

#include "model/para_props.h"
#include "model/span_props.h"
#include "model/table_props.h"

namespace wordml {
namespace {

using enum TableCondition;

// 10 points in twips: 10 * 20.
constexpr int32_t kUnstatedRunSize = 200;

void PutUnder(const BagPtr& lower, BagPtr& bag) {
    if (!bag) {
        bag = lower;
    } else {
        PropBagMergeMissing(lower, bag);
    }
}

// A tracked change of the style itself is not one of the table that has the style.
void RemoveStyleChange(TablePart part, BagPtr& style_props) {
    PropBagRemove(style_props, PropSubBag);
    switch (part) {
        case TablePart::Cell: return PropBagRemove(style_props, CellProp_Revision);
        case TablePart::Run: return PropBagRemove(style_props, SpanProp_RevisionMarks);
        default: return PropBagRemove(style_props, ParaProp_Revision);
    }
}

void RemoveStyleWidth(TablePart part, BagPtr& style_props) {
    if (part == TablePart::Table) PropBagRemove(style_props, TblProp_Width);
    if (part == TablePart::Cell) PropBagRemove(style_props, CellProp_Width);
}

void PutOver(const BagPtr& upper, BagPtr& bag) {
    if (!bag) {
        bag = upper;
    } else {
        PropBagMergeInto(upper, bag);
    }
}

}  // namespace

void RemoveUnstatedRunSize(BagPtr& run) {
    if (PropBagFind(run, SpanProp_Size) == kUnstatedRunSize) PropBagRemove(run, SpanProp_Size);
}

void RXmlTableStyles::SetConditionProps(int32_t style, int32_t base, TableCondition condition, TablePart part,
                                        BagPtr bag) {
    if (style < 0) return;
    BagPtr own = bag;
    if (const RXmlTableStyle* base_style = GetStyle(base)) PutUnder(base_style->GetCondProps(condition, part), bag);
    RXmlTableStyle& entry = styles_[style];
    // Comes after the base style, so the base's value for a condition beats this style's own
    // whole-table value.
    if (condition != WholeTable) PutUnder(entry.GetCondProps(WholeTable, part), bag);
    entry.SetCondProps(condition, part, std::move(bag), std::move(own));
}

const RXmlTableStyle* RXmlTableStyles::GetStyle(int32_t style) const {
    // Open tables keep this pointer: it stays valid when other styles are added, as map entries do
    // not move.
    const auto found = styles_.find(style);
    return found != styles_.end() ? &found->second : nullptr;
}

void RXmlTableStyles::PopTableStyle() {
    if (!tables_.empty()) tables_.pop_back();
}

void RXmlTableStyles::SetCurrentStyle(int32_t style) {
    if (tables_.empty()) return;
    // Drops the levels and the first-column flag, but keeps a look that was set before the style.
    tables_.back() = {.styled = true, .style = GetStyle(style), .look = tables_.back().look};
    EnterLevel(TablePart::Table, 0);
}

void RXmlTableStyles::SetCurrentTblLook(ConditionMask edges) {
    if (!tables_.empty()) tables_.back().look = edges;
}

bool RXmlTableStyles::EnterLevel(TablePart level, ConditionMask conditions) {
    if (!GetCurrentStyle()) return false;
    OpenTable& table = tables_.back();
    const Level* outer = table.levels.empty() ? nullptr : &table.levels.back();
    if (outer) conditions |= outer->conditions;
    Level opened{level, conditions, {}};

    if (conditions == 0) {
        ApplyCondition(table, WholeTable, opened);
    } else if (conditions <= kAllConditions) {
        for (const TableCondition condition : kConditionsByPriority) {
            if (conditions & MaskOf(condition)) ApplyCondition(table, condition, opened);
        }
    }
    // Falls back on whole bags, not on single properties: a level with a cell bag takes nothing
    // from the outer cell bag. So the outer conditions had to be added in above.
    for (size_t part = 0; outer && part < kTablePartCount; ++part) {
        if (!opened.bags[part]) opened.bags[part] = outer->bags[part];
    }
    // This may move the levels, and outer must not be used after it.
    table.levels.push_back(std::move(opened));
    return true;
}

void RXmlTableStyles::ApplyCondition(OpenTable& table, TableCondition condition, Level& level) {
    // A band overrides what the level has so far. Between two other conditions, the one earlier in
    // kConditionsByPriority wins.
    const auto merge = MaskOf(condition) & kBandConditions ? PutOver : PutUnder;
    bool is_defined = false;
    for (size_t part = 0; part < kTablePartCount; ++part) {
        const BagPtr& bag = table.style->GetCondProps(condition, static_cast<TablePart>(part));
        if (!bag) continue;
        merge(bag, level.bags[part]);
        is_defined = true;
    }
    if (condition != FirstCol || !is_defined) return;

    // The borders of this format go around the whole column, and not between its cells.
    BagPtr& cell = level.bags[static_cast<size_t>(TablePart::Cell)];
    PropBagSet(cell, CellProp_BorderBottom, TableBorder());
    // The flag is false only when the format is first applied in a table: that level keeps its top
    // border.
    if (std::exchange(table.first_column_seen, true)) PropBagSet(cell, CellProp_BorderTop, TableBorder());
}

void RXmlTableStyles::LeaveLevelsFrom(TablePart level) {
    if (tables_.empty()) return;
    // Relies on TablePart running from outer to inner: with Table, Row, Cell and Paragraph open,
    // leaving Cell pops Paragraph and Cell.
    std::vector<Level>& levels = tables_.back().levels;
    while (!levels.empty() && levels.back().kind >= level) levels.pop_back();
}

void RXmlTableStyles::GetStyleProps(TablePart part, BagPtr& bag) const {
    if (tables_.empty() || tables_.back().levels.empty()) return;
    BagPtr style_props = tables_.back().levels.back().bags[static_cast<size_t>(part)];
    // The style's bag is pruned before the merge, so a size, change or width that the place itself
    // states is kept.
    if (part == TablePart::Run) RemoveUnstatedRunSize(style_props);
    RemoveStyleChange(part, style_props);
    if (widths_ == Widths::KeptByStyle) RemoveStyleWidth(part, style_props);
    PutUnder(style_props, bag);
}

}  // namespace wordml
