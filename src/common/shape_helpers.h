// What both sides ask of a host's shape: its id, its place among groups and in the text, and its rotation.
#pragma once

#include "hostapi/drawing.h"
#include "model/rotation.h"

namespace wordml {

// The id that is given is kept when the caller allows it and the document's table accepts it.
void AssignShapeId(IRDocDrawing& drawing, IRShape& shape, ShapeId id, bool use_given);

// A shape that has no name of its own is called by one of these and its number: "_x0000_s1025".
inline constexpr WStrView kFloatingShapeNamePrefix = u"_x0000_s";
inline constexpr WStrView kInlineShapeNamePrefix = u"_x0000_i";

bool IsGeneratedShapeName(WStrView name);

// The number of a name that is the prefix and a number as ToWStr writes it, so that no other name gives that number.
std::optional<ShapeId> ExactShapeNameNumber(WStrView name, WStrView prefix);

// The number in the shape's generated name.
inline ShapeId ReserveShapeId(IRShape& shape) {
    return shape.GetShapeKey();
}

IRShape& TopLevelShapeOf(IRShape& shape);

// Whether the shape, or the group that it lies in, is among the document's inline drawings.
bool FindShapeObject(IRShape& shape, IRDocument& document);

// In degrees: the shape's own rotation and that of every group round it.
double GroupRotationOf(const IRShape& shape);

}  // namespace wordml
