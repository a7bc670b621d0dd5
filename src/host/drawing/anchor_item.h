// The anchor of a drawing in the in-memory document.
#pragma once

#include <memory>

#include "host/drawing/shape.h"
#include "hostapi/anchor_item.h"

namespace wordml::host {

// Links a range object to a shape, with the size, wrapping and rule settings of the drawing. It
// owns neither the range nor the shape.
class AnchorItem final : public IRAnchorItem {
public:
    explicit AnchorItem(IRRangeObject& range) : range_(range) {}

    const BagPtr& GetProperties() const override { return properties_; }
    void SetValue(PropId id, PropValue value) override { PropBagSet(properties_, id, std::move(value)); }

    IRRangeObject& GetAnchorRange() const override { return range_; }
    IRShape* GetShape() const override { return shape_; }
    // Keeps both directions of the link in step. The former shape is released first, so it does
    // not go on pointing here; giving the same shape again clears the link and sets it anew.
    void SetShape(IRShape& shape) override {
        if (shape_) shape_->SetAnchor(nullptr);
        shape_ = &Shape::From(shape);
        shape_->SetAnchor(this);
    }

    int32_t GetWidth() const override { return width_; }
    void SetWidth(int32_t width) override { width_ = width; }
    int32_t GetHeight() const override { return height_; }
    void SetHeight(int32_t height) override { height_ = height; }
    // Not stored here: it is the shape's current rank, or 0 while there is no shape.
    int32_t GetRelativeHeight() const override { return shape_ ? shape_->GetRank() : 0; }

    std::span<const Point> GetWrapPolygon() const override {
        return wrap_polygon_ ? *wrap_polygon_ : std::span<const Point>();
    }
    // An empty list removes the polygon, so GetWrapPolygon gives an empty span for it just as when
    // none was set. A span handed out earlier ends with the polygon that this replaces.
    void SetWrapPolygon(std::vector<Point> points) override {
        wrap_polygon_ = points.empty() ? nullptr : std::make_unique<const std::vector<Point>>(std::move(points));
    }

    int32_t GetRuleWidth() const override { return rule_width_; }
    // Sets the same value that GetRuleWidth returns; until then that is kFullRuleWidth.
    void SetRulePercent(int32_t width) override { rule_width_ = width; }
    RuleAlign GetRuleAlignment() const override { return rule_alignment_; }
    void SetRuleAlign(RuleAlign alignment) override { rule_alignment_ = alignment; }

private:
    IRRangeObject& range_;
    Shape* shape_ = nullptr;
    BagPtr properties_ = PropBagCreate(GetAnchorPropSchema());
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::unique_ptr<const std::vector<Point>> wrap_polygon_;  // null for most, which have none
    int32_t rule_width_ = kFullRuleWidth;
    RuleAlign rule_alignment_ = RuleAlign::Left;
};

}  // namespace wordml::host
