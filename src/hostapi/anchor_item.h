// The anchor of a drawing: the data of its range object, which ties a top-level shape to a character of the text.
#pragma once

#include "hostapi/property_holder.h"
#include "model/anchor_props.h"
#include "model/rect.h"

namespace wordml {

class IRRangeObject;
class IRShape;

// Addressed by the AnchorProp_ ids. Sizes are in twips, and the last one given holds.
class IRAnchorItem : public IRPropObject, public IRPropertyHolder {
public:
    virtual IRRangeObject& GetAnchorRange() const = 0;

    // Null until one is set.
    virtual IRShape* GetShape() const = 0;
    virtual void SetShape(IRShape& shape) = 0;

    virtual int32_t GetWidth() const = 0;
    virtual void SetWidth(int32_t width) = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetHeight(int32_t height) = 0;

    // The shape's place in its container, from 0 at the back. AnchorProp_ZIndex is only what the container is sorted
    // by.
    virtual int32_t GetRelativeHeight() const = 0;

    virtual std::span<const Point> GetWrapPolygon() const = 0;
    virtual void SetWrapPolygon(std::vector<Point> points) = 0;

    // Of a horizontal rule. The width is in tenths of a percent.
    virtual int32_t GetRuleWidth() const = 0;
    virtual void SetRulePercent(int32_t width) = 0;
    virtual RuleAlign GetRuleAlignment() const = 0;
    virtual void SetRuleAlign(RuleAlign alignment) = 0;
};

}  // namespace wordml
