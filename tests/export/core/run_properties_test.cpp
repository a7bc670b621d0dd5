#include "hostapi/text_service.h"
#include "model/span_props.h"
#include "support/formatting.h"

namespace wordml::test {
namespace {

constexpr const char* kRunProps = "//w:body//w:r/w:rPr/*";

template <TypedProp P>
void SetOnRun(TestDocument& document, P prop, typename P::Argument value) {
    BagPtr bag = PropBagCreate(GetSpanPropSchema());
    PropBagSet(bag, prop, value);
    Require<IRReadIteratorFactory>(document).ApplyProperties({document.Find(u"text"), 4}, bag);
}

TEST(RunExport, EveryPropertyComesInTheSchemasOrder) {
    const std::string all =
        "<w:rFonts w:ascii='A' w:h-ansi='B' w:fareast='C' w:cs='D' w:hint='fareast'/><w:b/><w:b-cs w:val='off'/><w:i/>"
        "<w:i-cs/><w:caps/><w:smallCaps/><w:strike/><w:dstrike/><w:outline/><w:shadow/><w:emboss/><w:imprint/>"
        "<w:noProof/><w:snapToGrid w:val='off'/><w:vanish/><w:webHidden/><w:color w:val='FF8000'/>"
        "<w:spacing w:val='-10'/><w:w w:val='150'/>"
        "<w:kern w:val='32'/><w:position w:val='-6'/><w:sz w:val='21'/><w:sz-cs w:val='22'/>"
        "<w:highlight w:val='dark-blue'/><w:u w:val='wavy-double' w:color='0000FF'/><w:effect w:val='shimmer'/>"
        "<w:bdr w:val='double' w:sz='4' wx:bdrwidth='30' w:space='2' w:color='336699' w:shadow='on' w:frame='on'/>"
        "<w:shd w:val='pct-25' w:color='000000' w:fill='FFFFFF'/><w:vertAlign w:val='subscript'/><w:rtl/><w:cs/>"
        "<w:em w:val='under-dot'/><w:lang w:val='EN-US' w:fareast='ZH-CN' w:bidi='AR-SA'/>"
        "<w:asianLayout w:id='0' w:combine='lines' w:combine-brackets='angle'/><w:specVanish/>";
    EXPECT_EQ(Convert(Body(Formatted("", all))).Markup(kRunProps), all);
}

TEST(RunExport, Values) {
    const Conversion cases[] = {
        {"<w:color w:val='000000'/>"},
        {"<w:color w:val='FFFFFF'/>"},
        {"<w:color w:val='auto'/>"},
        {"<w:highlight w:val='black'/>"},
        {"<w:highlight w:val='none'/>"},
        {"<w:u w:val='words'/>"},
        {"<w:u w:val='none'/>"},
        // A size of nothing, which the format allows, is the document's and not a size that it did not give.
        {"<w:sz w:val='0'/><w:sz-cs w:val='0'/>"},
        {"<w:rtl w:val='off'/><w:cs w:val='off'/>", ""},
        {"<w:noProof w:val='off'/><w:webHidden w:val='off'/><w:effect w:val='none'/><w:specVanish w:val='off'/>"},
        {"<w:rFonts w:ascii='A'/>"},
        {"<w:rFonts w:ascii='A' w:hint='default'/>"},
        {"<w:lang w:val='DE' w:fareast='EN-UK' w:bidi='HE'/>", "<w:lang w:val='DE' w:fareast='EN-GB' w:bidi='HE'/>"},
        {"<w:lang w:val='0c0a' w:bidi='FFFF'/>", "<w:lang w:val='0C0A' w:bidi='FFFF'/>"},
        {"<w:bdr w:val='none' w:sz='8' w:color='FF0000'/>", "<w:bdr w:val='nil'/>"},
        {"<w:bdr w:val='single'/>", "<w:bdr w:val='single' w:space='0' w:color='auto'/>"},
        {"<w:shd w:val='clear'/>", "<w:shd w:val='clear' w:color='auto' w:fill='auto'/>"},
        {"<w:asianLayout w:id='5' w:vert='on' w:vert-compress='on'/>"},
        {"<w:asianLayout w:id='-5' w:combine='letters' w:combine-brackets='square'/>"},
        {"<w:asianLayout w:combine='lines'/>", "<w:asianLayout w:id='0' w:combine='lines'/>"},
        {"<w:asianLayout w:id='5'/>"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Convert(Body(Formatted("", in))).Markup(kRunProps), out) << in;
    }
}

// Brackets that combine nothing yet are kept as the document gave them, with no id that it did not give, and a
// second save writes the same.
TEST(RunExport, AnAsianLayoutKeepsItsBracketsAloneAndSettles) {
    const std::string cases[] = {
        "<w:asianLayout w:combine-brackets='round'/>",
        "<w:asianLayout w:id='2' w:vert='on' w:combine-brackets='curly'/>",
    };
    for (const std::string& layout : cases) {
        TestDocument document(Body(Formatted("", layout)));
        EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_AsianLayout).value_or(AsianLayout{}).Brackets(),
                  layout.find("round") != std::string::npos ? CombineBrackets::Round : CombineBrackets::Curly);
        const SavedXml once = document.Save();
        EXPECT_EQ(once.Markup(kRunProps), layout);
        EXPECT_EQ(Convert(once.Text()).Markup(kRunProps), layout);
    }
}

