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
    for (const IRStyle* level = style; defaults && level && level->GetType() == StyleType::Table;
         level = GetParentStyle(level->GetProperties())) {
        for (int32_t condition = 1; condition < kTableConditionCount; ++condition) {
            for (const PropEntry& entry : PropBagEntries(part(*level, condition))) PropBagRemove(defaults, entry.id);
        }
    }
    return defaults;
}

// A table states the edges of its borders one by one, over those of its style.
void LeaveBordersToStyle(BagPtr& table, const TableBorders& style) {
    TableBorders borders = *PropBagFind(table, TblProp_Borders);
    for (size_t edge = 0; edge < borders.edges.size(); ++edge) {
        if (style.IsStated(edge) && borders.IsStated(edge) && borders.edges[edge] == style.edges[edge]) {
            borders.unstated |= 1u << edge;
        }
    }
    if (borders.unstated == TableBorders::kAllEdges) {
        PropBagRemove(table, TblProp_Borders);
    } else {
        PropBagSet(table, TblProp_Borders, borders);
    }
}

// What `kept` sets, the style did not give.
BagPtr Without(const BagPtr& bag, const BagPtr& defaults, const BagPtr& kept = nullptr) {
    BagPtr rest = bag;
    for (const PropEntry& entry : PropBagEntries(bag)) {
        if (entry.id.Index() <= PropSubBag.Index() || PropBagHas(kept, entry.id)) continue;
        if (entry.id == TblProp_Borders) {
            if (const TableBorders* style = PropBagFind(defaults, TblProp_Borders)) LeaveBordersToStyle(rest, *style);
            continue;
        }
        const PropValue* given = PropBagFind(defaults, entry.id);
        if (given && PropValueEquals(entry.value, *given)) PropBagRemove(rest, entry.id);
    }
    if (const BagPtr former = PropBagGetSubBag(bag)) PropBagSetSubBag(rest, Without(former, defaults, kept));
    return rest;
}

}  // namespace

RXmlStyleDefaults::RXmlStyleDefaults(const BagPtr& first_row) {
    const IRStyle* style = PropBagFind(first_row, TblProp_Style).value_or(nullptr);
    row_.defaults = CollectDefaults(style, TablePart);
    cell_.defaults = CollectDefaults(style, CellPart);
    paragraph_defaults_ = CollectDefaults(style, ParagraphPart);
    run_defaults_ = CollectDefaults(style, RunPart);
    // A size of 10 points is what a producer writes into a style that has none, and no run takes it from the style.
    if (PropBagFind(run_defaults_, SpanProp_Size) == kDefaultFontSize) PropBagRemove(run_defaults_, SpanProp_Size);
}

bool RXmlStyleDefaults::IsEmpty() const {
    return PropBagIsEmpty(row_.defaults) && PropBagIsEmpty(cell_.defaults) && PropBagIsEmpty(paragraph_defaults_) &&
           PropBagIsEmpty(run_defaults_);
}

// What the paragraph's style sets, the table's style gave neither it nor its runs.
BagPtr RXmlStyleDefaults::WithoutParagraphDefaults(const BagPtr& paragraph) const {
    if (PropBagIsEmpty(paragraph_defaults_)) return paragraph;
    const IRStyle* style = GetParentStyle(paragraph);
    return Without(paragraph, paragraph_defaults_, style ? style->GetProperties() : nullptr);
}

BagPtr RXmlStyleDefaults::WithoutRunDefaults(const BagPtr& run, const BagPtr& paragraph) {
    if (!run || PropBagIsEmpty(run_defaults_)) return run;
    const IRStyle* style = GetParentStyle(paragraph);
    const size_t hash =
        HashCombine(HashCombine(0, reinterpret_cast<size_t>(run.get())), reinterpret_cast<size_t>(style));
    RunSlot& slot = runs_[hash % runs_.size()];
    if (slot.run != run || slot.paragraph_style != style) {
        slot = {run, style, Without(run, run_defaults_, GetCompanionProperties(style))};
    }
    return slot.rest;
}

BagPtr RXmlStyleDefaults::Part::Without(const BagPtr& bag) {
    if (!bag || PropBagIsEmpty(defaults)) return bag;
    if (bag != last) {
        last = bag;
        last_rest = wordml::Without(bag, defaults);
    }
    return last_rest;
}

}  // namespace wordml
