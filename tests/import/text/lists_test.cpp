/*
 * These tests import w:lists markup and check the host's list objects, the paragraphs and styles
 * that use them, and in places the saved result. Small builders nest: Val makes one element, Level
 * and StartOverride wrap such elements, Definition holds levels, and Lists ties list 1 to
 * definition 0. Numbered adds one paragraph on list 1, and ListOf reads the list back from a
 * paragraph, style or level. The chain followed is paragraph or style, then list, then definition,
 * with the list's overrides lying over the definition's levels.
 */
#include "hostapi/list_table.h"
#include "hostapi/style_sheet.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

std::string Val(const std::string& element, const std::string& value) {
    return "<w:" + element + " w:val='" + value + "'/>";
}

std::string Level(int level, const std::string& children) {
    return "<w:lvl w:ilvl='" + std::to_string(level) + "'>" + children + "</w:lvl>";
}

std::string Definition(const std::string& id, const std::string& children) {
    return "<w:listDef w:listDefId='" + id + "'>" + children + "</w:listDef>";
}

// List 1, on definition 0.
std::string Lists(const std::string& definitions, const std::string& overrides = "") {
    // The w:ilst value names a definition by its id, so the definitions passed in need one with
    // the id 0, unless the test wants a list without any.
    return "<w:lists>" + definitions + "<w:list w:ilfo='1'>" + Val("ilst", "0") + overrides + "</w:list></w:lists>";
}

// The level given in rest replaces the whole level; without it the override changes nothing but
// the start.
std::string StartOverride(int level, const std::string& start, const std::string& rest = "") {
    return "<w:lvlOverride w:ilvl='" + std::to_string(level) + "'>" + Val("startOverride", start) + rest +
           "</w:lvlOverride>";
}

std::string ListPr(const std::string& children) {
    return "<w:listPr>" + children + "</w:listPr>";
}

// The name differs from the id because references in the markup go by id and FindStyle goes by
// name. Tests pass "none" as the base, an id that no style here has.
std::string Style(const std::string& id, const std::string& base, const std::string& list_pr) {
    return "<w:style w:type='paragraph' w:styleId='" + id + "'>" + Val("name", "Name " + id) + Val("basedOn", base) +
           "<w:pPr>" + ListPr(list_pr) + "</w:pPr></w:style>";
}

std::string Numbered(const std::string& lists) {
    return Body("<w:p><w:pPr>" + ListPr(Val("ilfo", "1")) + "</w:pPr></w:p>", lists);
}

// A paragraph without the property and one whose property holds null both give null here; a test
// that has to tell them apart reads the property itself.
IRList* ListOf(const BagPtr& paragraph) {
    return PropBagFind(paragraph, ParaProp_ListObject).value_or(nullptr);
}

TEST(ListsImport, ALevelReachesTheHostAndItsTabsTheParagraph) {
    // Level 9 is one past the last, as levels run from 0 to 8. It stands between levels 0 and 1 so
    // that a start or formatting landing on a neighbour would show.
    TestDocument document(Numbered(Lists(Definition(
        "0",
        Level(0, Val("start", "3") + Val("nfc", "255") + Val("lvlRestart", "2") + "<w:isLgl/>" + Val("suff", "Space") +
                     "<w:legacy w:legacy='on' w:legacySpace='4' w:legacyIndent='-5'/>" + Val("lvlJc", "right") +
                     "<w:pPr><w:tabs><w:tab w:val='list' w:pos='720'/></w:tabs></w:pPr><w:rPr><w:b/></w:rPr>") +
            Level(9, Val("start", "9")) + Level(1, "")))));
    IRList* list = ListOf(document.ParagraphAt(0));
    ASSERT_TRUE(list);
    const ListLevel level = list->GetLevel(0);

    // A list without overrides is its own definition.
    EXPECT_EQ(&list->GetDefinition(), list);
    // The file's number format 255 is 60 in the host.
    EXPECT_EQ(std::tuple(level.start, level.number_format, level.restart, level.legal), std::tuple(3, 60, 2, true));
    EXPECT_EQ(std::tuple(level.legacy, level.legacy_space, level.legacy_indent), std::tuple(true, 4, -5));
    EXPECT_EQ(level.suffix, LevelSuffix::Space);
    EXPECT_EQ(level.justification, LevelJustification::Right);
    EXPECT_EQ(PropBagFind(level.run, SpanProp_Bold), Toggle::On);
    // A level that states nothing starts at 0, and has neither level 9's start nor level 0's bold.
    EXPECT_EQ(list->GetLevel(1).start, 0);
    EXPECT_TRUE(PropBagIsEmpty(list->GetLevel(1).run));
    // The list tab is stated by the level alone, and the paragraph has it among its own
    // properties.
    EXPECT_EQ(*PropBagFind(document.ParagraphAt(0), ParaProp_Tabs), (TabStops{{720, TabKind::List}}));
}