// A run without a layout says so against its style's layout, and only there.
TEST(RunExport, AnEmptyAsianLayoutIsKeptAgainstAStyles) {
    const std::string styles = Styles(Style("paragraph", "Upright", "<w:rPr><w:asianLayout w:vert='on'/></w:rPr>"));
    const SavedXml saved = Convert(Body(Formatted("<w:pStyle w:val='Upright'/>", "<w:asianLayout/>"), styles));
    EXPECT_EQ(saved.Markup(kRunProps), "<w:asianLayout/>");
    EXPECT_EQ(Convert(Body(Formatted("", "<w:asianLayout/>"), styles)).Markup(kRunProps), "");
}

// A size past the largest that the host holds, or one given with a sign, is kept as that largest, so that it settles.
TEST(RunExport, ASizeAtTheEndOfItsRangeSettles) {
    const struct {
        std::string element;
        const IntProp& prop;
        std::string value;
    } cases[] = {
        {"kern", SpanProp_KernMinSize, "4294967295"},
        {"sz", SpanProp_Size, "4294967295"},
        {"sz-cs", SpanProp_SizeCs, "-1"},
    };
    for (const auto& [element, prop, value] : cases) {
        TestDocument document(Body(Formatted("", "<w:" + element + " w:val='" + value + "'/>")));
        EXPECT_EQ(PropBagFind(document.RunAt(0), prop), INT32_MAX) << element;
        const std::string largest = "<w:" + element + " w:val='214748364'/>";
        const SavedXml once = document.Save();
        EXPECT_EQ(once.Markup(kRunProps), largest) << element;
        EXPECT_EQ(Convert(once.Text()).Markup(kRunProps), largest) << element;
    }
}

// A border's size is kept in whole twips, two and a half to an eighth of a point: every size comes back as it was, and
// one past the largest that the host holds as that largest.
TEST(RunExport, ABorderKeepsItsSizeAndSpace) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"w:sz='1' w:space='1'", "w:sz='1' wx:bdrwidth='2' w:space='1'"},
        {"w:sz='7' w:space='31'", "w:sz='7' wx:bdrwidth='17' w:space='31'"},
        {"w:sz='255' w:space='0'", "w:sz='255' wx:bdrwidth='637' w:space='0'"},
        {"w:sz='4294967295' w:space='4294967295'", "w:sz='858993458' wx:bdrwidth='2147483645' w:space='107374182'"},
    };
    for (const auto& [in, out] : cases) {
        const std::string border = "<w:bdr w:val='single' " + in + "/>";
        EXPECT_EQ(Convert(Body(Formatted("", border))).Markup(kRunProps),
                  "<w:bdr w:val='single' " + out + " w:color='auto'/>")
            << in;
        EXPECT_EQ(Convert(Body("<w:p><w:pPr><w:pBdr><w:top w:val='single' " + in + "/></w:pBdr></w:pPr></w:p>"))
                      .Value("//w:pBdr/w:top/@w:sz"),
                  Convert(Body(Formatted("", border))).Value("//w:bdr/@w:sz"))
            << in;
    }
}

// The layout scales and spaces fitted text in the host, and switches its kerning off; the file says only the width.
TEST(RunExport, FittedTextKeepsOnlyItsWidth) {
    for (const std::string fit : {"<w:fitText w:val='1000' w:id='-7'/>", "<w:fitText w:val='9000' w:id='-7'/>"}) {
        TestDocument document(Body(Formatted("", "<w:b/>" + fit)));
        ASSERT_TRUE(PropBagHas(document.RunAt(0), SpanProp_Spacing)) << fit;
        EXPECT_EQ(document.Save().Markup(kRunProps), "<w:b/>" + fit);
    }
}

