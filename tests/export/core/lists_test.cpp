/*
 * Sends lists through a load and a save, and compares the saved markup with the source or with the
 * form that it should take. Small builders compose the markup: Level goes into Definition, List
 * points to a definition by its id, Lists wraps both, and Numbered ties a paragraph or a style to
 * a list. A list is saved only if something refers to it, so the cases carry numbered paragraphs
 * or styles beside their lists. Lists and definitions are renumbered on saving, which is why
 * several tests follow the saved references instead of assuming the ids of the source. Some tests
 * also look into the loaded document before it is saved.
 */
#include "hostapi/list_table.h"
#include "model/list_level.h"
#include "model/para_props.h"
#include "support/formatting.h"

namespace wordml::test {
namespace {

using std::to_string;
using testing::ElementsAre;

std::string Level(int level, const std::string& children) {
    return "<w:lvl w:ilvl='" + to_string(level) + "'>" + children + "</w:lvl>";
}

std::string Definition(int id, const std::string& levels = "") {
    return "<w:listDef w:listDefId='" + to_string(id) + "'>" + levels + "</w:listDef>";
}

std::string List(int number, int definition, const std::string& overrides = "") {
    return "<w:list w:ilfo='" + to_string(number) + "'><w:ilst w:val='" + to_string(definition) + "'/>" + overrides +
           "</w:list>";
}

std::string Lists(const std::string& children) {
    return "<w:lists>" + children + "</w:lists>";
}

std::string Numbered(int number, int level = 0, const std::string& changes = "") {
    // The level is written even when it is 0, and the changes come after w:ilfo. This is the form
    // of the saved markup too, so one string can serve as source and as expectation. List number 0
    // stands for no list.
    return "<w:listPr><w:ilvl w:val='" + to_string(level) + "'/><w:ilfo w:val='" + to_string(number) + "'/>" + changes +
           "</w:listPr>";
}

// The children that every saved level has, around those in between.
std::string Plain(const std::string& middle, const std::string& text = "") {
    // The middle lands between w:start and w:lvlText, where w:nfc and w:pStyle have their place.
    // Plain("<w:nfc w:val='4'/>") thus gives start 0, format 4, an empty text and left alignment,
    // in the order in which a level is saved.
    return "<w:start w:val='0'/>" + middle + "<w:lvlText w:val='" + text + "'/><w:lvlJc w:val='left'/>";
}

TEST(ListExport, Levels) {
    // A case with one string must come back as it went in; a second string is the form expected
    // instead. Defaults are dropped: on the level with index 2, w:nfc 0 and w:lvlRestart 2 vanish,
    // while w:lvlRestart 1 stays. The other way round, w:start and w:lvlText are written even
    // where the source leaves them out. If w:null is on, it wins over a text stated beside it.
    const Conversion cases[] = {
        {"<w:start w:val='3'/><w:nfc w:val='4'/><w:lvlRestart w:val='1'/><w:isLgl/><w:suff w:val='Space'/>"
         "<w:lvlText w:val='(%3.%1)'/><w:legacy w:legacy='on' w:legacySpace='120' w:legacyIndent='-360'/>"
         "<w:lvlJc w:val='right'/><w:pPr><w:tabs><w:tab w:val='left' w:pos='720'/></w:tabs><w:ind "
         "w:left='720'/></w:pPr>"
         "<w:rPr><w:b/></w:rPr>"},
        {Plain("<w:nfc w:val='255'/>")},
        {Plain("", "o") + "<w:rPr><w:i/></w:rPr>"},
        {Plain("") + "<w:pPr><w:tabs><w:tab w:val='list' w:pos='360'/></w:tabs></w:pPr>"},
        {"<w:nfc w:val='0'/><w:lvlRestart w:val='2'/><w:lvlJc w:val='distribute'/>",
         "<w:start w:val='0'/><w:lvlText w:val=''/><w:lvlJc w:val='distribute'/>"},
        {Plain("", "%1%")},
        {Plain("", "%1-%2-%1")},
        {Plain("", Repeat("%1%2%3", 10))},
        {"<w:start w:val='0'/><w:lvlText w:null='on'/><w:lvlJc w:val='left'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val='%1.' w:null='on'/><w:lvlJc w:val='left'/>",
         "<w:start w:val='0'/><w:lvlText w:null='on'/><w:lvlJc w:val='left'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:legacy w:legacy='off' w:legacySpace='120' "
         "w:legacyIndent='-360'/><w:lvlJc w:val='left'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:lvlJc w:val='medium-kashida'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:lvlJc w:val='high-kashida'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:lvlJc w:val='low-kashida'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:lvlJc w:val='list-tab'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:lvlJc w:val='thai-distribute'/>"},
        // A number past what the format holds is no format, and one it holds past those known is none; the legacy
        // space is never negative, and neither measure wraps.
        {Plain("<w:nfc w:val='-1'/>"), Plain("")},
        {Plain("<w:nfc w:val='2147483647'/>"), Plain("")},
        {Plain("<w:nfc w:val='256'/>"), Plain("<w:nfc w:val='255'/>")},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:legacy w:legacy='on' w:legacySpace='-1' "
         "w:legacyIndent='-1'/><w:lvlJc w:val='left'/>",
         "<w:start w:val='0'/><w:lvlText w:val=''/><w:legacy w:legacy='on' w:legacySpace='0' "
         "w:legacyIndent='-1'/><w:lvlJc w:val='left'/>"},
        {"<w:start w:val='0'/><w:lvlText w:val=''/><w:legacy w:legacy='on' w:legacySpace='2147483648' "
         "w:legacyIndent='-2147483649'/><w:lvlJc w:val='left'/>",
         "<w:start w:val='0'/><w:lvlText w:val=''/><w:legacy w:legacy='on' w:legacySpace='2147483647' "
         "w:legacyIndent='-2147483648'/><w:lvlJc w:val='left'/>"},
    };
    for (const auto& [in, out] : cases) {
        // At index 2 the placeholders %1 to %3 name this level and the two above it. The paragraph
        // on list 1 is what keeps the definition in the saved file.
        const SavedXml saved = Convert(Body(Formatted(Numbered(1)), Lists(Definition(0, Level(2, in)) + List(1, 0))));
        EXPECT_EQ(saved.Markup("//w:lvl[@w:ilvl=2]/*"), out) << in;
    }
}

TEST(ListExport, ADefinitionSavesWhatItSaysOfItself) {
    const std::string head =
        "<w:lsid w:val='00A1B2C3'/><w:plt w:val='HybridMultilevel'/><w:tmpl w:val='041D001D'/>"
        "<w:name w:val='n'/>";
    // The number of saved levels follows from what the definition states. With no level stated it
    // is kListLevelCount; otherwise it is the highest stated index plus one, so levels 0 and 2
    // give three, with level 1 filled in. SingleLevel keeps one even where two are stated.
    const struct {
        std::string in;
        std::string head;
        int levels;
    } cases[] = {
        {head, head, kListLevelCount},
        {"<w:plt w:val='SingleLevel'/>" + Level(0, "") + Level(1, ""), "<w:plt w:val='SingleLevel'/>", 1},
        {"", "", kListLevelCount},
        {Level(0, "") + Level(2, ""), "", 3},
        {"<w:plt w:val='HybridMultilevel'/>" + Level(1, ""), "<w:plt w:val='HybridMultilevel'/>", 2},
    };
    for (const auto& [in, out, levels] : cases) {
        const SavedXml saved = Convert(Body(Formatted(Numbered(1)), Lists(Definition(0, in) + List(1, 0))));
        // Nothing may be added to the head either: where the source has no w:plt, none is saved.
        EXPECT_EQ(saved.Markup("//w:listDef/*[not(self::w:lvl)]"), out) << in;
        EXPECT_EQ(saved.Count("//w:listDef/w:lvl"), levels) << in;
    }
}

TEST(ListExport, ALevelSavesItsTemplateCodeAndWhetherItIsTentative) {
    // Spelled out because Level writes no attribute but w:ilvl.
    const std::string level = "<w:lvl w:ilvl='0' w:tplc='0409000F' w:tentative='on'>" + Plain("") + "</w:lvl>";
    const SavedXml saved = Convert(Body(Formatted(Numbered(1)), Lists(Definition(0, level) + List(1, 0))));
    EXPECT_EQ(saved.Markup("//w:lvl[@w:ilvl=0]"), level);
    EXPECT_EQ(saved.Count("//w:lvl[@w:tplc or @w:tentative]"), 1);
}

TEST(ListExport, ListStylesAndTheDefinitionsThatDefineAndNameThemComeBack) {
    // Definition 0 only links to the list style, while definition 1 defines it and holds the
    // level. The paragraph uses list 1 and so leads to definition 0; list 2 and definition 1 are
    // reached through the style alone.
    const std::string lists = Lists(Definition(0, "<w:listStyleLink w:val='ls'/>") +
                                    Definition(1, "<w:styleLink w:val='ls'/>" + Level(0, Plain("<w:nfc w:val='4'/>"))) +
                                    List(1, 0) + List(2, 1));
    // The list style names its base before that base is stated, so this reference points forward.
    const std::string list_style =
        "<w:style w:type='list' w:styleId='ls'><w:name w:val='Outline'/><w:basedOn "
        "w:val='none'/><w:pPr><w:listPr><w:ilfo w:val='2'/></w:listPr></w:pPr></w:style>"
        "<w:style w:type='list' w:default='on' w:styleId='none'><w:name w:val='No List'/>"
        "<w:semiHidden/></w:style>";
    const SavedXml saved = Convert(Body(Formatted(Numbered(1)), lists + Styles(list_style)));
    // Saved ids and numbers need not be those of the source, so each is looked up: from the style
    // to its list number, from that number to the definition, and likewise from the paragraph to
    // the definition that links.
    const std::string id = saved.Value(StylePath("Outline") + "/@w:styleId");
    const std::string number = saved.Value(StylePath("Outline") + "/w:pPr/w:listPr/w:ilfo/@w:val");
    const std::string defining = saved.Value("//w:list[@w:ilfo=" + number + "]/w:ilst/@w:val");
    const std::string linked =
        saved.Value("//w:list[@w:ilfo=" + saved.Value("//w:body//w:ilfo/@w:val") + "]/w:ilst/@w:val");

    EXPECT_EQ(
        saved.Markup(StylePath("Outline") + "/*[not(self::w:pPr)]"),
        "<w:name w:val='Outline'/><w:basedOn w:val='" + saved.Value(StylePath("No List") + "/@w:styleId") + "'/>");
    EXPECT_EQ(saved.Markup(StylePath("No List") + "/w:semiHidden"), "<w:semiHidden/>");
    EXPECT_EQ(saved.Markup(StylePath("Outline") + "/w:pPr/*"), "<w:listPr><w:ilfo w:val='" + number + "'/></w:listPr>");
    EXPECT_EQ(saved.Markup("//w:listDef[@w:listDefId=" + defining + "]/w:styleLink"),
              "<w:styleLink w:val='" + id + "'/>");
    EXPECT_EQ(saved.Value("//w:listDef[@w:listDefId=" + defining + "]/w:lvl[@w:ilvl=0]/w:nfc/@w:val"), "4");
    // The linking definition is saved with its link alone; the level stays with the defining one.
    EXPECT_EQ(saved.Markup("//w:listDef[@w:listDefId=" + linked + "]/*"), "<w:listStyleLink w:val='" + id + "'/>");
}

// A link to a list style that the document lacks is kept, with or without styles, and gains no levels; a definition
// that states levels besides keeps them.
TEST(ListExport, ALinkToAListStyleThatTheDocumentLacksIsKept) {
    const std::string levels = Level(0, Plain("<w:nfc w:val='4'/>"));
    const std::string definitions[] = {
        "<w:plt w:val='Multilevel'/><w:listStyleLink w:val='gone'/>",
        "<w:plt w:val='Multilevel'/><w:styleLink w:val='gone'/>" + levels,
        "<w:plt w:val='Multilevel'/><w:listStyleLink w:val='gone'/>" + levels,
    };
    for (const std::string& styles : {std::string(), Styles("")}) {
        for (const std::string& definition : definitions) {
            TestDocument document(Body(Formatted(Numbered(1)), Lists(Definition(0, definition) + List(1, 0)) + styles));
            const ListDefinitionProps& props =
                Require<IRListTable>(document).EnumDefinitions().at(0)->GetDefinitionProps();
            // The link finds no style, so neither member is set, and the name has to survive apart
            // from them to reach the saved file.
            EXPECT_FALSE(props.style || props.list_style) << definition;
            // An ordinary definition without levels is saved with kListLevelCount of them, but a
            // link without levels gets none. Comparing all children would show any that were
            // added.
            EXPECT_EQ(document.Save().Markup("//w:listDef/*"), definition) << definition << styles;
        }
    }
}

TEST(ListExport, OnlyTheListsInUseAreSavedAndNumberedAsTheyAreMet) {
    const std::string restart = "<w:lvlOverride w:ilvl='1'><w:startOverride w:val='5'/></w:lvlOverride>";
    const std::string replace = "<w:lvlOverride w:ilvl='2'>" + Level(2, Plain("", "x")) + "</w:lvlOverride>";
    // Lists 2 and 4 share definition 8, list 3 uses 9, and list 1, which no paragraph names, is
    // the only one on 7.
    const std::string lists = Lists(Definition(7) + Definition(8) + Definition(9) + List(1, 7) + List(2, 8) +
                                    List(3, 9) + List(4, 8, restart + replace));
    // With no paragraph on a list, the w:lists element is left out altogether.
    EXPECT_EQ(Convert(Body(P("text"), lists)).Count("//w:lists"), 0);

    const SavedXml saved = Convert(
        Body(Formatted(Numbered(3)) + Formatted(Numbered(4)) + Formatted(Numbered(2)) + Formatted(Numbered(3)), lists));
    // Definition 7 is dropped, and 8 and 9 become 0 and 1, in the order of the source table. Lists
    // are instead numbered as the body meets them: 3, 4 and 2 become 1, 2 and 3, and the second
    // paragraph on list 3 gets 1 again.
    EXPECT_THAT(saved.Values("//w:listDef/@w:listDefId"), ElementsAre("0", "1"));
    EXPECT_EQ(saved.Markup("//w:list"), List(1, 1) + List(2, 0, restart + replace) + List(3, 0));
    EXPECT_THAT(saved.Values("//w:body//w:ilfo/@w:val"), ElementsAre("1", "2", "3", "1"));
    EXPECT_EQ(saved.Count("//w:lists/following-sibling::w:styles"), 1);
}

// A level alone takes the list of the paragraph's style; where the style has none it is kept, and numbers nothing.
TEST(ListExport, ALevelWithoutAListStaysALevel) {
    const std::string level_only = "<w:listPr><w:ilvl w:val='1'/></w:listPr>";
    const std::string numbered_style = Style("paragraph", "n", "<w:pPr>" + Numbered(1) + "</w:pPr>");
    TestDocument document(
        Body(Formatted(level_only) + Formatted("<w:pStyle w:val='n'/>" + level_only),
             Lists(Definition(0, Level(0, "") + Level(1, "")) + List(1, 0)) + Styles(numbered_style)));
    // Here nullopt means that the paragraph states nothing about a list. A stated number that
    // leads to no list gives a null pointer instead, as the next test but one of this kind shows.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_ListObject), std::nullopt);
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_ListLevel), 1);
    EXPECT_NE(PropBagFindInherited(document.ParagraphAt(5), ParaProp_ListObject).value_or(nullptr), nullptr);

    const SavedXml saved = document.Save();
    // On the descendant axis, [1] and [2] count through the whole body, whereas //w:pPr[2] would
    // count among the children of one parent.
    EXPECT_EQ(saved.Markup("//w:body/descendant::w:pPr[1]/*"), level_only);
    // The source of this paragraph states its level alone. The saved form adds list 1, which the
    // style supplies, and keeps level 1 in place of the style's 0.
    EXPECT_EQ(saved.Markup("//w:body/descendant::w:pPr[2]/w:listPr"), Numbered(1, 1));
}

