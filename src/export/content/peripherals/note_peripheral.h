// Writes footnotes and endnotes, each inside the run of its reference.
#pragma once

#include "export/content/peripherals/peripheral_abstract.h"

namespace wordml {

// The note's reference. What it links to is read when the note is written, so that filing the notes reads none of it.
struct RXmlNoteInfo {
    const IRRangeObject* reference;
};

template <RangeKind Kind>
class RPeripheralNote final : public RPeriperalAbstract<Kind, RXmlNoteInfo> {
public:
    // The notes register boundaries only so that runs are cut at their references.
    void ExportAt(Cp, BoundarySide) override {}
    bool WritesMarkers() const override { return false; }

    // The position of these two is that of a reference.
    bool HasNoteAt(Cp position) const { return FindNote(position); }

    // The note's element, without the run around it. True for a note with a mark of its own.
    bool ExportNoteAt(Cp position);

private:
    RXmlNoteInfo ReadInfo(const IRRangeObject& item) override;
    const IRRangeObject* FindNote(Cp position) const;
};

}  // namespace wordml
