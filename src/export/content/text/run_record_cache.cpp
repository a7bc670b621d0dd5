#include "export/content/text/run_record_cache.h"

#include "export/core/export_context.h"
#include "export/core/props/span_pr.h"
#include "export/core/props/span_pr_exporter.h"
#include "hostapi/settings.h"
#include "model/doc_settings.h"
#include "model/span_props.h"

namespace wordml {

RXmlRunRecordCache::Record RXmlRunRecordCache::Get(const BagPtr& run, const BagPtr& paragraph) {
    // Each record of a tracked run takes revision ids of its own.
    if (PropBagHas(run, SpanProp_RevisionMarks)) return Build(run, paragraph);

    const IRPropParent* style = PropBagGetParent(paragraph);
    const size_t hash =
        HashCombine(HashCombine(0, reinterpret_cast<size_t>(run.get())), reinterpret_cast<size_t>(style));
    Slot& slot = slots_[hash % kSlotCount];
    if (!slot.record || slot.run != run || slot.paragraph_style != style) {
        slot = {run, style, Build(run, paragraph)};
        // A format change is written with annotations of its own.
        if (!slot.record->format_change) markups_[MarkupSlotOf(slot.record.get())] = {slot.record, std::nullopt};
    }
    return slot.record;
}

const std::string* RXmlRunRecordCache::FindMarkup(const msxml2003::RXmlSpanPr& record) {
    Markup& markup = markups_[MarkupSlotOf(&record)];
    if (markup.record.get() != &record) return nullptr;
    if (!markup.text) markup.text = RXmlSpanPrExporter(context_).Markup(record);
    return &*markup.text;
}

size_t RXmlRunRecordCache::MarkupSlotOf(const msxml2003::RXmlSpanPr* record) {
    return HashCombine(0, reinterpret_cast<size_t>(record)) % kMarkupCount;
}

// A document is written without its equations' math: their text is plain text there.
RXmlRunRecordCache::Record RXmlRunRecordCache::Build(const BagPtr& run, const BagPtr& paragraph) const {
    auto record =
        std::make_shared<msxml2003::RXmlSpanPr>(msxml2003::RXmlSpanPr::BuildWithStyles(run, paragraph, context_));
    if (!context_.IsLightExport()) {
        record->math.reset();
        record->math_run = {};
    }
    // The layout at the end of the import scaled and spaced the fitted text, and switched its kerning off: the file
    // gave the width alone.
    if (record->fit_text && Require<IRSettings>(context_.GetDocument()).IsOn(DocSetting_FitTextLaidOut)) {
        record->scale.reset();
        record->spacing.reset();
        record->kern.reset();
    }
    return record;
}

}  // namespace wordml
