/*
 * Turns finished table, row and cell records into their property elements. The public functions
 * return at once when the record equals a default-constructed one; otherwise they open the
 * wrapping element and pass the record to a body function, which writes the children in a fixed
 * sequence. A body function hands itself to WriteFormatRevision as a callback, so the properties
 * from before a change go through the same code as the present ones. Nothing is kept between
 * calls: the output depends on the record, the kind and the writer.
 */
#include "export/core/tables/table_props_writer.h"

#include "common/para_words.h"
#include "common/table_words.h"
#include "export/core/props/optional_values.h"

namespace wordml {

using namespace msxml2003;

namespace {

// Indexed by edge and shared by arrays of different lengths. A shorter array uses the front of
// this one, so the names have to follow the edge order of margins, table borders and cell borders
// alike.
constexpr std::string_view kEdgeNames[kCellEdgeCount] = {"w:top",     "w:left",    "w:bottom", "w:right",
                                                         "w:insideH", "w:insideV", "w:tl2br",  "w:tr2bl"};

// Runs left, right, top, bottom, unlike kEdgeNames, because the index comes from
// RXmlTblpPr::from_text, which keeps that order.
constexpr std::string_view kFromTextNames[] = {"w:leftFromText", "w:rightFromText", "w:topFromText",
                                               "w:bottomFromText"};

void WriteWidth(const std::optional<RXmlWidth>& width, std::string_view name, RXmlWriter& writer) {
    // An unset width is skipped here, so callers pass optional fields straight in and WriteEdges
    // can use this for single margins. A width of 0 is set, and is written.
    if (!width) return;
    writer.WriteElement(name, [&] {
        writer.WriteIntAttr("w:w", width->value);
        writer.WriteNarrowAttr("w:type", LookupEnumName(kWidthTypes, width->type, "dxa"));
    });
}

// Borders or margins.
template <class Edges, class WriteEdge>
void WriteEdges(const std::optional<Edges>& edges, std::string_view name, WriteEdge write_edge, RXmlWriter& writer) {
    // An unset array gives nothing, while a set array of margins with no edge set still gives the
    // parent element, empty.
    if (!edges) return;
    writer.WriteElement(name, [&] {
        for (size_t edge = 0; edge < edges->size(); ++edge) write_edge((*edges)[edge], kEdgeNames[edge], writer);
    });
}

// Off only where the bag says so, as against a style that sets it.
void WriteFlag(std::string_view name, std::optional<bool> on, RXmlWriter& writer) {
    if (on) writer.WriteValElement(name, *on ? "on" : "off");
}

// A position that has a word is written as that.
template <class Position, size_t N>
void WritePosition(std::optional<Position> position, const REnumNameMap<Position, N>& words,
                   std::string_view word_attribute, std::string_view twips_attribute, RXmlWriter& writer) {
    if (!position) return;
    // The enumeration carries plain offsets beside its named positions. A value of 720 that has no
    // word comes out as 720 in the twips attribute, and a named one as its word in the other
    // attribute; the two are not written together.
    if (const std::string_view word = LookupEnumName(words, *position); !word.empty()) {
        writer.WriteNarrowAttr(word_attribute, word);
    } else {
        writer.WriteIntAttr(twips_attribute, static_cast<int32_t>(*position));
    }
}

void WriteTblpPr(const RXmlTblpPr& position, RXmlWriter& writer) {
    writer.WriteElement("w:tblpPr", [&] {
        for (size_t side = 0; side < position.from_text.size(); ++side) {
            // Distances of zero or less are left out: 180, 180, 0, 0 gives w:leftFromText and
            // w:rightFromText alone.
            if (position.from_text[side] > 0) writer.WriteIntAttr(kFromTextNames[side], position.from_text[side]);
        }
        // By the margin is what a table without the attribute has.
        if (position.vert_anchor != TableAnchor::Margin) {
            WriteAttr("w:vertAnchor", position.vert_anchor, kTableAnchors, "margin", writer);
        }
        WriteAttr("w:horzAnchor", position.horz_anchor, kTableAnchors, "text", writer);
        WritePosition(position.x, kTablePosXWords, "w:tblpXSpec", "w:tblpX", writer);
        WritePosition(position.y, kTablePosYWords, "w:tblpYSpec", "w:tblpY", writer);
    });
}

// Unlike those of a paragraph, the former properties of a table, row or cell stand in the annotation bare.
void WriteTblPrBody(const RXmlTblPr& record, TblPrKind kind, RXmlWriter& writer) {
    if (record.style) writer.WriteValElement("w:tblStyle", *record.style);
    if (record.position) WriteTblpPr(*record.position, writer);
    // Comparing the optional with true makes unset and false alike, so a stored false is not
    // written, unlike in WriteFlag.
    if (record.never_overlap == true) writer.WriteValElement("w:tblOverlap", "Never");
    WriteFlag("w:bidiVisual", record.bidi_visual, writer);
    WriteVal("w:tblStyleRowBandSize", record.row_band_size, writer);
    WriteVal("w:tblStyleColBandSize", record.col_band_size, writer);
    WriteWidth(record.width, "w:tblW", writer);
    WriteVal("w:jc", record.jc, kJustifications, "left", writer);
    WriteWidth(record.cell_spacing, "w:tblCellSpacing", writer);
    WriteWidth(record.indent, "w:tblInd", writer);
    WriteEdges(record.borders, "w:tblBorders", WriteBorder, writer);
    WriteShd(record.shading, writer);
    // For a table, an unset layout counts as fixed. A record that must not get w:tblLayout needs
    // an explicit false, which RXmlTblPr::Build sets for TblPrKind::Exceptions.
    if (kind == TblPrKind::Table && record.fixed_layout.value_or(true)) {
        writer.WriteElement("w:tblLayout", [&] { writer.WriteNarrowAttr("w:type", "Fixed"); });
    }
    WriteEdges(record.cell_margins, "w:tblCellMar", WriteWidth, writer);
    if (record.look) {
        writer.WriteElement("w:tblLook", [&] { writer.WriteUIntAttr("w:val", *record.look, NumberMode::Hex4); });
    }
    // The former record is written with the same kind, so the former properties of exceptions get
    // no layout either.
    WriteFormatRevision(record.revision, writer,
                        [&](const RXmlTblPr& former) { WriteTblPrBody(former, kind, writer); });
}

void WriteRowHeight(RowHeight height, RXmlWriter& writer) {
    writer.WriteElement("w:trHeight", [&] {
        writer.WriteIntAttr("w:val", height.twips);
        writer.WriteNarrowAttr("w:h-rule", height.exact ? "exact" : "at-least");
    });
}

void WriteRowMark(const std::optional<RXmlRevisionInfo>& info, RevisionType type, RXmlWriter& writer) {
    if (!info) return;
    // Begun and ended with nothing between, as the mark concerns the row itself. Both calls take
    // the same AnnotationContent so that start and end agree.
    BeginAnnotation(*info, type, writer, AnnotationContent::With);
    EndAnnotation(writer, AnnotationContent::With);
}

// Leaves out record.exceptions, which WriteTrPr has already written as an element of its own.
void WriteTrPrBody(const RXmlTrPr& record, RXmlWriter& writer) {
    WriteCnfStyle(record.cnf_style, writer);
    WriteVal("w:divId", record.div_id, writer);
    if (record.before) writer.WriteValElement("w:gridBefore", record.before->columns);
    if (record.after) writer.WriteValElement("w:gridAfter", record.after->columns);
    // The span on the grid wins over the width from the file. With before at 2 columns and 1440
    // twips, w:gridBefore says 2 and w:wBefore 1440, whatever width_before holds. Without before,
    // width_before can give a w:wBefore that has no w:gridBefore.
    WriteWidth(record.before ? RXmlWidth{record.before->width} : record.width_before, "w:wBefore", writer);
    WriteWidth(record.after ? RXmlWidth{record.after->width} : record.width_after, "w:wAfter", writer);
    WriteFlag("w:cantSplit", record.cant_split, writer);
    if (record.height) WriteRowHeight(*record.height, writer);
    WriteFlag("w:tblHeader", record.header, writer);
    WriteWidth(record.cell_spacing, "w:tblCellSpacing", writer);
    WriteVal("w:jc", record.jc, kJustifications, "left", writer);
    WriteRowMark(record.insertion, RevisionType::Insertion, writer);
    WriteRowMark(record.deletion, RevisionType::Deletion, writer);
    WriteFormatRevision(record.revision, writer, [&](const RXmlTrPr& former) { WriteTrPrBody(former, writer); });
}

// A cell without shading of its own shows what the table, its row or its style gives it.
void WriteTcPrBody(const RXmlTcPr& record, RXmlWriter& writer) {
    WriteCnfStyle(record.cnf_style, writer);
    WriteWidth(record.width, "w:tcW", writer);
    WriteVal("w:gridSpan", record.grid_span, writer);
    // An unset merge is looked up as VMerge::None, and a value without a word in kVMerges writes
    // nothing.
    if (const std::string_view merge = LookupEnumName(kVMerges, record.vmerge.value_or(VMerge::None)); !merge.empty()) {
        writer.WriteValElement("w:vmerge", merge);
    }
    WriteEdges(record.borders, "w:tcBorders", WriteBorder, writer);
    WriteShd(record.shading, writer);
    // True gives an empty element here, not the value on that WriteFlag would write; false gives
    // off in both.
    if (record.no_wrap) writer.WriteOnOffElement("w:noWrap", *record.no_wrap);
    WriteEdges(record.margins, "w:tcMar", WriteWidth, writer);
    WriteVal("w:textFlow", record.text_flow, kCellTextFlows, "lr-tb", writer);
    WriteFlag("w:tcFitText", record.fit_text, writer);
    WriteVal("w:vAlign", record.valign, kCellVAligns, "auto", writer);
    WriteFormatRevision(record.revision, writer, [&](const RXmlTcPr& former) { WriteTcPrBody(former, writer); });
}

}  // namespace

void WriteTblPr(const RXmlTblPr& record, RXmlWriter& writer) {
    if (record == RXmlTblPr()) return;
    // The kind is Table whatever the record was built as, so for a record built as exceptions it
    // is fixed_layout alone that keeps w:tblLayout out.
    writer.WriteElement("w:tblPr", [&] { WriteTblPrBody(record, TblPrKind::Table, writer); });
}

void WriteTrPr(const RXmlTrPr& record, RXmlWriter& writer) {
    if (record == RXmlTrPr()) return;
    if (record.exceptions) {
        writer.WriteElement("w:tblPrEx", [&] { WriteTblPrBody(*record.exceptions, TblPrKind::Exceptions, writer); });
    }
    // Exceptions alone make no row properties.
    if (RXmlTrPr own = record; (own.exceptions.reset(), own != RXmlTrPr())) {
        // The copy without exceptions serves the comparison alone. The full record can be passed
        // on because the body does not look at its exceptions.
        writer.WriteElement("w:trPr", [&] { WriteTrPrBody(record, writer); });
    }
}

void WriteTcPr(const RXmlTcPr& record, RXmlWriter& writer) {
    // A set field counts even when its value is false: no_wrap of false alone still gives a
    // w:tcPr, with w:noWrap set to off.
    if (record == RXmlTcPr()) return;
    writer.WriteElement("w:tcPr", [&] { WriteTcPrBody(record, writer); });
}

}  // namespace wordml
