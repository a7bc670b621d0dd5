#include "common/builtin_styles.h"
#include "runtime/limits.h"
#include "support/formatting.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> OfParagraphStyles(const SavedXml& saved, const std::string& path) {
    return saved.Values("//w:style[@w:type='paragraph']/" + path);
}

TEST(StyleExport, HeadingsHaveTheirPlacesAndIdsFollowTheOrderOfReaching) {
    const SavedXml saved = Convert(
        Body(Formatted("<w:pStyle w:val='Last'/>"),
             Styles(Style("paragraph", "First", "<w:basedOn w:val='Last'/><w:next w:val='heading 2'/>") +
                    Style("paragraph", "heading 2", "<w:next w:val='heading 2'/>") + Style("paragraph", "Last"))));

    EXPECT_THAT(OfParagraphStyles(saved, "w:name/@w:val"), ElementsAre("Normal", "heading 2", "First", "Last"));
    // The styles of reserved places are reached first.
    EXPECT_THAT(OfParagraphStyles(saved, "@w:styleId"), ElementsAre("a1", "2", "a6", "a7"));
    EXPECT_EQ(saved.Markup(StylePath("First") + "/*"),
              "<w:name w:val='First'/><w:basedOn w:val='a7'/><w:next w:val='2'/>");
    EXPECT_EQ(saved.Count("//w:next"), 1);
    EXPECT_EQ(saved.Value("//w:body//w:pStyle/@w:val"), "a7");
    EXPECT_EQ(saved.Value(StylePath("Normal") + "/@w:default"), "on");
}

// A w:pStyle in a style's own w:pPr names the style itself, as Word writes it, or is absent; its base is w:basedOn.
TEST(StyleExport, AStyleNamesItselfInItsParagraphPropertiesOnlyWhereItDid) {
    const std::string own = "<w:basedOn w:val='base'/><w:pPr><w:pStyle w:val='own'/><w:keepNext/></w:pPr>";
    const std::string other = "<w:basedOn w:val='base'/><w:pPr><w:pStyle w:val='base'/><w:keepNext/></w:pPr>";
    const std::string none = "<w:basedOn w:val='base'/><w:pPr><w:keepNext/></w:pPr>";
    TestDocument document(Body(
        Formatted("<w:pStyle w:val='own'/>"),
        Styles(Style("paragraph", "base", "<w:pPr><w:pStyle w:val='base'/></w:pPr>") + Style("paragraph", "own", own) +
               Style("paragraph", "other", other) + Style("paragraph", "none", none))));
    EXPECT_TRUE(FindStyle(document, u"own").GetFlags().names_itself);
    EXPECT_FALSE(FindStyle(document, u"other").GetFlags().names_itself);

    const SavedXml saved = document.Save();
    const auto own_id = [&](const std::string& name) {
        return "<w:pStyle w:val='" + saved.Value(StylePath(name) + "/@w:styleId") + "'/>";
    };
    EXPECT_EQ(saved.Markup(StylePath("base") + "/w:pPr/*"), own_id("base"));
    EXPECT_EQ(saved.Markup(StylePath("own") + "/w:pPr/*"), own_id("own") + "<w:keepNext/>");
    EXPECT_EQ(saved.Markup(StylePath("other") + "/w:pPr/*"), "<w:keepNext/>");
    EXPECT_EQ(saved.Markup(StylePath("none") + "/w:pPr/*"), "<w:keepNext/>");
    EXPECT_EQ(saved.Value("//w:body//w:pStyle/@w:val"), saved.Value(StylePath("own") + "/@w:styleId"));
}

TEST(StyleExport, NamesAndFlags) {
    const Conversion cases[] = {
        {"<w:name w:val='A,b,c'/>", "<w:name w:val='A'/><w:aliases w:val='b,c'/>"},
        {"<w:name w:val='A,'/>", "<w:name w:val='A'/>"},
        {"<w:name w:val='Titre'/><w:sti w:val='62'/>", "<w:name w:val='Title'/>"},
        // A built-in style that its name alone would not make known keeps its number.
        {"<w:name w:val='z-Top of Form'/><w:sti w:val='92'/>", "<w:name w:val='z-Top of Form'/><w:sti w:val='92'/>"},
        {"<w:name w:val='Platzhaltertext'/><w:sti w:val='156'/>",
         "<w:name w:val='Placeholder Text'/><w:sti w:val='156'/>"},
        {"<w:name w:val='Quote'/>"},
        {"<w:name w:val='A'/><w:autoRedefine/><w:hidden/>"},
        {"<w:name w:val='A'/><w:semiHidden/><w:locked/><w:pPr><w:keepNext/></w:pPr><w:rPr><w:b/></w:rPr>"},
        {"<w:name w:val='A'/><w:aliases w:val='b'/><w:locked/>"},
        {"<w:name w:val='A'/><w:personal/><w:personalCompose/><w:personalReply/><w:rsid w:val='00AD42A7'/>"},
        {"<w:name w:val='A'/><w:personal w:val='off'/><w:rsid w:val='1f'/>",
         "<w:name w:val='A'/><w:rsid w:val='0000001F'/>"},
    };
    for (const auto& [in, out] : cases) {
        const SavedXml saved =
            Convert(Body("", Styles("<w:style w:type='paragraph' w:styleId='S'>" + in + "</w:style>")));
        EXPECT_EQ(saved.Markup("//w:style[@w:type='paragraph'][2]/*"), out) << in;
        EXPECT_TRUE(Settles(saved)) << in;
    }
}

