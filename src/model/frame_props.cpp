#include "model/frame_props.h"

namespace wordml {

const PropBagSchema& GetFramePropSchema() {
    static constexpr PropDefault kDefaults[] = {{FrameProp_HAnchor, FrameAnchor::Text}};
    static constexpr PropBagSchema kSchema{12, kDefaults};
    return kSchema;
}

}  // namespace wordml
