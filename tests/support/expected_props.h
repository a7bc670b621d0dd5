// Comparing a bag with the list of all the properties that it should have.
#pragma once

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "model/property_bag.h"
#include "runtime/numbers.h"

namespace wordml::test {

struct ExpectedProp : PropEntry {
    template <TypedProp P>
    ExpectedProp(P prop, typename P::Argument argument) : PropEntry{prop, P::Wrap(std::move(argument))} {}
};

struct PropsCase {
    const char* xml;
    std::vector<ExpectedProp> expected;
};

// The bag's parent is not looked at.
inline testing::AssertionResult HasOnly(const BagPtr& bag, const std::vector<ExpectedProp>& expected) {
    for (const ExpectedProp& prop : expected) {
        const PropValue* value = PropBagFind(bag, prop.id);
        if (value && PropValueEquals(*value, prop.value)) continue;
        return testing::AssertionFailure() << FormatHex(prop.id.value, 8) << (value ? " differs" : " is missing");
    }
    for (const PropEntry& entry : PropBagEntries(bag)) {
        if (entry.id == PropParent || std::ranges::count(expected, entry.id, &PropEntry::id) != 0) continue;
        return testing::AssertionFailure() << FormatHex(entry.id.value, 8) << " is not expected";
    }
    return testing::AssertionSuccess();
}

}  // namespace wordml::test
