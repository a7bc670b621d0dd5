#include "export/core/props/scheme_color.h"

#include "hostapi/theme.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

class ThemedDocument final : public TestDocument {
public:
    IRBorrowed* QueryService(ServiceId id) override {
        return id == ServiceId::Theme ? &theme_ : TestDocument::QueryService(id);
    }

private:
    struct : IRTheme {
        uint32_t InterpretScheme(int16_t) const override { return 0xFF0000; }
    } theme_;
};

TEST(SchemeColor, IsTintedOrShadedAndTruncated) {
    const struct {
        int16_t tint;
        int16_t shade;
        Color expected;
    } cases[] = {
        {-1, -1, 0xFFFF0000}, {255, -1, 0xFFFF0000}, {0, -1, 0xFFFFFFFF},   {-1, 0, 0xFF000000},
        {0, 0, 0xFFFFFFFF},   {-1, 128, 0xFF7F0000}, {128, -1, 0xFFFF7E7E},
    };
    ThemedDocument document;
    for (const auto& [tint, shade, expected] : cases) {
        const RXmlColorRecord record{.kind = ColorKind::Scheme, .tint = tint, .shade = shade};
        EXPECT_EQ(ResolveSchemeColor(&record, document), expected) << tint << ' ' << shade;
    }
}

}  // namespace
}  // namespace wordml::test
