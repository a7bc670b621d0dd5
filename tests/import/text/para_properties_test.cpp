/*
 * Imports small documents whose paragraphs carry chosen properties, then checks what the host
 * model holds and, in some tests, what saving writes back. String helpers build the markup and
 * TestDocument takes it, with any styles passed as the second argument of Body. The tests then
 * read one of three bags: the paragraph's own, the one of its frame, which hangs on a single
 * paragraph property, or the sub-bag with the properties from before a tracked change. No document
 * is shared between tests, so their order does not matter.
 */
#include "hostapi/style_sheet.h"
#include "model/frame_atom.h"
#include "model/frame_props.h"
#include "model/para_props.h"
#include "support/expected_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// The paragraph has no runs, so whatever a test finds comes from the properties alone. The w:pPr
// is written even when it is empty, which differs from a bare <w:p/>: only the former is expected
// to store a tab list.
std::string Paragraph(const std::string& properties) {
    return "<w:p><w:pPr>" + properties + "</w:pPr></w:p>";
}

// The id doubles as the name, so FindStyle, w:pStyle and w:basedOn can all use one word. The
// default base is an id that no test here defines, so such a style takes nothing from the
// document's other styles.
std::string Style(const std::string& id, const std::string& properties, const std::string& base = "none") {
    return "<w:style w:type='paragraph' w:styleId='" + id + "'><w:name w:val='" + id + "'/><w:basedOn w:val='" + base +
           "'/><w:pPr>" + properties + "</w:pPr></w:style>";
}

std::string Styles(const std::string& styles) {
    return "<w:styles>" + styles + "</w:styles>";
}

// Writes no leader; a test that needs one spells the element out itself. The kind "clear" takes
// away an inherited tab at that position instead of adding one.
std::string Tab(const std::string& kind, int position) {
    return "<w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/>";
}

// Null when the paragraph holds no frame, which the section test below relies on. The frame's
// properties are in a bag of their own, so looking for a FrameProp in the paragraph's bag is not
// enough.
BagPtr FrameOf(const BagPtr& paragraph) {
    const RFrameAtom* atom = PropBagFind(paragraph, ParaProp_BlockGroup);
    return atom ? atom->GetProperties() : nullptr;
}

