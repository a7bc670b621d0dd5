/*
 * Creates anchors as the data of their range objects, and the background rectangle when it is
 * first asked for.
 */
#include "host/drawing/drawing.h"

#include "host/drawing/anchor_item.h"
#include "hostapi/range_objects.h"

namespace wordml::host {

IRAnchorItem* Drawing::CreateAnchorItem(IRRangeObject& range) {
    const auto anchor = MakeRef<AnchorItem>(range);
    // The local reference ends with this function, so the returned pointer relies on the range
    // keeping its data.
    range.SetData(anchor);
    return anchor.get();
}

IRShape& Drawing::EnsureBackgroundShape() {
    if (!background_) background_ = CreateShape(ShapeKind::Rectangle);
    return *background_;
}

}  // namespace wordml::host
