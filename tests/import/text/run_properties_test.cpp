/*
 * Imports documents with chosen run properties and checks the bags of the runs, and also the font
 * table, the settings and the saved markup where those take part. WithRun serves the tests that
 * need a single run, and its second argument carries the styles. The expected values are in the
 * host's units and types, so the tables also record how numbers are scaled and limited. The later
 * tests deal with values that depend on more than the run itself: the styles of the paragraph and
 * the run, and the former properties of a tracked change.
 */
#include "hostapi/font_table.h"
#include "hostapi/settings.h"
#include "hostapi/style_sheet.h"
#include "model/doc_settings.h"
#include "model/span_props.h"
#include "support/expected_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// The run needs some text to be a run at all, hence the x. It is the first in the document, so the
// tests find it with RunAt(0). The head goes to Body as it is and is where styles are given.
std::string WithRun(const std::string& properties, const std::string& head = "") {
    return Body("<w:p><w:r><w:rPr>" + properties + "</w:rPr><w:t>x</w:t></w:r></w:p>", head);
}

// Sizes and positions are stored times ten: a w:sz of 21 becomes 210. For 2000000000 the product
// does not fit in 32 bits, so INT32_MAX is stored. One element can set several properties, as
// w:kern does with a switch and a least size, and others set nothing without their main attribute:
// w:kern or w:u without w:val, or w:fitText with a width of 0.
TEST(RunPropertiesImport, EachElementStoresItsPropertiesAndNoOthers) {
    // Only some spellings switch a toggle on: "True" and "t" do, while "TRUE" and "yes" store Off,
    // which is not the same as storing nothing. A language may be a tag or four hexadecimal
    // digits: 0c0a is 12 * 256 + 10 = 3082, while 040, a digit short, sets nothing. In
    // w:asianLayout the same w:combine gives 0x0102 with w:vert off and 0x1001 with it on, so
    // these attributes have to be read together.
    const PropsCase cases[] = {
        {"<w:b/><w:i w:val='off'/><w:b-cs w:val='on'/><w:i-cs/>",
         {{SpanProp_Bold, Toggle::On},
          {SpanProp_Italic, Toggle::Off},
          {SpanProp_BoldCs, Toggle::On},
          {SpanProp_ItalicCs, Toggle::On}}},
        {"<w:b w:val='True'/><w:i w:val='TRUE'/><w:caps w:val='t'/><w:strike w:val='yes'/>",
         {{SpanProp_Bold, Toggle::On},
          {SpanProp_Italic, Toggle::Off},
          {SpanProp_Caps, Toggle::On},
          {SpanProp_Strike, Toggle::Off}}},
        {"<w:caps/><w:strike/><w:outline/><w:emboss/><w:rtl/>",
         {{SpanProp_Caps, Toggle::On},
          {SpanProp_Strike, Toggle::On},
          {SpanProp_Outline, Toggle::On},
          {SpanProp_Emboss, Toggle::On},
          {SpanProp_Rtl, true}}},
        {"<w:smallCaps/><w:dstrike/><w:shadow/><w:imprint/><w:cs/>",
         {{SpanProp_SmallCaps, Toggle::On},
          {SpanProp_DoubleStrike, Toggle::On},
          {SpanProp_Shadow, Toggle::On},
          {SpanProp_Imprint, Toggle::On},
          {SpanProp_ComplexScript, true}}},
        {"<w:vanish/><w:snapToGrid w:val='off'/>", {{SpanProp_Vanish, Toggle::On}, {SpanProp_SnapToGrid, false}}},
        {"<w:sz w:val='21'/><w:sz-cs w:val='2000000000'/><w:position w:val='-6'/>",
         {{SpanProp_Size, 210}, {SpanProp_SizeCs, INT32_MAX}, {SpanProp_Position, -60}}},
        {"<w:kern w:val='32'/><w:spacing w:val='65526'/><w:w w:val='150'/>",
         {{SpanProp_Kern, true},
          {SpanProp_KernMinSize, 320},
          {SpanProp_Spacing, INT16_MAX},
          {SpanProp_CharScale, 150}}},
        {"<w:color w:val='123456'/><w:highlight w:val='dark-red'/>",
         {{SpanProp_Color, {0xFF123456}}, {SpanProp_Highlight, {0xFF800000}}}},
        {"<w:color w:val='auto'/><w:highlight w:val='white'/>",
         {{SpanProp_Color, {kAutoLineColor}}, {SpanProp_Highlight, {kAutoHighlightColor}}}},
        // Words that other programs write where the format has digits keep what they mean; others set nothing.
        {"<w:color w:val='Red'/><w:u w:val='single' w:color='AUTO'/><w:shd w:val='clear' w:fill='navy'/>",
         {{SpanProp_Color, {0xFFFF0000}},
          {SpanProp_Underline, Underline::All},
          {SpanProp_UnderlineKind, UnderlineKind::Single},
          {SpanProp_UnderlineColor, {kAutoLineColor}},
          {SpanProp_ShadingPattern, ShadingPattern::Clear},
          {SpanProp_ShadingFill, {0xFF000080}}}},
        {"<w:color w:val='zzz'/><w:bdr w:val='single' w:color='12345G'/><w:shd w:color=''/>",
         {{SpanProp_BorderOn, true}, {SpanProp_BorderKind, BorderKind::Single}}},
        {"<w:u w:val='words' w:color='000000'/>",
         {{SpanProp_Underline, Underline::Words},
          {SpanProp_UnderlineKind, UnderlineKind::Single},
          {SpanProp_UnderlineColor, {kOpaque}}}},
        {"<w:u w:val='wavy-heavy'/>",
         {{SpanProp_Underline, Underline::All}, {SpanProp_UnderlineKind, UnderlineKind::WavyHeavy}}},
        {"<w:u w:val='none'/>", {{SpanProp_Underline, Underline::None}}},
        {"<w:bdr w:val='triple' w:sz='5' w:space='4' w:color='00FF00'/>",
         {{SpanProp_BorderOn, true},
          {SpanProp_BorderKind, BorderKind::Triple},
          {SpanProp_BorderWidth, 12},
          {SpanProp_BorderSpace, 80},
          {SpanProp_BorderColor, {0xFF00FF00}}}},
        {"<w:bdr w:val='thick' w:sz='8'/>", {{SpanProp_BorderOn, false}, {SpanProp_BorderWidth, 20}}},
        {"<w:bdr w:val='single' w:space='3' w:shadow='on' w:frame='on'/>",
         {{SpanProp_BorderOn, true},
          {SpanProp_BorderKind, BorderKind::Single},
          {SpanProp_BorderSpace, 60},
          {SpanProp_BorderShadow, true},
          {SpanProp_BorderFrame, true}}},
        {"<w:shd w:val='pct-15' w:color='auto' w:fill='auto'/>",
         {{SpanProp_ShadingPattern, ShadingPattern::Pct10},
          {SpanProp_ShadingColor, {kAutoLineColor}},
          {SpanProp_ShadingFill, {kAutoFillColor}}}},
        {"<w:vertAlign w:val='subscript'/><w:em w:val='comma'/>",
         {{SpanProp_VertAlign, VertAlign::Subscript}, {SpanProp_EmphasisMark, EmphasisMark::Comma}}},
        {"<w:lang w:val='EN-GB' w:fareast='JA' w:bidi='AR-SA'/>",
         {{SpanProp_Lang, 2057}, {SpanProp_LangFareast, 1041}, {SpanProp_LangBidi, 1025}}},
        {"<w:lang w:val='EN-UK' w:fareast='SV' w:bidi='XX'/>", {{SpanProp_Lang, 2057}, {SpanProp_LangFareast, 1053}}},
        // A tag in lower case, and a language's id in hexadecimal, which the format allows.
        {"<w:lang w:val='en-us' w:fareast='0c0a' w:bidi='040'/><w:highlight w:val='Yellow'/>",
         {{SpanProp_Lang, 1033}, {SpanProp_LangFareast, 3082}, {SpanProp_Highlight, {0xFFFFFF00}}}},
        {"<w:asianLayout w:combine='lines' w:vert='off' w:vert-compress='on' w:combine-brackets='round'/>",
         {{SpanProp_AsianLayout, {0x0102}}}},
        {"<w:asianLayout w:combine='lines' w:vert='on' w:vert-compress='on'/>", {{SpanProp_AsianLayout, {0x1001}}}},
        {"<w:asianLayout w:id='-5' w:combine='letters' w:combine-brackets='curly'/>",
         {{SpanProp_AsianLayout, {0x10402}}, {SpanProp_AsianLayoutId, -5}}},
        {"<w:noProof/><w:webHidden w:val='off'/><w:effect w:val='ants-red'/><w:specVanish/>",
         {{SpanProp_NoProof, true},
          {SpanProp_WebHidden, false},
          {SpanProp_TextEffect, TextEffect::AntsRed},
          {SpanProp_SpecVanish, true}}},
        {"<w:kern/><w:u w:color='FF0000'/><w:fitText w:val='0'/><w:rStyle w:val='none'/>", {}},
        // A word that the format lacks sets nothing, rather than its table's first entry.
        {"<w:effect w:val='glow'/><w:vertAlign w:val='low'/><w:em w:val='star'/><w:u w:val='wiggle'/>"
         "<w:highlight w:val='pink'/><w:rFonts w:hint='latin'/>",
         {}},
    };
    for (const auto& [xml, expected] : cases) {
        // The expected list is complete as it stands: unlike a paragraph, a run gets no property
        // that its markup does not ask for.
        EXPECT_TRUE(HasOnly(TestDocument(WithRun(xml)).RunAt(0), expected)) << xml;
    }
}

