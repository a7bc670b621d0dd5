/*
 * Writes a section's w:sectPr. Write builds the record from the section's properties, then puts
 * out the headers and footers, the property elements and last the tracked change, whose original
 * goes through the same WriteChildren. The helpers write one element each and leave out much of
 * what a reader assumes anyway. Grid paper, when enabled, can take over the page size, the header
 * and footer distances, the text flow and the document grid, so these have to agree with each
 * other. Attributes are written before child elements, since they belong to the start tag.
 */
#include "export/core/sections/sect_pr_exporter.h"

#include <algorithm>

#include "common/number_format_words.h"
#include "common/section_words.h"
#include "export/content/genko/genko_exporter.h"
#include "export/content/genko/genko_layout.h"
#include "export/content/text/range_exporter.h"
#include "export/core/export_context.h"
#include "export/core/sections/sect_pr.h"
#include "hostapi/grid_metrics.h"
#include "model/units.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

using namespace msxml2003;

struct HeaderFooterRule {
    HeaderFooterKind kind;
    std::string_view element;
    std::string_view type;
};

// The elements are written in this order. Element and type together tell the six kinds apart.
constexpr HeaderFooterRule kHeadersAndFooters[] = {
    {HeaderFooterKind::EvenHeader, "w:hdr", "even"},   {HeaderFooterKind::OddHeader, "w:hdr", "odd"},
    {HeaderFooterKind::EvenFooter, "w:ftr", "even"},   {HeaderFooterKind::OddFooter, "w:ftr", "odd"},
    {HeaderFooterKind::FirstHeader, "w:hdr", "first"}, {HeaderFooterKind::FirstFooter, "w:ftr", "first"},
};

// In each of the section's tables the first word is that of code 0, and stands in for a code that is not listed.
template <class T, size_t N>
std::string_view WordOf(const REnumNameMap<T, N>& words, T code) {
    return LookupEnumName(words, code, words.rows.front().name);
}

// Code 0 is what a reader assumes.
template <class T, size_t N>
// An element that states only the default would say nothing, and be read as absent: `alone` writes the default too.
void WriteWordAttr(RXmlWriter& writer, std::string_view name, const REnumNameMap<T, N>& words, T code,
                   bool alone = false) {
    if (code != T{} || alone) writer.WriteNarrowAttr(name, WordOf(words, code));
}

// Serves footnotes and endnotes, which differ in their default format: lower Roman is left out for
// endnotes but written for footnotes. A start of 1 or less is left out for both.
void WriteNotePr(RXmlWriter& writer, std::string_view name, const RXmlNotePr& notes, NumberFormat default_format) {
    const bool has_position = notes.position != FootnotePos::PageBottom;
    const bool has_format = notes.format != default_format;
    const bool has_start = notes.start > 1;
    const bool has_restart = notes.restart != NoteRestart::Continuous;
    if (!has_position && !has_format && !has_start && !has_restart) return;

    writer.WriteElement(name, [&] {
        if (has_position) writer.WriteValElement("w:pos", WordOf(kFootnotePositions, notes.position));
        if (has_format) writer.WriteValElement("w:numFmt", WordOf(kNumberFormats, notes.format));
        if (has_start) writer.WriteValElement("w:numStart", notes.start);
        if (has_restart) writer.WriteValElement("w:numRestart", WordOf(kNoteRestarts, notes.restart));
    });
}

void WritePageSize(RXmlWriter& writer, const RXmlPgSz& size, const RXmlGenkoGrid& genko) {
    writer.WriteElement("w:pgSz", [&] {
        // Enabled grid paper decides the size, whatever the page size says: its initial paper,
        // 11907 wide and 16839 high, gives w:w 16839 and w:h 11907 when landscape. Otherwise a
        // side that is kUnset gets no attribute.
        writer.WriteIntAttr("w:w", genko.enabled ? genko.GetPageWidth() : size.width, kUnset);
        writer.WriteIntAttr("w:h", genko.enabled ? genko.GetPageHeight() : size.height, kUnset);
        WriteWordAttr(writer, "w:orient", kPageOrientations, size.orientation);
        writer.WriteIntAttr("w:code", size.code, kUnset);
    });
}

