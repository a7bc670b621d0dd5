#include "vml/convert/property_source.h"

#include <gtest/gtest.h>

namespace wordml::vml {
namespace {

constexpr AttributeRule kRules[] = {
    {"adj", PropId{10}, FormatInteger, 3},
    {"far", PropId{600}, FormatInteger},
};

constexpr AttributeRule kNearRules[] = {{"near", PropId{70}, FormatInteger}};

// A table is passed over only where the shape has none of the properties that any of its rules writes.
TEST(VmlPropertySource, ATableMeetsEachPropertyOfItsRules) {
    const auto meets = [](std::initializer_list<uint32_t> indexes, const PropertyIndexSet& rules) {
        PropertyIndexSet present;
        for (const uint32_t index : indexes) present.Add(index);
        return present.Meets(rules);
    };
    EXPECT_TRUE(meets({12}, kRuleProperties<kRules>));
    EXPECT_TRUE(meets({10}, kRuleProperties<kRules>));
    EXPECT_FALSE(meets({9, 13, 70}, kRuleProperties<kRules>));
    EXPECT_TRUE(meets({700}, kRuleProperties<kRules>)) << "those beyond the limit are not told apart";
    EXPECT_FALSE(meets({700, 6}, kRuleProperties<kNearRules>));
    EXPECT_TRUE(meets({70}, kRuleProperties<kNearRules>));
}

}  // namespace
}  // namespace wordml::vml
