// Tables that say, for each child of a properties element, how it is read into a bag.
#pragma once

#include <algorithm>
#include <array>

#include "model/property_bag.h"
#include "xmlfx/attr_set.h"

namespace wordml {

using PropertyReader = void (*)(const XmlRoAttr& element, BagPtr& bag);

struct PropertyRule {
    Token element;
    PropertyReader read;
};

// The rules, laid out by token at compile time: every run and paragraph of a document comes through here.
template <const auto& Rules>
class PropertyRuleIndex {
public:
    // Null for an element without a rule.
    static PropertyReader Find(Token element) {
        return element >= kFirst && element <= kLast ? kReaders[element - kFirst] : nullptr;
    }

private:
    static constexpr Token kFirst = std::ranges::min(Rules, {}, &PropertyRule::element).element;
    static constexpr Token kLast = std::ranges::max(Rules, {}, &PropertyRule::element).element;
    static constexpr auto kReaders = [] {
        std::array<PropertyReader, kLast - kFirst + 1> readers{};
        for (const PropertyRule& rule : Rules) readers[rule.element - kFirst] = rule.read;
        return readers;
    }();
};

// ---- The usual readers. Without a w:val only the first stores anything.

template <const auto& Prop>
void ReadOnOff(const XmlRoAttr& element, BagPtr& bag) {
    using Value = typename std::remove_reference_t<decltype(Prop)>::Argument;
    PropBagSet(bag, Prop, static_cast<Value>(element.IsOn()));
}

template <const auto& Prop>
void ReadNumber(const XmlRoAttr& element, BagPtr& bag) {
    PropBagSetIfPresent(bag, Prop, element.FindInt(tok::w::val));
}

template <const auto& Prop, const auto& Words>
void ReadWord(const XmlRoAttr& element, BagPtr& bag) {
    PropBagSetIfPresent(bag, Prop, element.FindEnum(tok::w::val, Words));
}

// Where the table's default is only its first entry, a word that the table lacks sets nothing: the default would be a
// setting that the document did not have.
template <const auto& Prop, const auto& Words>
void ReadKnownWord(const XmlRoAttr& element, BagPtr& bag) {
    if (const auto word = element.FindText(tok::w::val)) PropBagSetIfPresent(bag, Prop, FindEnumValue(Words, *word));
}

}  // namespace wordml
