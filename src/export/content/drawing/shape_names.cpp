#include "export/content/drawing/shape_names.h"

#include "common/shape_helpers.h"

namespace wordml {
namespace {

WStr MakeFreshName(IRShape& shape, IRDocument& document) {
    const WStrView prefix = FindShapeObject(shape, document) ? kInlineShapeNamePrefix : kFloatingShapeNamePrefix;
    return WStr(prefix) + ToWStr(ReserveShapeId(shape));
}

}  // namespace

void RXmlShapeNames::NameShapes(IRDocument& document) {
    auto* drawing = Query<IRDocDrawing>(document);
    if (!drawing) return;
    std::unordered_set<WStr> used;
    for (const ShapeLayer layer : kShapeLayers) NameGroupShapes(drawing->GetShapeContainer(layer), document, used);
}

void RXmlShapeNames::NameGroupShapes(const IRShapeContainer& group, IRDocument& document,
                                     std::unordered_set<WStr>& used) {
    for (IRShape* shape : group.GetShapes()) {
        const auto [own_name, is_new] = used.insert(shape->GetName());
        names_[shape->GetShapeKey()] =
            is_new && !shape->IsNameGenerated() ? *own_name : MakeFreshName(*shape, document);
        NameGroupShapes(shape->GetChildren(), document, used);
    }
}

WStr RXmlShapeNames::GetName(IRShape& shape) const {
    const auto entry = names_.find(shape.GetShapeKey());
    return entry != names_.end() ? entry->second : shape.GetName();
}

WStr RXmlShapeNames::GetNumberName(IRShape& shape) const {
    WStr number_name = WStr(kFloatingShapeNamePrefix) + ToWStr(ReserveShapeId(shape));
    return number_name == GetName(shape) ? WStr() : number_name;
}

}  // namespace wordml