TEST(RunPropertiesImport, FontsJoinTheTableOnceAndBidiWinsOverCs) {
    // Font indexes count from zero in the order in which new names turn up. A takes 0 once for
    // both of its uses, F takes 1, C takes 2 and B takes 3.
    TestDocument document(
        WithRun("<w:rFonts w:h-ansi='A' w:ascii='A' w:fareast='F' w:cs='C' w:bidi='B' w:hint='cs'/>"));

    // FontCs is 3 and not 2, since w:bidi and w:cs fill the same property and w:bidi wins. The
    // font that lost keeps its place in the table, so the index of B still counts it.
    EXPECT_TRUE(HasOnly(document.RunAt(0), {{SpanProp_FontAscii, 0},
                                            {SpanProp_FontHAnsi, 0},
                                            {SpanProp_FontFareast, 1},
                                            {SpanProp_FontCs, 3},
                                            {SpanProp_FontHint, FontHint::Complex}}));
    EXPECT_EQ(Require<IRFontTable>(document).GetFont(3)->face_name, u"B");
}

TEST(RunPropertiesImport, FitTextIsNotedInTheSettings) {
    // The width and the id stay on the run, unscaled and with their sign, while the settings note
    // for the whole document that such a run exists.
    TestDocument document(WithRun("<w:fitText w:val='900' w:id='-7'/>"));

    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_FitTextWidth), 900);
    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_FitTextId), -7);
    EXPECT_TRUE(Require<IRSettings>(document).Get(DocSetting_HasFitText));
}

