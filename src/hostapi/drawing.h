// The drawings of a document: its shapes and their anchors, pictures and objects, the background and the defaults.
#pragma once

#include "hostapi/anchor_item.h"
#include "hostapi/shape.h"

namespace wordml {

class IRObjectStore;
class IRPictureStore;

enum class ShapeLayer { Body, HeadersFooters };

inline constexpr ShapeLayer kShapeLayers[] = {ShapeLayer::Body, ShapeLayer::HeadersFooters};

class IRShapeIdTable : public IRBorrowed {
public:
    // False for an id that a shape has already, and for one that no shape can have, such as 0.
    virtual bool AcceptsId(ShapeId id) const = 0;

    // An id that is accepted.
    virtual ShapeId NewId() = 0;
};

class IRDocDrawing : public IRService<ServiceId::Drawing> {
public:
    // The shape stands nowhere. A top-level one is inserted into a layer and given to an anchor; a child is inserted
    // among its group's children.
    virtual IRShape* CreateShape(ShapeKind kind) = 0;
    virtual IRShapeContainer& GetShapeContainer(ShapeLayer layer) = 0;

    // The item has the default anchor record and becomes the data of the range object, which owns it.
    virtual IRAnchorItem* CreateAnchorItem(IRRangeObject& range) = 0;

    virtual IRShapeIdTable& GetShapeIdTable() = 0;
    virtual IRPictureStore& GetPictureStore() = 0;
    virtual IRObjectStore& GetObjectStore() = 0;

    // Null for a document without a page background. The shape is in no container.
    virtual IRShape* GetBackgroundShape() const = 0;
    virtual IRShape& EnsureBackgroundShape() = 0;

    // The look of the shapes that the user will draw. No shape that is there, or is imported later, takes it.
    virtual void ApplyShapeDefaults(const BagPtr& properties) = 0;
    virtual void FillShapeDefaults(BagPtr& properties) const = 0;

    // For a host that keeps state beside its shapes: an import has made these, or an export is about to read this one.
    virtual void FinishShapes(std::span<IRShape* const> /*shapes*/, bool /*inserted_into_content*/) {}
    virtual void PrepareShape(IRShape& /*shape*/) {}
};

}  // namespace wordml
