/*
 * Checks that table, row and cell formatting survives import into property bags and the way back
 * to markup. The first tests look up single properties in the bag of a row or cell. The rest
 * concern tracked formatting changes, whose former properties lie in a sub-bag on import and in an
 * aml:annotation once saved. Many of them convert the output a second time, because a saved change
 * holds its former properties bare, without the w:tblPr or w:trPr around them that the input may
 * have, and both forms must read alike.
 */
#include <set>

#include "support/formatting.h"
#include "support/table_markup.h"

namespace wordml::test {
namespace {

// The argument's type follows from the property alone, not from the value passed, so a case can
// give a braced list such as {20, 20}.
template <class Prop>
PropEntry Entry(Prop prop, typename Prop::Argument value) {
    return {prop, Prop::Wrap(std::move(value))};
}

void ExpectEntry(const BagPtr& bag, const PropEntry& entry, const std::string& markup) {
    const PropValue* value = PropBagFind(bag, entry.id);
    // The null test comes first, so a missing property fails the check with its markup instead of
    // being dereferenced.
    EXPECT_TRUE(value && PropValueEquals(*value, entry.value)) << markup;
}

TEST(TableProperties, ReachTheRowsMark) {
    using enum TableAnchor;
    // A w:tblpPr without attributes leaves the table unanchored; with one it is anchored, and a
    // side that is not named counts from the text across and the margin down. An explicit w:tblpY
    // wins over w:tblpYSpec, a right-to-left table turns right into left, and an unknown alignment
    // falls back to left. Spacing is stored doubled, 10 as 20.
    const std::pair<std::string, PropEntry> kTableCases[] = {
        {"<w:tblCellMar>" + Width("left", 50) + "</w:tblCellMar>", Entry(TblProp_CellMarginLeft, 50)},
        {"", Entry(TblProp_FixedLayout, false)},
        {"<w:tblLayout w:type='Fixed'/>", Entry(TblProp_FixedLayout, true)},
        {"<w:tblLook w:val='04a0'/>", Entry(TblProp_Look, 0x04A0)},
        {"<w:tblpPr/>", Entry(TblProp_PosAnchors, {TablePlacement::Unanchored, Text, Margin})},
        {"<w:tblpPr w:horzAnchor='page'/>", Entry(TblProp_PosAnchors, {TablePlacement::Anchored, Page, Margin})},
        {"<w:tblpPr w:vertAnchor='text'/>", Entry(TblProp_PosAnchors, {TablePlacement::Anchored, Text, Text})},
        {"<w:tblpPr w:tblpXSpec='center'/>", Entry(TblProp_PosX, TablePosX{0x8002})},
        {"<w:tblpPr w:tblpYSpec='bottom' w:tblpY='-5'/>", Entry(TblProp_PosY, TablePosY{-5})},
        {"<w:tblpPr w:topFromText='7'/>", Entry(TblProp_TopFromText, 7)},
        {"<w:bidiVisual/><w:jc w:val='right'/>", Entry(TblProp_Jc, Justification::Left)},
        {"<w:jc w:val='thai-distribute'/>", Entry(TblProp_Jc, Justification::ThaiDistribute)},
        {"<w:jc w:val='sideways'/>", Entry(TblProp_Jc, Justification::Left)},
        {Width("tblCellSpacing", 10), Entry(TblProp_CellSpacing, {20, 20})},
        {Width("tblInd", -108), Entry(TblProp_Ind, -108)},
    };
    for (const auto& [markup, entry] : kTableCases) {
        TestDocument document(Body(Tbl(Tr(Tc("a")), markup)));
        // The table's properties are looked up in its row's bag, which is where they end up.
        ExpectEntry(RowOf(document, u"a"), entry, markup);
    }

    // The top bit marks an exact height or a percentage: 300 is 0x12C, so exactly 300 is
    // 0x8000012C. A plain height means at least, an automatic one is stored as 0, and a width of
    // type nil keeps its number.
    const std::pair<std::string, PropEntry> kRowCases[] = {
        {"<w:trHeight w:val='300' w:h-rule='exact'/>", {TblProp_RowHeight, {0x8000012C}}},
        {"<w:trHeight w:val='300' w:h-rule='at-least'/>", {TblProp_RowHeight, {300}}},
        {"<w:trHeight w:val='300'/>", {TblProp_RowHeight, {300}}},
        {"<w:trHeight w:val='300' w:h-rule='auto'/>", {TblProp_RowHeight, {0}}},
        {Width("wAfter", 200, "pct"), {TblProp_WidthAfter, {0x80000000 + 200}}},
        {Width("wAfter", 120, "nil"), {TblProp_WidthAfter, {120}}},
        {"<w:cantSplit w:val='off'/>", Entry(TblProp_CantSplit, false)},
    };
    for (const auto& [markup, entry] : kRowCases) {
        TestDocument document(Body(Tbl(Tr(Tc("a"), markup))));
        ExpectEntry(RowOf(document, u"a"), entry, markup);
    }
}

TEST(TableProperties, ReachTheCellsBag) {
    // Border sizes are in eighths of a point and stored in twips, so 4 becomes 10 and 8 becomes
    // 20. Colours gain a full alpha byte, and a border without one gets the automatic colour.
    const std::pair<std::string, PropEntry> kCases[] = {
        {"<w:vmerge/>", Entry(CellProp_VMerge, VMerge::Continue)},
        {"<w:vAlign w:val='both'/><w:vAlign w:val='baseline'/>", {CellProp_VAlign, {4}}},
        {"<w:textFlow w:val='bt-lr'/>", {CellProp_TextFlow, {3}}},
        {"<w:tcMar>" + Width("bottom", 9) + "</w:tcMar>", Entry(CellProp_MarginBottom, 9)},
        {"<w:tcBorders><w:tr2bl w:val='double' w:sz='4' w:color='0000FF'/></w:tcBorders>",
         Entry(CellProp_BorderTr2bl, {10, BorderKind::Double, {0xFF0000FF}})},
        {"<w:tcBorders><w:insideH w:val='double' w:sz='4'/></w:tcBorders>",
         Entry(CellProp_BorderInsideH, {10, BorderKind::Double, {kAutoLineColor}})},
        {"<w:tcBorders><w:insideV w:val='single' w:sz='8' w:color='FF0000'/></w:tcBorders>",
         Entry(CellProp_BorderInsideV, {20, BorderKind::Single, {0xFFFF0000}})},
        {"<w:shd w:val='pct-10' w:fill='FF0000'/>",
         Entry(CellProp_Shading, {.fill = {0xFFFF0000}, .pattern = ShadingPattern::Pct10})},
    };
    for (const auto& [markup, entry] : kCases) {
        TestDocument document(Body(Tbl(Tr(Tc("a", 1000, markup)))));
        // Cell properties are found through the row's bag, by the cell's index.
        ExpectEntry(FindCellProps(RowOf(document, u"a"), 0), entry, markup);
    }
}

TEST(TableProperties, ARowsExceptionsLieBetweenItsOwnAndItsTables) {
    // The spacing of type nil is there to take away the table's own spacing, not to set one of 10.
    const std::string exceptions =
        "<w:tblPrEx><w:jc w:val='right'/><w:tblBorders><w:top w:val='dotted'/></w:tblBorders>" +
        Width("tblCellSpacing", 10, "nil") + "</w:tblPrEx>";
    TestDocument document(
        Body(Tbl(Tr(exceptions + Tc("a"), "<w:jc w:val='center'/>") + Tr(Tc("b")),
                 "<w:tblBorders><w:left w:val='wave'/></w:tblBorders>" + Width("tblCellSpacing", 5))));

    const BagPtr row = RowOf(document, u"a");
    // The row's own alignment beats the one in its exceptions.
    EXPECT_EQ(PropBagFind(row, TblProp_Jc), Justification::Center);
    // Borders merge edge by edge: the top comes from the exceptions and the left still from the
    // table. Replacing the whole set would lose the wave.
    EXPECT_EQ(PropBagFind(row, TblProp_Borders)->edges[0].kind, BorderKind::Dotted);
    EXPECT_EQ(PropBagFind(row, TblProp_Borders)->Left().kind, BorderKind::Wave);
    EXPECT_FALSE(PropBagHas(row, TblProp_CellSpacing));
    // The exceptions end with their row; the next one sees the table alone.
    EXPECT_FALSE(PropBagHas(RowOf(document, u"b"), TblProp_Jc));
}

TEST(TableChanges, ACellKeepsItsOwnChangeAndItsAlignment) {
    const std::string former = Width("tcW", 400) + "<w:noWrap/>";
    // The former properties may stand bare or inside a w:tcPr. The second form also has a
    // w:gridSpan, which must neither move the former columns nor be saved.
    for (const std::string& content : {former, "<w:tcPr>" + former + "<w:gridSpan w:val='3'/></w:tcPr>"}) {
        TestDocument document(
            Body(Tbl(Tr(Tc("a", 1000, "<w:vAlign w:val='center'/>" + FormatChange(content)) + Tc("b")))));
        EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-108, 892, 1892}));
        // The sub-bag holds the row as it was: the first cell ends at -108 + 400 = 292, and the
        // second keeps its 1000.
        EXPECT_EQ(*PropBagFind(PropBagGetSubBag(RowOf(document, u"a")), TblProp_ColumnPositions),
                  (CellBoundaries{-108, 292, 1292}));

        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Value("//w:tc[1]/w:tcPr/w:vAlign/@w:val"), "center");
        // One author in the whole document shows that neither the neighbour nor the row gained a
        // change from this one.
        EXPECT_EQ(saved.Values("//aml:annotation/@aml:author"), std::vector<std::string>{"Ann"});
        EXPECT_EQ(saved.Markup("//w:tc[1]//aml:content/*"), Width("tcW", 400) + "<w:noWrap/>");
    }
}