// The host hides every table style from its lists, and keeps apart whether the document hid it.
TEST(StyleExport, EveryKindOfStyleKeepsItsHidden) {
    const std::string hidden = "<w:hidden/>";
    TestDocument document(
        Body("", Styles(Style("paragraph", "Alone", hidden) + Style("paragraph", "P", "<w:link w:val='C'/>" + hidden) +
                        Style("character", "C", "<w:link w:val='P'/>" + hidden) + Style("character", "Own", hidden) +
                        Style("table", "T", hidden) + Style("table", "Shown") + Style("paragraph", "Plain"))));
    EXPECT_TRUE(FindStyle(document, u"Shown").GetFlags().hidden);
    EXPECT_FALSE(FindStyle(document, u"Shown").GetFlags().table_hidden);
    EXPECT_TRUE(FindStyle(document, u"T").GetFlags().table_hidden);
    FindStyle(document, u"Plain").SetFlags({.auto_redefine = true, .hidden = true, .in_use = true});
    const SavedXml saved = document.Save();

    EXPECT_THAT(saved.Values("//w:style[w:hidden]/w:name/@w:val"), ElementsAre("Alone", "P", "C", "Own", "T", "Plain"));
    EXPECT_EQ(saved.Markup(StylePath("Plain") + "/*"), "<w:name w:val='Plain'/><w:autoRedefine/><w:hidden/>");
    EXPECT_EQ(saved.Value(StylePath("P") + "/w:link/@w:val"), saved.Value(StylePath("C") + "/@w:styleId"));
    EXPECT_EQ(saved.Value(StylePath("C") + "/w:link/@w:val"), saved.Value(StylePath("P") + "/@w:styleId"));
}

TEST(StyleExport, AStyleThatIsNotSavedIsNeverNamedButItsTogglesShow) {
    TestDocument document(
        Body(Formatted("<w:pStyle w:val='Secret'/>"),
             Styles(Style("paragraph", "Secret", "<w:rPr><w:i/></w:rPr>") + Style("paragraph", "Unused") +
                    Style("paragraph", "Heir", "<w:basedOn w:val='Secret'/>"))));
    FindStyle(document, u"Secret").SetFlags({.in_use = true, .excluded = true});
    FindStyle(document, u"Unused").SetFlags({});
    const SavedXml saved = document.Save();

    EXPECT_THAT(OfParagraphStyles(saved, "w:name/@w:val"), ElementsAre("Normal", "Heir"));
    EXPECT_EQ(saved.Markup(StylePath("Heir") + "/*"), "<w:name w:val='Heir'/><w:rPr><w:i/></w:rPr>");
    EXPECT_EQ(saved.Markup("//w:body//w:p/*"), "<w:r><w:rPr><w:i/></w:rPr><w:t>text</w:t></w:r>");
}

TEST(StyleExport, ATableStyleHasItsConditionsInTheirOrder) {
    const auto condition = [](const std::string& type, const std::string& format) {
        return "<w:tblStylePr w:type='" + type + "'>" + format + "</w:tblStylePr>";
    };
    const std::string centered = "<w:pPr><w:jc w:val='center'/></w:pPr>";
    const std::string first = condition("firstRow", "<w:rPr><w:b/></w:rPr>");
    const std::string last = condition("swCell", "<w:pPr><w:jc w:val='right'/></w:pPr>");
    const std::string format = centered + "<w:rPr><w:i/><w:sz w:val='20'/></w:rPr>";
    // A condition keeps no table borders, and one that has nothing else is not written at all.
    const std::string borders = "<w:tblPr><w:tblBorders><w:top w:val='single' w:sz='4'/></w:tblBorders></w:tblPr>";
    const std::string aligned = "<w:tcPr><w:vAlign w:val='bottom'/></w:tcPr>";
    const SavedXml saved =
        Convert(Body("", Styles(Style("table", "T",
                                      format + last + condition("lastRow", "") + condition("band1Horz", borders) +
                                          condition("band2Horz", borders + aligned) + first))));

    EXPECT_EQ(saved.Markup(StylePath("T") + "/*[self::w:pPr or self::w:rPr]"), centered + "<w:rPr><w:i/></w:rPr>");
    EXPECT_EQ(saved.Markup("//w:tblStylePr"), first + condition("band2Horz", aligned) + last);
    EXPECT_EQ(saved.Count(StylePath("T") + "/w:tblPr"), 0);
}

