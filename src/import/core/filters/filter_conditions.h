// What a stack of read-iterator filters is to do: each condition of a list stands for one filter.
#pragma once

#include <variant>
#include <vector>

#include "model/view_settings.h"

namespace wordml {

class IRDocument;
class IRDocView;
class IRRangeObjectTable;

struct RIteratorRevFilterCondition {
    RevisionMode mode;
    RevisionView view;
};

struct RIteratorFmtRevFilterCondition {
    RevisionMode mode;
    RevisionView view;
};

struct RIteratorXMLNodeFilterCondition {
    const IRRangeObjectTable* nodes;
};

using RIteratorFilterCondition =
    std::variant<RIteratorRevFilterCondition, RIteratorFmtRevFilterCondition, RIteratorXMLNodeFilterCondition>;
using RFilterConditionList = std::vector<RIteratorFilterCondition>;

// For the formatting as a view shows it. Neither list hides any text, and without a view the second is empty.
RFilterConditionList CreateFilterConditionList(RevisionMode mode, RevisionView view, IRDocument& document);
RFilterConditionList CreateViewFilterConditionList(IRDocView* view);

}  // namespace wordml
