/*
 * Loads small Word XML documents, saves them again and compares the paragraph markup that comes
 * out with the expected text, so attribute and element order count as well as values. Most cases
 * wrap a fragment with Formatted and Body, sometimes with Styles beside it, pass it through
 * Convert and pick the result out of the save with an XPath. Where markup alone can't show what
 * was held, a TestDocument stays open between load and save, and its property bags are read or
 * changed through the host interface. The cases cover plain values, clamped measures, differences
 * from styles, tracked formatting changes and frames.
 */
#include "hostapi/text_service.h"
#include "model/frame_atom.h"
#include "model/frame_props.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "support/formatting.h"

namespace wordml::test {
namespace {

// Matches only direct children of a w:pPr that itself sits directly in a w:p. The w:pPr nested in
// a tracked change is therefore seen as part of the change element and not a second time by
// itself. Tests append a predicate to this path to narrow it, so it has to end in a step that can
// take one.
constexpr const char* kParaProps = "//w:body//w:p/w:pPr/*";

// The attributes stand in the order in which the export writes them, because results of this
// helper are also used as expected output and are compared as text.
std::string Tab(const std::string& kind, int position) {
    return "<w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/>";
}

std::string Tabs(const std::string& tabs) {
    return "<w:tabs>" + tabs + "</w:tabs>";
}

TEST(ParagraphExport, EveryPropertyComesInTheSchemasOrder) {
    // The fragment is both input and expected output, so a property that is lost, moved or
    // rewritten fails the one comparison. Flags appear in both states, some on and some with
    // w:val='off', and negative measures are included (a tab at -360, a line of -240, a left
    // indent of -5) to show that signs survive.
    const std::string all =
        "<w:keepNext/><w:keepLines w:val='off'/><w:pageBreakBefore/>"
        "<w:framePr w:w='2000' w:h='500' w:vspace='10' w:hspace='20' w:wrap='not-beside' w:hanchor='page' "
        "w:vanchor='text' w:x='-30' w:y='40' w:h-rule='exact' w:anchor-lock='on'/>"
        "<w:widowControl w:val='off'/><w:supressLineNumbers/>"
        "<w:pBdr><w:top w:val='single' w:sz='4' wx:bdrwidth='10' w:space='2' w:color='auto'/><w:left w:val='nil'/>"
        "<w:bottom w:val='thin-thick-small-gap' w:sz='2' wx:bdrwidth='8' w:space='0' w:color='000000'/>"
        "<w:right w:val='thin-thick-large-gap' w:sz='2' wx:bdrwidth='9' w:space='1' w:color='FF0000'/>"
        "<w:between w:val='double-wave' w:sz='8' wx:bdrwidth='140' w:space='1' w:color='auto'/>"
        "<w:bar w:val='single' w:sz='4' wx:bdrwidth='10' w:space='0' w:color='auto'/></w:pBdr>"
        "<w:shd w:val='solid' w:color='auto' w:fill='00FF00'/>"
        "<w:tabs><w:tab w:val='bar' w:pos='-360'/><w:tab w:val='right' w:leader='dot' w:pos='9000'/></w:tabs>"
        "<w:suppressAutoHyphens/><w:kinsoku w:val='off'/><w:wordWrap w:val='off'/><w:overflowPunct/><w:topLinePunct/>"
        "<w:autoSpaceDE w:val='off'/><w:autoSpaceDN/><w:bidi/><w:adjustRightInd w:val='off'/><w:snapToGrid/>"
        "<w:spacing w:before='1' w:before-lines='2' w:before-autospacing='on' w:after='3' w:after-lines='4' "
        "w:after-autospacing='off' w:line='-240' w:line-rule='at-least'/>"
        "<w:ind w:left='-5' w:left-chars='6' w:right='7' w:right-chars='8' w:hanging='9' w:hanging-chars='10'/>"
        "<w:contextualSpacing/><w:suppressOverlap/><w:jc w:val='thai-distribute'/><w:textDirection w:val='bt-lr'/>"
        "<w:textAlignment w:val='baseline'/>"
        "<w:outlineLvl w:val='2'/><w:rPr><w:i/></w:rPr>";
    EXPECT_EQ(Convert(Body(Formatted(all))).Markup(kParaProps), all);
}

TEST(ParagraphExport, Values) {
    // A case with one string expects its markup back unchanged; a second string gives the output
    // where it differs. For example, w:after-autospacing='on' alone gains w:after='100', while a
    // zero w:after-lines or w:left-chars beside a measure in twips is dropped. A zero w:first-line
    // stays when w:first-line-chars='200' stands with it.
    const Conversion cases[] = {
        {""},
        {"<w:suppressAutoHyphens w:val='off'/><w:wordWrap/>"},
        {"<w:bidi w:val='off'/><w:contextualSpacing w:val='off'/>", ""},
        {"<w:outlineLvl w:val='9'/>"},
        {"<w:spacing w:after-autospacing='on'/>", "<w:spacing w:after='100' w:after-autospacing='on'/>"},
        {"<w:spacing w:after='120' w:after-lines='0'/>", "<w:spacing w:after='120'/>"},
        {"<w:spacing w:line='300' w:line-rule='exact'/>"},
        {"<w:ind w:left-chars='200'/>"},
        {"<w:ind w:left='360' w:left-chars='0'/>", "<w:ind w:left='360'/>"},
        {"<w:ind w:first-line='0' w:first-line-chars='200'/>"},
        {"<w:ind w:hanging='2147483647'/>"},
        {"<w:framePr w:drop-cap='drop' w:lines='3' w:wrap='around' w:hanchor='text' w:vanchor='text'/>"},
        {"<w:framePr w:drop-cap='margin' w:wrap='around' w:hanchor='margin' w:vanchor='margin'/>"},
        {"<w:framePr w:h='90' w:wrap='around' w:hanchor='text' w:vanchor='page' w:x-align='center' "
         "w:y-align='bottom'/>"},
        // What the frame leaves out, which the schema gives no default, it does not gain.
        {"<w:framePr w:w='90'/>"},
        {"<w:framePr w:h-rule='exact'/>"},
        {"<w:framePr w:w='90' w:wrap='around' w:y='0'/>"},
        {"<w:framePr w:w='90' w:h='0' w:h-rule='auto'/>", "<w:framePr w:w='90'/>"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Convert(Body(Formatted(in))).Markup(kParaProps), out) << in;
}

// A measure past what the host holds is kept as the nearest that it holds, with its sign. Tabs are held in 16 bits.
TEST(ParagraphExport, AMeasureOutOfRangeIsTheNearestThatTheHostHolds) {
    // The limits differ by property. Indents stop at the 32-bit bounds, but a hanging indent stops
    // at 2147483647, as it is a negative first line written without its sign. Line spacing stops
    // at an eighth of the 32-bit range: 2147483647 / 8 gives 268435455, and -2147483648 / 8 gives
    // -268435456. Border space stops at 3276, a tenth of 32767 rounded down.
    const Conversion cases[] = {
        {"<w:ind w:left='2147483648' w:right='-2147483649'/>", "<w:ind w:left='2147483647' w:right='-2147483648'/>"},
        {"<w:ind w:first-line='4294967295'/>", "<w:ind w:first-line='2147483647'/>"},
        {"<w:ind w:first-line='-2147483649'/>", "<w:ind w:hanging='2147483647'/>"},
        {"<w:spacing w:before='4294967295' w:after='99999999999'/>",
         "<w:spacing w:before='2147483647' w:after='2147483647'/>"},
        {"<w:spacing w:line='2147483647' w:line-rule='exact'/>", "<w:spacing w:line='268435455' w:line-rule='exact'/>"},
        {"<w:spacing w:line='-2147483648'/>", "<w:spacing w:line='-268435456' w:line-rule='auto'/>"},
        {"<w:tabs><w:tab w:val='left' w:pos='4294967295'/></w:tabs>",
         "<w:tabs><w:tab w:val='left' w:pos='32767'/></w:tabs>"},
        {"<w:framePr w:w='4294967295' w:x='2147483648'/>", "<w:framePr w:w='2147483647' w:x='2147483647'/>"},
        // Nor does a position become one of the alignments that the host keeps among them.
        {"<w:framePr w:w='90' w:x='32769' w:y='32768'/>", "<w:framePr w:w='90' w:x='32767' w:y='32767'/>"},
        {"<w:pBdr><w:top w:val='single' w:sz='4' w:space='65536'/></w:pBdr>",
         "<w:pBdr><w:top w:val='single' w:sz='4' wx:bdrwidth='10' w:space='3276' w:color='auto'/></w:pBdr>"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Convert(Body(Formatted(in))).Markup(kParaProps), out) << in;

    // A style's first line in characters stands for one in twips too.
    const std::string ind = "<w:ind w:first-line-chars='-2147483649'/>";
    // The style's value is below the 32-bit minimum and negative, so it comes out as hanging, with
    // the same limit in both units. The body is empty, as only the style's own w:ind is looked at.
    EXPECT_EQ(Convert(Body("", Styles(Style("paragraph", "S", "<w:pPr>" + ind + "</w:pPr>"))))
                  .Markup(StylePath("S") + "/w:pPr/w:ind"),
              "<w:ind w:hanging='2147483647' w:hanging-chars='2147483647'/>");
}

// These are written only when they are on, so off leaves nothing to hold: no empty w:pPr or w:rPr that the next save
// would drop.
TEST(ParagraphExport, WhatIsNotWrittenWhenOffLeavesNoEmptyProperties) {
    // Each pair holds paragraph properties first and run properties second. One of the two is
    // empty, so a w:pPr or w:rPr found in the save can come only from the flag under test.
    const std::pair<std::string, std::string> kCases[] = {
        {"<w:bidi w:val='off'/>", ""},
        {"<w:contextualSpacing w:val='off'/>", ""},
        {"", "<w:rtl w:val='off'/>"},
        {"", "<w:cs w:val='off'/>"},
    };
    for (const auto& [paragraph, run] : kCases) {
        const SavedXml saved = Convert(Body(Formatted(paragraph, run)));
        EXPECT_EQ(saved.Count("//w:body//w:pPr | //w:body//w:rPr"), 0) << paragraph << run;
        EXPECT_TRUE(Settles(saved)) << paragraph << run;
    }
}

// Off is written only where a style would otherwise set it on: in the paragraph's style, along its bases, or in the
// run's character style.
TEST(ParagraphExport, OffIsWrittenAgainstAStyleThatIsOn) {
    // The element name builds the markup and the XPath, in_run chooses between w:rPr and w:pPr and
    // between the run's and the paragraph's bag, and prop is the key under which the value is
    // looked up after rereading.
    struct Case {
        std::string element;
        bool in_run;
        PropId prop;
    };
    const Case kCases[] = {
        {"bidi", false, ParaProp_Bidi},
        {"contextualSpacing", false, ParaProp_ContextualSpacing},
        {"rtl", true, SpanProp_Rtl},
        {"cs", true, SpanProp_ComplexScript},
    };
    for (const auto& [element, in_run, prop] : kCases) {
        const std::string on = "<w:" + element + "/>", off = "<w:" + element + " w:val='off'/>";
        const std::string own = in_run ? "<w:rPr>" + on + "</w:rPr>" : "<w:pPr>" + on + "</w:pPr>";
        // "On" sets the flag itself, "Below" has it only through its base, and "Chars" sets it as
        // a character style. The flag in "Chars" is always in w:rPr, so that style is used only
        // for the run elements below.
        const std::string styles =
            Styles(Style("paragraph", "On", own) + Style("paragraph", "Below", "<w:basedOn w:val='On'/>") +
                   Style("character", "Chars", "<w:rPr>" + on + "</w:rPr>"));
        const std::string paragraph_off = in_run ? "" : off;
        const std::string run_off = in_run ? off : "";
        const std::string path = "//w:body//w:" + element;
        // The loop variable is a std::string because the body joins it to string literals with +,
        // which two plain character pointers would not allow.
        for (const std::string style : {"On", "Below"}) {
            const SavedXml saved =
                Convert(Body(Formatted("<w:pStyle w:val='" + style + "'/>" + paragraph_off, run_off), styles));
            EXPECT_EQ(saved.Markup(path), off) << element << " in " << style;
            // The saved text is loaded afresh to show that the written off is also understood. The
            // value has to be present and zero: a missing value would mean that the style's on
            // shows through.
            TestDocument reread(saved.Text());
            const Cp text = reread.Find(u"text");
            const PropValue* value = PropBagFind(in_run ? reread.RunAt(text) : reread.ParagraphAt(text), prop);
            EXPECT_TRUE(value && value->IsZero()) << element << " in " << style;
        }
        if (in_run) {
            EXPECT_EQ(Convert(Body(Formatted("", "<w:rStyle w:val='Chars'/>" + off), styles)).Markup(path), off)
                << element;
            // The paragraph's mark, too.
            const SavedXml mark = Convert(Body(Formatted("<w:pStyle w:val='On'/><w:rPr>" + off + "</w:rPr>"), styles));
            EXPECT_EQ(mark.Markup("//w:body//w:pPr/w:rPr/w:" + element), off) << element;
        }
        // Against a style that does not set it, off is what the paragraph or run has anyway.
        EXPECT_EQ(Convert(Body(Formatted(paragraph_off, run_off), styles)).Count(path), 0) << element;
    }
}

TEST(ParagraphExport, OnlyWhatDiffersFromTheStyleIsSaved) {
    // The style sets two tabs and a flag, so a case can repeat them all, change one tab or clear
    // some while the rest keeps coming from the style.
    const std::string own = Tabs(Tab("left", 720) + Tab("right", 1440)) + "<w:kinsoku/>";
    const std::string styles = Styles(Style("paragraph", "S", "<w:pPr>" + own + "</w:pPr>"));
    // Tabs are compared by position. A centre tab at 720 replaces the style's left tab there and
    // is written alone, since the right tab at 1440 is unchanged. Where set and cleared tabs mix,
    // the set ones come first, so left 2000 precedes clear 720 although its position is higher.
    const Conversion cases[] = {
        {""},
        {own, ""},
        {Tabs(Tab("center", 720))},
        {Tabs(Tab("clear", 720) + Tab("left", 2000)), Tabs(Tab("left", 2000) + Tab("clear", 720))},
        {Tabs(Tab("clear", 720) + Tab("clear", 1440))},
    };
    for (const auto& [in, out] : cases) {
        const SavedXml saved = Convert(Body(Formatted("<w:pStyle w:val='S'/>" + in), styles));
        // The w:pStyle that each case carries is itself a child of w:pPr, so the predicate removes
        // it before comparing.
        EXPECT_EQ(saved.Markup(kParaProps + std::string("[not(self::w:pStyle)]")), out) << in;
    }
}

TEST(ParagraphExport, AStyleClearsTheTabsOfABaseThatIsSavedAfterIt) {
    // A clear at 720 has something to act on only because Base sets a tab there, and Base stands
    // after "heading 1" in the markup. The clear must not be dropped as needless because the base
    // comes later.
    const std::string cleared = Tabs(Tab("clear", 720));
    const SavedXml saved = Convert(
        Body("", Styles(Style("paragraph", "heading 1", "<w:basedOn w:val='Base'/><w:pPr>" + cleared + "</w:pPr>") +
                        Style("paragraph", "Base", "<w:pPr>" + Tabs(Tab("left", 720)) + "</w:pPr>"))));
    EXPECT_EQ(saved.Markup(StylePath("heading 1") + "//w:tabs"), cleared);
}

TEST(ParagraphExport, AFormattingChangeReplacesTheFormerValuesAndKeepsTheRest) {
    const std::string tabs = Tabs(Tab("left", 720));
    const std::string change = Tracked("Formatting", "<w:pPr>" + tabs +
                                                         "<w:spacing w:before-lines='50'/><w:ind w:hanging='360'/>"
                                                         "<w:contextualSpacing/><w:jc w:val='right'/></w:pPr>");
    // The tabs and the right alignment are the same before and after, the first line changes from
    // hanging 360 to 200, and the former spacing and w:contextualSpacing are gone. If former
    // values leaked into the present ones, those two would appear outside the change as well.
    const std::string now = tabs + "<w:ind w:first-line='200'/><w:jc w:val='right'/>" + change;
    EXPECT_EQ(Convert(Body(Formatted(now), Styles(""))).Markup(kParaProps), now);
}

TEST(ParagraphExport, AChangeOfStyleOrListLeavesTheParagraphsLookAsItIs) {
    // List 1 uses definition 0, whose level 0 indents by 720 and is tied to the style "Numbered",
    // which in turn names list 1. A paragraph can thus reach the same indent through the style or
    // through its own w:listPr.
    const std::string head =
        "<w:lists><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'><w:pStyle w:val='Numbered'/>"
        "<w:pPr><w:ind w:left='720'/></w:pPr></w:lvl></w:listDef>"
        "<w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists>" +
        Styles(Style("paragraph", "Centered", "<w:pPr><w:jc w:val='center'/></w:pPr>") +
               Style("paragraph", "Numbered", "<w:pPr><w:listPr><w:ilfo w:val='1'/></w:listPr></w:pPr>"));
    const std::string styled = "<w:pStyle w:val='Centered'/>";
    const std::string centered = "<w:jc w:val='center'/>";
    // "now" is the present formatting, "former" is what the tracked change records, and "out" is
    // the alignment and indent expected directly on the paragraph. An indent of 5 under "Numbered"
    // is written, as it differs from the level's 720; an indent that comes from the level is not,
    // whatever the former one was.
    const struct {
        std::string now;
        std::string former;
        std::string out;
    } cases[] = {
        {styled, "<w:jc w:val='right'/>", ""},  // the style's, which the paragraph need not state
        {"", "<w:jc w:val='right'/><w:ind w:left='5'/>", ""},
        {centered, styled, centered},
        {"<w:pStyle w:val='Numbered'/>", "<w:ind w:left='5'/>", ""},  // the list level's, which a reader takes
        {"<w:listPr><w:ilvl w:val='0'/><w:ilfo w:val='1'/></w:listPr>", "<w:ind w:left='5'/>", ""},
        {"<w:listPr><w:ilvl w:val='0'/><w:ilfo w:val='1'/></w:listPr>", "<w:ind w:left='720'/>", ""},
        {"<w:pStyle w:val='Numbered'/><w:ind w:left='5'/>", "<w:ind w:left='720'/>", "<w:ind w:left='5'/>"},
    };
    for (const auto& [now, former, out] : cases) {
        const SavedXml saved =
            Convert(Body(Formatted(now + Tracked("Formatting", "<w:pPr>" + former + "</w:pPr>")), head));
        // The predicate leaves out the style, the list reference and the tracked change, so former
        // values inside the change don't count as the paragraph's own.
        EXPECT_EQ(saved.Markup(kParaProps + std::string("[self::w:jc or self::w:ind]")), out) << now << former;
    }
}

TEST(ParagraphExport, AHeavyLeaderIsSaved) {
    TestDocument document(Body(P("a")));
    BagPtr paragraph = document.ParagraphAt(0);
    PropBagSet(paragraph, ParaProp_Tabs, TabStops{{720, TabKind::Left, TabLeader::Heavy}});
    // The range of 2 covers the letter and the paragraph's end. Setting the tab in the bag comes
    // first, since this call is what hands the bag to the document.
    Require<IRReadIteratorFactory>(document).ApplyParaProperties({0, 2}, paragraph);
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup(kParaProps), Tabs("<w:tab w:val='left' w:leader='heavy' w:pos='720'/>"));
    EXPECT_TRUE(Settles(saved));
}

// A style keeps its frame and its drop cap, and hands them to its paragraphs, which write them only where they differ:
// then whole, since what a w:framePr leaves out is read as the default and not as the style's.
TEST(ParagraphExport, AFrameIsSavedAgainstThatOfTheStyle) {
    const std::string frame =
        "<w:framePr w:w='900' w:wrap='around' w:hanchor='page' w:vanchor='text' w:x='5' w:y='7'/>";
    const std::string styles =
        Styles(Style("paragraph", "S", "<w:pPr>" + frame + "</w:pPr>") +
               Style("paragraph", "T", "<w:basedOn w:val='S'/><w:pPr><w:framePr w:w='300'/></w:pPr>") +
               Style("paragraph", "D", "<w:pPr><w:framePr w:drop-cap='margin' w:lines='2'/></w:pPr>"));
    // Differs from the style's frame only in w:hanchor, yet is expected back with all its
    // attributes.
    const std::string moved =
        "<w:framePr w:w='900' w:wrap='around' w:hanchor='margin' w:vanchor='text' w:x='5' w:y='7'/>";
    TestDocument document(Body(Formatted("<w:pStyle w:val='S'/>") + Formatted("<w:pStyle w:val='T'/>") +
                                   Formatted("<w:pStyle w:val='S'/>" + moved) + Formatted("<w:pStyle w:val='D'/>"),
                               styles));

    const RFrameAtom* kept = PropBagFind(FindStyle(document, u"S").GetProperties(), ParaProp_BlockGroup);
    ASSERT_TRUE(kept);
    EXPECT_EQ(PropBagFind(kept->GetProperties(), FrameProp_X), 5);
    EXPECT_EQ(*PropBagFind(FindStyle(document, u"D").GetProperties(), ParaProp_DropCap),
              (DropCap{DropCapKind::Margin, 2}));
    // Each paragraph takes five positions, four for "text" and one for its end, so 3 * 5 past the
    // first match lies in the fourth paragraph. That one names only the style "D", so its drop cap
    // can come only from there.
    const Cp dropped = document.Find(u"text") + 3 * 5;
    EXPECT_EQ(*PropBagFind(document.ParagraphAt(dropped), ParaProp_DropCap), (DropCap{DropCapKind::Margin, 2}));

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//w:style/w:pPr/w:framePr"),
              frame + "<w:framePr w:w='300' w:wrap='around' w:hanchor='page' w:vanchor='text' w:y='7'/>" +
                  "<w:framePr w:drop-cap='margin' w:lines='2'/>");
    // Of the four paragraphs only the third states a frame of its own, so it alone writes one.
    EXPECT_EQ(saved.Markup("//w:body//w:framePr"), moved);

    // A paragraph that a host takes out of its style's frame says so.
    BagPtr paragraph = document.ParagraphAt(0);
    // A null frame stored under the key differs from having no entry: it overrides the style's
    // frame, where a missing entry would let it through.
    PropBagSet(paragraph, ParaProp_BlockGroup, nullptr);
    Require<IRReadIteratorFactory>(document).ApplyParaProperties({0, 5}, paragraph);
    const HostOnlyState host_only("a paragraph of a file takes its style's frame");
    // Limited to the first paragraph, because the third still writes its moved frame.
    EXPECT_EQ(document.Save().Markup("//w:body/wx:sect/w:p[1]//w:framePr"),
              "<w:framePr w:w='0' w:vspace='0' w:hspace='0' w:wrap='none' w:hanchor='text' w:vanchor='margin' "
              "w:x-align='left' w:y-align='top' w:h-rule='auto'/>");
}

// A paragraph that says it has no drop cap keeps that against its style's, and says it again. One that says so in a
// word that the format lacks says nothing.
TEST(ParagraphExport, NoDropCapStandsAgainstTheStyles) {
    const std::string styles =
        Styles(Style("paragraph", "D", "<w:pPr><w:framePr w:drop-cap='drop' w:lines='3' w:wrap='around'/></w:pPr>"));
    // The three paragraphs share one style and differ only in what they say about the drop cap:
    // none, nothing at all, and an unknown word.
    TestDocument document(Body(Formatted("<w:pStyle w:val='D'/><w:framePr w:drop-cap='none' w:wrap='around'/>") +
                                   Formatted("<w:pStyle w:val='D'/>") +
                                   Formatted("<w:pStyle w:val='D'/><w:framePr w:drop-cap='huge' w:wrap='around'/>"),
                               styles));
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_DropCap)->kind, DropCapKind::None);
    // Five positions on is the second paragraph, which states no frame and so shows the style's
    // drop cap.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"text") + 5), ParaProp_DropCap)->kind, DropCapKind::Drop);
    // Only the first paragraph writes a frame, and only its drop cap: the w:wrap it was given
    // equals the style's and is not repeated.
    EXPECT_EQ(document.Save().Markup("//w:body//w:framePr"), "<w:framePr w:drop-cap='none'/>");
}

}  // namespace
}  // namespace wordml::test
