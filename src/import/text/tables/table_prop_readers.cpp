/*
 * Turns the attributes of single table, row and cell properties into typed values and puts them in
 * a property bag. The Read functions choose by token and pass over tokens they do not know, so a
 * caller can offer an element to more than one of them. Small parsers below them handle widths,
 * borders, shading and positions, and supply the value that holds when an attribute is missing.
 * Nothing is kept between calls; the bag alone carries the result.
 */
#include "import/text/tables/table_prop_readers.h"

#include <algorithm>
#include <limits>

#include "common/border_words.h"
#include "common/para_words.h"
#include "common/table_words.h"
#include "import/text/formatting/border_parsers.h"

namespace wordml {
namespace {

using namespace tok;

// The order is part of the meaning. An index here is also the index into kCellBorderProps, the
// edge's bit in TableBorders::unstated and, for the first entries, the index of a margin property.
// Moving an entry would store one edge's value under another.
constexpr Token kEdgeTokens[kCellEdgeCount] = {w::top,     w::left,    w::bottom, w::right,
                                               w::insideH, w::insideV, w::tl2br,  w::tr2bl};

// In the order of kFromTextProps, with which ReadPosition walks it in step.
constexpr Token kFromTextTokens[] = {w::leftFromText, w::rightFromText, w::topFromText, w::bottomFromText};

// Nil is no entry of its own in a parsed width, so callers that must tell it from a plain number
// ask here first: cell spacing makes it 0 and w:tblW makes it WidthType::None.
bool IsNil(const XmlRoAttr& width) {
    return width.FindText(w::type) == u"nil";
}

TableBorder ParseTableBorder(const XmlRoAttr& element) {
    const RXmlBorderRecord border = ParseBorder(element);
    // A border wider than 65535 is cut to that.
    return {.width = std::min<int32_t>(border.width, UINT16_MAX),
            .kind = border.kind,
            .color = border.color,
            .space = border.space,
            .shadow = border.shadow,
            .frame = border.frame};
}

TableBorders ParseTableBorders(const XmlRoAttr& element, const TableBorders* inherited) {
    // With nothing to inherit, every edge starts as unstated. Each edge found then clears its own
    // bit: a w:bottom, index 2, clears bit value 4. Edges that the element leaves out keep the
    // inherited border and its bit.
    TableBorders borders = inherited ? *inherited : TableBorders{.unstated = TableBorders::kAllEdges};
    for (size_t edge = 0; edge < borders.edges.size(); ++edge) {
        if (const XmlRoAttr* border = element.Find(kEdgeTokens[edge])) {
            borders.edges[edge] = ParseTableBorder(*border);
            borders.unstated &= ~(1u << edge);
        }
    }
    return borders;
}

void ReadCellBorders(const XmlRoAttr& element, BagPtr& bag) {
    for (size_t edge = 0; edge < kCellEdgeCount; ++edge) {
        if (const XmlRoAttr* border = element.Find(kEdgeTokens[edge])) {
            PropBagSet(bag, kCellBorderProps[edge], ParseTableBorder(*border));
        }
    }
}

void ReadCellMargins(const XmlRoAttr& element, const MarginProps& props, BagPtr& bag) {
    for (size_t edge = 0; edge < props.size(); ++edge) {
        const XmlRoAttr* margin = element.Find(kEdgeTokens[edge]);
        // Only the number of the margin is kept; its w:type does not reach the bag. An edge that
        // is not named leaves the bag as it was.
        if (margin) PropBagSet(bag, props[edge], ParseWidthAttrs(*margin).value);
    }
}

// Kept doubled in 16 bits. A negative spacing is none, as the layout takes it; one too wide for the bits is the widest.
CellSpacing ReadTblCellSpacing(const XmlRoAttr& element) {
    // Half of 32767 is 16383, so the doubled gap is at most 32766 and the cast cannot overflow. A
    // spacing of 20000 is stored as 32766, one of -5 as 0.
    constexpr int32_t kWidest = std::numeric_limits<int16_t>::max() / 2;
    const int32_t spacing = IsNil(element) ? 0 : std::clamp(ParseWidthAttrs(element).value, 0, kWidest);
    const auto gap = static_cast<int16_t>(2 * spacing);
    return {gap, gap};
}

// A table takes every alignment that a paragraph does; a word that is none of them is left.
Justification ParseTableJc(WStrView word) {
    return FindEnumValue(kJustifications, word).value_or(Justification::Left);
}

// A number wins over a word.
template <class Position, size_t N>
std::optional<Position> FindPosition(const XmlRoAttr& element, Token number, Token word,
                                     const REnumNameMap<Position, N>& words) {
    // A number that is present is taken even when it is 0; the word counts only when the number is
    // missing.
    const auto twips = element.FindSigned(number);
    return twips ? static_cast<Position>(*twips) : element.FindEnum(word, words);
}

void ReadPosition(const XmlRoAttr& element, BagPtr& bag) {
    for (size_t side = 0; side < kFromTextProps.size(); ++side) {
        PropBagSetIfPresent(bag, kFromTextProps[side], element.FindInt(kFromTextTokens[side]));
    }
    // One anchor is enough to make the table anchored, and the other then takes its default.
    const auto horizontal = element.FindEnum(w::horzAnchor, kTableAnchors);
    const auto vertical = element.FindEnum(w::vertAnchor, kTableAnchors);
    // Unsaid, a table stands beside the text horizontally and by the margin vertically, as the writer takes them.
    PropBagSet(bag, TblProp_PosAnchors,
               {horizontal || vertical ? TablePlacement::Anchored : TablePlacement::Unanchored,
                horizontal.value_or(TableAnchor::Text), vertical.value_or(TableAnchor::Margin)});
    PropBagSetIfPresent(bag, TblProp_PosX, FindPosition(element, w::tblpX, w::tblpXSpec, kTablePosXWords));
    PropBagSetIfPresent(bag, TblProp_PosY, FindPosition(element, w::tblpY, w::tblpYSpec, kTablePosYWords));
}

// A row whose height is left to its content is at least as high as nothing: the height that it states is not taken.
RowHeight ParseRowHeight(const XmlRoAttr& element) {
    const auto rule = element.FindText(w::h_rule);
    if (rule == u"auto") return {};
    // Only "exact" fixes the height; any other rule, or none, makes the number a minimum. A
    // missing w:val gives 0.
    return {static_cast<uint32_t>(element.FindUnsigned(w::val).value_or(0)), rule == u"exact"};
}

}  // namespace

TableWidth ParseWidthAttrs(const XmlRoAttr& element) {
    const int32_t value = element.FindSigned(w::w).value_or(0);
    // A nil width is typed by its number, like one without a type: 0 becomes Auto and 500 becomes
    // Twips. A type that is stated and known is kept even for 0, so an explicit width of 0 twips
    // stays apart from an automatic one.
    const auto type = IsNil(element) ? std::nullopt : element.FindEnum(w::type, kWidthTypes);
    return {value, type.value_or(value == 0 ? WidthType::Auto : WidthType::Twips)};
}

void SetCellWidth(TableWidth width, BagPtr& bag) {
    // Zero and negative widths leave the bag untouched, so a width that it already holds stays.
    if (width.value > 0) PropBagSet(bag, CellProp_Width, PackWidth({width.value}));
}

TableShading ParseTableShading(const XmlRoAttr& element) {
    TableShading shading;
    // Each attribute that is missing or unknown keeps the default of TableShading, independently
    // of the other two.
    shading.color = FindColor(element, w::color, kAutoLineColor).value_or(shading.color);
    shading.fill = FindColor(element, w::fill, kAutoFillColor).value_or(shading.fill);
    shading.pattern = element.FindEnum(w::val, kShadingPatterns).value_or(shading.pattern);
    return shading;
}

bool IsMergedWithBefore(const XmlRoAttr& hmerge) {
    // A w:hmerge without a w:val, or with an unknown word, counts as continuing.
    return hmerge.FindEnum(w::val, kVMerges).value_or(VMerge::Continue) == VMerge::Continue;
}

ConditionMask ParseConditions(const XmlRoAttr& element) {
    WStrView digits = element.FindText(w::val).value_or(u"");
    // The value is a string of binary digits, the last one being the lowest bit: "100" gives 4 and
    // "000000000101" gives 5.
    return TakeUInt32(digits, 2).value_or(0);
}

void ReadSharedTableProp(Token token, const XmlRoAttr& element, const BagPtr& inherited, BagPtr& bag) {
    switch (token) {
        case w::jc:
            if (const auto word = element.FindText(w::val)) PropBagSet(bag, TblProp_Jc, ParseTableJc(*word));
            break;
        case w::shd: PropBagSet(bag, TblProp_Shading, ParseTableShading(element)); break;
        case w::tblCellSpacing: PropBagSet(bag, TblProp_CellSpacing, ReadTblCellSpacing(element)); break;
        case w::tblInd: PropBagSet(bag, TblProp_Ind, ParseWidthAttrs(element).value); break;
        case w::tblCellMar: ReadCellMargins(element, kTableMarginProps, bag); break;
        case w::tblBorders:
            // The whole set of borders is stored, inherited edges included, so a bag's borders can
            // be read without going back to where they came from.
            PropBagSet(bag, TblProp_Borders, ParseTableBorders(element, PropBagFind(inherited, TblProp_Borders)));
            break;
        default: break;
    }
}

void ReadTableProp(Token token, const XmlRoAttr& element, BagPtr& bag) {
    switch (token) {
        case w::tblpPr: ReadPosition(element, bag); break;
        case w::tblOverlap:
            // Any other word stores nothing, which leaves a value from the style in place.
            if (element.FindText(w::val) == u"Never") PropBagSet(bag, TblProp_Overlap, true);
            break;
        case w::bidiVisual: PropBagSet(bag, TblProp_BidiVisual, element.IsOn()); break;
        case w::tblStyleRowBandSize: PropBagSetIfPresent(bag, TblProp_StyleRowBandSize, element.FindInt(w::val)); break;
        case w::tblStyleColBandSize: PropBagSetIfPresent(bag, TblProp_StyleColBandSize, element.FindInt(w::val)); break;
        case w::tblW:
            PropBagSet(bag, TblProp_Width,
                       PackWidth(IsNil(element) ? TableWidth{0, WidthType::None} : ParseWidthAttrs(element)));
            break;
        case w::tblLayout: PropBagSet(bag, TblProp_FixedLayout, element.FindText(w::type) == u"Fixed"); break;
        // The bag serves as its own source of inherited borders: a w:tblBorders changes, edge by
        // edge, the borders that the table style has already put there.
        default: ReadSharedTableProp(token, element, bag, bag);
    }
}

void ReadRowProp(Token token, const XmlRoAttr& element, BagPtr& bag) {
    switch (token) {
        case w::cantSplit: PropBagSet(bag, TblProp_CantSplit, element.IsOn()); break;
        case w::tblHeader: PropBagSet(bag, TblProp_Header, element.IsOn()); break;
        case w::trHeight: PropBagSet(bag, TblProp_RowHeight, ParseRowHeight(element)); break;
        case w::wBefore: PropBagSet(bag, TblProp_WidthBefore, PackWidth(ParseWidthAttrs(element))); break;
        case w::wAfter: PropBagSet(bag, TblProp_WidthAfter, PackWidth(ParseWidthAttrs(element))); break;
        case w::divId: PropBagSetIfPresent(bag, TblProp_DivId, element.FindUnsigned(w::val)); break;
        default: break;
    }
}

void ReadCellProp(Token token, const XmlRoAttr& element, BagPtr& bag) {
    switch (token) {
        case w::tcW: {
            // A width in percent or left to the content is kept as the file gave it, for the boundaries to lay out.
            const TableWidth width = ParseWidthAttrs(element);
            // A width in twips is stored only when it is above 0, while one of another type is
            // stored whatever its number.
            width.type == WidthType::Twips ? SetCellWidth(width, bag)
                                           : PropBagSet(bag, CellProp_Width, PackWidth(width));
            break;
        }
        case w::vmerge:
            // Without a known w:val the cell continues the merge from above; only a stated word
            // can start one.
            PropBagSet(bag, CellProp_VMerge, element.FindEnum(w::val, kVMerges).value_or(VMerge::Continue));
            break;
        case w::vAlign:
            PropBagSetIfPresent(bag, CellProp_VAlign,
                                FindEnumValue(kCellVAligns, element.FindText(w::val).value_or(u"")));
            break;
        case w::textFlow: PropBagSetIfPresent(bag, CellProp_TextFlow, element.FindEnum(w::val, kCellTextFlows)); break;
        case w::shd: PropBagSet(bag, CellProp_Shading, ParseTableShading(element)); break;
        case w::tcBorders: ReadCellBorders(element, bag); break;
        case w::noWrap: PropBagSet(bag, CellProp_NoWrap, element.IsOn()); break;
        case w::tcFitText: PropBagSet(bag, CellProp_FitText, element.IsOn()); break;
        case w::tcMar: ReadCellMargins(element, kCellMarginProps, bag); break;
        default: break;
    }
}

void SetDefaultCellMargins(BagPtr& table) {
    for (size_t edge = 0; edge < kMarginCount; ++edge) {
        const IntProp margin = kTableMarginProps[edge];
        // Fills gaps only, so margins that are already in the bag must be set before this call to
        // be kept.
        if (!PropBagHas(table, margin)) PropBagSet(table, margin, kDefaultCellMargins[edge]);
    }
}

BagPtr CreateBareTableProps() {
    BagPtr table = PropBagCreate(GetTablePropSchema());
    PropBagSet(table, TblProp_Width, PackWidth(kBareTableWidth));
    PropBagSet(table, TblProp_FixedLayout, false);
    return table;
}

}  // namespace wordml