TEST(ParaPropertiesImport, EachElementStoresItsPropertiesAndNoOthers) {
    // Shared by the top and bar borders below. A space of 4 becomes 4 * 20 = 80, and a w:sz of 5,
    // in eighths, becomes 5 * 20 / 8 = 12.5, cut to 12. The six digits of the color get an opaque
    // 0xFF in front.
    constexpr RXmlBorderRecord kRule{
        .type = BorderType::Line, .space = 80, .width = 12, .kind = BorderKind::Single, .color = {0xFF0000FF}};
    // Several values change on the way in. Line spacing has the number times eight with the rule
    // in the low bits: 240 without a rule is 240 * 8 + 1 = 1921, and 1 with at-least is 1 * 8 + 3
    // = 0xB. An outline level is stored one higher, so 0 becomes 1, while 9 becomes 0. A
    // w:first-line beats a w:hanging beside it, and a hanging number of characters turns negative.
    // w:wordWrap is stored inverted.
    const PropsCase cases[] = {
        {"<w:keepNext/><w:keepLines w:val='off'/><w:wordWrap/><w:bidi/>",
         {{ParaProp_KeepNext, true}, {ParaProp_KeepLines, false}, {ParaProp_WordWrap, false}, {ParaProp_Bidi, true}}},
        {"<w:pageBreakBefore/><w:suppressAutoHyphens/><w:overflowPunct/><w:autoSpaceDE/>",
         {{ParaProp_PageBreakBefore, true},
          {ParaProp_SuppressAutoHyphens, true},
          {ParaProp_OverflowPunct, true},
          {ParaProp_AutoSpaceDE, true}}},
        {"<w:widowControl/><w:kinsoku/><w:autoSpaceDN/><w:contextualSpacing/>",
         {{ParaProp_WidowControl, true},
          {ParaProp_Kinsoku, true},
          {ParaProp_AutoSpaceDN, true},
          {ParaProp_ContextualSpacing, true}}},
        {"<w:suppressOverlap w:val='off'/><w:textDirection w:val='tb-rl-v'/>",
         {{ParaProp_SuppressOverlap, false}, {ParaProp_TextDirection, SectionTextFlow::TbRlV}}},
        {"<w:supressLineNumbers/><w:topLinePunct/><w:adjustRightInd/><w:snapToGrid w:val='off'/>",
         {{ParaProp_SuppressLineNumbers, true},
          {ParaProp_TopLinePunct, true},
          {ParaProp_AdjustRightInd, true},
          {ParaProp_SnapToGrid, false},
          {ParaProp_SnapToGrid2, false}}},
        {"<w:jc w:val='odd'/><w:textAlignment w:val='baseline'/><w:outlineLvl w:val='0'/>",
         {{ParaProp_Jc, Justification::Both},
          {ParaProp_TextAlignment, TextAlignment::Baseline},
          {ParaProp_OutlineLvl, 1}}},
        {"<w:outlineLvl w:val='9'/><w:spacing w:line='240'/>",
         {{ParaProp_OutlineLvl, 0}, {ParaProp_LineSpacing, {1921}}}},
        {"<w:spacing w:before='1' w:before-lines='2' w:after-autospacing='on' w:line='-1' w:line-rule='exact'/>",
         {{ParaProp_SpaceBefore, 1},
          {ParaProp_SpaceBeforeLines, 2},
          {ParaProp_SpaceAfterAuto, true},
          {ParaProp_LineSpacing, {0xFFFFFFFF}}}},
        {"<w:spacing w:after='1' w:after-lines='2' w:before-autospacing='on' w:line='1' w:line-rule='at-least'/>",
         {{ParaProp_SpaceAfter, 1},
          {ParaProp_SpaceAfterLines, 2},
          {ParaProp_SpaceBeforeAuto, true},
          {ParaProp_LineSpacing, {0xB}}}},
        {"<w:ind w:left-chars='200' w:hanging='360' w:first-line='720' w:hanging-chars='50'/>",
         {{ParaProp_IndLeftChars, 200},
          {ParaProp_IndLeft, 200},
          {ParaProp_IndLeftLtr, 200},
          {ParaProp_IndFirstLine, 720},
          {ParaProp_IndFirstLine2, 720},
          {ParaProp_IndFirstLineChars, -50}}},
        {"<w:bidi/><w:ind w:left='-360' w:right='5' w:right-chars='6'/>",
         {{ParaProp_Bidi, true}, {ParaProp_IndLeft, -360}, {ParaProp_IndRight, 5}, {ParaProp_IndRightChars, 6}}},
        {"<w:pBdr><w:top w:val='thick' w:sz='5' w:space='4' w:color='0000FF'/><w:between w:val='nil'/>"
         "<w:bar w:val='thick' w:sz='5' w:space='4' w:color='0000FF'/></w:pBdr>",
         {{ParaProp_BorderTop, kRule}, {ParaProp_BorderBetween, {}}, {ParaProp_BorderBar, kRule}}},
        {"<w:shd w:val='solid' w:color='' w:fill='FFFFFF'/>",
         {{ParaProp_ShadingPattern, ShadingPattern::Solid}, {ParaProp_ShadingFill, {0xFFFFFFFF}}}},
        {"<w:listPr><w:ilvl w:val='12'/></w:listPr><w:framePr w:w='0' w:x='100'/>", {{ParaProp_ListObject, nullptr}}},
        // A word that the format lacks sets nothing, rather than its table's first entry.
        {"<w:textAlignment w:val='middle'/><w:textDirection w:val='rl-tb'/>", {}},
        {"<w:shd w:val='zigzag' w:fill='FFFFFF'/>", {{ParaProp_ShadingFill, {0xFFFFFFFF}}}},
    };
    // Taken by value because the loop appends to the expected list, and the table is const.
    for (auto [xml, expected] : cases) {
        // A paragraph with a w:pPr holds a tab list even where it names no tabs. Adding it here
        // keeps that out of each row of the table.
        expected.push_back({ParaProp_Tabs, {}});
        EXPECT_TRUE(HasOnly(TestDocument(Body(Paragraph(xml))).ParagraphAt(0), expected)) << xml;
    }
}

// Three paragraphs in a row: one with a style and a property, one with nothing, and one that names
// a style the document does not define. State left over from the first would show in the second.
TEST(ParaPropertiesImport, AParagraphTakesNothingFromTheOneBefore) {
    TestDocument document(
        Body(Paragraph("<w:pStyle w:val='s'/><w:keepNext/>") + "<w:p/>" + Paragraph("<w:pStyle w:val='none'/>"),
             Styles(Style("s", ""))));

    EXPECT_EQ(GetParentStyle(document.ParagraphAt(0))->GetName(), u"s");
    // Without a w:pPr not even the empty tab list is there.
    EXPECT_TRUE(HasOnly(document.ParagraphAt(1), {}));
    EXPECT_EQ(GetParentStyle(document.ParagraphAt(1))->GetName(), u"Normal");
    // An unknown style id falls back on Normal, which the host has although this document does not
    // define it.
    EXPECT_EQ(GetParentStyle(document.ParagraphAt(2))->GetName(), u"Normal");
}

