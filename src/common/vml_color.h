// The colours in VML attributes: names, hexadecimal values, and expressions that derive one colour from another.
#pragma once

#include <optional>
#include <vector>

#include "model/shape_props.h"

namespace wordml {

// One of the sixteen names, or whatever else QColor reads, which comes with the top byte 0xFF.
std::optional<ShapeColor> ParseVmlColor(WStrView text);

// The colour of a picture or an extrusion, as BBGGRR or a reference; kNoShapeColor for a text that is none.
uint32_t ParseVmlShapeColor(WStrView text);

// A plain colour, or an expression such as "fill darken(153)". That is worked out from the base colour, and stays a
// reference when the base is 0. Nothing for a hexadecimal value that cannot be read.
std::optional<ShapeColor> EvaluateVmlColor(WStrView text, ShapeColor base);

// The same, but the fill colour darkened or lightened stays a reference whatever the base.
std::optional<ShapeColor> EvaluateVmlColorFillShortcut(WStrView text, ShapeColor base);

// "0 red;.5 #0f8;1 #0000ff", with blanks round each colour or not. A colour that cannot be read is black.
std::vector<GradientStop> ParseVmlColorStops(WStrView text);

}  // namespace wordml
