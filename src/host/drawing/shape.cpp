/*
 * Keeps a container's shapes in insertion order and gives each its way back: the container, the
 * parent group and its index there. Insert and RemoveAll write these through Place, and the index
 * later finds the shape's stack rank. Ids are taken from the shared table when first asked for.
 */
#include "host/drawing/shape.h"

#include <stdexcept>

#include "host/drawing/shape_id_table.h"

namespace wordml::host {

void ShapeContainer::Insert(IRShape& shape) {
    if (!contents_) contents_ = std::make_unique<Contents>();
    Shape::From(shape).Place(this, group_, static_cast<int32_t>(contents_->shapes.size()));
    contents_->shapes.push_back(&shape);
    contents_->stack_ranks.clear();
}

void ShapeContainer::RemoveAll() {
    if (!contents_) return;
    for (IRShape* shape : contents_->shapes) Shape::From(*shape).Place(nullptr, nullptr, 0);
    contents_.reset();
}

int32_t ShapeContainer::GetStackRank(int32_t index) const {
    if (!contents_) throw std::out_of_range("a shape that is in no container has no rank");
    std::vector<int32_t>& ranks = contents_->stack_ranks;
    if (ranks.size() != contents_->shapes.size()) {
        ranks.clear();
        int32_t stacked = 0;
        for (const IRShape* shape : contents_->shapes) {
            // Pushed before the count goes up, so a rank is the number of stacked shapes ahead:
            // floating, inline, floating gives 0, 1, 1. A shape without an anchor counts as
            // stacked.
            ranks.push_back(stacked);
            const IRAnchorItem* anchor = shape->GetAnchor();
            if (!anchor || anchor->GetProperty(AnchorProp_WrapType) != AnchorWrapType::Inline) ++stacked;
        }
    }
    return ranks.at(index);
}

ShapeId Shape::GetShapeKey() {
    // NewId does not mark the id it returns; SetShapeKey does, and without that the next shape
    // would get the same one.
    if (!id_) SetShapeKey(ids_.NewId());
    return *id_;
}

void Shape::SetShapeKey(ShapeId id) {
    id_ = id;
    ids_.Use(id);
}

WStr Shape::GetName() {
    return IsNameGenerated() ? u"_x0000_s" + ToWStr(GetShapeKey()) : *name_;
}

void Shape::Place(const ShapeContainer* container, Shape* parent, int32_t index) {
    container_ = container;
    parent_ = parent;
    index_ = index;
}

void Shape::LinkTextBoxes(IRShape& next) {
    next_ = &next;
    From(next).previous_ = this;
}

void Shape::SetRuleLook(bool standard, bool no_shade) {
    standard_rule_ = standard;
    rule_without_shade_ = no_shade;
}

}  // namespace wordml::host