TEST(TableChanges, WhatARowsChangeRemovedStaysRemoved) {
    const std::string former =
        "<w:cantSplit w:val='on'/><w:trHeight w:val='500' w:h-rule='exact'/><w:jc w:val='center'/>";
    // The row now has only w:tblHeader, so all that the change lists was removed. The second cell
    // has a change by another author, to show that the row's does not spread over it.
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a") + Tc("b", 1000, FormatChange("", "Bob")),
                                               "<w:tblHeader/>" + FormatChange(former + "<w:shd w:val='solid'/>")))));

    // This matches direct children in the w namespace, so the former properties inside the
    // annotation do not count.
    EXPECT_EQ(saved.Markup("//w:tr/w:trPr/w:*"), "<w:tblHeader w:val='on'/>");
    EXPECT_EQ(saved.Count("//w:tblPr/w:shd | //w:tblPr/w:jc | //w:tblPrEx/w:shd"), 0);
    EXPECT_EQ(saved.Markup("//w:trPr//aml:content/*"), former);
    // The former shading is the row's, and no cell's.
    EXPECT_EQ(saved.Value("//w:tblPrEx//aml:content/w:shd/@w:val"), "solid");
    EXPECT_THAT(saved.Values("//w:tcPr/aml:annotation/@aml:author"), testing::ElementsAre("Bob"));
}

