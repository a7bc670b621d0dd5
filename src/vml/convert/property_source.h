// A shape's properties on their way into VML. Only what is set on the shape becomes an attribute.
#pragma once

#include <bitset>

#include "model/shape_props.h"
#include "vml/client.h"
#include "vml/value_text.h"

namespace wordml::vml {

class RIOMediaPool;

// An attribute that holds one property, or a list of properties whose ids follow one another.
struct AttributeRule {
    std::string_view name;
    PropId first;
    ValueFormat format;
    uint32_t count = 1;
};

// With commas between them. An empty entry keeps its place, unless only empty ones follow.
std::string JoinValues(std::span<const std::string> values);

class PropertySource {
public:
    // The parts of the pictures that are asked for are added to `blips`.
    PropertySource(BagPtr properties, IRDgDomClientIntepret& client, RIOMediaPool& pool,
                   std::vector<RVMLBlipData>& blips);

    const BagPtr& GetProperties() const { return properties_; }

    template <TypedProp P>
    auto Get(P prop) const {
        return PropBagGetValue(properties_, prop);
    }

    template <TypedProp P>
    auto Find(P prop) const {
        return PropBagFind(properties_, prop);
    }

    // Each gives an empty text for what is not set.
    WStr GetText(BlockProp<WStr> prop) const;
    std::string Format(PropId prop, ValueFormat format) const;

    void AddAttribute(RVmlElement& element, const AttributeRule& rule) const;
    void AddAttributes(RVmlElement& element, std::span<const AttributeRule> rules) const;

    // The text of a `src` attribute: the name of the picture's part, or the source of a picture that has no data.
    WStr UsePicture(ShapePictureProp picture);
    WStr UsePatternOrPicture(IntProp pattern, ShapePictureProp picture);

private:
    // Whether the bag has one of the properties from `first` on. Most shapes have a few of the many that a rule may ask
    // for, so that this spares looking each of them up.
    bool HasAny(PropId first, uint32_t count) const;

    BagPtr properties_;
    std::bitset<512> present_;  // by index, those below its size
    RIOMediaPool& pool_;
    std::vector<RVMLBlipData>& blips_;
};

}  // namespace wordml::vml
