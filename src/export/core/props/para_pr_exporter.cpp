/*
 * Turns a paragraph's formatting into a w:pPr element. ExportFromModel builds the records of the
 * paragraph and its mark from their property bags and hands them to Write, which also takes
 * records that a caller has built already. Write decides whether there is an element at all. If
 * so, the paragraph's own properties go first, then the mark's run properties, the section, and
 * last the formatting from before a tracked change. WriteChildren serves both the current and the
 * earlier formatting.
 */
#include "export/core/props/para_pr_exporter.h"

#include "common/para_words.h"
#include "common/section_words.h"
#include "export/core/export_context.h"
#include "export/core/props/optional_values.h"
#include "export/core/props/para_pr.h"
#include "export/core/props/span_pr_exporter.h"
#include "export/core/sections/sect_pr_exporter.h"

namespace wordml {

using namespace msxml2003;

namespace {

// The slots of `borders` run parallel to kParaBorders, which also sizes the array, so one index
// finds both a border and its element name: slot 0 goes with w:top, slot 4 with w:between. The
// order of that table is also the order of the output.
void WritePBdr(const RXmlParaPr& paragraph, RXmlWriter& writer) {
    if (!paragraph.borders) return;
    writer.WriteElement("w:pBdr", [&] {
        for (size_t i = 0; i < std::size(kParaBorders); ++i) {
            WriteBorder((*paragraph.borders)[i], kParaBorders[i].element, writer);
        }
    });
}

void WriteTab(const TabStop& tab, RXmlWriter& writer) {
    writer.WriteElement("w:tab", [&] {
        writer.WriteNarrowAttr("w:val", LookupEnumName(kTabKinds, tab.kind, "left"));
        writer.WriteNarrowAttr("w:leader", LookupEnumName(kTabLeaders, tab.leader, "none"), "none");
        writer.WriteIntAttr("w:pos", tab.position);
    });
}

// An empty list gives no w:tabs at all, rather than an element without children.
void WriteTabs(const TabStops& tabs, RXmlWriter& writer) {
    if (tabs.empty()) return;
    writer.WriteElement("w:tabs", [&] {
        for (const TabStop& tab : tabs) WriteTab(tab, writer);
    });
}

// Unset and zero differ here. A record whose only value is a `before.twips` of 0 is not equal to
// the default one, so it still gets its w:spacing.
void WriteSpacing(const RXmlSpacing& spacing, RXmlWriter& writer) {
    if (spacing == RXmlSpacing()) return;
    writer.WriteElement("w:spacing", [&] {
        WriteAttr("w:before", spacing.before.twips, writer);
        WriteAttr("w:before-lines", spacing.before.lines, writer);
        WriteAttr("w:before-autospacing", spacing.before.automatic, writer);
        WriteAttr("w:after", spacing.after.twips, writer);
        WriteAttr("w:after-lines", spacing.after.lines, writer);
        WriteAttr("w:after-autospacing", spacing.after.automatic, writer);
        WriteAttr("w:line", spacing.line, writer);
        WriteAttr("w:line-rule", spacing.line_rule, kLineRules, "auto", writer);
    });
}

// The size of a negative indent: -360 gives a w:hanging of 360. The value is widened before it is
// negated, as the lowest int32_t has no positive counterpart in 32 bits.
std::optional<int64_t> AsHanging(std::optional<int32_t> indent) {
    return indent && *indent < 0 ? std::optional(-int64_t{*indent}) : std::nullopt;
}

// Takes what AsHanging leaves, zero included, so a set indent yields exactly one of the two
// attributes. An unset optional compares as less than 0, fails the test and stays unset.
std::optional<int32_t> AsFirstLine(std::optional<int32_t> indent) {
    return indent >= 0 ? indent : std::nullopt;
}

void WriteInd(const RXmlInd& indent, RXmlWriter& writer) {
    if (indent == RXmlInd()) return;
    writer.WriteElement("w:ind", [&] {
        WriteAttr("w:left", indent.left, writer);
        WriteAttr("w:left-chars", indent.left_chars, writer);
        WriteAttr("w:right", indent.right, writer);
        WriteAttr("w:right-chars", indent.right_chars, writer);
        WriteAttr("w:hanging", AsHanging(indent.first_line), writer);
        WriteAttr("w:hanging-chars", AsHanging(indent.first_line_chars), writer);
        WriteAttr("w:first-line", AsFirstLine(indent.first_line), writer);
        WriteAttr("w:first-line-chars", AsFirstLine(indent.first_line_chars), writer);
    });
}

void WriteTypography(const RXmlParaPr& paragraph, RXmlWriter& writer) {
    WriteOnOff("w:suppressAutoHyphens", paragraph.suppress_auto_hyphens, writer);
    WriteOnOff("w:kinsoku", paragraph.kinsoku, writer);
    WriteOnOff("w:wordWrap", paragraph.word_wrap, writer);
    WriteOnOff("w:overflowPunct", paragraph.overflow_punct, writer);
    WriteOnOff("w:topLinePunct", paragraph.top_line_punct, writer);
    WriteOnOff("w:autoSpaceDE", paragraph.auto_space_de, writer);
    WriteOnOff("w:autoSpaceDN", paragraph.auto_space_dn, writer);
    WriteOnOff("w:bidi", paragraph.bidi, writer);
    WriteOnOff("w:adjustRightInd", paragraph.adjust_right_ind, writer);
    WriteOnOff("w:snapToGrid", paragraph.snap_to_grid, writer);
}

// Writes the properties that the current and the earlier formatting have in common, without the
// w:pPr around them. The mark, the section and `format_change` are left to Write. The children go
// out in a fixed sequence, so a new property has to be put in its place, not just added at the
// end.
void WriteChildren(const RXmlParaPr& paragraph, RXmlWriter& writer) {
    if (paragraph.style_id) writer.WriteValElement("w:pStyle", *paragraph.style_id);
    WriteOnOff("w:keepNext", paragraph.keep_next, writer);
    WriteOnOff("w:keepLines", paragraph.keep_lines, writer);
    WriteOnOff("w:pageBreakBefore", paragraph.page_break_before, writer);
    if (paragraph.frame) WriteFramePr(*paragraph.frame, writer);
    WriteOnOff("w:widowControl", paragraph.widow_control, writer);
    WriteListPr(paragraph.list, writer);
    WriteOnOff("w:supressLineNumbers", paragraph.suppress_line_numbers, writer);  // the format's own spelling
    WritePBdr(paragraph, writer);
    WriteShd(paragraph.shading, writer);
    WriteTabs(paragraph.tabs, writer);
    WriteTypography(paragraph, writer);
    WriteSpacing(paragraph.spacing, writer);
    WriteInd(paragraph.indent, writer);
    WriteOnOff("w:contextualSpacing", paragraph.contextual_spacing, writer);
    WriteOnOff("w:suppressOverlap", paragraph.suppress_overlap, writer);
    WriteVal("w:jc", paragraph.jc, kJustifications, "left", writer);
    WriteVal("w:textDirection", paragraph.text_direction, kSectionTextFlows, "lr-tb", writer);
    WriteVal("w:textAlignment", paragraph.text_alignment, kTextAlignments, "auto", writer);
    WriteVal("w:outlineLvl", paragraph.outline_level, writer);
    WriteVal("w:divId", paragraph.div_id, writer);
    WriteCnfStyle(paragraph.cnf_style, writer);
}

}  // namespace

// An empty mark bag becomes a null record, and the paragraph is then written on its own. Otherwise
// the mark's record is built from both bags and lives in this call, so it can be altered before
// Write reads it.
void RXmlParaPrExporter::ExportFromModel(const BagPtr& paragraph, const BagPtr& mark, bool ends_section) {
    const RXmlParaPr record = RXmlParaPr::Build(paragraph, context_);
    if (PropBagIsEmpty(mark)) return Write(record, nullptr, ends_section);
    RXmlSpanPr mark_record = RXmlSpanPr::BuildForMark(mark, paragraph, context_);
    // A paragraph of a table that an equation holds ends in a mark of the equation's runs, but a mark is never written
    // as math.
    mark_record.math.reset();
    mark_record.math_run = {};
    Write(record, &mark_record, ends_section);
}

void RXmlParaPrExporter::Write(const RXmlParaPr& paragraph, const RXmlSpanPr* mark, bool ends_section) {
    // A paragraph that ends a section gets its w:pPr even if both records are empty, because the
    // section's properties are written inside it. Without `ends_section`, one record with
    // something in it is enough.
    if (!ends_section && paragraph.IsEmpty() && (!mark || mark->IsEmpty())) return;

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:pPr", [&] {
        WriteChildren(paragraph, writer);
        if (mark) RXmlSpanPrExporter(context_).Write(*mark, {.revision_marks = true});
        // The section is read from the context at this moment, so the context must not move on to
        // the next section before the paragraph that ends this one is written.
        if (ends_section) RXmlSectPrExporter(context_).Write(context_.GetCurrentSection());
        // The callback runs only if there is a tracked change. It puts a second w:pPr inside the
        // annotation, made by WriteChildren alone, so a `format_change` in the earlier record is
        // not followed any further.
        WriteFormatRevision(paragraph.format_change, writer, [&](const RXmlParaPr& original) {
            writer.WriteElement("w:pPr", [&] { WriteChildren(original, writer); });
        });
    });
}

}  // namespace wordml
