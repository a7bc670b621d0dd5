// Properties that are gathered while an element is read, and sent to the host when it ends.
#pragma once

#include "hostapi/property_holder.h"
#include "model/shape_props.h"

namespace wordml {

// Takes the ids of shapes or those of anchors. A later value replaces an earlier one. The bag is made when it is first
// read or written: a shape gathers in several maps, of which most stay empty.
class ShapePropertyMap final : public IRPropertyHolder {
public:
    const BagPtr& GetProperties() const override { return Made(); }
    void SetValue(PropId id, PropValue value) override { PropBagSet(Made(), id, std::move(value)); }

    void ApplyTo(IRPropertyHolder& target) const { target.SetProperties(properties_); }

private:
    BagPtr& Made() const {
        if (!properties_) properties_ = PropBagCreate(GetShapePropSchema());
        return properties_;
    }

    mutable BagPtr properties_;
};

}  // namespace wordml
