// A look at the shapes that an import has made.
#pragma once

#include "hostapi/drawing.h"
#include "support/drawings.h"
#include "support/expected_props.h"

namespace wordml::test {

// From back to front.
inline std::vector<IRShape*> Shapes(IRDocument& document, ShapeLayer layer = ShapeLayer::Body) {
    const auto shapes = Require<IRDocDrawing>(document).GetShapeContainer(layer).GetShapes();
    return {shapes.begin(), shapes.end()};
}

inline IRShape& ShapeAt(IRDocument& document, size_t index = 0) {
    return *Shapes(document).at(index);
}

// In twips.
inline Rect BoundsOf(const IRShape& shape) {
    const IRAnchorItem& anchor = *shape.GetAnchor();
    const int32_t left = anchor.GetProperty(AnchorProp_HorzOffset);
    const int32_t top = anchor.GetProperty(AnchorProp_VertOffset);
    return {left, top, SaturatingAdd(left, anchor.GetWidth()), SaturatingAdd(top, anchor.GetHeight())};
}

// The properties that are new in the bag, or have another value than in the plain one.
inline BagPtr Differences(BagPtr bag, const BagPtr& plain) {
    for (const PropEntry& entry : PropBagEntries(plain)) {
        const PropValue* value = PropBagFind(bag, entry.id);
        if (value && PropValueEquals(*value, entry.value)) PropBagRemove(bag, entry.id);
    }
    return bag;
}

// Each case's XML stands between `before` and `after` in a w:pict, and must change just the properties that it lists.
inline void ExpectShapeProps(const std::string& before, const std::vector<PropsCase>& cases, const std::string& after) {
    TestDocument plain(Body(Pict(before + after)));
    for (const auto& [xml, expected] : cases) {
        TestDocument document(Body(Pict(before + xml + after)));
        EXPECT_TRUE(HasOnly(Differences(ShapeAt(document).GetProperties(), ShapeAt(plain).GetProperties()), expected))
            << xml;
    }
}

}  // namespace wordml::test
