/*
 * Checks the lookup of built-in style names by index and of indexes by name, with the answers for
 * what is not found.
 */
#include "common/builtin_styles.h"

#include <gtest/gtest.h>

#include "hostapi/style_sheet.h"

namespace wordml::test {
namespace {

TEST(BuiltinStyles, NamesByIndex) {
    EXPECT_EQ(GetBuiltinStyleName(84), u"Block Text");
    EXPECT_EQ(GetBuiltinStyleName(259), u"Colorful Grid Accent 6");
    // An index below the range, in a gap or past 259 gives an empty name.
    for (const int32_t index : {-1, 92, 93, 178, 260}) EXPECT_TRUE(GetBuiltinStyleName(index).empty()) << index;
}

TEST(BuiltinStyles, IndexesByName) {
    EXPECT_EQ(LookupBuiltinStyleId(u"Normal"), 0);
    EXPECT_EQ(LookupBuiltinStyleId(u"Block Text"), 84);
    EXPECT_EQ(LookupBuiltinStyleId(u"Quote"), 180);
    EXPECT_EQ(LookupBuiltinStyleId(u"Table Theme"), 155);
    // Names that the lookup does not take, the empty one too, give sti::kUser.
    for (const WStrView name : {u"", u"Heading 1", u"table of figures", u"HTML Code", u"No Spacing"}) {
        EXPECT_EQ(LookupBuiltinStyleId(name), sti::kUser) << ToUtf8(name);
    }
}

}  // namespace
}  // namespace wordml::test
