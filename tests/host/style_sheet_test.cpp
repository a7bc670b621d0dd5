#include "host/style_sheet.h"

#include <gtest/gtest.h>

#include "runtime/numbers.h"

namespace wordml::test {
namespace {

// The names are found through many growths of the sheet's table, and a name is given to one style only.
TEST(StyleSheet, FindsEachOfManyStylesByItsExactName) {
    host::StyleSheet sheet;
    std::vector<IRStyle*> created;
    for (int32_t i = 0; i < 3000; ++i) {
        created.push_back(sheet.CreateStyle(sti::kUser, u"Style " + ToWStr(i), StyleType::Paragraph, {}, 0));
        ASSERT_NE(created.back(), nullptr);
    }
    for (int32_t i = 0; i < 3000; ++i) EXPECT_EQ(sheet.FindStyle(u"Style " + ToWStr(i)), created[i]) << i;

    EXPECT_EQ(sheet.CreateStyle(sti::kUser, u"Style 17", StyleType::Character, {}, 0), nullptr);
    EXPECT_EQ(sheet.FindStyle(u"Style 17")->GetType(), StyleType::Paragraph);
    EXPECT_EQ(sheet.FindStyle(u"style 17"), nullptr);
    EXPECT_EQ(sheet.FindStyle(u"Style 3000"), nullptr);
    EXPECT_EQ(sheet.FindStyle(u"Normal"), sheet.GetBuiltinStyle(sti::kNormal));
    EXPECT_EQ(sheet.EnumStyles().size(), 3004U);
}

}  // namespace
}  // namespace wordml::test