// A list that the document lacks numbers nothing, and keeps the level that it is stated with. Where no list numbers a
// paragraph, it is saved with its own level alone, not with its style's; but a tracked change of its number needs the
// level by which the number was made.
TEST(ListExport, AListThatTheDocumentLacksKeepsItsLevel) {
    const std::string styles = Style("paragraph", "n", "<w:pPr>" + Numbered(1, 2) + "</w:pPr>") +
                               Style("paragraph", "lacking", "<w:pPr>" + Numbered(9, 2) + "</w:pPr>");
    const std::string off = "<w:listPr><w:ilfo w:val='0'/></w:listPr>";
    // The placeholder %3 refers to the level with index 2, the one that style n states.
    const std::string change = Tracked("Numbering", "", " w:original='%3:1:0:.'");
    TestDocument document(
        Body(Formatted(Numbered(7, 3)) + Formatted("<w:pStyle w:val='n'/>" + off) +
                 Formatted("<w:pStyle w:val='n'/>" + Numbered(8, 1)) +
                 Formatted("<w:pStyle w:val='n'/><w:listPr><w:ilfo w:val='0'/>" + change + "</w:listPr>"),
             Lists(Definition(0, Level(0, "") + Level(1, "") + Level(2, "")) + List(1, 0)) + Styles(styles)));
    // An empty optional does not equal nullptr, so this holds only if the property is present and
    // null.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_ListObject), nullptr);
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_ListLevel), 3);
    EXPECT_EQ(PropBagFind(FindStyle(document, u"lacking").GetProperties(), ParaProp_ListLevel), 2);

    const SavedXml saved = document.Save();
    // In turn: list 7 is lacking, which gives 0 with level 3; the numbering switched off stays
    // without a level, although style n states 2; list 8 is lacking, which gives 0 with level 1;
    // and the paragraph with the tracked change takes level 2 from its style.
    EXPECT_EQ(saved.Markup("//w:body//w:listPr"), Numbered(0, 3) + off + Numbered(0, 1) + Numbered(0, 2, change));
    EXPECT_EQ(saved.Markup(StylePath("lacking") + "//w:listPr"), Numbered(0, 2));
}

