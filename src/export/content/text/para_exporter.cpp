#include "export/content/text/para_exporter.h"

#include <algorithm>
#include <array>

#include "export/content/genko/genko_exporter.h"
#include "export/content/tables/style_defaults.h"
#include "export/content/tables/table_nesting.h"
#include "export/content/text/run_record_cache.h"
#include "export/content/text/text_scan.h"
#include "export/core/export_context.h"
#include "export/core/field_state.h"
#include "export/core/props/para_pr_exporter.h"
#include "export/core/props/span_pr.h"
#include "hostapi/text_service.h"
#include "model/para_props.h"
#include "model/span_props.h"

namespace wordml {
namespace {

// The characters that the run exporter writes, or drops, only as runs of their own.
constexpr std::array kMarksOfTheirOwn = {ch::kParagraphMark, ch::kSectionBreak,   ch::kNoteReference, ch::kCommentMark,
                                         ch::kFieldBegin,    ch::kFieldSeparator, ch::kFieldEnd};

constexpr bool IsMathMark(char16_t character) {
    return character == ch::kMathObject || character == ch::kMathArgumentEnd;
}

// Text, and the marks of the equations, which a document leaves out of it.
bool IsPlainText(WStrView text) {
    return std::ranges::none_of(text.substr(SkipOrdinaryBlocks(text, u'\0')),
                                [](char16_t character) { return character < u' ' && !IsMathMark(character); });
}

}  // namespace

RXmlParaExporter::RXmlParaExporter(RXmlExportContext& context)
    : context_(context), text_service_(Require<IRReadIteratorFactory>(context.GetDocument())), run_exporter_(context) {}

void RXmlParaExporter::ExportPara(Range range, const BagPtr& paragraph) {
    const WStr text = text_service_.GetText(range);
    const auto iterator = context_.CreateReadIterator(range);
    if (text.empty() || !iterator) return;
    table_style_ = context_.GetTableNesting().GetCellStyle(PropBagGetValue(paragraph, ParaProp_TableNesting).depth);

    context_.GetWriter().WriteElement("w:p", [&] {
        WriteParaProps(range, text.back(), paragraph, *iterator);
        const bool in_caption = context_.GetGenkoExporter().BeginParagraph();
        WriteRuns(range, text, paragraph, *iterator);
        if (in_caption) context_.GetGenkoExporter().EndGenkoCaption();
    });
    run_exporter_.ExportBoundariesBehindMark();
}

void RXmlParaExporter::ExportRuns(Range range) {
    const auto iterator = context_.CreateReadIterator(range);
    if (!iterator) return;
    table_style_ = nullptr;
    WriteRuns(range, text_service_.GetText(range), nullptr, *iterator);
    run_exporter_.ExportBoundariesBehindMark();
}

// A section without properties still needs its w:sectPr: nothing else tells of the break.
void RXmlParaExporter::WriteParaProps(Range range, char16_t last_character, const BagPtr& paragraph,
                                      IRReadIterator& iterator) {
    const bool ends_section =
        last_character == ch::kSectionBreak && context_.GetStoryTypeAt(range.start) == StoryKind::Main;
    BagPtr mark;
    if (last_character == ch::kParagraphMark || last_character == ch::kSectionBreak) {
        iterator.MoveTo(range.End() - 1);
        mark = iterator.GetProperties(Unit::Run);
        iterator.MoveTo(range.start);
    }
    // What a table's style gave the paragraph the file left to the style.
    RXmlParaPrExporter(context_).ExportFromModel(
        table_style_ ? table_style_->WithoutParagraphDefaults(paragraph) : paragraph, mark, ends_section);
}

void RXmlParaExporter::WriteRuns(Range range, WStrView text, const BagPtr& paragraph, IRReadIterator& iterator) {
    const Range readable{range.start, static_cast<Cp>(text.size())};
    std::optional<HeldRun> held;
    for (; !iterator.IsAtEnd(Unit::Run); iterator.Next(Unit::Run)) {
        const Range run = Intersect(iterator.GetRange(Unit::Run), readable);
        if (run.IsEmpty()) continue;

        HeldRun next = ClassifyRun(run, text.substr(run.start - range.start, run.length), iterator);
        if (held && (Joins(*held, next) || JoinsAsPlainText(*held, next, paragraph))) {
            held->range.length += run.length;
            held->ends_with_stray_mark = next.is_stray_mark;
            if (held->is_math_marks && !next.is_math_marks) {
                held->properties = next.properties;
                held->changes = next.changes;
                held->is_object = next.is_object;
                held->is_text = next.is_text;
                held->is_math_marks = false;
            }
            continue;
        }
        if (held) WriteRun(*held, range, text, paragraph);
        held = std::move(next);
    }
    if (held) WriteRun(*held, range, text, paragraph);
    run_exporter_.CloseNoteRun();
}

RXmlParaExporter::HeldRun RXmlParaExporter::ClassifyRun(Range run, WStrView text, IRReadIterator& iterator) {
    HeldRun held{.range = run, .properties = iterator.GetProperties(Unit::Run)};
    held.is_object = PropBagGetValue(held.properties, SpanProp_IsSymbol);
    const bool is_mark =
        text.size() == 1 && std::ranges::find(kMarksOfTheirOwn, text.front()) != kMarksOfTheirOwn.end();
    const bool is_field_mark = is_mark && text.front() >= ch::kFieldBegin && text.front() <= ch::kFieldEnd;
    held.is_stray_mark =
        !held.is_object && is_field_mark && context_.GetFieldState().IsStrayMark(text.front(), run.start);
    held.is_text = !held.is_object && !is_mark;
    held.ends_with_stray_mark = held.is_stray_mark;
    const RevisionMarks* changes = PropBagFind(held.properties, SpanProp_RevisionMarks);
    held.is_plain_text = IsPlainText(text) && (!changes || !changes->formatting.IsSet()) &&
                         (!held.is_object || !context_.GetPeripherals().GetCharExporter(text.front()));
    if (changes) held.changes = *changes;
    held.is_math_marks = held.is_plain_text && std::ranges::all_of(text, IsMathMark);
    return held;
}

// A mark that belongs to no field is not written, so the text on both sides of it is one run when its formatting is.
bool RXmlParaExporter::Joins(const HeldRun& held, const HeldRun& next) {
    if (held.properties != next.properties || !(held.is_text || held.is_stray_mark)) return false;
    return next.is_stray_mark || (next.is_text && held.ends_with_stray_mark);
}

// A document leaves out the marks of its equations and their math: the text on both sides of the marks, and any that
// is written with the same formatting and inserted or deleted alike, reads back as one run. Only the export of a single
// equation writes the marks.
bool RXmlParaExporter::JoinsAsPlainText(const HeldRun& held, const HeldRun& next, const BagPtr& paragraph) {
    if (context_.GetPeripherals().GetMath() || !held.is_plain_text || !next.is_plain_text) return false;
    if (held.is_math_marks || next.is_math_marks) return true;
    if (held.changes != next.changes) return false;
    RXmlRunRecordCache& records = context_.GetRunRecords();
    return *records.Get(OwnRunProps(held, paragraph), paragraph) ==
           *records.Get(OwnRunProps(next, paragraph), paragraph);
}

// What a table's style gave the run the file left to the style.
BagPtr RXmlParaExporter::OwnRunProps(const HeldRun& held, const BagPtr& paragraph) {
    return table_style_ ? table_style_->WithoutRunDefaults(held.properties, paragraph) : held.properties;
}

void RXmlParaExporter::WriteRun(const HeldRun& held, Range range, WStrView text, const BagPtr& paragraph) {
    const auto record = context_.GetRunRecords().Get(OwnRunProps(held, paragraph), paragraph);
    const WStrView run_text = text.substr(held.range.start - range.start, held.range.length);
    run_exporter_.ExportRun({
        .range = held.range,
        .text = run_text,
        .record = *record,
        .is_last = held.range.End() == range.End(),
        .char_exporter = held.is_object ? context_.GetPeripherals().GetCharExporter(run_text.front()) : nullptr,
    });
}

}  // namespace wordml
