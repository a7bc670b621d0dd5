// The peripherals of an export, with the positions at which they have something to write.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "export/content/peripherals/peripheral.h"

namespace wordml {

class RPeripheralBookmark;
class RPeripheralComment;
class RPeripheralDrawing;
class RPeripheralExpEditor;
class RPeripheralMath;
template <RangeKind Kind>
class RPeripheralNote;
using RPeripheralFootnote = RPeripheralNote<RangeKind::Footnote>;
using RPeripheralEndnote = RPeripheralNote<RangeKind::Endnote>;

struct RXmlBoundary {
    Cp position = 0;
    BoundarySide side = BoundarySide::Start;
    IRPeriperalExporter* peripheral = nullptr;

    bool operator==(const RXmlBoundary&) const = default;
};

class RXmlPeripherals {
public:
    RXmlPeripherals();
    ~RXmlPeripherals();

    void Init(RXmlExportContext& context);

    // For the export of one equation, which writes its structure and its drawings and no markers, notes or comments.
    void InitLight(RXmlExportContext& context, Range equation);

    RPeripheralComment& GetComment() { return *comment_; }
    RPeripheralFootnote& GetFootnote() { return *footnote_; }
    RPeripheralEndnote& GetEndnote() { return *endnote_; }

    // Null in the export of a whole document.
    RPeripheralMath* GetMath() { return math_.get(); }

    // One boundary for each position, side and peripheral, in that order. An end at the run's start and a start at its
    // end are the neighbours'. The list is the caller's, to be used again for the next run.
    void GetBoundaries(Range run, std::vector<RXmlBoundary>& boundaries);

    void SetCharExporter(char16_t character, IRPeriperalCharExporter& exporter);

    // Null when the character stands for no object.
    IRPeriperalCharExporter* GetCharExporter(char16_t character) const;

private:
    std::unique_ptr<RPeripheralBookmark> bookmark_;
    std::unique_ptr<RPeripheralComment> comment_;
    std::unique_ptr<RPeripheralDrawing> drawing_;
    std::unique_ptr<RPeripheralFootnote> footnote_;
    std::unique_ptr<RPeripheralEndnote> endnote_;
    std::unique_ptr<RPeripheralExpEditor> permission_;
    std::unique_ptr<RPeripheralMath> math_;

    std::vector<IRPeriperalExporter*> cutting_;  // those whose items cut runs, in the order of their markers
    Range quiet_;                                // positions at which no item of those is filed
    std::map<char16_t, IRPeriperalCharExporter*> char_exporters_;
};

}  // namespace wordml
