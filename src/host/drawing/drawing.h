// The drawings of the in-memory document.
#pragma once

#include <array>
#include <deque>

#include "host/drawing/object_store.h"
#include "host/drawing/picture_store.h"
#include "host/drawing/shape.h"
#include "host/drawing/shape_id_table.h"

namespace wordml::host {

class Drawing final : public IRDocDrawing {
public:
    // A deque does not move its elements when it grows at the end, so shapes handed out earlier
    // stay where they are. No shape is removed before the whole drawing goes.
    IRShape* CreateShape(ShapeKind kind) override { return &shapes_.emplace_back(kind, ids_); }
    IRShapeContainer& GetShapeContainer(ShapeLayer layer) override { return layers_[static_cast<size_t>(layer)]; }
    IRAnchorItem* CreateAnchorItem(IRRangeObject& range) override;

    IRShapeIdTable& GetShapeIdTable() override { return ids_; }
    IRPictureStore& GetPictureStore() override { return pictures_; }
    IRObjectStore& GetObjectStore() override { return objects_; }

    IRShape* GetBackgroundShape() const override { return background_; }
    IRShape& EnsureBackgroundShape() override;

    // The two merges run in opposite directions: this one puts the given properties into the
    // defaults, and FillShapeDefaults puts the defaults into the given bag.
    void ApplyShapeDefaults(const BagPtr& properties) override { PropBagMergeInto(properties, defaults_); }
    void FillShapeDefaults(BagPtr& properties) const override { PropBagMergeInto(defaults_, properties); }

private:
    // Declared before the shapes, which are created with it, so that it is destroyed after them.
    ShapeIdTable ids_;
    std::deque<Shape> shapes_;
    std::array<ShapeContainer, std::size(kShapeLayers)> layers_{ShapeContainer(), ShapeContainer()};
    PictureStore pictures_;
    ObjectStore objects_;
    // Points to one of `shapes_`, and is null until EnsureBackgroundShape creates it.
    IRShape* background_ = nullptr;
    BagPtr defaults_ = PropBagCreate(GetShapePropSchema());
};

}  // namespace wordml::host