TEST(ListExport, AStyleThatStatesALevelAloneDoesNotRepeatItsBasesList) {
    const std::string styles = Style("paragraph", "top", "<w:pPr>" + Numbered(1) + "</w:pPr>") +
                               Style("paragraph", "sub",
                                     "<w:basedOn w:val='top'/><w:pPr><w:listPr><w:ilvl "
                                     "w:val='1'/></w:listPr></w:pPr>");
    const SavedXml saved =
        Convert(Body(Formatted("<w:pStyle w:val='sub'/>"),
                     Lists(Definition(0, Level(0, "") + Level(1, "")) + List(1, 0)) + Styles(styles)));
    EXPECT_EQ(saved.Markup(StylePath("top") + "/w:pPr/w:listPr"), Numbered(1));
    // A style leaves the list to its base, unlike a paragraph, which is saved with the inherited
    // list beside its own level.
    EXPECT_EQ(saved.Markup(StylePath("sub") + "/w:pPr/w:listPr"), "<w:listPr><w:ilvl w:val='1'/></w:listPr>");
}

TEST(ListExport, AParagraphDoesNotRepeatTheTabsOfItsLevel) {
    const std::string level = Level(0, "<w:pPr><w:tabs><w:tab w:val='left' w:pos='720'/></w:tabs></w:pPr>");
    const std::string restart = "<w:lvlOverride w:ilvl='0'><w:startOverride w:val='5'/></w:lvlOverride>";
    const std::string cleared = "<w:tabs><w:tab w:val='clear' w:pos='720'/></w:tabs>";
    // List 2 overrides only the start, so its paragraph still gets the tab at 720 from the
    // definition. The third paragraph clears that tab, which sets it apart from its level and must
    // therefore be saved.
    const SavedXml saved =
        Convert(Body(Formatted(Numbered(1)) + Formatted(Numbered(2)) + Formatted(Numbered(1) + cleared),
                     Lists(Definition(0, level) + List(1, 0) + List(2, 0, restart)) + Styles("")));
    EXPECT_EQ(saved.Markup("//w:body//w:pPr/*"), Numbered(1) + Numbered(2) + Numbered(1) + cleared);
}

