// Where a host that lays its pages out has put things.
#pragma once

#include <optional>

#include "hostapi/document.h"

namespace wordml {

class IRShape;

// In points, from the left top corner of the page.
struct LayoutPosition {
    float x = 0;
    float y = 0;
};

class IRDocLayout : public IRService<ServiceId::Layout> {
public:
    // Nothing for a shape that is not laid out.
    virtual std::optional<LayoutPosition> GetShapeLayout(IRShape& shape) = 0;
};

}  // namespace wordml