// The host keeps the table's properties with its first row's, and its change there too.
TEST(TableChanges, ATableAndItsFirstRowKeepTheAuthorsOfTheirOwnChanges) {
    // Two authors and two different properties, so that a change merged into the other or saved in
    // the wrong place shows up.
    const SavedXml saved =
        Convert(Body(Tbl(Tr(Tc("a"), "<w:cantSplit/>" + FormatChange("<w:trHeight w:val='500'/>", "Bob")) + Tr(Tc("b")),
                         FormatChange("<w:tblInd w:w='300' w:type='dxa'/>", "Ann"))));

    EXPECT_EQ(saved.Value("//w:tblPr/aml:annotation/@aml:author"), "Ann");
    EXPECT_EQ(saved.Value("//w:tblPr/aml:annotation//w:tblInd/@w:w"), "300");
    EXPECT_EQ(saved.Value("//w:tr[1]/w:trPr/aml:annotation/@aml:author"), "Bob");
    EXPECT_EQ(saved.Value("//w:tr[1]/w:trPr/aml:annotation//w:trHeight/@w:val"), "500");
}

// The host keeps one change for a table and its rows: each is written where the file had it, and a row's former
// properties say only what the table did not say then.
TEST(TableChanges, EachChangeStaysWithTheTableOrRowThatHadIt) {
    const std::string shading = "<w:shd w:val='clear' w:color='auto' w:fill='00FF00'/>";
    const std::string row_jc = "<w:jc w:val='center'/>" + FormatChange("<w:trPr><w:jc w:val='right'/></w:trPr>");
    const std::string row_shd = "<w:tblPrEx><w:shd w:val='clear' w:color='auto' w:fill='FF0000'/>" +
                                FormatChange("<w:tblPrEx>" + shading + "</w:tblPrEx>") + "</w:tblPrEx>";
    const std::string table_jc = "<w:jc w:val='center'/>" + FormatChange("<w:tblPr><w:jc w:val='right'/></w:tblPr>");
    // Each case gives the table's properties and first row, then the former properties expected at
    // the table and at that row. An empty string expects none there.
    const struct {
        std::string table_props;
        std::string row;
        std::string table_change;
        std::string row_change;
    } cases[] = {
        {"", Tr(Tc("a"), row_jc), "", "<w:jc w:val='right'/>"},
        {"", "<w:tr>" + row_shd + Tc("a") + "</w:tr>", "", shading},
        {table_jc, Tr(Tc("a")), "<w:jc w:val='right'/>", ""},
        {table_jc, Tr(Tc("a"), "<w:cantSplit/>" + FormatChange("<w:trPr/>", "Bob")), "<w:jc w:val='right'/>", ""},
    };
    for (const auto& [table_props, row, table_change, row_change] : cases) {
        const SavedXml saved = Convert(Body(Tbl(row + Tr(Tc("b")), table_props)));
        EXPECT_EQ(saved.Markup("//w:tblPr/aml:annotation/aml:content/w:jc"), table_change) << row << table_props;
        // A row's change may be saved in w:trPr or in w:tblPrEx, depending on the property, so
        // both are searched.
        EXPECT_EQ(saved.Markup("//w:tr[1]/*[self::w:trPr or self::w:tblPrEx]/aml:annotation/aml:content/*"), row_change)
            << row << table_props;
        // The second row has no change in any case, so it must not pick up one from the table or
        // the row above.
        EXPECT_EQ(saved.Count("//w:tr[2]//aml:annotation"), 0) << row << table_props;
    }
}