// A style that the first level names and that states only its list, as Word saves a heading, gains no level, and is
// measured against the first level's tabs.
TEST(ListExport, StylesKeepTheirNumbering) {
    const std::string numbered = "<w:pPr>" + Numbered(1, 1) + "</w:pPr>";
    const std::string list_alone = "<w:listPr><w:ilfo w:val='1'/></w:listPr>";
    // The paragraph switches its numbering off, so list 1 is referred to by the styles alone. Own
    // and Other state the same numbering, but only Own is named by a level; both must keep what
    // they state.
    const SavedXml saved = Convert(Body(
        Formatted("<w:pStyle w:val='Own'/>" + Numbered(0)),
        Lists(
            Definition(
                0,
                Level(0, "<w:pStyle w:val='Head'/><w:pPr><w:tabs><w:tab w:val='list' w:pos='360'/></w:tabs></w:pPr>") +
                    Level(1, "<w:pStyle w:val='Own'/>")) +
            List(1, 0)) +
            Styles(Style("paragraph", "Own", numbered) + Style("paragraph", "Other", numbered) +
                   Style("paragraph", "Head", "<w:pPr>" + list_alone + "</w:pPr>"))));

    // The level has to name the style by the id under which that style is saved, so the two are
    // compared with each other and not with the source.
    EXPECT_EQ(saved.Value("//w:lvl[@w:ilvl=1]/w:pStyle/@w:val"), saved.Value(StylePath("Own") + "/@w:styleId"));
    EXPECT_EQ(saved.Value("//w:lvl[@w:ilvl=0]/w:pStyle/@w:val"), saved.Value(StylePath("Head") + "/@w:styleId"));
    EXPECT_EQ(saved.Markup(StylePath("Own") + "//w:listPr"), Numbered(1, 1));
    EXPECT_EQ(saved.Markup(StylePath("Other") + "//w:listPr"), Numbered(1, 1));
    EXPECT_EQ(saved.Markup(StylePath("Head") + "/w:pPr/*"), list_alone);  // nor the tabs of its level
    EXPECT_EQ(saved.Value("//w:body//w:ilfo/@w:val"), "0");
}

