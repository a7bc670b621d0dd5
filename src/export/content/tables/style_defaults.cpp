/*
 * Takes out of the bags of a table's rows, cells, paragraphs and runs what the table's style gives
 * them anyway. The constructor collects the whole table's defaults through the base styles,
 * GetGiven builds what a set of conditions gives when it is first needed, and Without drops the
 * properties whose values match. SetCellConditions has to come before a cell's paragraphs and
 * runs, whose conditions build on the cell's. WithoutCellConditions needs the cells in order from
 * the top row down, as it remembers whether the first column has begun.
 */
#include "export/content/tables/style_defaults.h"

#include "hostapi/style_sheet.h"
#include "model/span_props.h"
#include "model/table_condition.h"
#include "model/table_props.h"

namespace wordml {
namespace {

// The paragraph and run formatting of a style's whole table are the style's own and its companion's.
BagPtr TablePart(const IRStyle& style, int32_t condition) {
    return style.GetCondProps(condition).table;
}
BagPtr CellPart(const IRStyle& style, int32_t condition) {
    return style.GetCondProps(condition).cell;
}
BagPtr ParagraphPart(const IRStyle& style, int32_t condition) {
    return condition == 0 ? style.GetProperties() : style.GetCondProps(condition).paragraph;
}
BagPtr RunPart(const IRStyle& style, int32_t condition) {
    return condition == 0 ? GetCompanionProperties(&style) : style.GetCondProps(condition).run;
}

using PartOf = BagPtr (*)(const IRStyle&, int32_t);

// A parent that is no table style ends the chain, so the recursion in CollectCondition stops at
// the same level as the loops in CollectDefaults.
const IRStyle* GetBaseStyle(const IRStyle& style) {
    const IRStyle* base = GetParentStyle(style.GetProperties());
    return base && base->GetType() == StyleType::Table ? base : nullptr;
}

// Fills in only what `bag` lacks: with a row height of 5 in `bag` and 8 in `lower`, 5 stays.
// PutOver is the reverse, where the other bag's 8 would win.
void PutUnder(const BagPtr& lower, BagPtr& bag) {
    if (!bag) {
        bag = lower;
    } else if (lower) {
        PropBagMergeMissing(lower, bag);
    }
}

void PutOver(const BagPtr& upper, BagPtr& bag) {
    if (!bag) {
        bag = upper;
    } else if (upper) {
        PropBagMergeInto(upper, bag);
    }
}

// A condition's format as a place takes it: over its base style's, as that takes it, and over the style's whole
// table's.
BagPtr CollectCondition(const IRStyle& style, int32_t condition, PartOf part) {
    BagPtr bag = part(style, condition);
    if (const IRStyle* base = GetBaseStyle(style)) PutUnder(CollectCondition(*base, condition, part), bag);
    if (condition != 0) PutUnder(CollectCondition(style, 0, part), bag);
    return bag;
}

// Of a row, a condition gives only what a row alone has.
constexpr PropId kRowConditionProps[] = {TblProp_CantSplit, TblProp_Header, TblProp_RowHeight};

// The style's own values stand before its base's.
BagPtr CollectDefaults(const IRStyle* style, BagPtr (*part)(const IRStyle&, int32_t)) {
    BagPtr defaults;
    for (const IRStyle* level = style; level && level->GetType() == StyleType::Table;
         level = GetParentStyle(level->GetProperties())) {
        const BagPtr whole = part(*level, 0);
        if (!defaults) {
            defaults = whole;
        } else {
            PropBagMergeMissing(whole, defaults);
        }
    }
    // A style's widths are its own: a table and a cell are laid out by the widths that they state.
    if (part == TablePart) PropBagRemove(defaults, TblProp_Width);
    if (part == CellPart) PropBagRemove(defaults, CellProp_Width);
    // A condition keeps no table borders, and leaves the whole table's to the style.
    for (const IRStyle* level = style; defaults && level && level->GetType() == StyleType::Table;
         level = GetParentStyle(level->GetProperties())) {
        // Say the whole table is shaded grey and a condition makes it blue. A cell under that
        // condition whose own bag says grey has to state it, or reading would make it blue, so
        // such a property is no default at all. The conditions of the base styles count as well,
        // and 0 is left out because it is the whole table itself.
        for (int32_t condition = 1; condition < kTableConditionCount; ++condition) {
            for (const PropEntry& entry : PropBagEntries(part(*level, condition))) {
                if (part != TablePart || entry.id != TblProp_Borders) PropBagRemove(defaults, entry.id);
            }
        }
    }
    return defaults;
}

// A table states the edges of its borders one by one, over those of its style.
void LeaveBordersToStyle(BagPtr& table, const TableBorders& style) {
    // The bag must have borders here. Without calls this when it meets their entry, before
    // anything has removed it from `rest`.
    TableBorders borders = *PropBagFind(table, TblProp_Borders);
    for (size_t edge = 0; edge < borders.edges.size(); ++edge) {
        // Each edge has its own bit in `unstated`, so that edge 2 sets the value 4. An edge that
        // differs from the style's, or that the style does not state, stays as it is.
        if (style.IsStated(edge) && borders.IsStated(edge) && borders.edges[edge] == style.edges[edge]) {
            borders.unstated |= 1u << edge;
        }
    }
    // With no edge left to state, the property itself goes, and the bag does not keep an entry
    // that says nothing.
    if (borders.unstated == TableBorders::kAllEdges) {
        PropBagRemove(table, TblProp_Borders);
    } else {
        PropBagSet(table, TblProp_Borders, borders);
    }
}

// What `kept` sets, the style did not give.
BagPtr Without(const BagPtr& bag, const BagPtr& defaults, const BagPtr& kept = nullptr) {
    BagPtr rest = bag;
    // The entries are read from `bag`, while only `rest` loses properties.
    for (const PropEntry& entry : PropBagEntries(bag)) {
        // The sub-bag is dealt with after the loop. A value that `kept` sets stays even if it
        // equals the default: with a spacing of 6 from the table's style, 0 from the paragraph's
        // style and 6 in the paragraph, leaving out the 6 would let the 0 through.
        if (entry.id.Index() <= PropSubBag.Index() || PropBagHas(kept, entry.id)) continue;
        if (entry.id == TblProp_Borders) {
            if (const TableBorders* style = PropBagFind(defaults, TblProp_Borders)) LeaveBordersToStyle(rest, *style);
            continue;
        }
        const PropValue* given = PropBagFind(defaults, entry.id);
        if (given && PropValueEquals(entry.value, *given)) PropBagRemove(rest, entry.id);
    }
    // The formatting before a change is reduced by the same defaults, or it would still state what
    // the bag itself now leaves to the style.
    if (const BagPtr former = PropBagGetSubBag(bag)) PropBagSetSubBag(rest, Without(former, defaults, kept));
    return rest;
}

bool IsDefined(const IRStyle& style, TableCondition condition) {
    const ConditionalFormat& format = style.GetCondProps(static_cast<int32_t>(condition));
    return format.table || format.cell || format.paragraph || format.run;
}

// Removes the edge only if it is stated as no border. An edge with a real border stays.
void LeaveNoBorderToStyle(BagPtr& cell, BlockProp<TableBorder> edge) {
    if (PropBagFind(cell, edge) && *PropBagFind(cell, edge) == TableBorder()) PropBagRemove(cell, edge);
}

}  // namespace

RXmlStyleDefaults::RXmlStyleDefaults(const BagPtr& first_row) {
    const IRStyle* style = PropBagFind(first_row, TblProp_Style).value_or(nullptr);
    // For a style of another type style_ stays null, and the four collections below come out null
    // too, since the loop in CollectDefaults never starts.
    if (style && style->GetType() == StyleType::Table) style_ = style;
    row_.defaults = CollectDefaults(style, TablePart);
    cell_.defaults = CollectDefaults(style, CellPart);
    paragraph_defaults_ = CollectDefaults(style, ParagraphPart);
    run_defaults_ = CollectDefaults(style, RunPart);
    // A size of 10 points is what a producer writes into a style that has none, and no run takes it from the style.
    if (PropBagFind(run_defaults_, SpanProp_Size) == kDefaultFontSize) PropBagRemove(run_defaults_, SpanProp_Size);
}

bool RXmlStyleDefaults::IsEmpty() const {
    return !style_ && PropBagIsEmpty(row_.defaults) && PropBagIsEmpty(cell_.defaults) &&
           PropBagIsEmpty(paragraph_defaults_) && PropBagIsEmpty(run_defaults_);
}

// Needs style_, which the callers test first. All four parts are built on the first request for a
// set and found by its mask afterwards. The reference points into given_, so it holds only until a
// call adds another set, when the vector may move its elements.
const BagPtr& RXmlStyleDefaults::GetGiven(ConditionMask conditions, GivenPart part) {
    auto found = std::ranges::find(given_, conditions, &Given::conditions);
    if (found == given_.end()) {
        // The order must be that of GivenPart, whose values index `parts`.
        constexpr PartOf kParts[] = {TablePart, CellPart, ParagraphPart, RunPart};
        Given given{conditions, {}};
        for (const TableCondition condition : kConditionsByPriority) {
            if (!(conditions & MaskOf(condition))) continue;
            const auto merge = MaskOf(condition) & kBandConditions ? PutOver : PutUnder;
            for (size_t i = 0; i < given.parts.size(); ++i) {
                merge(CollectCondition(*style_, static_cast<int32_t>(condition), kParts[i]), given.parts[i]);
            }
        }
        // TablePart also brings properties of the table itself, so the few that a row takes are
        // copied into a new bag. If there are none, the row's part becomes null, and
        // WithoutRowConditions returns the row as it came.
        BagPtr& row = given.parts[static_cast<size_t>(GivenPart::Row)];
        BagPtr row_alone;
        for (const PropId id : kRowConditionProps) {
            if (const PropValue* value = PropBagFind(row, id)) {
                if (!row_alone) row_alone = PropBagCreate(GetTablePropSchema());
                PropBagSet(row_alone, id, *value);
            }
        }
        row = std::move(row_alone);
        BagPtr& run = given.parts[static_cast<size_t>(GivenPart::Run)];
        if (PropBagFind(run, SpanProp_Size) == kDefaultFontSize) PropBagRemove(run, SpanProp_Size);
        given_.push_back(std::move(given));
        found = std::prev(given_.end());
    }
    return found->parts[static_cast<size_t>(part)];
}

BagPtr RXmlStyleDefaults::GetRowConditionFormat(const BagPtr& row) {
    const ConditionMask conditions = PropBagFind(row, TblProp_CnfStyle).value_or(0);
    // A mask above kAllConditions is no valid set, and counts as no conditions.
    if (!style_ || conditions == 0 || conditions > kAllConditions) return nullptr;
    return GetGiven(conditions, GivenPart::Row);
}

BagPtr RXmlStyleDefaults::WithoutRowConditions(const BagPtr& row) {
    const BagPtr given = GetRowConditionFormat(row);
    if (!row || !given) return row;
    if (last_row_.bag != row || last_row_.given != given) last_row_ = {row, given, Without(row, given)};
    return last_row_.rest;
}

// Reading draws the borders of the style's first column around the whole column: each of its cells has no bottom
// border, and each but the table's first no top border, whatever the condition says.
BagPtr RXmlStyleDefaults::WithoutCellConditions(const BagPtr& cell, const BagPtr& row) {
    const ConditionMask conditions = GetCellConditions(cell, row);
    if (!style_ || !cell || conditions == 0) return cell;
    const BagPtr& given = GetGiven(conditions, GivenPart::Cell);
    const bool first_column =
        conditions & MaskOf(TableCondition::FirstCol) && IsDefined(*style_, TableCondition::FirstCol);
    // The column's first cell gets false here and sets the flag, and the cells below get true.
    // Each call counts as a new cell, so asking twice for the top one would treat it as a later
    // one.
    const bool later = first_column && std::exchange(first_column_seen_, true);
    // The first two cells of the column can share a bag and still need different answers, since
    // only the second may lose its top border. That is why `later` is compared along with the
    // bags.
    if (last_cell_.bag != cell || last_cell_.given != given || last_cell_.later_first_column != later) {
        BagPtr rest = Without(cell, given);
        if (first_column) {
            LeaveNoBorderToStyle(rest, CellProp_BorderBottom);
            if (later) LeaveNoBorderToStyle(rest, CellProp_BorderTop);
        }
        last_cell_ = {cell, given, std::move(rest), later};
    }
    return last_cell_.rest;
}

void RXmlStyleDefaults::SetCellConditions(const BagPtr& cell, const BagPtr& row) {
    cell_conditions_ = GetCellConditions(cell, row);
}

// As reading does, a place that says more conditions than there are takes those around it.
ConditionMask RXmlStyleDefaults::GetCellConditions(const BagPtr& cell, const BagPtr& row) {
    // The row's conditions hold for its cells too: a row's mask of 1 and a cell's of 4 make 5. If
    // the row's mask is out of range, the cell's counts alone; if the two together are, only the
    // row's is left.
    const ConditionMask of_row = PropBagFind(row, TblProp_CnfStyle).value_or(0);
    const ConditionMask outer = of_row <= kAllConditions ? of_row : 0;
    const ConditionMask of_cell = outer | PropBagFind(cell, CellProp_CnfStyle).value_or(0);
    return of_cell <= kAllConditions ? of_cell : outer;
}

ConditionMask RXmlStyleDefaults::GetParagraphConditions(const BagPtr& paragraph) const {
    // The fallback is in range already, as GetCellConditions has checked it.
    const ConditionMask conditions = cell_conditions_ | PropBagFind(paragraph, ParaProp_CnfStyle).value_or(0);
    return conditions <= kAllConditions ? conditions : cell_conditions_;
}

// What the paragraph's style sets, the table's style gave neither it nor its runs.
BagPtr RXmlStyleDefaults::WithoutParagraphDefaults(const BagPtr& paragraph) {
    const ConditionMask conditions = style_ ? GetParagraphConditions(paragraph) : 0;
    if (PropBagIsEmpty(paragraph_defaults_) && conditions == 0) return paragraph;
    const IRStyle* style = GetParentStyle(paragraph);
    const BagPtr kept = style ? style->GetProperties() : nullptr;
    // The whole table's defaults go first, then what the conditions give. The first pass cannot
    // take a value that a condition changes, because CollectDefaults has dropped those properties.
    const BagPtr rest = Without(paragraph, paragraph_defaults_, kept);
    return conditions == 0 ? rest : Without(rest, GetGiven(conditions, GivenPart::Paragraph), kept);
}

BagPtr RXmlStyleDefaults::WithoutRunDefaults(const BagPtr& run, const BagPtr& paragraph) {
    const ConditionMask conditions = style_ ? GetParagraphConditions(paragraph) : 0;
    if (!run || (PropBagIsEmpty(run_defaults_) && conditions == 0)) return run;
    const IRStyle* style = GetParentStyle(paragraph);
    // The hash only picks one of the slots, and different keys can meet there, so all three are
    // compared below and the newer answer replaces the older. The paragraph's style belongs to the
    // key because `kept` comes from it, and the conditions because they choose what is given.
    const size_t hash = HashCombine(
        HashCombine(HashCombine(0, reinterpret_cast<size_t>(run.get())), reinterpret_cast<size_t>(style)), conditions);
    RunSlot& slot = runs_[hash % runs_.size()];
    if (slot.run != run || slot.paragraph_style != style || slot.conditions != conditions) {
        const BagPtr kept = GetCompanionProperties(style);
        BagPtr rest = Without(run, run_defaults_, kept);
        if (conditions != 0) rest = Without(rest, GetGiven(conditions, GivenPart::Run), kept);
        slot = {run, style, conditions, std::move(rest)};
    }
    return slot.rest;
}

BagPtr RXmlStyleDefaults::Part::Without(const BagPtr& bag) {
    if (!bag || PropBagIsEmpty(defaults)) return bag;
    // The first bag always differs from `last`, which starts as null, while a null bag has already
    // been returned above.
    if (bag != last) {
        last = bag;
        // The namespace is named because this member hides the free function.
        last_rest = wordml::Without(bag, defaults);
    }
    return last_rest;
}

}  // namespace wordml