// Only the edges that the change had are cancelled; the others say what the file said.
TEST(TableChanges, RemovedCellMarginsGiveWayToTheUsualOnes) {
    const std::string former = "<w:tblCellMar>" + Width("left", 300) + "</w:tblCellMar>";
    const SavedXml saved = Convert(Body("<w:tbl>" + Tr(Tc("a"), FormatChange(former)) + "</w:tbl>"));
    // The former 300 is gone, so the usual 108 is written out to cancel it; the other three edges
    // were not in the change and stay unsaid.
    EXPECT_EQ(saved.Markup("//w:tblPr/w:tblCellMar/*"), Width("left", 108));

    const std::string present = "<w:tblCellMar>" + Width("top", 50) + Width("left", 200) + "</w:tblCellMar>";
    const SavedXml changed = Convert(Body(Tbl(Tr(Tc("a")), present + FormatChange(former))));
    // Here the table states its own left margin, so nothing has to be cancelled and no edge is
    // added.
    EXPECT_EQ(changed.Markup("//w:tblPr/w:tblCellMar"), present);
    EXPECT_EQ(changed.Markup("//w:tblPr//aml:content/w:tblCellMar"), former);
}

TEST(TableChanges, FormerPropertiesDoNotActOnTheTable) {
    // Each of these would show if it acted on the present table: the width and the two skipped
    // columns in the boundaries, the alignment in the saved w:tblPr.
    const std::string former = "<w:tblPr>" + Width("tblW", 5000) + "<w:jc w:val='right'/></w:tblPr>";
    const std::string former_row = "<w:trPr><w:gridBefore w:val='2'/></w:trPr>";
    TestDocument document(Body(Tbl(Tr(Tc("a"), FormatChange(former_row)), FormatChange(former))));
    // One cell of 1000 from the usual start, -108 + 1000 = 892.
    EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-108, 892}));

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("//w:tblPr/w:jc"), 0);
    EXPECT_EQ(saved.Value("//w:tblPr//aml:content/w:jc/@w:val"), "right");
}