TEST(RunExport, AToggleIsSpelledOutOnlyWhereTheStylesWouldMislead) {
    const std::string styles = Styles(Style("paragraph", "Bold", "<w:rPr><w:b/></w:rPr>") +
                                      Style("paragraph", "Heir", "<w:basedOn w:val='Bold'/>") +
                                      Style("character", "Loud", "<w:rPr><w:b/></w:rPr>"));
    const struct {
        std::string run_props;
        std::optional<Toggle> own;
        std::string out;
    } cases[] = {
        {"", std::nullopt, ""},
        {"", Toggle::Inherit, ""},
        {"", Toggle::Invert, "<w:b w:val='off'/>"},
        {"", Toggle::On, "<w:b/>"},
        // Read as the file says it: not bold, since both styles are.
        {"<w:rStyle w:val='Loud'/>", std::nullopt, ""},
        {"<w:rStyle w:val='Loud'/>", Toggle::Inherit, "<w:b/>"},
        {"<w:rStyle w:val='Loud'/>", Toggle::Invert, ""},
    };
    for (const auto& [run_props, own, out] : cases) {
        TestDocument document(Body(Formatted("<w:pStyle w:val='Heir'/>", run_props), styles));
        if (own) SetOnRun(document, SpanProp_Bold, *own);
        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Markup("//w:body//w:b"), out) << run_props << static_cast<int>(own.value_or(Toggle::Off));
        EXPECT_TRUE(Settles(saved)) << run_props << static_cast<int>(own.value_or(Toggle::Off));
    }
}

TEST(RunExport, AFormattingChangeHoldsTheFormerProperties) {
    const std::string change = Tracked("Formatting", "<w:rPr><w:i/><w:sz w:val='30'/></w:rPr>");
    const SavedXml saved = Convert(Body(Formatted("", "<w:b/><w:sz w:val='30'/>" + change), Styles("")));

    // The former properties have a companion for their parent, which is not saved and so must not be named. The
    // italic that the change took away is off without a word.
    EXPECT_EQ(saved.Markup(kRunProps), "<w:b/><w:sz w:val='30'/>" + change);
}

TEST(RunExport, AFormattingChangeLeavesTheRunsLookAsItIs) {
    const std::string head = "<w:fonts><w:defaultFonts w:ascii='Default'/><w:font w:name='Symbol'/></w:fonts>" +
                             Styles(Style("paragraph", "Big", "<w:rPr><w:i/><w:sz w:val='40'/></w:rPr>") +
                                    Style("paragraph", "Heir", "<w:basedOn w:val='Big'/>"));
    const struct {
        std::string now;
        std::string former;
        std::string out;
    } cases[] = {
        {"", "<w:rFonts w:ascii='Old'/>", ""},  // the document's default font, which a reader takes
        {"", "<w:sz w:val='30'/>", ""},         // the style's size, which the run need not state
        {"", "<w:w w:val='150'/><w:i w:val='off'/>", ""},
        {"", "<w:color w:val='0000FF'/><w:highlight w:val='red'/>", ""},
        {"", "<w:asianLayout w:id='3' w:vert='on'/>", ""},
        {"<w:i w:val='off'/>", "", "<w:i w:val='off'/>"},
    };
    for (const auto& [now, former, out] : cases) {
        const std::string change = Tracked("Formatting", "<w:rPr>" + former + "</w:rPr>");
        const SavedXml saved = Convert(Body(Formatted("<w:pStyle w:val='Heir'/>", now + change), head));
        EXPECT_EQ(saved.Markup("//w:body//w:r/w:rPr/w:*"), out) << now << former;
    }
}

