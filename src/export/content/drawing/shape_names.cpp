/*
 * Walks the shapes of each layer, a group before its children, and records a new name for a shape
 * whose own name is generated or was met before. The host's shapes keep their names; the new ones
 * live in names_, where GetName and GetNumberName look first. NameShapes therefore has to run
 * before those two can tell the names of the export.
 */
#include "export/content/drawing/shape_names.h"

#include "common/shape_helpers.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// In one allocation, since every shape has such a name.
WStr MakeNumberName(WStrView prefix, IRShape& shape) {
    const WStr number = ToWStr(ReserveShapeId(shape));
    WStr name;
    name.reserve(prefix.size() + number.size());
    name.append(prefix).append(number);
    return name;
}

WStr MakeFreshName(IRShape& shape, IRDocument& document) {
    return MakeNumberName(FindShapeObject(shape, document) ? kInlineShapeNamePrefix : kFloatingShapeNamePrefix, shape);
}

}  // namespace

bool RXmlShapeNames::UsedNames::Insert(WStr name) {
    // "_x0000_s1025" is stored as the number 1025, any other name as text. The same test decides
    // on each insertion, so equal names meet in the same set.
    if (const auto number = ExactShapeNameNumber(name, kFloatingShapeNamePrefix)) {
        return numbered.insert(*number).second;
    }
    return named.insert(std::move(name)).second;
}

void RXmlShapeNames::NameShapes(IRDocument& document) {
    auto* drawing = Query<IRDocDrawing>(document);
    if (!drawing) return;
    // Shared by all layers, so a name in one layer counts as taken in the next.
    UsedNames used;
    for (const ShapeLayer layer : kShapeLayers) NameGroupShapes(drawing->GetShapeContainer(layer), document, used);
}

void RXmlShapeNames::NameGroupShapes(const IRShapeContainer& group, IRDocument& document, UsedNames& used) {
    for (IRShape* shape : group.GetShapes()) {
        WStr own_name = shape->GetName();
        // The shape's own name is noted even if it is about to be replaced.
        const bool is_new = used.Insert(own_name);
        WStr name = is_new && !shape->IsNameGenerated() ? own_name : MakeFreshName(*shape, document);
        if (name != own_name) {
            names_[shape->GetShapeKey()] = std::move(name);
        } else {
            // Drops what an earlier call may have left, which GetName would otherwise still
            // return.
            names_.erase(shape->GetShapeKey());
        }
        NameGroupShapes(shape->GetChildren(), document, used);
    }
}

WStr RXmlShapeNames::GetName(IRShape& shape) const {
    const auto entry = names_.find(shape.GetShapeKey());
    return entry != names_.end() ? entry->second : shape.GetName();
}

WStr RXmlShapeNames::GetNumberName(IRShape& shape) const {
    WStr number_name = MakeNumberName(kFloatingShapeNamePrefix, shape);
    const auto entry = names_.find(shape.GetShapeKey());
    const bool is_name = entry != names_.end() ? entry->second == number_name : shape.GetName() == number_name;
    return is_name ? WStr() : number_name;
}

}  // namespace wordml
