/*
 * Writes a note as an element at its reference and fills it with the text that the reference links
 * to. ExportNoteAt finds the reference by position, follows its data to the text and passes that
 * to the range exporter.
 */
#include "export/content/peripherals/note_peripheral.h"

#include "export/content/text/range_exporter.h"
#include "model/note_data.h"

namespace wordml {

template <RangeKind Kind>
bool RPeripheralNote<Kind>::ExportNoteAt(Cp position) {
    const IRRangeObject* reference = FindNote(position);
    if (!reference) return false;
    const auto* data = reference->GetDataAs<RNoteData>();
    const IRRangeObject* text_object = data ? data->GetLink() : nullptr;
    // A reference without data or without a link leaves this range empty, and the note becomes an
    // element without content.
    const Range text = text_object ? text_object->GetRange() : Range();
    const bool suppress_ref = data && data->IsRefSuppressed();
    RXmlWriter& writer = this->GetContext().GetWriter();
    writer.WriteElement(Kind == RangeKind::Footnote ? "w:footnote" : "w:endnote", [&] {
        if (suppress_ref) writer.WriteNarrowAttr("w:suppressRef", "on");
        if (!text.IsEmpty()) RXmlRangeExporter(this->GetContext()).ExportRange(text);
    });
    // False therefore has two meanings: no note starts here, or the note has no mark of its own.
    return suppress_ref;
}

template <RangeKind Kind>
const IRRangeObject* RPeripheralNote<Kind>::FindNote(Cp position) const {
    const auto* note = this->FindEntryAt(position, [](const auto& entry) { return entry.filing == FilingKind::Start; });
    return note ? note->info.reference : nullptr;
}

template <RangeKind Kind>
RXmlNoteInfo RPeripheralNote<Kind>::ReadInfo(const IRRangeObject& item) {
    return {&item};
}

// The member bodies are in this source file, so a further kind of note needs its own line here to
// link.
template class RPeripheralNote<RangeKind::Footnote>;
template class RPeripheralNote<RangeKind::Endnote>;

}  // namespace wordml
