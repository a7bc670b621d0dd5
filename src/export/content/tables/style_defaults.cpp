#include "export/content/tables/style_defaults.h"

#include "hostapi/style_sheet.h"
#include "model/table_condition.h"
#include "model/table_props.h"

namespace wordml {
namespace {

// The style's own values stand before its base's.
template <class Part>
BagPtr CollectDefaults(const IRStyle* style, Part part) {
    BagPtr defaults;
    for (const IRStyle* level = style; level && level->GetType() == StyleType::Table;
         level = GetParentStyle(level->GetProperties())) {
        const BagPtr& whole = level->GetCondProps(0).*part;
        if (!defaults) {
            defaults = whole;
        } else {
            PropBagMergeMissing(whole, defaults);
        }
    }
    for (const IRStyle* level = style; defaults && level && level->GetType() == StyleType::Table;
         level = GetParentStyle(level->GetProperties())) {
        for (int32_t condition = 1; condition < kTableConditionCount; ++condition) {
            for (const PropEntry& entry : PropBagEntries(level->GetCondProps(condition).*part)) {
                PropBagRemove(defaults, entry.id);
            }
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

BagPtr Without(const BagPtr& bag, const BagPtr& defaults) {
    BagPtr rest = bag;
    for (const PropEntry& entry : PropBagEntries(bag)) {
        if (entry.id.Index() <= PropSubBag.Index()) continue;
        if (entry.id == TblProp_Borders) {
            if (const TableBorders* style = PropBagFind(defaults, TblProp_Borders)) LeaveBordersToStyle(rest, *style);
            continue;
        }
        const PropValue* given = PropBagFind(defaults, entry.id);
        if (given && PropValueEquals(entry.value, *given)) PropBagRemove(rest, entry.id);
    }
    if (const BagPtr former = PropBagGetSubBag(bag)) PropBagSetSubBag(rest, Without(former, defaults));
    return rest;
}

}  // namespace

RXmlStyleDefaults::RXmlStyleDefaults(const BagPtr& first_row) {
    const IRStyle* style = PropBagFind(first_row, TblProp_Style).value_or(nullptr);
    row_.defaults = CollectDefaults(style, &ConditionalFormat::table);
    cell_.defaults = CollectDefaults(style, &ConditionalFormat::cell);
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
