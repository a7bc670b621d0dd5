// Peripherals write what is not text but belongs to a place in it: a marker at a position, or the object that a
// character stands for.
#pragma once

#include <vector>

#include "model/text.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlSpanPr;
}

// At one position the starts come first.
enum class BoundarySide { Start = -1, End = 0 };

struct RXmlBoundary;

class IRPeriperalExporter {
public:
    virtual ~IRPeriperalExporter() = default;

    virtual void Init(RXmlExportContext& context) = 0;

    // Files the document's items.
    virtual void Prepare() = 0;

    // Adds the boundaries that lie within the run, edges included, in the order of position and then of filing. Gives
    // the position of the first one behind the run, or the largest position when there is none.
    virtual Cp AddBoundaries(Range run, std::vector<RXmlBoundary>& boundaries) = 0;

    // False when AddBoundaries never adds anything.
    virtual bool CutsRuns() const = 0;

    // The start side also covers the items of length 0.
    virtual void ExportAt(Cp position, BoundarySide side) = 0;

    // False when ExportAt never writes anything.
    virtual bool WritesMarkers() const { return true; }
};

class IRPeriperalCharExporter {
public:
    virtual ~IRPeriperalCharExporter() = default;

    // Registers the exporter for its characters, with RXmlPeripherals::SetCharExporter.
    virtual void Init(RXmlExportContext& context) = 0;

    // The record is that of the run, built with its paragraph's style. The run's revision annotations are open,
    // except in an equation.
    virtual void ExportChar(Range run, const msxml2003::RXmlSpanPr& record) = 0;
};

}  // namespace wordml