// A reader of the file inverts a toggle for each style that sets it on; the host takes the run's style's value.
TEST(RunPropertiesImport, ARunInvertsWhereTheStylesToggleWhatTheHostWouldReplace) {
    // P sets bold and italic on. C sets bold and caps on but italic off, so that each of the three
    // toggles meets a different pair of styles.
    const std::string styles =
        "<w:styles><w:style w:type='paragraph' w:default='on' w:styleId='N'><w:name w:val='Normal'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='P'><w:name w:val='P'/><w:rPr><w:b/><w:i/></w:rPr>"
        "</w:style><w:style w:type='character' w:styleId='C'><w:name w:val='C'/><w:rPr><w:b/><w:i w:val='off'/>"
        "<w:caps/></w:rPr></w:style></w:styles>";
    const auto run = [](const std::string& own) {
        return "<w:r><w:rPr><w:rStyle w:val='C'/>" + own + "</w:rPr><w:t>x</w:t></w:r>";
    };
    // The same run in a paragraph whose style sets nothing inverts nothing.
    TestDocument document(
        Body("<w:p><w:pPr><w:pStyle w:val='P'/></w:pPr>" + run("") + run("<w:b/>") + "</w:p><w:p>" + run("") + "</w:p>",
             styles));

    // Two styles set bold on, so for a reader they cancel out and the text is not bold. The host
    // would show C's bold, and Invert makes up for that.
    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_Bold), Toggle::Invert);
    // Only P sets italic on, and C's off does not toggle it back, so a reader shows italic. The
    // host would take C's off, which again has to be inverted.
    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_Italic), Toggle::Invert);
    // Only C sets caps, so reader and host agree and nothing is stored.
    EXPECT_FALSE(PropBagHas(document.RunAt(0), SpanProp_Caps));
    // A value that the run states itself does not depend on the styles and is stored as it is.
    EXPECT_EQ(PropBagFind(document.RunAt(1), SpanProp_Bold), Toggle::On);
    // RunAt also counts the paragraph mark. The first paragraph takes up 0 to 2, and 3 is the run
    // of the second.
    EXPECT_FALSE(PropBagHas(document.RunAt(3), SpanProp_Bold));
    EXPECT_FALSE(PropBagHas(document.RunAt(3), SpanProp_Italic));
    const SavedXml saved = document.Save();
    // The inversions exist for the host only. If they were written, a reader would apply them on
    // top of its own toggling, so the one property left beside w:rStyle is the bold that the
    // second run stated.
    EXPECT_EQ(saved.Markup("//w:body//w:r/w:rPr/*[not(self::w:rStyle)]"), "<w:b/>");
    EXPECT_TRUE(Settles(saved));
}