TEST(ParaPropertiesImport, TabsAddUpAlongTheStyles) {
    // The heir comes before its base, so tabs can be added up only once both styles are known, not
    // while the styles are being read in order.
    const std::string styles =
        Style("heir", "<w:tabs>" + Tab("clear", 1) + Tab("right", 2) + "</w:tabs>", "base") +
        Style("base", "<w:tabs>" + Tab("left", 1) + Tab("left", 2) + Tab("bar", 3) + "</w:tabs>");
    const std::string own = "<w:tabs><w:tab w:val='list' w:leader='heavy' w:pos='-5'/>" + Tab("clear", 3) + "</w:tabs>";
    TestDocument document(Body(Paragraph("<w:pStyle w:val='heir'/>" + own), Styles(styles)));

    // From the base's 1, 2 and 3 the heir clears 1 and replaces the left tab at 2 by a right one;
    // 3 is inherited. The style holds the whole resulting list, not just its own changes.
    EXPECT_EQ(*PropBagFind(Require<IRStyleSheet>(document).FindStyle(u"heir")->GetProperties(), ParaProp_Tabs),
              (TabStops{{2, TabKind::Right}, {3, TabKind::Bar}}));
    // The paragraph clears 3 and adds -5 to what the heir left. The result is in order of
    // position, and a cleared tab leaves no entry behind.
    EXPECT_EQ(*PropBagFind(document.ParagraphAt(0), ParaProp_Tabs),
              (TabStops{{-5, TabKind::List, TabLeader::Heavy}, {2, TabKind::Right}}));
}

TEST(ParaPropertiesImport, OnlyTheFirst64TabsAreRead) {
    // The clear tab at 0 comes first to show that it does not use up one of the 64 places.
    std::string tabs = Tab("clear", 0);
    for (int position = 70; position > 0; --position) tabs += Tab("left", position);
    // The list is copied out in this statement, at whose end the temporary document is gone.
    const TabStops stops =
        *PropBagFind(TestDocument(Body(Paragraph("<w:tabs>" + tabs + "</w:tabs>"))).ParagraphAt(0), ParaProp_Tabs);

    ASSERT_EQ(stops.size(), 64);
    // The tabs are written from 70 downwards, so the 64 that are kept are 70 to 7 and those at 6
    // to 1 are dropped. The stored list is in rising order, which puts 7 in front.
    EXPECT_EQ(stops.front().position, 7);
}

TEST(ParaPropertiesImport, AFrameHasItsSizeAndPlace) {
    TestDocument document(Body(Paragraph(
        "<w:framePr w:drop-cap='margin' w:w='100' w:h='50' w:hspace='3' w:wrap='not-beside' w:hanchor='margin' "
        "w:vanchor='page' w:x='7' w:x-align='center' w:y='-20' w:anchor-lock='on'/>")));

    // The width of 100 is 0x64 with the top bit set as well, so a plain 100 would not match; the
    // height has no such bit here. The x alignment wins over the stated x of 7, and the missing
    // w:vspace is stored as 0.
    EXPECT_TRUE(HasOnly(FrameOf(document.ParagraphAt(0)), {{FrameProp_Width, {0x80000064}},
                                                           {FrameProp_Height, {50}},
                                                           {FrameProp_HSpace, 3},
                                                           {FrameProp_VSpace, 0},
                                                           {FrameProp_Wrap, FrameWrap::NotBeside},
                                                           {FrameProp_HAnchor, FrameAnchor::Margin},
                                                           {FrameProp_VAnchor, FrameAnchor::Page},
                                                           {FrameProp_X, frame_x::kCenter},
                                                           {FrameProp_Y, frame_y::kOutside},
                                                           {FrameProp_AnchorLock, true}}));
    // The drop cap belongs to the paragraph's bag, not to the frame's. Its number of lines, which
    // the markup leaves out, is 1.
    EXPECT_EQ(*PropBagFind(document.ParagraphAt(0), ParaProp_DropCap), (DropCap{DropCapKind::Margin, 1}));
}

