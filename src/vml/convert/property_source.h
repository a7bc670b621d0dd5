// A shape's properties on their way into VML. Only what is set on the shape becomes an attribute.
#pragma once

#include <array>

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

// A set of property indexes: those below 512 one by one, and any beyond as one.
class PropertyIndexSet {
public:
    constexpr void Add(uint32_t index) {
        if (index < kLimit) {
            words_[index / 64] |= uint64_t{1} << (index % 64);
        } else {
            beyond_ = true;
        }
    }
    constexpr void AddAllBeyond() { beyond_ = true; }
    constexpr bool Has(uint32_t index) const {
        return index < kLimit ? (words_[index / 64] >> (index % 64) & 1) != 0 : beyond_;
    }
    constexpr bool Meets(const PropertyIndexSet& other) const {
        if (beyond_ && other.beyond_) return true;
        for (size_t i = 0; i < words_.size(); ++i) {
            if (words_[i] & other.words_[i]) return true;
        }
        return false;
    }

private:
    static constexpr uint32_t kLimit = 512;

    std::array<uint64_t, kLimit / 64> words_{};
    bool beyond_ = false;
};

// The properties that a table of rules may write, laid out at compile time.
template <const auto& Rules>
inline constexpr PropertyIndexSet kRuleProperties = [] {
    PropertyIndexSet indexes;
    for (const auto& rule : Rules) {
        for (uint32_t i = 0; i < rule.count; ++i) indexes.Add(rule.first.Index() + i);
    }
    return indexes;
}();

// With commas between them. An empty entry keeps its place, unless only empty ones follow.
std::string JoinValues(std::span<const std::string> values);

class PropertySource {
public:
    // The parts of the pictures that are asked for are added to `blips`.
    PropertySource(BagPtr properties, IRDgDomClientIntepret& client, RIOMediaPool& pool,
                   std::vector<const RVMLBlipData*>& blips);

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

    // A table of which the shape has none of the properties, as most shapes have of most tables, is passed over whole.
    template <const auto& Rules>
    void AddAttributes(RVmlElement& element) const {
        if (present_.Meets(kRuleProperties<Rules>)) AddAttributes(element, Rules);
    }

    // The text of a `src` attribute: the name of the picture's part, or the source of a picture that has no data.
    WStr UsePicture(ShapePictureProp picture);
    WStr UsePatternOrPicture(IntProp pattern, ShapePictureProp picture);

private:
    void AddAttributes(RVmlElement& element, std::span<const AttributeRule> rules) const;

    // Whether the bag has one of the properties from `first` on. Most shapes have a few of the many that a rule may ask
    // for, so that this spares looking each of them up.
    bool HasAny(PropId first, uint32_t count) const;

    BagPtr properties_;
    PropertyIndexSet present_;  // those beyond its limit count as present
    RIOMediaPool& pool_;
    std::vector<const RVMLBlipData*>& blips_;
};

}  // namespace wordml::vml