// A level names its style also where the style does not name the list, in a definition and in a list's override.
TEST(ListExport, ALevelKeepsTheStyleThatItNames) {
    const std::string named = Level(1, Plain("<w:pStyle w:val='Named'/>"));
    const std::string overridden = "<w:lvlOverride w:ilvl='1'>" + named + "</w:lvlOverride>";
    TestDocument document(Body(Formatted(Numbered(1, 1)) + Formatted(Numbered(2, 1)),
                               Lists(Definition(0, Level(0, "") + named) + List(1, 0) + List(2, 0, overridden)) +
                                   Styles(Style("paragraph", "Named"))));
    for (const int paragraph : {0, 1}) {
        // A missing property and a null list both become null here, and the assertion below ends
        // the test before the pointer is used.
        const IRList* list = PropBagFind(document.ParagraphAt(paragraph), ParaProp_ListObject).value_or(nullptr);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->GetLevel(1).style_name, u"Named") << paragraph;
    }

    const SavedXml saved = document.Save();
    const std::string id = saved.Value(StylePath("Named") + "/@w:styleId");
    EXPECT_EQ(saved.Value("//w:listDef/w:lvl[@w:ilvl=1]/w:pStyle/@w:val"), id);
    EXPECT_EQ(saved.Value("//w:lvlOverride/w:lvl/w:pStyle/@w:val"), id);
    // The reference goes one way: the level names the style, and saving must not give the style a
    // list in return.
    EXPECT_EQ(saved.Count(StylePath("Named") + "//w:listPr"), 0);
}