// The former properties of a run and of a paragraph mark hold those of the paragraph's style too, which are said
// only where the file said them otherwise.
TEST(RunExport, TheFormerPropertiesStateNothingThatOnlyTheStyleGives) {
    const std::string head = Styles(Style("paragraph", "Big", "<w:rPr><w:i/><w:sz w:val='40'/></w:rPr>"));
    const struct {
        std::string former;
        std::string out;
    } cases[] = {
        {"", ""},
        {"<w:color w:val='FF0000'/>", "<w:color w:val='FF0000'/>"},
        {"<w:i w:val='off'/><w:sz w:val='30'/>", "<w:i w:val='off'/><w:sz w:val='30'/>"},
        {"<w:i/><w:sz w:val='40'/>", ""},  // what the style gives, which a reader takes so
    };
    for (const auto& [former, out] : cases) {
        const std::string changed = "<w:b/>" + Tracked("Formatting", "<w:rPr>" + former + "</w:rPr>");
        const SavedXml run = Convert(Body(Formatted("<w:pStyle w:val='Big'/>", changed), head));
        EXPECT_EQ(run.Markup("//aml:content/w:rPr/*"), out) << former;
        EXPECT_EQ(run.Markup("//w:body//w:r/w:rPr/w:*"), "<w:b/>") << former;

        const SavedXml mark = Convert(Body(Formatted("<w:pStyle w:val='Big'/><w:rPr>" + changed + "</w:rPr>"), head));
        EXPECT_EQ(mark.Markup("//w:pPr/w:rPr/aml:annotation/aml:content/w:rPr/*"), out) << former;
        EXPECT_EQ(mark.Markup("//w:pPr/w:rPr/w:*"), "<w:b/>") << former;
    }
}

// The former properties hold those of the paragraph's style, which the run has now as well.
TEST(RunExport, APresentFormattingStatesNothingThatOnlyTheStyleGives) {
    const std::string head = Styles(Style("paragraph", "Big", "<w:rPr><w:sz w:val='40'/></w:rPr>"));
    const std::string change = Tracked("Formatting", "<w:rPr><w:b/></w:rPr>");
    const SavedXml saved = Convert(Body(Formatted("<w:pStyle w:val='Big'/>", "<w:i w:val='off'/>" + change), head));
    EXPECT_EQ(saved.Markup("//w:body//w:r/w:rPr/w:*"), "<w:i w:val='off'/>");
}

// An underline whose kind the style gives and whose colour it does not is said whole: a reader takes no colour alone.
TEST(RunExport, AFormerUnderlineKeepsItsKindBesideItsColor) {
    const std::string former = "<w:u w:val='single' w:color='000000'/>";
    for (const std::string style : {"<w:u w:val='single'/>", "<w:u w:val='double' w:color='FF0000'/>"}) {
        const std::string head = Styles(Style("paragraph", "Under", "<w:rPr>" + style + "</w:rPr>"));
        const std::string change = Tracked("Formatting", "<w:rPr>" + former + "</w:rPr>");
        const SavedXml saved = Convert(Body(Formatted("<w:pStyle w:val='Under'/>", "<w:i/>" + change), head));
        EXPECT_EQ(saved.Markup("//aml:content/w:rPr/*"), former) << style;
        EXPECT_EQ(saved.Markup("//w:body//w:r/w:rPr/w:*"), "<w:i/>") << style;

        // The same of the present underline, beside the former.
        const SavedXml present =
            Convert(Body(Formatted("<w:pStyle w:val='Under'/>", "<w:u w:val='dash'/>" + change), head));
        EXPECT_EQ(present.Markup("//w:body//w:r/w:rPr/w:u"), "<w:u w:val='dash'/>") << style;
    }
}

// The font that the table holds first is a font like the others: a former one is not the document's default.
TEST(RunExport, AFormerFontThatTheTableHoldsFirstIsKept) {
    const std::string fonts = "<w:fonts><w:defaultFonts w:ascii='Times'/><w:font w:name='Arial'/></w:fonts>";
    const std::string former = "<w:rFonts w:ascii='Arial' w:h-ansi='Arial'/>";
    const SavedXml saved =
        Convert(Body(Formatted("", "<w:b/>" + Tracked("Formatting", "<w:rPr>" + former + "</w:rPr>")), fonts));
    EXPECT_EQ(saved.Markup("//aml:content/w:rPr/*"), former);
}

// A border is read whole as well: one whose width is the host's default, or whose kind its style gives, keeps them.
TEST(RunExport, ABorderBesideAChangeIsSavedWhole) {
    const std::string thin = "<w:bdr w:val='double' w:sz='4' wx:bdrwidth='30' w:space='0' w:color='FF0000'/>";
    const std::string head = Styles(Style("paragraph", "Boxed", "<w:rPr><w:bdr w:val='double' w:sz='4'/></w:rPr>"));
    for (const std::string& style : {std::string(), std::string("<w:pStyle w:val='Boxed'/>")}) {
        const std::string change = Tracked("Formatting", "<w:rPr>" + thin + "</w:rPr>");
        const SavedXml former = Convert(Body(Formatted(style, "<w:i/>" + change), head));
        EXPECT_EQ(former.Markup("//aml:content/w:rPr/*"), thin) << style;

        const SavedXml present = Convert(Body(Formatted(style, thin + Tracked("Formatting", "<w:rPr/>")), head));
        EXPECT_EQ(present.Markup("//w:body//w:r/w:rPr/w:bdr"), thin) << style;
    }
}