// A paragraph that names no style inherits from Normal, whichever style the document defines first, and whether or not
// it declares a default.
TEST(RunPropertiesImport, ARunOfAParagraphWithoutAStyleTogglesAgainstNormal) {
    // The first round leaves Normal out of the document and the second declares it as the default.
    // Both have to give the same result.
    for (const char* normal : {"",
                               "<w:style w:type='paragraph' w:default='on' w:styleId='N'><w:name w:val='Normal'/>"
                               "</w:style>"}) {
        // P is bold and comes first, but no paragraph names it. If it were taken for the default,
        // its bold would meet the bold of C and the run would get an Invert.
        TestDocument document(
            Body("<w:p><w:r><w:rPr><w:rStyle w:val='C'/></w:rPr><w:t>x</w:t></w:r></w:p>",
                 "<w:styles><w:style w:type='paragraph' w:styleId='P'><w:name w:val='P'/><w:rPr><w:b/>"
                 "</w:rPr></w:style>" +
                     std::string(normal) +
                     "<w:style w:type='character' w:styleId='C'><w:name w:val='C'/><w:rPr><w:b/>"
                     "</w:rPr></w:style></w:styles>"));

        // Normal sets no bold, so C's value is already what a reader shows.
        EXPECT_FALSE(PropBagHas(document.RunAt(0), SpanProp_Bold)) << normal;
        EXPECT_EQ(document.Save().Markup("//w:body//w:r/w:rPr/*[not(self::w:rStyle)]"), "") << normal;
    }
}

