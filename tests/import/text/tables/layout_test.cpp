/*
 * Imports small WordprocessingML tables and compares the cell boundaries they are laid out with,
 * in twips, against lists worked out by hand. String helpers build the markup, TestDocument
 * imports it, and BoundariesOf reads the row that holds a given text. Most tests run tables of
 * cases through ExpectLayouts. Those about cell spacing also save the document and import the
 * result, since a width that gains or loses its share of the spacing would drift with every save.
 */
#include "support/table_markup.h"

namespace wordml::test {
namespace {

// Even a fixed table is cut to the page, so a grid of 4000 and 8000 comes to 3072 and 6144, but
// its columns do not widen for shapes.
constexpr const char* kFixed = "<w:tblLayout w:type='Fixed'/>";
// Goes in a case's head and holds a table to its stated width: a grid of 1000 and 2000 under a
// w:tblW of 1500 shrinks to 500 and 1000.
constexpr const char* kDontGrow = "<w:docPr><w:compat><w:dontGrowAutofit/></w:compat></w:docPr>";

struct LayoutCase {
    const char* name;
    std::string table;
    // One more entry than the row has cells. With the usual margin of 108 the first is -108, which
    // puts the cell's text, not its edge, at the edge of the page's text.
    CellBoundaries boundaries;  // of the row that holds "a"
    std::string head;
};

// On a page whose text is 9000 twips wide.
void ExpectLayouts(std::initializer_list<LayoutCase> cases) {
    // 11000 less two margins of 1000 leaves 9000. A table as wide as the page also hangs out by
    // its cell margins, so 100 percent is 9000 + 108 + 108 = 9216.
    const std::string page = "<w:sectPr><w:pgSz w:w='11000'/><w:pgMar w:left='1000' w:right='1000'/></w:sectPr>";
    for (const LayoutCase& test : cases) {
        TestDocument document(Body(test.table + page, test.head));
        EXPECT_EQ(BoundariesOf(document, u"a"), test.boundaries) << test.name;
    }
}

// Both widths share one type. In "pct" they count fiftieths of a percent, so 2500 is half.
std::string Row(int first, int second, const std::string& type = "dxa") {
    return Tr(TcOf(P("a"), Width("tcW", first, type)) + TcOf(P("b"), Width("tcW", second, type)));
}

std::string Margins(int left, int right) {
    return "<w:tblCellMar>" + Width("left", left) + Width("right", right) + "</w:tblCellMar>";
}

std::string Span(int columns) {
    return "<w:gridSpan w:val='" + std::to_string(columns) + "'/>";
}

TEST(TableLayout, TheGridIsUsedWhenItFitsTheTable) {
    const std::string grid = Grid({1000, 2000});
    // The grid gives way where the cells ask for more (4000 against 3000) or its column count
    // differs from the row's, but a later row without a width of its own brings it back. A grid
    // wider than the page is scaled: 6000 and 6000 become 4608 each. Where it has too few columns,
    // the last width serves again.
    ExpectLayouts({
        {"as wide as the table", Tbl(grid + Row(500, 500), Width("tblW", 3000)), {-108, 892, 2892}},
        {"between cells and page", Tbl(grid + Row(500, 500)), {-108, 892, 2892}},
        {"narrower than the cells", Tbl(grid + Row(2000, 2000)), {-108, 1892, 3892}},
        {"cells in percent", Tbl(grid + Row(2500, 2500, "pct")), {-108, 892, 2892}},
        {"too wide", Tbl(Grid({6000, 6000}) + Row(0, 0)), {-108, 4500, 9108}},
        {"too wide, fixed", Tbl(Grid({4000, 8000}) + Row(9, 9), kFixed), {-108, 2964, 9108}},
        {"wider than stated", Tbl(grid + Row(0, 0), Width("tblW", 1500)), {-108, 892, 2892}},
        {"may not grow", Tbl(grid + Row(0, 0), Width("tblW", 1500)), {-108, 392, 1392}, kDontGrow},
        {"too short", Tbl(Grid({700}) + Row(0, 0)), {-108, 592, 1292}},
        {"agrees", Tbl(grid + Row(2000, 1000), Width("tblW", 3000) + kFixed), {-108, 892, 2892}},
        {"has a spare column",
         Tbl(Grid({1000, 1000, 1000}) + Row(2000, 1000), Width("tblW", 3000) + kFixed),
         {-108, 1892, 2892}},
        {"chosen by a later row", Tbl(grid + Row(2000, 2000) + Tr(Tc("c", 0, Span(2)))), {-108, 892, 2892}},
    });
}

TEST(TableLayout, PreferredWidthsAreFittedToTheTable) {
    // The outer cell's 507 less two margins of 108 leaves 291, so the 301 twips asked for here
    // shrink to three columns of 97.
    const std::string nested = Tbl(Tr(Tc("a", 100) + Tc("b", 100) + Tc("c", 101)));
    // At this size one line is 10 twips and the triple border 50. With no cell margin the table
    // starts half a border out, at -25.
    const std::string border = "<w:tblBorders><w:left w:val='triple' w:sz='4'/></w:tblBorders>";
    // Cells are scaled in proportion to the table's width: 2000 and 4000 in 3000 give 1000 and
    // 2000. Percentages are taken in order until the table is full, so 80 and 80 percent of 5000
    // give 4000 and the remaining 1000. An indent of 1000 comes off the page's 9216, which leaves
    // 8216.
    ExpectLayouts({
        {"percent", Tbl(Row(2500, 2500, "pct"), Width("tblW", 2500, "pct")), {-108, 2196, 4500}},
        {"percent of the page", Tbl(Row(2500, 2500, "pct")), {-108, 4500, 9108}},
        {"over 100 percent", Tbl(Row(4000, 4000, "pct"), Width("tblW", 5000)), {-108, 3892, 4892}},
        {"scaled down", Tbl(Row(2000, 4000), Width("tblW", 3000)), {-108, 892, 2892}},
        {"widened", Tbl(Row(1000, 1000), Width("tblW", 3001)), {-108, 1393, 2893}},
        {"the odd twip", Tbl(Row(2000, 1000), Width("tblW", 3001)), {-108, 1892, 2893}},
        {"no widths", Tbl(Row(0, 0, "auto"), Width("tblW", 3000) + kFixed), {-108, 1392, 2892}},
        {"no w:tblW", "<w:tbl><w:tblPr/>" + Row(1000, 2000) + "</w:tbl>", {-108, 2892, 8892}},
        {"beyond the page", Tbl(Row(6000, 6000)), {-108, 4500, 9108}},
        {"beyond, and indented", Tbl(Row(6000, 6000), Width("tblInd", 1000)), {-108, 4000, 8108}},
        {"beyond, one margin", Tbl(Row(6000, 6000), Margins(0, 200)), {0, 4600, 9200}},
        {"spacing", Tbl(Row(1000, 1000), Width("tblCellSpacing", 10)), {-128, 902, 1932}},
        {"border", Tbl(Row(1000, 1000), border + Margins(0, 0)), {-25, 975, 1975}},
        {"nested", Tbl(Tr(TcOf(nested, Width("tcW", 507)))), {0, 97, 194, 291}},
        {"no w:tblPr", "<w:tbl>" + Grid({1000, 1500}) + Row(0, 0, "auto") + "</w:tbl>", {-108, 892, 2392}},
    });
}

TEST(TableLayout, MissingWidthsDoNotCollapseColumns) {
    const std::string unsized = Tr(TcOf(P("a")) + TcOf(P("b")));
    // A cell without a width takes what the others leave: beside 1000 on the page it gets 9216 -
    // 1000 = 8216. A w:tblW of 0 twips counts as none stated, or the table would vanish.
    ExpectLayouts({
        {"only the table's", Tbl(unsized, Width("tblW", 3000)), {-108, 1392, 2892}},
        {"only the table's, in percent", Tbl(unsized, Width("tblW", 2500, "pct")), {-108, 2196, 4500}},
        {"none at all", Tbl(unsized), {-108, -108, -108}},
        {"only spacing", Tbl(unsized, Width("tblCellSpacing", 10)), {-128, 4500, 9128}},
        {"one cell's", Tbl(Row(1000, 0), Width("tblW", 3000)), {-108, 892, 2892}},
        {"one cell's, on the page", Tbl(Row(0, 1000)), {-108, 8108, 9108}},
        {"below a title without", Tbl(Tr(TcOf(P("x"), Span(2))) + Row(1000, 2000)), {-108, 892, 2892}},
        {"only the title's", Tbl(Tr(Tc("x", 3000, Span(2))) + unsized), {-108, 1392, 2892}},
        {"a table of no twips", Tbl(Row(1000, 2000), Width("tblW", 0)), {-108, 892, 2892}},
    });
}

// The saved grid holds the spacing, so a cell that takes its columns has it already, and a row fitted to the table
// is as wide as the table with its spacing. Otherwise each save would widen such a cell.
TEST(TableLayout, ACellOfAutomaticWidthSettlesBesideOthersWithCellSpacing) {
    const std::string page = "<w:sectPr><w:pgSz w:w='11000'/><w:pgMar w:left='1000' w:right='1000'/></w:sectPr>";
    const std::string spacing = Width("tblCellSpacing", 20);
    const std::string grid = Grid({3000, 5000});
    const std::string automatic = TcOf(P("a"), Width("tcW", 0, "auto"));
    const std::string percent = TcOf(P("b"), Width("tcW", 3000, "pct"));
    const std::string page_wide = Width("tblW", 5000, "pct") + spacing;
    // A spacing of 20 puts 40 twips around the cells, so the full page is 9216 + 80 = 9296. The
    // automatic cell keeps its column of 3000 or 5000 and the percent cell gets the rest, 6296 or
    // 4296. In 7000 twips the grid is scaled 3 to 5, to 2625 and 4375.
    const LayoutCase kCases[] = {
        {"automatic, then percent", Tbl(grid + Tr(automatic + percent), page_wide), {-148, 2852, 9148}},
        {"percent, then automatic", Tbl(grid + Tr(percent + automatic), page_wide), {-148, 4148, 9148}},
        {"in a table of automatic width", Tbl(grid + Tr(percent + automatic), spacing), {-148, 2912, 7912}},
        {"in a table of twips", Tbl(grid + Tr(automatic + percent), Width("tblW", 7000) + spacing), {-148, 2477, 6852}},
    };
    for (const LayoutCase& test : kCases) {
        TestDocument document(Body(test.table + page));
        EXPECT_EQ(BoundariesOf(document, u"a"), test.boundaries) << test.name;
        const SavedXml once = document.Save();
        const SavedXml twice = Convert(once.Text());
        // Only the grid is compared, as that is where a widening cell would show.
        EXPECT_EQ(twice.Markup("//w:tblGrid"), once.Markup("//w:tblGrid")) << test.name;
    }
}

// A row below one without widths shares its columns, which have none; its cell still has the width that it states.
TEST(TableLayout, ACellLeftNoRoomKeepsItsWidth) {
    TestDocument document(Body(Tbl(Tr(TcOf(P("a"))) + Tr(Tc("b", 1000)))));
    EXPECT_EQ(BoundariesOf(document, u"b"), (CellBoundaries{-108, -108}));
    EXPECT_EQ(document.Save().Markup("//w:tr[2]//w:tcW"), Width("tcW", 1000));
}

// A cell's laid-out width holds its share of the spacing and its w:tcW does not, so the width that the file states is
// saved again, whether the row takes the grid or its cells' widths, and so is one that the grid's column holds.
TEST(TableLayout, ACellOfTwipsKeepsItsWidthBesideCellSpacing) {
    const std::string page = "<w:sectPr><w:pgSz w:w='11000'/><w:pgMar w:left='1000' w:right='1000'/></w:sectPr>";
    const std::string spacing = Width("tblCellSpacing", 20);
    const std::string automatic = TcOf(P("b"), Width("tcW", 0, "auto"));
    // A cell at the row's edge adds 40 outside and half of the 40 between cells, so 3000 is laid
    // out as 3060, and alone as 3080. Where the cells match the grid, its 3000 is used as it is.
    const LayoutCase kCases[] = {
        {"beside a cell of automatic width",
         Tbl(Grid({3000, 5000}) + Tr(Tc("a", 3000) + automatic), spacing),
         {-148, 2912, 7912}},
        {"beside another", Tbl(Tr(Tc("a", 3000) + Tc("b", 2000)), spacing), {-148, 2912, 4972}},
        {"alone", Tbl(Tr(Tc("a", 3000)), spacing), {-148, 2932}},
        {"as wide as its column",
         Tbl(Grid({3000, 2000}) + Tr(Tc("a", 3000) + Tc("b", 2000)), spacing),
         {-148, 2852, 4852}},
    };
    for (const LayoutCase& test : kCases) {
        TestDocument document(Body(test.table + page));
        EXPECT_EQ(BoundariesOf(document, u"a"), test.boundaries) << test.name;
        const SavedXml once = document.Save();
        EXPECT_EQ(once.Markup("//w:tc[1]/w:tcPr/w:tcW"), Width("tcW", 3000)) << test.name;
        TestDocument again(once.Text());
        EXPECT_EQ(BoundariesOf(again, u"a"), test.boundaries) << test.name;
        const SavedXml twice = again.Save();
        EXPECT_EQ(twice.Text(), once.Text()) << test.name;
        // A third conversion must change nothing either.
        EXPECT_EQ(Convert(twice.Text()).Text(), once.Text()) << test.name;
    }
}

TEST(TableLayout, RowsAgreeOnTheColumnsThatTheyShare) {
    const std::string three = Tr(Tc("x", 1000) + Tc("y", 2000) + Tc("z", 3000));
    const std::string before = "<w:gridBefore w:val='1'/>" + Width("wBefore", 1000);
    // The earlier row's columns win over the widths that a later row states: a cell of 2500 over
    // the first two columns becomes 1000 + 2000. In the last case 3000 over three columns makes
    // each 1000, so the cell that asks for 5000 gets 1000.
    ExpectLayouts({
        {"span", Tbl(three + Tr(Tc("a", 2500, Span(2)) + Tc("b", 500))), {-108, 2892, 5892}},
        {"gridBefore", Tbl(three + Tr(Tc("a", 700), before)), {892, 2892}},
        {"the same spans", Tbl(Tr(Tc("x") + Tc("y")) + Row(300, 400)), {-108, 892, 1892}},
        {"merged", Tbl(Tr(Tc("x", 1500)) + Tr(Tc("a", 700, "<w:vmerge/>") + Tc("b"))), {-108, 1392, 2392}},
        {"out of order",
         Tbl(Tr(Tc("x", 3000, Span(3)) + Tc("y")) + Tr(Tc("a", 5000) + Tc("b", 100, Span(2)))),
         {-108, 892, 2892}},
    });
}

TEST(TableLayout, ColumnsMakeRoomForShapes) {
    // A point is 20 twips and the cell adds its margins, so a shape of 150pt needs 3000 + 216 =
    // 3216.
    const auto cell = [](const std::string& text, int width, int points) {
        const std::string shape = "<v:rect style='width:" + std::to_string(points) + "pt;height:9pt'/>";
        return TcOf("<w:p>" + R(text) + "<w:r><w:pict>" + shape + "</w:pict></w:r></w:p>", Width("tcW", width));
    };
    const std::string two_shapes = Tr(cell("a", 4500, 200) + cell("b", 4500, 400));
    const std::string two_wide_shapes = Tr(cell("a", 4500, 300) + cell("b", 4500, 600));
    // Room comes from the page first, then from a neighbour without a shape: 6216 of 9000 leaves
    // it 2784. Two shapes may push the table past the page, to 4216 + 8216, unless it may not
    // grow; then they share its 9000 as 1 to 2.
    ExpectLayouts({
        {"from the page", Tbl(Tr(Tc("a") + Tc("x")) + Tr(Tc("y") + cell("b", 1000, 150))), {-108, 892, 4108}},
        {"from a neighbour", Tbl(Tr(Tc("a", 4500) + cell("b", 4500, 300))), {-108, 2676, 8892}},
        {"not from another shape", Tbl(two_shapes), {-108, 4108, 12324}},
        {"shared", Tbl(two_wide_shapes), {-108, 2892, 8892}, kDontGrow},
        {"fixed", Tbl(two_shapes, kFixed), {-108, 4392, 8892}},
    });
}

}  // namespace
}  // namespace wordml::test
