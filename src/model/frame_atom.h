// A frame, as its paragraphs name it in ParaProp_BlockGroup.
#pragma once

#include "model/property_bag.h"

namespace wordml {

// Paragraphs stand in one frame when they hold the very same atom.
class RFrameAtom final : public IRPropObject {
public:
    explicit RFrameAtom(BagPtr properties) : properties_(std::move(properties)) {}

    // Addressed by the FrameProp_ ids.
    const BagPtr& GetProperties() const { return properties_; }

private:
    BagPtr properties_;
};

}  // namespace wordml
