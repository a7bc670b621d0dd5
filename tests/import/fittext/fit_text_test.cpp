/*
 * Imports text with w:fitText and checks that the import gives its characters a spacing and a
 * scale which bring them to the stated width. Most tests work out the expected width themselves,
 * from the font advances below and from the settings that decide how spaces and ideographs count.
 * The others check which runs form one range, which text is fitted at all, and that the properties
 * land on the right positions. The last test is about the ids of application options.
 */
#include "hostapi/revision_tracking.h"
#include "hostapi/settings.h"
#include "hostapi/text_service.h"
#include "import/fittext/app_options_schema.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// In twips, at 10 points: the advances of DejaVu Sans, and the em that an ideograph takes.
constexpr double kH = 1540 * 200 / 2048.0;
// An advance is given in font units, 2048 to the em, and 10 points are 200 twips, so an i takes
// 569 * 200 / 2048, about 55.6 twips.
constexpr double kI = 569 * 200 / 2048.0;
constexpr double kA = 1255 * 200 / 2048.0;
constexpr double kB = 1300 * 200 / 2048.0;
constexpr double kSpace = 651 * 200 / 2048.0;
constexpr double kEm = 200;

// The fonts are named so that the advances above hold for the Latin text and a CJK face serves the
// ideographs.
constexpr const char* kFonts =
    "<w:fonts><w:defaultFonts w:ascii='DejaVu Sans' w:h-ansi='DejaVu Sans' w:fareast='WenQuanYi Micro Hei'/></w:fonts>";

// An id of 0 leaves the attribute out, which is not the same as writing w:id='0'.
std::string FitText(int width, int id = 1) {
    return "<w:fitText w:val='" + std::to_string(width) + "'" + (id ? " w:id='" + std::to_string(id) + "'" : "") + "/>";
}

std::string Formatted(const std::string& properties, const std::string& text) {
    return "<w:r><w:rPr>" + properties + "</w:rPr><w:t>" + text + "</w:t></w:r>";
}

// As an East Asian document of Word says it; a document without w:compat has each script's own widths.
constexpr const char* kBalanced = "<w:docPr><w:compat><w:balanceSingleByteDoubleByteWidth/></w:compat></w:docPr>";

// The runs may begin with a w:pPr, since they are put straight into the paragraph. Another head
// replaces the balanced setting but keeps the fonts.
std::string Line(const std::string& runs, const std::string& head = kBalanced) {
    return Body("<w:p>" + runs + "</w:p>", kFonts + head);
}

int32_t SpacingAt(TestDocument& document, Cp position) {
    return PropBagGetValue(document.RunAt(position), SpanProp_Spacing);
}

// Fitting sets this property, to 0, on the characters that it treats, so its presence is the sign
// of it, whatever its value.
bool IsFitted(TestDocument& document, WStrView text) {
    return PropBagHas(document.RunAt(document.Find(text)), SpanProp_KernMinSize);
}

// The width is the natural one, before scaling. The units say how often the run's spacing is added
// after the character: once for a Latin letter, twice for an ideograph when widths are balanced.
struct Character {
    double width;
    double spacing_units;
};

// What the characters from the start of the story take up once fitted.
double FittedWidth(TestDocument& document, const std::vector<Character>& characters) {
    double sum = 0;
    for (Cp i = 0; const auto& [natural, units] : characters) {
        // A run without a scale must count as 100 percent here. For HiHi in 1000 twips the natural
        // widths make 411.9, and three spacings of 196 bring them to 999.9. Positions advance by
        // one, so a character outside the basic plane cannot be listed.
        sum += natural * PropBagGetValue(document.RunAt(i), SpanProp_CharScale) / 100 + SpacingAt(document, i) * units;
        ++i;
    }
    return sum;
}

TEST(FitText, TheFittedWidthsAddUp) {
    const std::pair<const char*, std::vector<Character>> texts[] = {
        {"HiHi", {{kH, 1}, {kI, 1}, {kH, 1}, {kI, 1}}},
        {"H", {{kH, 1}}},
        {"宋体字", {{kEm, 2}, {kEm, 2}, {kEm, 2}}},
        {"宋Hi", {{kEm * 1.25, 2.5}, {kH, 1}, {kI, 1}}},  // a quarter of an em parts the two scripts
    };
    for (const auto& [text, characters] : texts) {
        // The smallest width is less than the text can be compressed to by scale alone, and 1001
        // does not divide evenly among the gaps.
        for (const int width : {20, 120, 1001, 5000}) {
            TestDocument document(Line(Formatted(FitText(width), text)));
            // Spacing and scale are whole numbers, so a few twips of rounding are allowed.
            EXPECT_NEAR(FittedWidth(document, characters), width, 3) << text;
        }
    }
}

