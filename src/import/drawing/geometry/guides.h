// The parts of a custom shape that are stated in parameters: its formulas, its handles and its text rectangle.
#pragma once

#include "model/shape_geometry.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// Nothing for a formula with more parameters than its operator takes.
std::optional<ShapeFormula> ParseVmlFormula(WStrView equation);

// v:h.
ShapeHandle ReadVmlHandle(const XmlRoAttr& attributes);

// Nothing unless there are exactly four entries.
std::optional<ShapeTextRect> ParseVmlTextRect(WStrView text);

}  // namespace wordml