void WriteMargins(RXmlWriter& writer, const RXmlPgMar& margins, const RXmlGenkoGrid& genko) {
    writer.WriteElement("w:pgMar", [&] {
        // No value to leave out is passed here, so the margins are written even at their initial
        // values.
        writer.WriteIntAttr("w:top", margins.top);
        writer.WriteIntAttr("w:right", margins.right);
        writer.WriteIntAttr("w:bottom", margins.bottom);
        writer.WriteIntAttr("w:left", margins.left);
        writer.WriteIntAttr("w:header", genko.enabled ? 0 : margins.header);
        writer.WriteIntAttr("w:footer", genko.enabled ? 0 : margins.footer);
        writer.WriteIntAttr("w:gutter", margins.gutter);
    });
}

void WritePaperSource(RXmlWriter& writer, const RXmlPaperSrc& trays) {
    // A tray below 0 counts as unset, while 0 is written. With neither tray stated there is no
    // element.
    if (trays.first < 0 && trays.other < 0) return;
    writer.WriteElement("w:paperSrc", [&] {
        if (trays.first >= 0) writer.WriteIntAttr("w:first", trays.first);
        if (trays.other >= 0) writer.WriteIntAttr("w:other", trays.other);
    });
}

void WritePageBorders(RXmlWriter& writer, const RXmlPgBorders& borders) {
    writer.WriteElement("w:pgBorders", [&] {
        WriteWordAttr(writer, "w:z-order", kPageBorderZOrders, borders.z_order);
        WriteWordAttr(writer, "w:display", kPageBorderDisplays, borders.display);
        WriteWordAttr(writer, "w:offset-from", kPageBorderOffsets, borders.offset_from);
        WriteBorder(borders.top, "w:top", writer);
        WriteBorder(borders.left, "w:left", writer);
        WriteBorder(borders.bottom, "w:bottom", writer);
        WriteBorder(borders.right, "w:right", writer);
    });
}

void WriteLineNumbering(RXmlWriter& writer, const RXmlLineNumberRecord& numbering) {
    writer.WriteElement("w:lnNumType", [&] {
        // For these three the value left out is 0, where the page size and page numbering use
        // kUnset.
        writer.WriteIntAttr("w:count-by", numbering.count_by, 0);
        writer.WriteIntAttr("w:start", numbering.start, 0);
        writer.WriteIntAttr("w:distance", numbering.distance, 0);
        WriteWordAttr(writer, "w:restart", kLineNumberRestarts, numbering.restart);
    });
}

void WritePageNumbering(RXmlWriter& writer, const RXmlPgNumType& numbering) {
    writer.WriteElement("w:pgNumType", [&] {
        // The format is written even at its default when start, chapter style and separator are
        // all absent, so that the element says something. With a start of 5 and the default
        // format, only w:start is written.
        WriteWordAttr(writer, "w:fmt", kNumberFormats, numbering.format,
                      numbering.start == kUnset && numbering.chapter_style == kUnset && !numbering.chapter_separator);
        writer.WriteIntAttr("w:start", numbering.start, kUnset);
        writer.WriteIntAttr("w:chap-style", numbering.chapter_style, kUnset);
        if (numbering.chapter_separator) {
            writer.WriteNarrowAttr("w:chap-sep", WordOf(kChapterSeparators, *numbering.chapter_separator));
        }
    });
}

void WriteUnequalColumns(RXmlWriter& writer, const RXmlColumnsRecord& columns) {
    if (columns.equal_spacing) writer.WriteIntAttr("w:space", *columns.equal_spacing);
    writer.WriteNarrowAttr("w:equalWidth", "off");
    const size_t count = std::min<size_t>(columns.count, columns.widths.size());
    for (size_t i = 0; i < count; ++i) {
        writer.WriteElement("w:col", [&] {
            writer.WriteIntAttr("w:w", columns.widths[i]);
            // The last column has nothing after it to be spaced from, so count - 1 spacings are
            // enough: three columns use entries 0 and 1.
            if (i + 1 < count) writer.WriteIntAttr("w:space", columns.spacings[i]);
        });
    }
}

