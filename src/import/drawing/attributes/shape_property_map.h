// Properties that are gathered while an element is read, and sent to the host when it ends.
#pragma once

#include "hostapi/property_holder.h"
#include "model/shape_props.h"

namespace wordml {

// Takes the ids of shapes or those of anchors. A later value replaces an earlier one.
class ShapePropertyMap final : public IRPropertyHolder {
public:
    const BagPtr& GetProperties() const override { return properties_; }
    void SetValue(PropId id, PropValue value) override { PropBagSet(properties_, id, std::move(value)); }

    void ApplyTo(IRPropertyHolder& target) const { target.SetProperties(properties_); }

private:
    BagPtr properties_ = PropBagCreate(GetShapePropSchema());
};

}  // namespace wordml