// An alignment or wrapping that the format lacks is as if it were not there: the position stands.
TEST(ParaPropertiesImport, AFrameReadsAWordItDoesNotKnowAsNone) {
    // The frame of the document below without its three unknown words.
    const std::string known = "<w:framePr w:w='100' w:hanchor='page' w:vanchor='text' w:x='7' w:y='9'/>";
    TestDocument document(
        Body(Paragraph("<w:framePr w:w='100' w:wrap='wide' w:hanchor='page' w:vanchor='text' "
                       "w:x='7' w:x-align='middle' w:y='9' w:y-align='middle'/>")));
    EXPECT_EQ(PropBagFind(FrameOf(document.ParagraphAt(0)), FrameProp_X), 7);
    EXPECT_EQ(PropBagFind(FrameOf(document.ParagraphAt(0)), FrameProp_Y), 9);
    // Both sides have gone through import and export, so whatever the writer adds or leaves out is
    // the same on both, and only a trace of the unknown words can make them differ.
    EXPECT_EQ(document.Save().Markup("//w:framePr"), Convert(Body(Paragraph(known))).Markup("//w:framePr"));
}

TEST(ParaPropertiesImport, AFrameKeepsEveryKindOfWrapping) {
    const std::pair<std::string, FrameWrap> kWraps[] = {
        {"around", FrameWrap::Around}, {"tight", FrameWrap::Tight},          {"through", FrameWrap::Through},
        {"none", FrameWrap::None},     {"not-beside", FrameWrap::NotBeside}, {"auto", FrameWrap::Auto},
    };
    for (const auto& [word, wrap] : kWraps) {
        // The saved frame is compared with this text as a whole, so the attributes have to stand
        // in the order in which the writer puts them.
        const std::string frame =
            "<w:framePr w:w='100' w:wrap='" + word + "' w:hanchor='page' w:vanchor='text' w:y='0'/>";
        TestDocument document(Body(Paragraph(frame)));
        EXPECT_EQ(PropBagFind(FrameOf(document.ParagraphAt(0)), FrameProp_Wrap), wrap) << word;
        EXPECT_EQ(document.Save().Markup("//w:framePr"), frame) << word;
    }
}

TEST(ParaPropertiesImport, ABaseStyleOnlyFillsTheGapsOfAFrame) {
    // The frame is one property of the paragraph. If the heir's frame replaced the base's as a
    // whole, the y of 3 would be lost, so the two have to be merged property by property. The
    // style "plain" adds a step that has no frame itself.
    const std::string styles = Style("base", "<w:framePr w:w='1' w:x='2' w:y='3'/>") +
                               Style("heir", "<w:framePr w:w='10' w:x='20'/>", "base") + Style("plain", "", "heir");
    const BagPtr frame =
        FrameOf(TestDocument(Body(Paragraph("<w:pStyle w:val='plain'/>"), Styles(styles))).ParagraphAt(0));

    // Size() gives the number without the flag that the stored width carries.
    EXPECT_EQ(PropBagGetValue(frame, FrameProp_Width).Size(), 10);
    EXPECT_EQ(PropBagFind(frame, FrameProp_X), 20);
    EXPECT_EQ(PropBagFind(frame, FrameProp_Y), 3);
}

TEST(ParaPropertiesImport, AParagraphThatEndsASectionHasNoFrame) {
    TestDocument document(Body(Paragraph("<w:framePr w:w='100'/><w:sectPr/>") + P("x")));

    // The paragraph shows up as the section mark alone, without a paragraph mark of its own, and
    // the frame is dropped with it.
    EXPECT_EQ(document.Text(), "§x¶");
    EXPECT_FALSE(FrameOf(document.ParagraphAt(0)));
}

TEST(ParaPropertiesImport, ATrackedChangeKeepsTheFormerPropertiesAndWhatDiffers) {
    TestDocument document(Body(
        Paragraph("<w:keepNext/><w:keepLines/><aml:annotation w:type='Word.Formatting' aml:author='A'><aml:content>"
                  "<w:pPr><w:keepLines/><w:jc w:val='right'/></w:pPr></aml:content></aml:annotation>"),
        Styles(Style("Normal", "<w:jc w:val='center'/>"))));
    const BagPtr paragraph = document.ParagraphAt(0);

    EXPECT_EQ(PropBagFind(paragraph, ParaProp_KeepNext), true);
    // The paragraph no longer states an alignment, but the former one was Right. The value that
    // now holds, from Normal, is therefore written out next to the change.
    EXPECT_EQ(PropBagFind(paragraph, ParaProp_Jc), Justification::Center);
    // Equal before and after the change, so the paragraph's own bag does not repeat it.
    EXPECT_FALSE(PropBagHas(paragraph, ParaProp_KeepLines));
    EXPECT_EQ(PropBagFind(PropBagGetSubBag(paragraph), ParaProp_Jc), Justification::Right);
}

}  // namespace
}  // namespace wordml::test