TEST(ListsImport, ADefinitionKeepsWhatItSaysOfItselfAndOfItsLevels) {
    // The ids and template codes are hexadecimal in the file, and are compared as numbers.
    TestDocument document(Numbered(Lists(Definition(
        "0", Val("lsid", "1AF72CB5") + Val("plt", "HybridMultilevel") + Val("tmpl", "041D001D") + Val("name", "n") +
                 "<w:lvl w:ilvl='0' w:tplc='0409000F' w:tentative='on'/><w:lvl w:ilvl='1'/>"))));
    const IRList& list = *ListOf(document.ParagraphAt(0));
    const ListDefinitionProps& props = list.GetDefinitionProps();

    EXPECT_EQ(std::tuple(props.lsid, props.template_code, props.type, props.name),
              std::tuple(0x1AF72CB5u, 0x041D001Du, ListType::HybridMultilevel, u"n"));
    // The count follows the two levels that are declared, not the nine that a list may have.
    EXPECT_EQ(list.GetLevelCount(), 2);
    EXPECT_EQ(std::tuple(list.GetLevel(0).template_code, list.GetLevel(0).tentative), std::tuple(0x0409000Fu, true));
    // A template code that is not stated is absent, which is not the same as a code of 0.
    EXPECT_EQ(std::tuple(list.GetLevel(1).template_code, list.GetLevel(1).tentative), std::tuple(std::nullopt, false));
}

TEST(ListsImport, ASingleLevelDefinitionHasOneLevel) {
    TestDocument document(Numbered(Lists(Definition("0", Val("plt", "SingleLevel") + Level(0, "")))));
    EXPECT_EQ(ListOf(document.ParagraphAt(0))->GetLevelCount(), 1);
}

TEST(ListsImport, PlaceholdersBecomeControlCharacters) {
    // A percent sign and a level's digit become one control character, and placeholders records,
    // by level, its position counted from 1, with 0 for a level that is not shown. So "%1.%2" is
    // three characters long with placeholders at 1 and 3, and "(%3)" fills the third slot with 2.
    // A percent sign before anything else stays as text: in "%%1%a" the first and the last do. In
    // both cases with %0 just the last character of the source is left.
    const struct {
        const char* source;
        WStrView text;
        std::array<uint8_t, kListLevelCount> placeholders;
    } cases[] = {
        {"%1.%2", u"\1.\2", {1, 3}}, {"(%3)", u"(\3)", {0, 0, 2}}, {"100%", u"100%", {}},
        {"%%1%a", u"%\1%a", {2}},    {"ab%0", u"0", {}},           {"a%0bc", u"c", {}},
    };
    for (const auto& [source, text, placeholders] : cases) {
        TestDocument document(Numbered(Lists(Definition("0", Level(0, Val("lvlText", source))))));
        const ListLevel level = ListOf(document.ParagraphAt(0))->GetLevel(0);
        EXPECT_EQ(level.text, text) << source;
        EXPECT_EQ(level.placeholders, placeholders) << source;
    }
}

TEST(ListsImport, OverridesLeaveTheDefinitionAlone) {
    // Level 2 is left without an override, as a control for the other two.
    const std::string levels = Level(0, Val("nfc", "1")) + Level(1, Val("nfc", "2")) + Level(2, Val("start", "4"));
    TestDocument document(
        Numbered(Lists(Definition("0", levels),
                       StartOverride(0, "5") + StartOverride(1, "6", Level(1, Val("start", "2") + Val("nfc", "3"))))));
    IRList& list = *ListOf(document.ParagraphAt(0));
    const auto summary = [&list](int32_t level) {
        const LevelOverride overridden = list.GetOverrideFlags(level);
        return std::tuple(overridden.start, overridden.whole_level, list.GetLevel(level).start,
                          list.GetLevel(level).number_format);
    };

    EXPECT_EQ(summary(0), std::tuple(true, false, 5, 1));
    // The override states a start of 6 and a whole level that starts at 2: the 6 wins, and the
    // format 3 comes from the level.
    EXPECT_EQ(summary(1), std::tuple(true, true, 6, 3));
    EXPECT_EQ(summary(2), std::tuple(false, false, 4, 0));
    // The list shows format 3 for this level while its definition still has 2, so other lists on
    // the definition are not affected.
    EXPECT_EQ(list.GetDefinition().GetLevel(1).number_format, 2);
}