TEST(ListExport, LevelsMayNameTheirOwnListOrALongChainOfOthers) {
    constexpr int kCount = 5000;
    std::string lists = Definition(0);
    for (int number = 1; number <= kCount; ++number) {
        // List 1 names itself, as max(0, 1) is 1; list 2 names 1, list 3 names 2, and so on up to
        // list 5000, which names 4999.
        const std::string level = Level(0, "<w:pPr>" + Numbered(std::max(number - 1, 1)) + "</w:pPr>");
        lists += List(number, 0, "<w:lvlOverride w:ilvl='0'>" + level + "</w:lvlOverride>");
    }
    // The body names list 5000 alone, yet all must be saved, since each of the others is reached
    // through the level of the list after it. The search has to end at list 1, which leads back to
    // itself, and has to cope with a chain of this length.
    EXPECT_EQ(Convert(Body(Formatted(Numbered(kCount)), Lists(lists))).Count("//w:list"), kCount);
}

TEST(ListExport, TrackedNumberingComesBack) {
    // Besides the insertion, the originals hold one placeholder, two or none, and one has
    // full-width brackets, which lie outside ASCII. Each must come back character for character,
    // also where the text has no placeholder to interpret.
    for (const std::string& change : {
             Tracked("Insertion"),
             Tracked("Numbering", "", " w:original='%1:3:0:.'"),
             Tracked("Numbering", "", " w:original='%1:3:0:%2:1:4:'"),
             Tracked("Numbering", "", " w:original='（%1:3:0:）'"),
             Tracked("Numbering", "", " w:original='o'"),
             Tracked("Numbering", "", " w:original='1.'"),
         }) {
        const SavedXml saved = Convert(Body(Formatted(Numbered(1, 1, change)), Lists(Definition(0) + List(1, 0))));
        EXPECT_EQ(saved.Markup("//w:body//w:listPr"), Numbered(1, 1, change));
    }
}

}  // namespace
}  // namespace wordml::test