// As saved, the former properties stand bare in the change, and the former indent counts from the text as the present
// one does.
TEST(TableChanges, TheFormerPropertiesComeBackAsTheyWere) {
    // The merge is reversed by the change: the cell starts one now and continued one before, so a
    // mix-up of present and former shows.
    const std::string cell = "<w:vmerge w:val='restart'/>" + FormatChange("<w:tcPr><w:vmerge/></w:tcPr>");
    // A former table that states no indent is saved with the present one, 360.
    for (const auto& [former_indent, indent] : {std::pair{Width("tblInd", 720), "720"}, {"", "360"}}) {
        const std::string former = "<w:tblStyle w:val='T'/><w:tblStyleRowBandSize w:val='2'/>" + former_indent;
        const SavedXml once =
            Convert(Body(Tbl(Tr(Tc("a", 1000, cell)) + Tr(Tc("b", 1000, "<w:vmerge/>")),
                             Width("tblInd", 360) + FormatChange("<w:tblPr>" + former + "</w:tblPr>")),
                         Styles(Style("table", "T"))));
        // The input wraps the former properties in w:tblPr and the first output has them bare, so
        // this pass reads the other form.
        const SavedXml twice = Convert(once.Text());
        for (const SavedXml* saved : {&once, &twice}) {
            EXPECT_EQ(saved->Value("//w:tblPr//aml:content/w:tblInd/@w:w"), indent);
            EXPECT_EQ(saved->Count("//w:tblPr//aml:content/w:tblStyle"), 1);
            EXPECT_EQ(saved->Value("//w:tblPr//aml:content/w:tblStyleRowBandSize/@w:val"), "2");
            EXPECT_EQ(saved->Value("//w:tc[1]//aml:content/w:vmerge/@w:val"), "continue");
        }
        // A plain truth test keeps two whole documents out of the failure message.
        EXPECT_TRUE(twice.Text() == once.Text()) << "a second conversion differs";
    }
}

// A row's former block comes back from the change, where it stands bare.
TEST(TableChanges, TheFormerRowKeepsItsBlock) {
    const std::string former = "<w:divId w:val='7'/>";
    const SavedXml once =
        Convert(Body(Tbl(Tr(Tc("a"), "<w:cantSplit/>" + FormatChange("<w:trPr>" + former + "</w:trPr>")))));
    // Converting the output again is what tests the bare form; the first pass read the block
    // inside w:trPr.
    const SavedXml twice = Convert(once.Text());
    for (const SavedXml* saved : {&once, &twice}) EXPECT_EQ(saved->Markup("//w:trPr//aml:content/*"), former);
}

// The widths before and after a row come back from the change, where they stand bare, and the row has its own, which
// gains none to cancel them.
TEST(TableChanges, TheFormerRowKeepsItsWidthsBeforeAndAfter) {
    // The last case has a percentage and an automatic width of 0, which must come back with their
    // types and not as twips or as nothing.
    for (const std::string former : {"<w:wBefore w:w='300' w:type='dxa'/>", "<w:wAfter w:w='300' w:type='dxa'/>",
                                     "<w:wBefore w:w='10' w:type='pct'/><w:wAfter w:w='0' w:type='auto'/>"}) {
        const SavedXml once =
            Convert(Body(Tbl(Tr(Tc("a"), "<w:cantSplit/>" + FormatChange("<w:trPr>" + former + "</w:trPr>")))));
        const SavedXml twice = Convert(once.Text());
        for (const SavedXml* saved : {&once, &twice}) {
            EXPECT_EQ(saved->Markup("//w:trPr//aml:content/*"), former);
            EXPECT_EQ(saved->Count("//w:trPr/w:cantSplit"), 1) << former;
            // Only direct children of w:trPr count here, not the former widths inside the
            // annotation.
            EXPECT_EQ(saved->Count("//w:trPr/w:wBefore | //w:trPr/w:wAfter"), 0) << former;
        }
    }
}

// Beside cell spacing, a cell's own former width is the one that its change states, and a cell that the table's
// change left alone has no change of its own, whatever the spacing was before.
TEST(TableChanges, FormerCellWidthsKeepToTheSpacing) {
    // A spacing of 20 takes 40 at the row's edge and 20 between the cells, so in columns of 2000
    // and 3000 the cells state 1940 and 2940.
    const std::string spacing = Width("tblCellSpacing", 20);
    const std::string own = Tc("a", 1940, FormatChange("<w:tcPr>" + Width("tcW", 1000) + "</w:tcPr>"));
    // Only the spacing changes, from 10 to 20. The laid-out share differs before and after, which
    // must not be taken for a change of the cells' widths.
    const std::string table_change = spacing + FormatChange("<w:tblPr>" + Width("tblCellSpacing", 10) + "</w:tblPr>");
    for (const auto& [cells, props, former] :
         {std::tuple{own + Tc("b", 2940), spacing, "1000"}, {Tc("a", 1940) + Tc("b", 2940), table_change, ""}}) {
        const SavedXml once = Convert(Body(Tbl(Grid({2000, 3000}) + Tr(cells), props)));
        const SavedXml twice = Convert(once.Text());
        for (const SavedXml* saved : {&once, &twice}) {
            EXPECT_EQ(saved->Value("//w:tc[1]/w:tcPr/w:tcW/@w:w"), "1940");
            // In the second case this is empty, as the first cell then has no change of its own.
            EXPECT_EQ(saved->Value("//w:tc[1]//aml:content/w:tcW/@w:w"), former);
            EXPECT_EQ(saved->Count("//w:tc[2]//aml:annotation"), 0);
        }
    }
}