// A list has nine levels: an override of another is none of them, and the first keeps its start.
TEST(ListsImport, AnOverrideOfALevelPastTheLastOverridesNothing) {
    // Of the overrides for levels 9, -1 and 2 just the last is in range. Were a bad level brought
    // to the nearest or taken as 0, the start of 3 on level 0 would be lost.
    TestDocument document(Numbered(Lists(Definition("0", Level(0, Val("start", "3")) + Level(1, "") + Level(2, "")),
                                         StartOverride(9, "4") + StartOverride(-1, "5") + StartOverride(2, "6"))));
    IRList& list = *ListOf(document.ParagraphAt(0));
    EXPECT_FALSE(list.GetOverrideFlags(0).start);
    EXPECT_EQ(list.GetLevel(0).start, 3);
    EXPECT_EQ(list.GetLevel(2).start, 6);
    // The stray overrides are not written back either.
    EXPECT_EQ(document.Save().Markup("//w:list/w:lvlOverride"),
              "<w:lvlOverride w:ilvl='2'><w:startOverride w:val='6'/></w:lvlOverride>");
}

// A paragraph keeps its number where a whole level that the list overrides lies past its definition's last.
TEST(ListsImport, AWholeLevelOverriddenPastTheDefinitionsLastIsKept) {
    const std::string override_level = Level(1, Val("start", "2") + Val("nfc", "4") + Val("lvlText", "(%2)"));
    // The definition declares level 0 alone, and the paragraph is at level 1, which exists only
    // through the list's override.
    TestDocument document(Body("<w:p><w:pPr>" + ListPr(Val("ilvl", "1") + Val("ilfo", "1")) + "</w:pPr></w:p>",
                               Lists(Definition("0", Val("plt", "Multilevel") + Level(0, Val("nfc", "2"))),
                                     "<w:lvlOverride w:ilvl='1'>" + override_level + "</w:lvlOverride>")));
    IRList& list = *ListOf(document.ParagraphAt(0));
    // The override counts as a level: one from the definition and one from the list make two.
    EXPECT_EQ(list.GetLevelCount(), 2);
    EXPECT_EQ(list.GetLevel(1).number_format, 4);

    const SavedXml saved = document.Save();
    // The level has to stay within the list's override when saved, and the paragraph has to keep
    // its w:ilvl of 1 to go on using it.
    EXPECT_EQ(saved.Value("//w:list/w:lvlOverride[@w:ilvl='1']/w:lvl/w:lvlText/@w:val"), "(%2)");
    EXPECT_EQ(saved.Value("//w:body//w:listPr/w:ilvl/@w:val"), "1");
}

// A start past 32 bits is the nearest that the host holds, not one of the opposite sign.
TEST(ListsImport, AStartPastWhatTheHostHoldsIsTheNearest) {
    // These are one above INT32_MAX and one below INT32_MIN; cut to 32 bits, each would turn into
    // the other limit.
    const std::string levels = Level(0, Val("start", "2147483648")) + Level(1, Val("start", "-2147483649"));
    // Cut to 32 bits, 4294967295 would be -1. The override also takes effect on level 2, which the
    // definition does not declare.
    TestDocument document(Numbered(Lists(Definition("0", levels), StartOverride(2, "4294967295"))));
    const IRList& list = *ListOf(document.ParagraphAt(0));
    EXPECT_EQ(list.GetLevel(0).start, INT32_MAX);
    EXPECT_EQ(list.GetLevel(1).start, INT32_MIN);
    EXPECT_EQ(list.GetLevel(2).start, INT32_MAX);
}

