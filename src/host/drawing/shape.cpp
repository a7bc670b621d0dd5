#include "host/drawing/shape.h"

#include "host/drawing/shape_id_table.h"

namespace wordml::host {

void ShapeContainer::Insert(IRShape& shape) {
    Shape::From(shape).Place(this, group_, static_cast<int32_t>(shapes_.size()));
    shapes_.push_back(&shape);
    stack_ranks_.clear();
}

void ShapeContainer::RemoveAll() {
    for (IRShape* shape : shapes_) Shape::From(*shape).Place(nullptr, nullptr, 0);
    shapes_.clear();
    stack_ranks_.clear();
}

int32_t ShapeContainer::GetStackRank(int32_t index) const {
    if (stack_ranks_.size() != shapes_.size()) {
        stack_ranks_.clear();
        int32_t stacked = 0;
        for (const IRShape* shape : shapes_) {
            stack_ranks_.push_back(stacked);
            const IRAnchorItem* anchor = shape->GetAnchor();
            if (!anchor || anchor->GetProperty(AnchorProp_WrapType) != AnchorWrapType::Inline) ++stacked;
        }
    }
    return stack_ranks_.at(index);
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

void Shape::Place(const ShapeContainer* container, Shape* parent, int32_t index) {
    container_ = container;
    parent_ = parent;
    index_ = index;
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