// Without a left margin the former indent counts half the former left border.
TEST(TableChanges, AChangeOfTheTableAloneIsKeptWithItsIndent) {
    // The former left margin is 200 and the present one the usual 108. An indent turned back with
    // the wrong margin would be off by 92 twips.
    const std::string wider = Width("tblInd", 720) + "<w:tblCellMar>" + Width("left", 200) + "</w:tblCellMar>";
    const std::string triple = "<w:tblBorders><w:left w:val='triple' w:sz='6'/></w:tblBorders>";
    const std::string row_change = FormatChange("<w:trPr><w:trHeight w:val='300'/></w:trPr>");
    // Former table properties, a change of the row, and the former indent expected. The second
    // case states no former indent and gets the present 360, though its row has a change as well.
    const std::tuple<std::string, std::string, std::string> kCases[] = {
        {wider, "", "720"},
        {triple, row_change, "360"},
    };
    for (const auto& [former, row, indent] : kCases) {
        const SavedXml once = Convert(
            Body(Tbl(Tr(Tc("a"), row), Width("tblInd", 360) + FormatChange("<w:tblPr>" + former + "</w:tblPr>"))));
        const SavedXml twice = Convert(once.Text());
        for (const SavedXml* saved : {&once, &twice}) {
            EXPECT_EQ(saved->Value("//w:tblPr/w:tblInd/@w:w"), "360") << former;
            EXPECT_EQ(saved->Value("//w:tblPr//aml:content/w:tblInd/@w:w"), indent) << former;
        }
    }
}

// The elements whose formatting changes the saved table has, in the schema's order, with the number of each.
std::string ChangedElements(const SavedXml& saved) {
    std::string elements;
    for (const std::string element : {"w:tblPr", "w:tblPrEx", "w:trPr", "w:tcPr"}) {
        // The type is tested so that marks of inserted or deleted rows are not counted, and only
        // annotations directly inside the element are.
        const int count = saved.Count("//" + element + "/aml:annotation[@w:type='Word.Formatting']");
        // Elements without changes are left out, so a result reads like "w:tblPrEx 1 w:trPr 1" and
        // one comparison also proves that the others have none.
        if (count > 0) elements += (elements.empty() ? "" : " ") + element + " " + std::to_string(count);
    }
    return elements;
}

// The host keeps one change for a row and all that it holds, and for the table in its first row.
TEST(TableChanges, AChangeIsSavedWhereItStood) {
    const std::string ab = Tc("a") + Tc("b");
    const std::string cd = Tc("c") + Tc("d");
    const std::string borders = "<w:tblBorders><w:top w:val='single' w:sz='4'/></w:tblBorders>";
    // The row's top border is single now and was double.
    const std::string exceptions = "<w:tblPrEx>" + borders +
                                   FormatChange("<w:tblBorders><w:top w:val='double' w:sz='4'/></w:tblBorders>") +
                                   "</w:tblPrEx>";
    // Each table comes with the full list of elements expected to hold a change. A change copied
    // to the table, another row or the cells would add an entry or raise a number.
    const std::pair<std::string, std::string> kCases[] = {
        {Tbl(Tr(ab) + Tr(cd), "<w:tblLayout w:type='Fixed'/>" + FormatChange("")), "w:tblPr 1"},
        {Tbl(Tr(ab, "<w:cantSplit/>" + FormatChange("")) + Tr(cd)), "w:trPr 1"},
        {Tbl(Tr(ab, "<w:cantSplit/>" + FormatChange("")), "<w:bidiVisual/><w:jc w:val='right'/>"), "w:trPr 1"},
        {Tbl(Tr(ab) + "<w:tr>" + exceptions + cd + "</w:tr>"), "w:tblPrEx 1"},
        {Tbl(Tr(ab, "<w:cantSplit/>" + FormatChange("")) + "<w:tr>" + exceptions + cd + "</w:tr>"),
         "w:tblPrEx 1 w:trPr 1"},
        {Tbl(Tr(Tc("a", 1000, "<w:vAlign w:val='bottom'/>" + FormatChange("")) + Tc("b")) + Tr(cd)), "w:tcPr 1"},
    };
    for (const auto& [table, elements] : kCases) {
        const SavedXml saved = Convert(Body(table));
        EXPECT_EQ(ChangedElements(saved), elements) << table;
        // True for the cases that use the exceptions above; "w:tblPr 1" does not start this way.
        if (elements.starts_with("w:tblPrEx")) {
            EXPECT_EQ(saved.Value("//w:tblPrEx//aml:content/w:tblBorders/w:top/@w:val"), "double");
        }
    }

    TestDocument document(Body(Tbl(Tr(ab) + "<w:tr>" + exceptions + cd + "</w:tr>")));
    // In the bags the change must lie on the second row alone, with nothing on the first.
    EXPECT_EQ(PropBagFind(PropBagGetSubBag(RowOf(document, u"c")), TblProp_Borders)->edges[0].kind, BorderKind::Double);
    EXPECT_FALSE(PropBagHas(RowOf(document, u"a"), PropSubBag));
}