void WriteColumns(RXmlWriter& writer, const RXmlColumnsRecord& columns) {
    writer.WriteElement("w:cols", [&] {
        if (columns.count > 1) writer.WriteIntAttr("w:num", columns.count);
        if (columns.separator) writer.WriteNarrowAttr("w:sep", "on");
        if (columns.equal_width) {
            // Equal columns share the first spacing, so the list must not be empty, even for a
            // single column.
            writer.WriteIntAttr("w:space", columns.spacings.front());
        } else {
            WriteUnequalColumns(writer, columns);
        }
    });
}

void WriteTextFlow(RXmlWriter& writer, const RXmlSectPr& record) {
    // Landscape grid paper gets TbRl whatever flow the section states.
    const bool is_upright_grid = record.genko.enabled && record.genko.IsLandscape();
    const std::string_view flow = WordOf(kSectionTextFlows, is_upright_grid ? SectionTextFlow::TbRl : record.text_flow);
    // Comparing words rather than codes also leaves out a code that falls back on the same word as
    // LrTb.
    if (flow != WordOf(kSectionTextFlows, SectionTextFlow::LrTb)) writer.WriteValElement("w:textFlow", flow);
}

// By how much a cell is wider than a character, in 4096ths of a point.
int32_t GridCharSpace(int64_t line_length, int32_t cells_per_line, IRDocument& document) {
    constexpr int64_t kUnitsPerPoint = 4096;
    const auto* metrics = Query<IRGridMetrics>(document);
    if (!metrics || cells_per_line == 0) return 0;
    // For a line of 8400 twips, 20 cells and a base width of 210 twips, a cell is 420 wide, 210
    // more than the character, which gives 210 * 4096 / 20 = 43008. The result is negative when a
    // cell is narrower than the character.
    return Saturate((line_length / cells_per_line - metrics->GetBaseCharWidth(1.0)) * kUnitsPerPoint / kTwipsPerPoint);
}

// The grid on which the text falls into the cells of grid paper.
void WriteGenkoDocGrid(RXmlWriter& writer, const RXmlGenkoGrid& genko, const RXmlPgMar& margins, IRDocument& document) {
    int32_t line_pitch = 0;
    int32_t char_space = 0;
    if (genko.IsLandscape() || genko.orientation == PageOrientation::Portrait) {
        GenkoRect area = GetGenkoTextArea(genko, margins);
        // The lines of landscape paper run down the page, so the swap makes width the length of a
        // line and height the extent over which lines are stacked. An area 14000 wide and 9000
        // high becomes 9000 by 14000, and 20 lines get a pitch of 700.
        if (genko.IsLandscape()) std::swap(area.width, area.height);
        line_pitch = genko.lines != 0 ? Saturate(area.height / genko.lines) : 0;
        char_space = GridCharSpace(area.width, genko.cells_per_line, document);
    }
    WriteWordAttr(writer, "w:type", kDocGridTypes, DocGridType::SnapToChars);
    writer.WriteIntAttr("w:line-pitch", line_pitch);
    writer.WriteIntAttr("w:char-space", char_space);
}

// The caller must have checked that doc_grid is there, as it is dereferenced here. Grid paper also
// needs the margins, from which its text area is worked out; without them the record's own grid is
// written.
void WriteDocGrid(RXmlWriter& writer, const RXmlSectPr& record, IRDocument& document) {
    writer.WriteElement("w:docGrid", [&] {
        if (record.genko.enabled && record.margins) {
            return WriteGenkoDocGrid(writer, record.genko, *record.margins, document);
        }
        const RXmlDocGrid& grid = *record.doc_grid;
        WriteWordAttr(writer, "w:type", kDocGridTypes, grid.type,
                      grid.line_pitch == kUnset && grid.char_space == kUnset);
        writer.WriteIntAttr("w:line-pitch", record.doc_grid->line_pitch, kUnset);
        writer.WriteIntAttr("w:char-space", record.doc_grid->char_space, kUnset);
    });
}

}  // namespace

