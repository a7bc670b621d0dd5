#include "host/drawing/shape.h"

#include "host/drawing/shape_id_table.h"

namespace wordml::host {

void ShapeContainer::Insert(IRShape& shape) {
    Shape::From(shape).Place(group_, static_cast<int32_t>(shapes_.size()));
    shapes_.push_back(&shape);
}

void ShapeContainer::RemoveAll() {
    for (IRShape* shape : shapes_) Shape::From(*shape).Place(nullptr, 0);
    shapes_.clear();
}

ShapeId Shape::GetShapeKey() {
    if (!id_) SetShapeKey(ids_.NewId());
    return *id_;
}

void Shape::SetShapeKey(ShapeId id) {
    id_ = id;
    ids_.Use(id);
}

WStr Shape::GetName() {
    return IsNameGenerated() ? u"_x0000_s" + ToWStr(GetShapeKey()) : name_;
}

void Shape::Place(Shape* parent, int32_t rank) {
    parent_ = parent;
    rank_ = rank;
}

void Shape::TextBox::LinkTextBoxes(IRShape& next) {
    next_ = &next;
    From(next).text_box_.previous_ = &shape_;
}

void Shape::TextBox::SetRuleLook(bool standard, bool no_shade) {
    standard_rule_ = standard;
    rule_without_shade_ = no_shade;
}

}  // namespace wordml::host
