// Rules that turn a VML attribute into properties: which attribute, which property, and how the value is read. A value
// that cannot be read, or whose number does not fit, sets nothing.
#pragma once

#include <span>

#include "common/vml_value.h"
#include "hostapi/property_holder.h"
#include "model/enum_name_map.h"
#include "xmlfx/attr_set.h"

namespace wordml {

using PropertySetter = void (*)(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);

struct AttributeRule {
    Token attribute;
    PropId id;
    PropertySetter set;
};

// In the order of the rules.
void ReadAttributes(const XmlRoAttr& attributes, std::span<const AttributeRule> rules, IRPropertyHolder& target);

void SetBoolProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);
void SetUIntProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);
void SetColorProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);

// An empty text sets nothing.
void SetTextProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);

// Both in 16.16 fixed point. A fraction is at most 1.
void SetFixedProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);
void SetFractionProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target);

template <const auto& Words>
void SetEnumProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    using Enum = decltype(Words.default_value);
    target.SetPropertyIfPresent(PlainProp<Enum>{id}, FindEnumValue(Words, value.GetValue()));
}

// A word that the table lacks gives the table's default.
template <const auto& Words>
void SetEnumPropertyWithDefault(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    using Enum = decltype(Words.default_value);
    target.SetProperty(PlainProp<Enum>{id}, LookupEnumValue(Words, value.GetValue()));
}

// The id that lies so many places further on.
constexpr IntProp NthProperty(PropId first, int places) {
    return IntProp{{first.value + static_cast<uint32_t>(places)}};
}

using EntryConverter = std::optional<double> (*)(const VmlValue& entry);

// Whatever its unit.
inline std::optional<double> PlainNumber(const VmlValue& entry) {
    return entry.number;
}

// The first entries of a list, truncated, under neighbouring ids. One that does not convert keeps its place.
template <EntryConverter Convert, int Count = 1, int Step = 1>
void SetListProperty(const XmlAttrValue& value, PropId first, IRPropertyHolder& target) {
    const std::vector<VmlValue> list = ParseVmlValueList(value.GetValue());
    for (int i = 0; i < Count && i < std::ssize(list); ++i) {
        target.SetPropertyIfPresent(NthProperty(first, i * Step), Truncated(Convert(list[i])));
    }
}

inline constexpr PropertySetter SetLengthProperty = SetListProperty<VmlValueToEmu>;
inline constexpr PropertySetter SetNumberProperty = SetListProperty<PlainNumber>;

// The element's first child of that name, or null. An attribute may have the same token.
const XmlRoAttr* FindChildElement(const XmlRoAttr& element, Token child);

}  // namespace wordml
