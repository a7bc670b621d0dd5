// The children of w:tblPr, w:trPr and w:tcPr that do nothing but fill a bag. Both passes read them alike.
#pragma once

#include "model/table_condition.h"
#include "model/table_props.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// w:w and w:type. Without a type, a width of 0 is automatic.
TableWidth ParseWidthAttrs(const XmlRoAttr& element);

// w:hmerge without "restart": the cell is merged with the one before it.
bool IsMergedWithBefore(const XmlRoAttr& hmerge);

// w:cnfStyle.
ConditionMask ParseConditions(const XmlRoAttr& element);

// w:shd of a table, row or cell.
TableShading ParseTableShading(const XmlRoAttr& element);

// Each of these passes over an element that it does not know.

// What a row can say as well as its table. Borders are changed edge by edge, starting from those of `inherited`.
void ReadSharedTableProp(Token token, const XmlRoAttr& element, const BagPtr& inherited, BagPtr& bag);

// With the shared properties.
void ReadTableProp(Token token, const XmlRoAttr& element, BagPtr& bag);

// Without the shared properties.
void ReadRowProp(Token token, const XmlRoAttr& element, BagPtr& bag);

void ReadCellProp(Token token, const XmlRoAttr& element, BagPtr& bag);

// The w:w of a w:tcW, read by ParseWidthAttrs, as the first pass takes it: only a width of some twips.
void SetCellWidth(TableWidth width, BagPtr& bag);

void SetDefaultCellMargins(BagPtr& table);

// Those of a table without w:tblPr: an automatic width, which its saved w:tblPr has to say, since a table whose
// w:tblPr says nothing of its width takes the whole room.
inline constexpr TableWidth kBareTableWidth{0, WidthType::Auto};
BagPtr CreateBareTableProps();

}  // namespace wordml