TEST(ListsImport, ALevelMayNameAListThatComesAfterIt) {
    // Level 0 of definition 0 has paragraph properties that name list 2, and list 2 is itself on
    // definition 0. The reference runs forwards and in a circle, so it cannot be settled while the
    // definition is being read.
    const std::string level = Level(0, "<w:pPr>" + ListPr(Val("ilvl", "1") + Val("ilfo", "2")) + "</w:pPr>");
    std::string lists = Lists(Definition("0", level));
    // The second list goes in just before the closing tag, behind list 1 and the definition that
    // refers to it.
    lists.insert(lists.rfind("</w:lists>"),
                 "<w:list w:ilfo='2'>" + Val("ilst", "0") + StartOverride(0, "7") + "</w:list>");
    TestDocument document(Body("<w:p><w:pPr>" + ListPr(Val("ilfo", "1")) + "</w:pPr></w:p><w:p><w:pPr>" +
                                   ListPr(Val("ilfo", "2")) + "</w:pPr></w:p>",
                               lists));
    const BagPtr first = ListOf(document.ParagraphAt(0))->GetLevel(0).paragraph;

    // It has to be the very same object that the second paragraph uses, not a copy made for the
    // level.
    EXPECT_EQ(ListOf(first), ListOf(document.ParagraphAt(1)));
    EXPECT_EQ(PropBagFind(first, ParaProp_ListLevel), 1);
    EXPECT_TRUE(Settles(document.Save()));
}

TEST(ListsImport, AListOfAnUnknownDefinitionIsNoList) {
    TestDocument document(Numbered(Lists("", StartOverride(0, "5") + StartOverride(1, "6", Level(1, "")))));
    // The property is there and holds null, which states that the paragraph has no list; ListOf
    // would give null for a missing property too. The overrides have no definition to act on and
    // must not bring a list into being.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_ListObject), std::optional<IRList*>(nullptr));
}

TEST(ListsImport, ADefinitionLinkedToAListStyleHasThatStylesLevels) {
    // Definition 0 has no levels and takes those of the definition whose w:styleLink is the same
    // "s". That one links to "s" as well, and so to itself: following the link has to stop there.
    const std::string definitions =
        Definition("0", Val("listStyleLink", "s")) +
        Definition("1", Val("styleLink", "s") + Val("listStyleLink", "s") + Level(0, Val("nfc", "4")));
    // An override on the list must not hide the link: the format is 4 with it and without it.
    for (const std::string& overrides : {std::string(), StartOverride(0, "5")}) {
        TestDocument document(Numbered(Lists(definitions, overrides)));
        EXPECT_EQ(ListOf(document.ParagraphAt(0))->GetLevel(0).number_format, 4);
    }
}

// A list style holds its list, and the definitions that define it or take their levels from it say so.
TEST(ListsImport, ListStylesAreMadeAndTheirDefinitionsKnowThem) {
    // List 1 is on definition 0, which borrows its levels, and list 2 is on definition 1, which
    // has them. The style "ls" names list 2, so it hangs on the defining side.
    std::string lists = Definition("0", Val("listStyleLink", "ls")) +
                        Definition("1", Val("styleLink", "ls") + Level(0, Val("nfc", "4") + Val("pStyle", "p"))) +
                        "<w:list w:ilfo='1'>" + Val("ilst", "0") + "</w:list><w:list w:ilfo='2'>" + Val("ilst", "1") +
                        "</w:list>";
    // The indent is there to be dropped, as a list style keeps its list and nothing else.
    const std::string styles = "<w:style w:type='list' w:styleId='ls'>" + Val("name", "Outline") +
                               "<w:semiHidden/><w:pPr>" + ListPr(Val("ilfo", "2")) +
                               "<w:ind w:left='9'/></w:pPr></w:style>" + Style("p", "none", Val("ilfo", "1"));
    TestDocument document(Numbered("<w:lists>" + lists + "</w:lists><w:styles>" + styles + "</w:styles>"));
    const IRStyle* style = Require<IRStyleSheet>(document).FindStyle(u"Outline");
    ASSERT_TRUE(style);
    // The paragraph leads to the borrowing list and the style to the defining one. They stay two
    // objects, although they show the same level.
    IRList* linked = ListOf(document.ParagraphAt(0));
    IRList* defining = ListOf(style->GetProperties());

    EXPECT_EQ(style->GetType(), StyleType::List);
    EXPECT_TRUE(style->GetFlags().semi_hidden);
    EXPECT_EQ(PropBagEntries(style->GetProperties()).size(), 1u);  // no level, and nothing of the level's formatting
    // The two pointers are told apart: list_style is set where levels are borrowed, and style
    // where they are defined.
    EXPECT_EQ(std::tuple(linked->GetDefinitionProps().list_style, linked->GetDefinitionProps().style),
              std::tuple(style, nullptr));
    EXPECT_EQ(std::tuple(defining->GetDefinitionProps().style, defining->GetDefinitionProps().list_style),
              std::tuple(style, nullptr));
    EXPECT_NE(linked, defining);
    EXPECT_EQ(linked->GetLevel(0).number_format, 4);
    // The level names the paragraph style for both, and the style gains no level that it did not state.
    EXPECT_EQ(linked->GetLevel(0).style_name, u"Name p");
    EXPECT_FALSE(PropBagHas(Require<IRStyleSheet>(document).FindStyle(u"Name p")->GetProperties(), ParaProp_ListLevel));
}