void RXmlSectPrExporter::Write(int32_t section) {
    const IRSectionTable& sections = Require<IRTextStructure>(context_.GetDocument()).GetSectionTable();
    // An index outside the table writes nothing, not even an empty w:sectPr.
    if (section < 0 || section >= sections.GetCount()) return;

    const RXmlSectPr record = RXmlSectPr::Build(sections.GetSectionProperties(section), context_);
    context_.GetWriter().WriteElement("w:sectPr", [&] {
        WriteHeadersAndFooters(sections.GetHeaderFooters(section), record);
        WriteChildren(record);
        WriteFormatChange(record);
    });
}

void RXmlSectPrExporter::WriteHeadersAndFooters(const HeaderFooterSet& set, const RXmlSectPr& record) {
    RXmlWriter& writer = context_.GetWriter();
    RXmlRangeExporter text_exporter(context_);
    for (const HeaderFooterRule& rule : kHeadersAndFooters) {
        const std::optional<Range>& range = set.GetItem(rule.kind);
        if (!range) continue;
        writer.WriteElement(rule.element, [&] {
            writer.WriteNarrowAttr("w:type", rule.type);
            // The grid exporter is told of the kind and the record before the text goes out, and
            // EndHeaderFooter has to close this before the next kind begins.
            context_.GetGenkoExporter().BeginHeaderFooter(rule.kind, record);
            text_exporter.ExportRange(*range);
            context_.GetGenkoExporter().EndHeaderFooter();
        });
    }
}

// Serves the current record and the original of a tracked change alike, so what belongs to the
// section alone, such as its headers, must stay out of here. The order of the calls is the order
// of the elements in the file, which the schema fixes.
void RXmlSectPrExporter::WriteChildren(const RXmlSectPr& record) {
    RXmlWriter& writer = context_.GetWriter();
    WriteNotePr(writer, "w:footnotePr", record.footnotes, kDefaultFootnoteFormat);
    WriteNotePr(writer, "w:endnotePr", record.endnotes, kDefaultEndnoteFormat);
    if (record.start != SectionStart::NextPage) writer.WriteValElement("w:type", WordOf(kSectionStarts, record.start));
    if (record.page_size) WritePageSize(writer, *record.page_size, record.genko);
    if (record.margins) WriteMargins(writer, *record.margins, record.genko);
    WritePaperSource(writer, record.paper_source);
    if (record.borders) WritePageBorders(writer, *record.borders);
    if (record.line_numbering) WriteLineNumbering(writer, *record.line_numbering);
    if (record.page_numbering) WritePageNumbering(writer, *record.page_numbering);
    // is_stated governs only w:cols; the direction of the columns is written further down, as
    // w:bidi, on a condition of its own.
    if (record.columns && record.columns->is_stated) WriteColumns(writer, *record.columns);
    // There are three states: an empty value writes nothing, while a stated false is written as
    // off.
    if (record.forms_protected) writer.WriteValElement("w:formProt", *record.forms_protected ? "on" : "off");
    if (record.v_align != SectionVAlign::Top)
        writer.WriteValElement("w:vAlign", WordOf(kSectionVAligns, record.v_align));
    if (record.no_endnote) writer.WriteEmptyElement("w:noEndnote");
    if (record.title_page) writer.WriteEmptyElement("w:titlePg");
    WriteTextFlow(writer, record);
    if (record.columns && record.columns->right_to_left) writer.WriteValElement("w:bidi", "on");
    if (record.rtl_gutter) writer.WriteValElement("w:rtlGutter", "on");
    if (record.doc_grid) WriteDocGrid(writer, record, context_.GetDocument());
}

// Only WriteChildren runs on the original, so its w:sectPr has no headers or footers and no
// tracked change nested in it.
void RXmlSectPrExporter::WriteFormatChange(const RXmlSectPr& record) {
    RXmlWriter& writer = context_.GetWriter();
    WriteFormatRevision(record.format_change, writer, [&](const RXmlSectPr& original) {
        writer.WriteElement("w:sectPr", [&] { WriteChildren(original); });
    });
}

}  // namespace wordml