TEST(RunExport, AStyleThatAChangeTookAwayStaysAway) {
    const std::string change = Tracked("Formatting", "<w:rPr><w:rStyle w:val='Loud'/></w:rPr>");
    const SavedXml saved = Convert(Body(Formatted("", "<w:i/>" + change), Styles(Style("character", "Loud"))));

    EXPECT_EQ(saved.Count("//w:r/w:rPr/w:rStyle"), 0);
    EXPECT_EQ(saved.Value("//aml:content/w:rPr/w:rStyle/@w:val"), saved.Value(StylePath("Loud") + "/@w:styleId"));
}

TEST(RunExport, AParagraphMarkCarriesItsInsertionInside) {
    const std::string mark = "<w:rPr>" + Tracked("Insertion") + "<w:b/></w:rPr>";
    EXPECT_EQ(Convert(Body(Formatted(mark))).Markup("//w:body//w:pPr/*"), mark);
}

// An inserted or deleted mark has its style's properties from the style alone, whichever style a change of the
// paragraph names before it.
TEST(RunExport, AnInsertedOrDeletedMarkGainsNothingFromTheStyle) {
    const std::string head = Styles(Style("paragraph", "Big", "<w:rPr><w:i/><w:sz w:val='40'/></w:rPr>") +
                                    Style("paragraph", "Red", "<w:rPr><w:b/><w:color w:val='FF0000'/></w:rPr>"));
    const std::string former_style = Tracked("Formatting", "<w:pPr><w:pStyle w:val='Red'/></w:pPr>");
    const struct {
        std::string before;  // in the paragraph's properties, before the mark's
        std::string type;
        std::string after;  // in the mark's properties, after the annotation
    } cases[] = {
        {"", "Insertion", ""},
        {"", "Deletion", "<w:u w:val='double'/>"},
        {"", "Insertion", "<w:sz w:val='40'/>"},
        {former_style, "Insertion", ""},
        {former_style, "Deletion", "<w:color w:val='FF0000'/>"},
    };
    for (const auto& [before, type, after] : cases) {
        const std::string mark = "<w:rPr>" + Tracked(type) + after + "</w:rPr>";
        const SavedXml saved = Convert(Body(Formatted("<w:pStyle w:val='Big'/>" + before + mark), head));
        EXPECT_EQ(saved.Markup("//w:pPr/w:rPr/w:*"), after) << before << type;
        EXPECT_EQ(saved.Value("//w:pPr/w:rPr/aml:annotation/@w:type"), "Word." + type) << before;
        EXPECT_EQ(saved.Value("//w:pPr/w:rPr/aml:annotation/@aml:author"), "Ann") << before;
    }
}

TEST(RunExport, AChangeWithoutADateHasNoEmptyDate) {
    const std::string mark = "<w:rPr><aml:annotation aml:id='0' aml:author='Ann' w:type='Word.Insertion'/></w:rPr>";
    EXPECT_EQ(Convert(Body(Formatted(mark))).Markup("//w:body//w:pPr/*"), mark);
}

TEST(RunExport, AWholeDocumentHasNoMathRunProperties) {
    TestDocument document(Body(P("text")));
    SetOnRun(document, SpanProp_MathStyle, MathScript::Fraktur);
    EXPECT_THAT(document.Save().Text(), testing::Not(testing::HasSubstr("<m:")));
}

TEST(FontExport, TheTwoFixedFontsLeadAndGiveWayToTheDocumentsOwn) {
    const SavedXml saved =
        Convert(Root("<w:fonts><w:font w:name='Arial'/><w:font w:name='Times New Roman'>"
                     "<w:charset w:val='CC'/></w:font></w:fonts>"));

    EXPECT_THAT(saved.Values("//w:font/@w:name"), testing::ElementsAre("Times New Roman", "宋体", "Arial"));
    EXPECT_THAT(saved.Values("//w:font/w:charset/@w:val"), testing::ElementsAre("CC", "86", "00"));
}

}  // namespace
}  // namespace wordml::test