// It keeps a level that it states, but does not take the level over.
TEST(ListsImport, AStyleThatItsLevelDoesNotNameTakesTheLevelsFormattingInstead) {
    const std::string lists =
        Lists(Definition("0", Level(0, Val("pStyle", "a") + "<w:pPr><w:ind w:left='9'/></w:pPr>")));
    // The level names "a" as its style. "b" uses the same list without being named, and "c" does
    // too but states level 0 itself.
    TestDocument document(Body(P("x"), lists + "<w:styles>" + Style("a", "none", Val("ilfo", "1")) +
                                           Style("b", "none", Val("ilfo", "1")) +
                                           Style("c", "none", Val("ilvl", "0") + Val("ilfo", "1")) + "</w:styles>"));
    const BagPtr linked = Require<IRStyleSheet>(document).FindStyle(u"Name a")->GetProperties();
    const BagPtr unlinked = Require<IRStyleSheet>(document).FindStyle(u"Name b")->GetProperties();
    const BagPtr stated = Require<IRStyleSheet>(document).FindStyle(u"Name c")->GetProperties();

    EXPECT_EQ(ListOf(linked)->GetLevel(0).style_name, u"Name a");
    EXPECT_FALSE(PropBagHas(linked, ParaProp_ListLevel));
    // "a" gets no indent of its own, as the level that names it already has one; "b" and "c" have
    // the level's 9 set on them.
    EXPECT_FALSE(PropBagHas(linked, ParaProp_IndLeft));
    EXPECT_FALSE(PropBagHas(unlinked, ParaProp_ListLevel));
    EXPECT_EQ(PropBagFind(unlinked, ParaProp_IndLeft), 9);
    EXPECT_EQ(PropBagFind(stated, ParaProp_ListLevel), 0);
    EXPECT_EQ(PropBagFind(stated, ParaProp_IndLeft), 9);
}

TEST(ListsImport, ALevelWithoutAListIsOneOfTheStylesList) {
    const std::string lists = Lists(Definition("0", Level(0, Val("pStyle", "top")) + Level(1, Val("pStyle", "sub"))));
    // The styles stand in the reverse of their order of inheritance, and "middle" has an empty
    // w:listPr. The list of "top" has to reach "sub" through a base that comes later in the file
    // and says nothing of lists.
    const std::string styles =
        Style("sub", "middle", Val("ilvl", "1")) + Style("middle", "top", "") + Style("top", "none", Val("ilfo", "1"));
    TestDocument document(Body("<w:p><w:pPr>" + Val("pStyle", "sub") + ListPr(Val("ilvl", "2")) + "</w:pPr></w:p>",
                               lists + "<w:styles>" + styles + "</w:styles>"));
    IRList* list = Require<IRListTable>(document).EnumDefinitions().at(0);
    const BagPtr style = GetParentStyle(document.ParagraphAt(0))->GetProperties();

    // The style states the level alone, as the file does, and has the list of its base.
    EXPECT_EQ(ListOf(style), nullptr);
    // The lookup that follows the bases finds the list, where the plain one above finds none.
    EXPECT_EQ(PropBagFindInherited(style, ParaProp_ListObject), list);
    EXPECT_EQ(PropBagFind(style, ParaProp_ListLevel), 1);
    EXPECT_EQ(list->GetLevel(1).style_name, u"Name sub");
    // Unlike the style, the paragraph has the list set on itself, along with its own level 2 in
    // place of the style's 1.
    EXPECT_EQ(ListOf(document.ParagraphAt(0)), list);
    EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_ListLevel), 2);
}

}  // namespace
}  // namespace wordml::test
