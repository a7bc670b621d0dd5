/*
 * Assigns shape ids, recognises generated names, and answers questions that depend on the groups
 * round a shape. For those the chain of parents is climbed: to its end for the anchor that places
 * the whole group in the text, and level by level to add up rotations.
 */
#include "common/shape_helpers.h"

#include "hostapi/range_objects.h"
#include "runtime/numbers.h"

namespace wordml {

void AssignShapeId(IRDocDrawing& drawing, IRShape& shape, ShapeId id, bool use_given) {
    IRShapeIdTable& table = drawing.GetShapeIdTable();
    // The table is asked when use_given is set; an id that it refuses is replaced by a new one, as
    // if none had been given.
    shape.SetShapeKey(use_given && table.AcceptsId(id) ? id : table.NewId());
}

bool IsGeneratedShapeName(WStrView name) {
    for (const WStrView prefix : {kFloatingShapeNamePrefix, kInlineShapeNamePrefix}) {
        if (name.starts_with(prefix) && ParseWholeInt32(name.substr(prefix.size()))) return true;
    }
    return false;
}

std::optional<ShapeId> ExactShapeNameNumber(WStrView name, WStrView prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const WStrView digits = name.substr(prefix.size());
    const std::optional<int32_t> number = ParseWholeInt32(digits);
    // Written back and compared, the number must give the same digits: "_x0000_s01025" gives
    // nothing, as 1025 is written "1025".
    if (!number || ToWStr(*number) != digits) return std::nullopt;
    return *number;
}

IRShape& TopLevelShapeOf(IRShape& shape) {
    IRShape* top = &shape;
    while (IRShape* parent = top->GetParent()) top = parent;
    return *top;
}

bool FindShapeObject(IRShape& shape, IRDocument& document) {
    const IRAnchorItem* anchor = TopLevelShapeOf(shape).GetAnchor();
    auto* tables = Query<IRRangeObjectTables>(document);
    if (!anchor || !tables) return false;
    return tables->GetTable(RangeKind::InlineDrawing).GetObjectAt(anchor->GetAnchorRange().GetRange().start);
}

double GroupRotationOf(const IRShape& shape) {
    double degrees = 0;
    for (const IRShape* level = &shape; level; level = level->GetParent()) {
        // The property is 16.16 fixed point: 90 degrees are stored as 5898240.
        degrees += static_cast<double>(level->GetProperty(ShapeProp_Rotation)) / kFixedOne;
    }
    return NormalizeAngle(degrees);
}

}  // namespace wordml