// What the former table does not say it did not have, though the present table has it.
TEST(TableChanges, TheFormerTableIsWhatTheChangeSays) {
    TestDocument document(Body(Tbl(Tr(Tc("a")), "<w:jc w:val='center'/>" + FormatChange(Width("tblW", 0, "auto")))));
    // The former alignment may be absent or stored as left; what it must not be is the present
    // centre.
    EXPECT_EQ(PropBagFind(PropBagGetSubBag(RowOf(document, u"a")), TblProp_Jc).value_or(Justification::Left),
              Justification::Left);

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("//w:tblPr/w:jc/@w:val"), "center");
    EXPECT_EQ(saved.Count("//w:tblPr//aml:content/w:jc"), 0);
}

TEST(TableChanges, AChangeOfATableStyleIsNoneOfItsTables) {
    // The style has a change in each of its three property blocks, and the table that uses it
    // states none.
    const std::string style = Style("table", "T",
                                    "<w:tblPr>" + Width("tblInd", 100) + FormatChange(Width("tblInd", 300)) +
                                        "</w:tblPr><w:trPr><w:cantSplit/>" + FormatChange("") +
                                        "</w:trPr><w:tcPr><w:vAlign w:val='center'/>" + FormatChange("") + "</w:tcPr>");
    TestDocument document(Body(Tbl(Tr(Tc("a") + Tc("b")), "<w:tblStyle w:val='T'/>"), Styles(style)));
    // The style's formatting reaches the row, but its changes must not, or the table would be
    // saved as changed.
    EXPECT_FALSE(PropBagHas(RowOf(document, u"a"), PropSubBag));

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("//w:body//aml:annotation"), 0);
    EXPECT_EQ(saved.Value("//w:style/w:tblPr/aml:annotation//w:tblInd/@w:w"), "300");
    EXPECT_EQ(saved.Count("//w:style/w:trPr/aml:annotation | //w:style/w:tcPr/aml:annotation"), 2);
    const std::vector<std::string> ids = saved.Values("//w:style//aml:annotation/@aml:id");
    // A set drops duplicates, so equal sizes mean that no two of the style's changes share an id.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST(TableChanges, AnInsertedOrDeletedRowSaysSoAgain) {
    for (const std::string type : {"Word.Insertion", "Word.Deletion"}) {
        // The mark is an empty annotation: it has an author and a date but no former properties.
        const std::string mark =
            "<aml:annotation aml:id='1' aml:author='Ann' aml:createdate='2003-04-05T06:07:00Z' w:type='" + type + "'/>";
        const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a"), mark) + Tr(Tc("b")))));
        EXPECT_EQ(saved.Count("//w:tr[1]/w:trPr/aml:annotation[@w:type='" + type + "']"), 1) << type;
        // The mark belongs to one row, so the next must come out without any.
        EXPECT_EQ(saved.Count("//w:tr[2]/w:trPr/aml:annotation"), 0) << type;
        EXPECT_EQ(saved.Value("//w:trPr/aml:annotation/@aml:author"), "Ann") << type;
    }
}

}  // namespace
}  // namespace wordml::test
