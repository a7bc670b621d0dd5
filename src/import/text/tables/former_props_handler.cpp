/*
 * Gathers the earlier properties of a table, row or cell in a property bag. Begin creates the bag
 * for the part, EnterContentChild lets in what belongs to that part, OnAttributes writes to the
 * bag, and TakeBag hands it over and leaves none behind. A properties element is handled by this
 * same object, so its children and the bare ones end up in the same bag.
 */
#include "import/text/tables/former_props_handler.h"

#include "import/core/child_lists.h"
#include "import/text/tables/table_prop_readers.h"
#include "import/text/tables/table_props_handlers.h"

namespace wordml {
namespace {

using namespace tok;

// The properties that are read when they stand bare, as the export writes them.
constexpr Token kSharedProps[] = {w::jc, w::shd, w::tblCellSpacing, w::tblW, w::tblInd, w::tblBorders, w::tblCellMar};
constexpr Token kTableProps[] = {
    w::tblStyle, w::tblpPr, w::tblOverlap, w::bidiVisual, w::tblStyleRowBandSize, w::tblStyleColBandSize, w::tblLayout};
constexpr Token kRowProps[] = {w::divId,  w::gridBefore, w::gridAfter, w::wBefore,
                               w::wAfter, w::cantSplit,  w::trHeight,  w::tblHeader};
// Names w:shd itself, since the shared list is not consulted for cells.
constexpr Token kCellProps[] = {w::tcW,       w::vmerge, w::tcBorders, w::noWrap,  w::tcMar,
                                w::tcFitText, w::vAlign, w::shd,       w::textFlow};

bool IsBareProperty(TablePart part, Token token) {
    if (part == TablePart::Cell) return IsListed(kCellProps, token);
    // The two arrays differ in length, so each is turned into a ChildList to give the conditional
    // one type.
    return IsListed(kSharedProps, token) ||
           IsListed(part == TablePart::Row ? ChildList(kRowProps) : ChildList(kTableProps), token);
}

bool IsPropertiesElement(TablePart part, Token token) {
    if (part == TablePart::Row) return token == w::trPr || token == w::tblPrEx;
    return token == (part == TablePart::Cell ? w::tcPr : w::tblPr);
}

}  // namespace

void RXmlFormerTablePropsHandler::Begin(TablePart part) {
    part_ = part;
    // A flag left from an earlier row would drop this row's w:wBefore or w:wAfter.
    columns_before_ = columns_after_ = false;
    bag_ = PropBagCreate(part == TablePart::Cell ? GetCellPropSchema() : GetTablePropSchema());
    // Unless the change says otherwise, the table was laid out by its content before it too.
    if (part == TablePart::Table) PropBagSet(bag_, TblProp_FixedLayout, false);
}

XmlAttrHandler* RXmlFormerTablePropsHandler::EnterContentChild(Token token) {
    if (!bag_) return nullptr;
    // The element's children then come to EnterSubElement, which does not check them against the
    // lists.
    if (IsPropertiesElement(part_, token)) return this;
    return IsBareProperty(part_, token) ? SimpleChild() : nullptr;
}

// Order matters for a row: after w:gridBefore a w:wBefore is dropped, while without it the width
// goes to both readers at the end.
void RXmlFormerTablePropsHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (part_ == TablePart::Cell) {
        ReadCellProp(token, attributes, bag_);
    } else if (token == w::tblStyle) {
        ReadTableStyleRef(context_, attributes, bag_);
    } else if (token == w::gridBefore || token == w::gridAfter) {
        (token == w::gridBefore ? columns_before_ : columns_after_) = true;
    } else if ((token != w::wBefore || !columns_before_) && (token != w::wAfter || !columns_after_)) {
        // Beside those columns, w:wBefore and w:wAfter measure them in the former table's grid, not the row.
        ReadRowProp(token, attributes, bag_);
        ReadTableProp(token, attributes, bag_);
    }
}

}  // namespace wordml
