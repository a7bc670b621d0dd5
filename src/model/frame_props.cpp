/*
 * Supplies one constant schema for frame properties, shared by all callers.
 */
#include "model/frame_props.h"

namespace wordml {

const PropBagSchema& GetFramePropSchema() {
    // Text is 2; a zero would mean Margin.
    static constexpr PropDefault kDefaults[] = {{FrameProp_HAnchor, FrameAnchor::Text}};
    static constexpr uint32_t kFramePropCount = 12;
    // Static, since the returned reference must outlive the call.
    static constexpr PropBagSchema kSchema{kFramePropCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