TEST(FitText, SpacesAndIdeographsCountAsTheSettingsSay) {
    const std::string breaks_words = "<w:pPr><w:wordWrap w:val='off'/></w:pPr>";
    const std::string unbalanced = "<w:docPr><w:compat/></w:docPr>";

    // Each case has paragraph properties, document properties, the text and its characters. Taking
    // a space for 63.6 twips where it counts as 100 would put the sum off by 36 at the large
    // width, far outside the tolerance.
    const std::tuple<std::string, std::string, const char*, std::vector<Character>> cases[] = {
        // A space between Latin letters stays as it is, unless a line may break inside a word.
        {"", kBalanced, "a b", {{kA, 1}, {kSpace, 1}, {kB, 1}}},
        {breaks_words, kBalanced, "a b", {{kA, 1}, {kEm / 2, 2}, {kB, 1}}},
        // Elsewhere it is half an em, since the default East Asian font is a CJK one.
        {"", kBalanced, "宋 b", {{kEm, 2}, {kEm / 2, 2}, {kB, 1}}},
        {"", unbalanced, "宋 b", {{kEm, 1}, {kSpace, 1}, {kB, 1}}},
        {"", "", "宋 b", {{kEm, 1}, {kSpace, 1}, {kB, 1}}},
    };
    for (const auto& [paragraph, head, text, characters] : cases) {
        for (const int width : {120, 5000}) {
            TestDocument document(Line(paragraph + Formatted(FitText(width), text), head));
            EXPECT_NEAR(FittedWidth(document, characters), width, 3) << text << head;
        }
    }
}

TEST(FitText, SpreadsBySpacingAndCompressesByScale) {
    struct Fitted {
        int32_t spacing;
        // Empty means that the run has no scale of its own, which is not the same as a stated 100.
        std::optional<int32_t> scale;
    };
    // HiHi is 411.9 twips wide. For 1000, the missing 588.1 are shared by three gaps, 196 each.
    // For 200, the scale is cut to 48 percent and spacing makes up the rest. For 20, the scale
    // stops at 15 percent, which leaves about 61.8, and the last character takes back 41. For
    // 1001, the odd twip goes to the last character, and the run's own scale of 50 gives way to
    // 100.
    const std::tuple<std::string, int, Fitted, Fitted> cases[] = {
        {"", 1000, {196, std::nullopt}, {0, std::nullopt}},
        {"", 200, {1, 48}, {0, 48}},
        {"", 20, {0, 15}, {-41, 15}},
        {"<w:w w:val='50'/>", 1001, {196, 100}, {1, 100}},
    };
    for (const auto& [scale, width, first, last] : cases) {
        TestDocument document(Line(Formatted(scale + FitText(width), "HiHi")));
        // Position 2 stands for the characters before the last, and position 3 is the last one,
        // which takes the remainder.
        for (const auto& [position, fitted] : {std::pair{Cp{2}, first}, std::pair{Cp{3}, last}}) {
            const BagPtr run = document.RunAt(position);
            EXPECT_EQ(PropBagFind(run, SpanProp_Spacing), fitted.spacing) << width << " at " << position;
            EXPECT_EQ(PropBagFind(run, SpanProp_CharScale), fitted.scale) << width << " at " << position;
            EXPECT_EQ(PropBagFind(run, SpanProp_KernMinSize), 0);
            EXPECT_EQ(PropBagFind(run, SpanProp_FitTextWidth), width);
        }
    }
}

TEST(FitText, NeighboursOfOneIdAreOneRangeOfTheFirstWidth) {
    // The first two runs have no id and still form one range, in which the second width, 9, is
    // ignored. The two runs with id 7 are parted by the hyphen at position 6, so they are two
    // ranges with a width each.
    TestDocument document(Line(Formatted(FitText(1000, 0), "Hi") + Formatted(FitText(9, 0), "Hi") +
                               Formatted(FitText(2000, 7), "HH") + R("-") + Formatted(FitText(3000, 7), "ii")));
    const auto stamp = [&](Cp position, IntProp prop) { return PropBagGetValue(document.RunAt(position), prop); };

    EXPECT_EQ(SpacingAt(document, 2), 196);
    EXPECT_EQ(stamp(3, SpanProp_FitTextWidth), 1000);
    // A range without an id is given one that is not 0, the same for all its runs.
    EXPECT_NE(stamp(0, SpanProp_FitTextId), 0);
    EXPECT_EQ(stamp(0, SpanProp_FitTextId), stamp(3, SpanProp_FitTextId));
    EXPECT_EQ(stamp(4, SpanProp_FitTextWidth), 2000);
    EXPECT_EQ(stamp(7, SpanProp_FitTextWidth), 3000);
    EXPECT_TRUE(Require<IRSettings>(document).Get(DocSetting_FitTextLaidOut));
}

