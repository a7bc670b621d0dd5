/*
 * Builds the records of tables, rows and cells from the property bags of the document model. Small
 * collectors read one property or group each and leave the field unset when the bag does not have
 * it, or when its value needs no mention, since the writers mostly take unset as nothing to write.
 * For a formatting change, Build calls itself on the bag of earlier properties and hands the
 * result over for the revision field. A table record borrows its style id from the context's style
 * cache, which therefore has to outlive the record.
 */
#include "export/core/tables/table_records.h"

#include "common/table_words.h"
#include "export/core/export_context.h"
#include "export/core/styles/style_cache.h"
#include "model/span_props.h"

namespace wordml::msxml2003 {
namespace {

// Larger band sizes are dropped by CollectBandSize, not cut down to this.
constexpr int32_t kMaxBandSize = 3;

// A switch that is off is left unsaid, unless a table exporter knows of a style that sets it.
std::optional<bool> OnOnly(std::optional<bool> on) {
    // The optional equals true only when it is set and true, so false and unset both come back
    // empty.
    return on == true ? on : std::nullopt;
}

RXmlBorder BuildBorder(const TableBorder& border, IRDocument& document) {
    return {.style = border.kind,
            .width = border.width,
            .space = border.space,
            .color = ColorFromRecord(&border.color, document),
            .shadow = border.shadow,
            .frame = border.frame};
}

std::optional<RXmlTblBorders> CollectTableBorders(const BagPtr& table, IRDocument& document) {
    const TableBorders* stored = PropBagFind(table, TblProp_Borders);
    if (!stored) return std::nullopt;
    RXmlTblBorders borders;
    for (size_t edge = 0; edge < borders.size(); ++edge) {
        // An edge that is not stated stays unset, so that it is not taken for a border stored with
        // default values.
        if (stored->IsStated(edge)) borders[edge] = BuildBorder(stored->edges[edge], document);
    }
    // Set as soon as the bag has the property, even if no edge is stated. CollectCellBorders
    // differs: there the array begins with the first edge found.
    return borders;
}

std::optional<RXmlTcBorders> CollectCellBorders(const BagPtr& cell, IRDocument& document) {
    std::optional<RXmlTcBorders> borders;
    for (size_t edge = 0; edge < kCellEdgeCount; ++edge) {
        const TableBorder* stored = PropBagFind(cell, kCellBorderProps[edge]);
        // The first edge found creates the array and later ones go into the same one. A cell
        // without any border property keeps it unset and so gets no w:tcBorders.
        if (stored) (borders ? *borders : borders.emplace())[edge] = BuildBorder(*stored, document);
    }
    return borders;
}

std::optional<RXmlCellMar> CollectMargins(const BagPtr& bag, const MarginProps& props) {
    std::optional<RXmlCellMar> margins;
    for (size_t edge = 0; edge < props.size(); ++edge) {
        const auto stored = PropBagFind(bag, props[edge]);
        // The test is for presence, not for the number, so a stored margin of 0 is kept.
        if (stored) (margins ? *margins : margins.emplace())[edge] = RXmlWidth{*stored};
    }
    return margins;
}

std::optional<RXmlShd> CollectShading(const BagPtr& bag, BlockProp<TableShading> prop, IRDocument& document) {
    const TableShading* stored = PropBagFind(bag, prop);
    if (!stored) return std::nullopt;
    return RXmlShd{ColorFromRecord(&stored->color, document), ColorFromRecord(&stored->fill, document),
                   stored->pattern};
}

std::optional<RXmlWidth> CollectCellSpacing(const BagPtr& table) {
    const CellSpacing* stored = PropBagFind(table, TblProp_CellSpacing);
    // Half of the stored horizontal spacing is exported: 30 gives 15.
    return stored ? std::optional(RXmlWidth{stored->horizontal / 2}) : std::nullopt;
}

std::optional<Justification> CollectJc(const BagPtr& table, PlainProp<Justification> prop = TblProp_Jc) {
    // MirrorIfBidi runs before the comparison with Left, so it is the mirrored value that is
    // dropped when it is Left.
    const Justification jc = MirrorIfBidi(PropBagFind(table, prop).value_or(Justification::Left), table);
    return PropBagHas(table, prop) && jc != Justification::Left ? std::optional(jc) : std::nullopt;
}

std::optional<RXmlWidth> CollectIndent(const BagPtr& table) {
    // A nonzero TblProp_IndAlt takes precedence, and zero is treated like an absent one. With 120
    // here and 108 in TblProp_Ind the result is 120; with 0 and 108 it is 108. A zero in
    // TblProp_Ind itself is kept.
    if (const int32_t other = PropBagFind(table, TblProp_IndAlt).value_or(0)) return RXmlWidth{other};
    const auto stored = PropBagFind(table, TblProp_Ind);
    return stored ? std::optional(RXmlWidth{*stored}) : std::nullopt;
}

std::optional<int32_t> CollectBandSize(const BagPtr& table, IntProp prop) {
    const auto size = PropBagFind(table, prop);
    // An empty optional compares below 1, so an absent property fails the first test. Sizes 1 to 3
    // pass, while 0 and 4 give nothing.
    return size >= 1 && size <= kMaxBandSize ? size : std::nullopt;
}

std::optional<RXmlTblpPr> CollectPosition(const BagPtr& table) {
    const TableAnchors anchors = PropBagFind(table, TblProp_PosAnchors).value_or(TableAnchors());
    // An inline table has no position, even if its bag still holds offsets or distances.
    if (anchors.placement == TablePlacement::Inline) return std::nullopt;

    // The offsets keep the difference between absent and zero. The distances do not: an absent one
    // becomes 0, which the writer leaves out.
    RXmlTblpPr position{.x = PropBagFind(table, TblProp_PosX), .y = PropBagFind(table, TblProp_PosY)};
    for (size_t side = 0; side < kFromTextProps.size(); ++side) {
        position.from_text[side] = PropBagFind(table, kFromTextProps[side]).value_or(0);
    }
    // For an unanchored table both anchors stay unset, so the values in TableAnchors are not
    // passed on as if they applied.
    if (anchors.placement != TablePlacement::Unanchored) {
        position.vert_anchor = anchors.vertical;
        position.horz_anchor = anchors.horizontal;
    }
    return position;
}

std::optional<WStrView> CollectStyle(const BagPtr& table, RXmlExportContext& context) {
    const IRStyle* style = PropBagFind(table, TblProp_Style).value_or(nullptr);
    if (!style || style->IsDefault()) return std::nullopt;
    const auto id = context.GetStyleCache().GetStyleId(style);
    // An empty id counts as none; otherwise a w:tblStyle with an empty value would be written.
    return id && !id->empty() ? id : std::nullopt;
}

// What a row can say of its table, too.
RXmlTblPr CollectExceptions(const BagPtr& table, IRDocument& document) {
    // RXmlTblPr::Build starts from this as well, so a field added here reaches whole tables and
    // row exceptions alike.
    return {
        .borders = CollectTableBorders(table, document),
        .shading = CollectShading(table, TblProp_Shading, document),
        .cell_margins = CollectMargins(table, kTableMarginProps),
    };
}

// Null unless the bag has the properties from before the change too.
const RevisionMark* FindFormatChange(const BagPtr& bag) {
    return PropBagGetSubBag(bag) ? PropBagFind(bag, ParaProp_Revision) : nullptr;
}

// A row that stands for its table may have a change of its own, and then keeps the table's apart.
const RevisionMark* FindTableChange(const BagPtr& table) {
    if (!PropBagGetSubBag(table)) return nullptr;
    const RevisionMark* kept = PropBagFind(table, TblProp_TableRevision);
    return kept ? kept : PropBagFind(table, ParaProp_Revision);
}

const RevisionMark* FindCellChange(const BagPtr& cell, const BagPtr& row) {
    const RevisionMark* own = PropBagFind(cell, CellProp_Revision);
    // A cell mark that exists but is not set counts as absent, and the row's mark stands in. That
    // one may be null too, which means no change.
    return own && own->IsSet() ? own : PropBagFind(row, ParaProp_Revision);
}

std::optional<CellTextFlow> CollectTextFlow(const BagPtr& cell) {
    const CellTextFlow flow = PropBagFind(cell, CellProp_TextFlow).value_or(CellTextFlow::LrTb);
    // A flow without a word in kCellTextFlows is dropped here, so a built record holds no flow
    // that the writer cannot name.
    const bool is_named = !LookupEnumName(kCellTextFlows, flow).empty();
    return is_named && flow != CellTextFlow::LrTb ? std::optional(flow) : std::nullopt;
}

}  // namespace

RXmlTblPr RXmlTblPr::Build(const BagPtr& table, RXmlExportContext& context, TblPrKind kind) {
    RXmlTblPr record = CollectExceptions(table, context.GetDocument());
    record.position = CollectPosition(table);
    record.never_overlap = PropBagFind(table, TblProp_Overlap);
    record.bidi_visual = OnOnly(PropBagFind(table, TblProp_BidiVisual));
    record.row_band_size = CollectBandSize(table, TblProp_StyleRowBandSize);
    record.col_band_size = CollectBandSize(table, TblProp_StyleColBandSize);
    // The first row stands for its table, unless the table's alignment is not the row's.
    record.jc = CollectJc(table, PropBagHas(table, TblProp_TableJc) ? TblProp_TableJc : TblProp_Jc);
    record.cell_spacing = CollectCellSpacing(table);
    record.indent = CollectIndent(table);
    if (kind == TblPrKind::Exceptions) {
        // An explicit false, not unset: WriteTblPr writes with kind Table, where an unset layout
        // comes out as fixed. It also makes this record differ from an empty one.
        record.fixed_layout = false;
    } else {
        // May stay unset, which WriteTblPrBody takes as fixed.
        record.fixed_layout = PropBagFind(table, TblProp_FixedLayout);
        record.style = CollectStyle(table, context);
        record.look = PropBagFind(table, TblProp_Look);
    }
    // A change says nothing of the look, which is read only where the table states it.
    record.revision = DescribeFormatRevision(FindTableChange(table), context, [&] {
        // The same kind is passed down, so the former record follows the same rules for style and
        // layout. The recursion ends at a bag without a sub bag, for which FindTableChange returns
        // null.
        RXmlTblPr former = Build(PropBagGetSubBag(table), context, kind);
        former.look.reset();
        return former;
    });
    return record;
}

RXmlTrPr RXmlTrPr::Build(const BagPtr& row, const BagPtr& mark, RXmlExportContext& context) {
    RXmlTrPr record{
        .cnf_style = PropBagFind(row, TblProp_CnfStyle),
        .div_id = PropBagFind(row, TblProp_DivId),
        .cant_split = OnOnly(PropBagFind(row, TblProp_CantSplit)),
        .height = PropBagFind(row, TblProp_RowHeight),
        .header = OnOnly(PropBagFind(row, TblProp_Header)),
        .cell_spacing = CollectCellSpacing(row),
        .jc = CollectJc(row),
    };
    // Fallbacks: WriteTrPrBody uses these widths while before and after have not been filled in.
    if (const auto width = PropBagFind(row, TblProp_WidthBefore)) record.width_before = UnpackWidth(*width);
    if (const auto width = PropBagFind(row, TblProp_WidthAfter)) record.width_after = UnpackWidth(*width);
    // Kept only if the row states borders, shading or margins. A set but empty record would make
    // WriteTrPr write an empty w:tblPrEx.
    if (RXmlTblPr exceptions = CollectExceptions(row, context.GetDocument()); exceptions != RXmlTblPr()) {
        record.exceptions = std::move(exceptions);
    }
    if (const RevisionMarks* marks = PropBagFind(mark, SpanProp_RevisionMarks)) {
        record.insertion = FillRevisionInfo(marks->insertion, context);
        record.deletion = FillRevisionInfo(marks->deletion, context);
    }
    // The former row is built with a null mark, so insertion and deletion are told once, on the
    // present row, and not again inside the change.
    record.revision = DescribeFormatRevision(FindFormatChange(row), context,
                                             [&] { return Build(PropBagGetSubBag(row), nullptr, context); });
    return record;
}

// The row is read for the formatting change alone: its mark can stand in for the cell's, and its
// sub bag goes along into the former record.
RXmlTcPr RXmlTcPr::Build(const BagPtr& cell, const BagPtr& former_cell, const BagPtr& row, RXmlExportContext& context) {
    IRDocument& document = context.GetDocument();
    RXmlTcPr record{
        .cnf_style = PropBagFind(cell, CellProp_CnfStyle),
        .vmerge = PropBagFind(cell, CellProp_VMerge),
        .borders = CollectCellBorders(cell, document),
        .shading = CollectShading(cell, CellProp_Shading, document),
        .no_wrap = PropBagFind(cell, CellProp_NoWrap),
        .margins = CollectMargins(cell, kCellMarginProps),
        .text_flow = CollectTextFlow(cell),
        .fit_text = OnOnly(PropBagFind(cell, CellProp_FitText)),
        .valign = PropBagFind(cell, CellProp_VAlign),
    };
    if (const auto width = PropBagFind(cell, CellProp_Width)) record.width = UnpackWidth(*width);
    // Without former_cell no mark is looked for, so the cell shows no change even when the row has
    // one. The former cell gets null as its own former_cell, which ends the nesting after one
    // level.
    record.revision = DescribeFormatRevision(former_cell ? FindCellChange(cell, row) : nullptr, context, [&] {
        return Build(former_cell, nullptr, PropBagGetSubBag(row), context);
    });
    return record;
}

}  // namespace wordml::msxml2003