// A number that the host cannot hold, or that the format does not allow, becomes the nearest that it can: not its low
// bits, which would be another value, nor a negative one.
TEST(RunPropertiesImport, ANumberOutOfRangeIsTheNearestThatTheHostHolds) {
    // Cutting to the low bits would go wrong in plain sight: the low 16 bits of 65526 are -10, and
    // the low 32 bits of 4294967295 are -1. The character scale is held between 1 and 600. The
    // border width ends at 2147483645 and not at INT32_MAX, because it is 858993458 * 20 / 8, a
    // w:sz scaled like any other.
    const PropsCase cases[] = {
        {"<w:position w:val='4294967295'/>", {{SpanProp_Position, INT32_MAX}}},
        {"<w:position w:val='-99999999999'/>", {{SpanProp_Position, INT32_MIN}}},
        {"<w:spacing w:val='65526'/>", {{SpanProp_Spacing, INT16_MAX}}},
        {"<w:spacing w:val='-2147483649'/>", {{SpanProp_Spacing, INT16_MIN}}},
        {"<w:w w:val='0'/>", {{SpanProp_CharScale, 1}}},
        {"<w:w w:val='-1'/>", {{SpanProp_CharScale, 1}}},
        {"<w:w w:val='4294967295'/>", {{SpanProp_CharScale, 600}}},
        {"<w:bdr w:val='single' w:sz='4294967295' w:space='2147483648'/>",
         {{SpanProp_BorderOn, true},
          {SpanProp_BorderKind, BorderKind::Single},
          {SpanProp_BorderWidth, 2147483645},
          {SpanProp_BorderSpace, INT32_MAX}}},
    };
    for (const auto& [xml, expected] : cases) {
        // An exact comparison, so a number that is out of range may neither be dropped nor bring a
        // further property with it.
        EXPECT_TRUE(HasOnly(TestDocument(WithRun(xml)).RunAt(0), expected)) << xml;
    }
}

TEST(RunPropertiesImport, ATrackedChangeKeepsTheFormerPropertiesAndWhatDiffers) {
    // The run had the style C, caps and a size of 40 before the change, and has bold and caps now.
    // Normal's size of 24 is what is left once the run states none.
    TestDocument document(WithRun(
        "<w:b/><w:caps/><aml:annotation w:type='Word.Formatting' aml:author='A'><aml:content>"
        "<w:rPr><w:rStyle w:val='c'/><w:caps/><w:sz w:val='40'/></w:rPr></aml:content></aml:annotation>",
        "<w:styles><w:style w:type='paragraph' w:styleId='n'><w:name w:val='Normal'/><w:rPr><w:sz w:val='24'/></w:rPr>"
        "</w:style><w:style w:type='character' w:styleId='c'><w:name w:val='C'/></w:style></w:styles>"));
    const BagPtr run = document.RunAt(0);
    // The sub-bag holds what the run was like before the change; the run's own bag holds what is
    // different now.
    const BagPtr former = PropBagGetSubBag(run);

    EXPECT_EQ(PropBagFind(run, SpanProp_Bold), Toggle::On);
    // The size comes from Normal, 24 * 10. It is stored on the run because the former bag has
    // another one, 400.
    EXPECT_EQ(PropBagFind(run, SpanProp_Size), 240);
    // The same before and after, so it is not repeated here.
    EXPECT_FALSE(PropBagHas(run, SpanProp_Caps));
    // The change took the style away, so it is found only in the former bag.
    EXPECT_FALSE(GetParentStyle(run));
    // The mark says that the formatting was changed. Without it the run would look like one that
    // merely carries a sub-bag.
    EXPECT_TRUE(PropBagFind(run, SpanProp_RevisionMarks)->formatting.IsSet());
    EXPECT_EQ(PropBagFind(former, SpanProp_Size), 400);
    EXPECT_EQ(GetParentStyle(former)->GetName(), u"C");
}

// Without styles a size that the change took away falls back on the host's default, which is what the run shows, and
// which a reader takes without a word.
TEST(RunPropertiesImport, ATrackedChangeWithoutStylesUndoesASizeToTheDefault) {
    TestDocument document(
        WithRun("<w:b/><aml:annotation w:type='Word.Formatting' aml:author='A'><aml:content>"
                "<w:rPr><w:sz w:val='28'/></w:rPr></aml:content></aml:annotation>"));
    // No style gives a size here, so the default is written out on the run to stand against the
    // former 280.
    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_Size), kDefaultFontSize);
    EXPECT_EQ(PropBagFind(PropBagGetSubBag(document.RunAt(0)), SpanProp_Size), 280);
    // The path reaches only a size directly in the run's own w:rPr; the former one is nested
    // deeper, inside the annotation. The default that the import filled in must not turn into a
    // size that the document never stated.
    EXPECT_EQ(document.Save().Markup("//w:body//w:r/w:rPr/w:sz"), "");
}

}  // namespace
}  // namespace wordml::test