// The table borders of a condition, which it does not keep, do not take the whole table's from the style: a table
// that names the style leaves them to it.
TEST(StyleExport, AConditionsTableBordersLeaveTheStylesToIt) {
    const auto borders = [](const std::string& edge) {
        return "<w:tblPr><w:tblBorders><w:" + edge + " w:val='single' w:sz='4'/></w:tblBorders></w:tblPr>";
    };
    const std::string style = Style(
        "table", "T", borders("top") + "<w:tblStylePr w:type='firstRow'>" + borders("bottom") + "</w:tblStylePr>");
    const std::string row = "<w:tr><w:tc><w:p/></w:tc></w:tr>";
    const SavedXml saved = Convert(
        Body("<w:tbl><w:tblPr><w:tblStyle w:val='T'/></w:tblPr>" + row + row + "</w:tbl><w:p/>", Styles(style)));
    EXPECT_EQ(saved.Count("//w:body//w:tblBorders"), 0);
    EXPECT_EQ(saved.Count(StylePath("T") + "/w:tblPr/w:tblBorders/w:top"), 1);
    EXPECT_TRUE(Settles(saved));
}

// A switch that a table style turns off is not written, and with nothing else gives no w:tblPr, nor an empty one.
TEST(StyleExport, ATableStyleThatTurnsASwitchOffHasNoEmptyProperties) {
    const SavedXml saved =
        Convert(Body("", Styles(Style("table", "T", "<w:tblPr><w:bidiVisual w:val='off'/></w:tblPr>"))));
    EXPECT_EQ(saved.Count(StylePath("T") + "/w:tblPr"), 0);
    EXPECT_TRUE(Settles(saved));
}

// The host holds a style's table shading apart from its cells', and the tables that name the style leave it to it.
TEST(StyleExport, ATableStyleKeepsItsTableShading) {
    const auto shade = [](const std::string& fill) {
        return "<w:tblPr><w:shd w:val='clear' w:color='auto' w:fill='" + fill + "'/></w:tblPr>";
    };
    const std::string first = "<w:tblStylePr w:type='firstRow'>" + shade("00FF00") + "</w:tblStylePr>";
    const SavedXml saved = Convert(Body("", Styles(Style("table", "T", shade("FF0000") + first))));

    EXPECT_EQ(saved.Markup(StylePath("T") + "/w:tblPr | " + StylePath("T") + "/w:tblStylePr"), shade("FF0000") + first);
}

TEST(StyleExport, LatentStylesListTheBuiltInStylesThatExist) {
    const SavedXml saved = Convert(Body("", Styles(Style("paragraph", "heading 1", "<w:locked/>"))));
    EXPECT_EQ(saved.Markup("//w:lsdException[position() < 3]"),
              "<w:lsdException w:name='Normal'/><w:lsdException w:name='heading 1' w:locked='on'/>");
    EXPECT_EQ(saved.Value("//w:latentStyles/@w:latentStyleCount"), "260");
}

// Where formatting is limited to the styles that are not locked, the built-in styles that a document lacks stay locked,
// but for those that it names.
TEST(StyleExport, TheLatentStylesKeepTheirDefaultLock) {
    TestDocument document(Body("", Styles("<w:latentStyles w:defLockedState='on'><w:lsdException w:name='heading 1' "
                                          "w:locked='off'/><w:lsdException w:name='Hyperlink' w:locked='off'/>"
                                          "<w:lsdException w:name='Strong'/></w:latentStyles>" +
                                          Style("paragraph", "heading 1"))));
    const IRStyleSheet& sheet = Require<IRStyleSheet>(document);
    EXPECT_TRUE(sheet.AreLatentStylesLocked());
    EXPECT_EQ(sheet.FindLatentStyleLock(LookupBuiltinStyleId(u"Hyperlink")), false);
    EXPECT_EQ(sheet.FindLatentStyleLock(LookupBuiltinStyleId(u"Strong")), std::nullopt);

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("//w:latentStyles/@w:defLockedState"), "on");
    EXPECT_EQ(saved.Markup("//w:lsdException[position() < 3]"),
              "<w:lsdException w:name='Normal' w:locked='on'/><w:lsdException w:name='heading 1' w:locked='off'/>");
    EXPECT_EQ(saved.Markup("//w:lsdException[@w:name='Hyperlink']"),
              "<w:lsdException w:name='Hyperlink' w:locked='off'/>");
    EXPECT_EQ(saved.Count("//w:lsdException[@w:name='Strong']"), 0);
}

TEST(StyleExport, ALongChainOfBasesIsCutAtTheLimit) {
    constexpr int kCount = 20000;
    std::string styles;
    for (int i = 0; i < kCount; ++i) {
        styles += Style("character", "s" + std::to_string(i), "<w:basedOn w:val='s" + std::to_string(i + 1) + "'/>");
    }
    constexpr int kCuts = (kCount - 1) / (kMaxStyleDepth + 1);
    EXPECT_EQ(Convert(Body("", Styles(styles))).Count("//w:basedOn"), kCount - 1 - kCuts);
}

}  // namespace
}  // namespace wordml::test
