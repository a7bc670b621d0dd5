#include "export/content/peripherals/note_peripheral.h"

#include "export/content/text/range_exporter.h"
#include "model/note_data.h"

namespace wordml {

template <RangeKind Kind>
bool RPeripheralNote<Kind>::ExportNoteAt(Cp position) {
    const RXmlNoteInfo* note = FindNote(position);
    if (!note) return false;
    RXmlWriter& writer = this->GetContext().GetWriter();
    writer.WriteElement(Kind == RangeKind::Footnote ? "w:footnote" : "w:endnote", [&] {
        if (note->suppress_ref) writer.WriteNarrowAttr("w:suppressRef", "on");
        if (!note->text.IsEmpty()) RXmlRangeExporter(this->GetContext()).ExportRange(note->text);
    });
    return note->suppress_ref;
}

template <RangeKind Kind>
const RXmlNoteInfo* RPeripheralNote<Kind>::FindNote(Cp position) const {
    const auto* note = this->FindEntryAt(position, [](const auto& entry) { return entry.filing == FilingKind::Start; });
    return note ? &note->info : nullptr;
}

template <RangeKind Kind>
RXmlNoteInfo RPeripheralNote<Kind>::ReadInfo(const IRRangeObject& item) {
    const auto* data = item.GetDataAs<RNoteData>();
    const IRRangeObject* text = data ? data->GetLink() : nullptr;
    return {text ? text->GetRange() : Range(), data && data->IsRefSuppressed()};
}

template class RPeripheralNote<RangeKind::Footnote>;
template class RPeripheralNote<RangeKind::Endnote>;

}  // namespace wordml