TEST(FitText, WorksInEveryStoryAndLeavesTrackingOn) {
    const auto paragraph = [](const std::string& text) { return "<w:p>" + Formatted(FitText(2000), text) + "</w:p>"; };
    TestDocument document;
    // Tracking is switched on before the import, so the fitting has to do its formatting with it
    // on and leave it that way.
    Require<IRRevisionTracking>(document).ToggleTrackRevisions();
    document.Import(Body("<w:p><w:r><w:footnote>" + paragraph("note") +
                             "</w:footnote></w:r><w:r><w:pict><v:rect><v:textbox>"
                             "<w:txbxContent>" +
                             paragraph("box") + "</w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>" +
                             P("plain") + "<w:sectPr><w:hdr>" + paragraph("head") + "</w:hdr></w:sectPr>",
                         kFonts));

    for (const WStrView text : {u"note", u"box", u"head"}) EXPECT_TRUE(IsFitted(document, text)) << ToUtf8(text);
    EXPECT_FALSE(IsFitted(document, u"plain"));
    EXPECT_TRUE(Require<IRRevisionTracking>(document).IsTrackRevisions());
}

TEST(FitText, OnlyARunsPresentPropertiesAskForIt) {
    const std::string fit = "<w:rPr>" + FitText(2000) + "</w:rPr>";
    const std::string change = "<aml:annotation w:type='Word.Formatting' aml:author='A'><aml:content>" + fit +
                               "</aml:content></aml:annotation>";
    // The property stands in turn in a character style, on the paragraph mark, and in the former
    // formatting that a tracked change records. None of these is the run's own present formatting.
    for (const std::string& xml :
         {Line(R("text"), "<w:styles><w:style w:type='character' w:styleId='s'><w:name w:val='s'/>" + fit +
                              "</w:style></w:styles>"),
          Line("<w:pPr>" + fit + "</w:pPr>" + R("text")), Line(Formatted(change, "text"))}) {
        TestDocument document(xml);
        EXPECT_FALSE(IsFitted(document, u"text"));
    }

    TestDocument target;
    // The same run that is fitted in an ordinary import is left alone when it is pasted.
    target.Import(Line(Formatted(FitText(2000), "text")), ImportFlags::Of(ImportMode::Paste));
    EXPECT_FALSE(IsFitted(target, u"text"));
}

TEST(FitText, DeletedTextIsNotMeasuredAndAPairIsNotSplit) {
    const std::string deleted = "<aml:annotation w:type='Word.Deletion' aml:author='A'><aml:content><w:r><w:rPr>" +
                                FitText(1000) +
                                "</w:rPr><w:delText>gone</w:delText></w:r></aml:content></aml:annotation>";
    TestDocument document(Line(Formatted(FitText(1000), "Hi") + deleted + Formatted(FitText(1000), "Hi")));
    // This is the spacing of HiHi alone in 1000 twips: the deleted word neither counts nor parts
    // the runs around it.
    EXPECT_EQ(SpacingAt(document, 0), 196);

    // The ideograph takes two UTF-16 units, so the text has three positions.
    TestDocument pair(Line(Formatted(FitText(1000), "a𠀋")));
    const auto iterator = Require<IRReadIteratorFactory>(pair).CreateReadIterator({0, 3});
    ASSERT_TRUE(iterator->Next(Unit::Run));
    // The last character has a spacing of its own and so a run of its own, which starts at 1 and
    // must cover both units of the pair.
    EXPECT_EQ(iterator->GetRange(Unit::Run), (Range{1, 2}));
}

// DejaVu Sans lacks half-width katakana, and the host links them to the face that Fontconfig has for them, WenQuanYi
// Micro Hei, in which each is half an em. Unlinked, they took an em each, and the spacing was 600.
TEST(FitText, ACharacterThatItsFontLacksIsMeasuredInTheFaceThatStandsInForIt) {
    const auto spacing = [](const std::string& font) {
        const std::string fonts = "<w:rFonts w:ascii='" + font + "' w:fareast='" + font + "' w:h-ansi='" + font + "'/>";
        TestDocument document(Line(Formatted(fonts + FitText(1000), "ｶﾀ")));
        return SpacingAt(document, 0);
    };
    // Two characters of 100 twips leave 800 for the one gap between them.
    EXPECT_EQ(spacing("DejaVu Sans"), 800);
    EXPECT_EQ(spacing("WenQuanYi Micro Hei"), 800);
    EXPECT_EQ(spacing("No Such Face"), 800);
}

TEST(FitText, TheOptionsKeepTheirIds) {
    const std::pair<const char*, uint32_t> ids[] = {
        {"PrintHiddenText", 0xE0010002}, {"DefaultBorderColor", 0x00010011},  {"RevisionMode", 0xE001003D},
        {"MaxUndoStep", 0xE001015D},     {"PagePositionVisible", 0xE00101BA}, {"BackupKeepCacheDays", 0xE00101C6}};
    // The ids are written out in full above and not computed from the schema, so an option that is
    // renumbered fails here.
    for (const auto& [name, id] : ids) EXPECT_EQ(GetAppOptionsSchema().GetOption(name).id.value, id) << name;
}

}  // namespace
}  // namespace wordml::test
