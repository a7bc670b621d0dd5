#include "export/content/text/para_exporter.h"

#include "export/content/genko/genko_exporter.h"
#include "export/content/text/run_record_cache.h"
#include "export/core/export_context.h"
#include "export/core/props/para_pr_exporter.h"
#include "hostapi/text_service.h"
#include "model/span_props.h"

namespace wordml {

RXmlParaExporter::RXmlParaExporter(RXmlExportContext& context)
    : context_(context), text_service_(Require<IRReadIteratorFactory>(context.GetDocument())), run_exporter_(context) {}

void RXmlParaExporter::ExportPara(Range range, const BagPtr& paragraph) {
    const WStr text = text_service_.GetText(range);
    const auto iterator = context_.CreateReadIterator(range);
    if (text.empty() || !iterator) return;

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
    RXmlParaPrExporter(context_).ExportFromModel(paragraph, mark, ends_section);
}

void RXmlParaExporter::WriteRuns(Range range, WStrView text, const BagPtr& paragraph, IRReadIterator& iterator) {
    const Range readable{range.start, static_cast<Cp>(text.size())};
    for (; !iterator.IsAtEnd(Unit::Run); iterator.Next(Unit::Run)) {
        const Range run = Intersect(iterator.GetRange(Unit::Run), readable);
        if (run.IsEmpty()) continue;

        const BagPtr properties = iterator.GetProperties(Unit::Run);
        const auto record = context_.GetRunRecords().Get(properties, paragraph);
        const WStrView run_text = text.substr(run.start - range.start, run.length);
        const bool is_object = PropBagGetValue(properties, SpanProp_IsSymbol);
        run_exporter_.ExportRun({
            .range = run,
            .text = run_text,
            .record = *record,
            .is_last = run.End() == range.End(),
            .char_exporter = is_object ? context_.GetPeripherals().GetCharExporter(run_text.front()) : nullptr,
        });
    }
    run_exporter_.CloseNoteRun();
}

}  // namespace wordml
