/*
 * Builds small WordML bodies with the table markup helpers, imports them, and checks the tables
 * from two sides: the text, paragraph marks, row bags and cell bags of the imported document, and
 * the XML that it saves. Tests that need the imported document hold a TestDocument and may call
 * Save on it later, while those that look at the saved XML alone go through Convert. Rows are
 * found by a text in one of their cells, so the texts within a test must differ. Many cases use
 * markup that is incomplete, misplaced or out of range, where text must survive and widths must
 * stay usable.
 */
#include "runtime/registry.h"
#include "support/table_markup.h"

namespace wordml::test {
namespace {

TEST(TableStructure, CellsAndRowsEndWithMarksOfTheirDepth) {
    // The inner table stands between two paragraphs of the outer table's first cell, so marks of
    // both depths alternate in one text. Nothing follows the outer table in the body, yet the text
    // ends with a paragraph outside it, the last mark at position 10.
    TestDocument document(Body(Tbl(Tr(TcOf(P("a") + Tbl(Tr(Tc("b"))) + P("c")) + Tc("d")))));
    ASSERT_EQ(document.Text(), "a¶b¶¶c¶d¶¶¶");

    using enum TableMark;
    // Positions count characters from 0, with each ¶ as one: a is 0 and its mark 1, b is 2, its
    // cell's end 3 and the inner row's end 4. The mark after a is None because c's paragraph, not
    // a's, ends that cell.
    const std::tuple<Cp, int, TableMark> kMarks[] = {{1, 1, None},    {3, 2, CellEnd}, {4, 2, RowEnd}, {6, 1, CellEnd},
                                                     {8, 1, CellEnd}, {9, 1, RowEnd},  {10, 0, None}};
    for (const auto& [position, depth, mark] : kMarks) {
        EXPECT_EQ(PropBagGetValue(document.ParagraphAt(position), ParaProp_TableNesting).depth, depth) << position;
        EXPECT_EQ(PropBagGetValue(document.ParagraphAt(position), ParaProp_TableMark), mark) << position;
    }
    // The mark that ends a row carries the row's properties. Position 9 is the outer row's end, so
    // the count is 2 and leaves out the inner table's cell.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(9), TblProp_CellBags)->GetCellCount(), 2u);
    // The value is 1 although the document holds two tables, one inside the other.
    EXPECT_EQ(RegGetValueI("Application Settings", "ICTableCntTmp"), 1);
}

TEST(TableStructure, OddTablesKeepTheirText) {
    // The span is beyond the signed 32-bit range, so reading it must not wrap round into a
    // negative or small count.
    const std::string huge = "<w:gridSpan w:val='4000000000'/>";
    const std::string inserted = "<aml:annotation w:type='Word.Insertion'><aml:content>";
    const std::string frame = "<w:p><w:pPr><w:framePr w:w='900'/></w:pPr>" + R("f") + "</w:p>";
    // In the outlines, [] encloses a table, () a row and <> a cell, and a dot ends a paragraph. A
    // table without rows disappears, but a row without cells stays. A cell that is empty or ends
    // with a table gets an empty paragraph. Loose text in a row joins the next cell, or forms one
    // of its own when none follows. A paragraph between rows splits the table in two.
    const std::pair<std::string, std::string> kCases[] = {
        {"<w:tbl/>", "z."},
        {Tbl(Tr("")), "[()]z."},
        {"<w:tbl><w:tr><w:tc>" + P("a") + "</w:tc></w:tr></w:tbl>", "[(<a.>)]z."},
        {Tbl(Tr(Tc("a") + Tc("b")) + Tr("") + Tr(Tc("c"))), "[(<a.><b.>)()(<c.>)]z."},
        {Tbl(Tr(Tc("a") + "<w:tc/>") + Tr("<w:tc/>")), "[(<a.><.>)(<.>)]z."},
        {frame + Tbl(Tr("<w:tc/>" + Tc("a"))), "f.[(<.><a.>)]z."},
        {Tbl(Tr(TcOf(Tbl(Tr(Tc("a")))) + Tc("b"))), "[(<[(<a.>)].><b.>)]z."},
        {Tbl(Tr(TcOf(P("a") + "<w:tbl/>"))), "[(<a.>)]z."},
        {Tbl(Tr(TcOf(P("a") + Tbl(Tr(Tc("b"))) + P("c") + Tbl(Tr(TcOf(Tbl(Tr(Tc("d")) + Tr(Tc("e"))) + P("f")))) +
                     Tbl(Tr(Tc("g")), "<w:tblpPr/>") + P("h")) +
                Tc("i"))),
         "[(<a.[(<b.>)]c.[(<[(<d.>)(<e.>)]f.>)][(<g.>)]h.><i.>)]z."},
        {Tbl(Tr(Tc("a")) + P("b") + Tr(Tc("c"))), "[(<a.>)]b.[(<c.>)]z."},
        {Tbl(Tr(P("a") + Tc("b") + P("c"))), "[(<a.b.><c.>)]z."},
        {Tbl(Tr("<x>" + TcOf("<y>" + P("a") + "</y><wx:pBdrGroup>" + P("b") + "</wx:pBdrGroup>") + "</x>")),
         "[(<a.b.>)]z."},
        {Tbl(Tr(TcOf(inserted + R("a") + "</aml:content></aml:annotation>"))), "[(<a.>)]z."},
        {Tbl(inserted + R("a") + "</aml:content></aml:annotation>" + Tr("")), "[(<a.>)]z."},
        {Tbl(Tr(Tc("a")) + inserted + P("b") + "</aml:content></aml:annotation>"), "[(<a.>)]b.z."},
        {Tbl(Grid({2147483647, -2147483647}) +
                 Tr(Tc("a", 2147483647, huge) + Tc("b", -1, huge), "<w:gridBefore w:val='2000000000'/>"),
             Width("tblInd", -2147483648) + Width("tblCellSpacing", 2147483647)),
         "[(<a.><b.>)]z."},
    };
    for (const auto& [table, outline] : kCases) {
        // The paragraph z shows where the table ends: text that leaked out of the last cell, or a
        // table that swallowed what follows, would change the outline.
        const SavedXml saved = Convert(Body(table + P("z")));
        EXPECT_EQ(TableOutline(saved), outline) << table;
        EXPECT_TRUE(Settles(saved)) << table;
    }
}

// Widths past any page and negative columns are taken as what a page can hold, so that what is saved reads back as
// the same table.
// Cells merged across in the older way are one cell over their columns, which keeps their text and the first one's
// properties. A cell that merges with none before it stays as it is.
TEST(TableStructure, CellsMergedAcrossBecomeOne) {
    const std::string restart = "<w:hmerge w:val='restart'/><w:vAlign w:val='center'/>";
    const std::string merged = "<w:hmerge/>";
    // The spans list the gridSpan values of the first row in order, and a cell over a single
    // column writes none, so the last case expects an empty list.
    const struct {
        std::string row;
        std::vector<std::string> cells, spans;
    } kCases[] = {
        {Tc("a", 1000, restart) + Tc("b", 2000, merged) + Tc("c", 3000), {"ab", "c"}, {"2"}},
        {Tc("a", 1000) + Tc("b", 2000, restart) + Tc("c", 3000, "<w:hmerge w:val='continue'/>"), {"a", "bc"}, {"2"}},
        {Tc("a", 1000, restart) + Tc("b", 2000, merged) + Tc("c", 3000, merged), {"abc"}, {"3"}},
        {Tc("a", 1000, merged) + Tc("b", 2000), {"a", "b"}, {}},
    };
    for (const auto& [row, cells, spans] : kCases) {
        const std::string table = Tbl(Grid({1000, 2000, 3000}) + Tr(row) + Tr(Tc("x", 1000) + Tc("y", 5000)));
        TestDocument document(Body(table));
        // The merge happens on import, not on saving: in the first case three w:tc elements
        // already give two cell bags.
        EXPECT_EQ(PropBagFind(RowOf(document, u"a"), TblProp_CellBags)->GetCellCount(), cells.size()) << row;
        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Values("//w:tr[1]/w:tc"), cells) << row;
        EXPECT_EQ(saved.Values("//w:tr[1]//w:gridSpan/@w:val"), spans) << row;
        EXPECT_EQ(saved.Count("//w:hmerge"), 0) << row;
    }
    // With a single row no other cell ends at 1000, so the merged cell needs no span: the grid
    // shrinks to one column of 1000 + 2000 = 3000. The first cell's vertical alignment survives.
    const SavedXml saved = Convert(Body(Tbl(Grid({1000, 2000}) + Tr(Tc("a", 1000, restart) + Tc("b", 2000, merged)))));
    EXPECT_EQ(saved.Markup("//w:tblGrid | //w:tcPr/*"),
              Grid({3000}) + Width("tcW", 3000) + "<w:vAlign w:val='center'/>");
}

TEST(TableStructure, AbsurdWidthsSettleInOneSave) {
    // The last case has ordinary numbers but a row without cells, which offers no width to build
    // columns from.
    const std::string cases[] = {
        Tbl(Grid({2147483647, -2147483647}) + Tr(Tc("a", 2147483647) + Tc("b"))),
        Tbl(Grid({2147483647, 1000}) + Tr(Tc("a") + Tc("b"))),
        Tbl(Tr(Tc("a", 1073741823) + Tc("b"))),
        Tbl(Tr(""), Width("tblInd", 300)),
    };
    for (const std::string& table : cases) EXPECT_TRUE(Settles(Convert(Body(table + P("z"))))) << table;
}

TEST(TableStructure, AFirstRowWithoutCellsLeavesTheIndentToTheNext) {
    // The first row has no cell to place the table by, so the indent of 93 must not get lost with
    // it.
    const SavedXml saved = Convert(Body(Tbl(Tr("") + Tr(Tc("c", 2000)), Width("tblInd", 93)) + P("z")));
    EXPECT_EQ(saved.Value("//w:tblInd/@w:w"), "93");
    EXPECT_TRUE(Settles(saved));
}

TEST(TableStructure, TablesNestAsDeepAsElementsDo) {
    constexpr int kDepth = 160;
    // The tags are written out because opening and closing ones repeat separately around a single
    // paragraph. That text's w:tbl ancestors then count the depth that survived.
    const SavedXml saved = Convert(
        Body(Repeat("<w:tbl><w:tblPr/><w:tr><w:tc>", kDepth) + P("a") + Repeat("</w:tc></w:tr></w:tbl>", kDepth)));
    EXPECT_EQ(saved.Count("//w:t/ancestor::w:tbl"), kDepth);
}

TEST(TableStructure, CellsBeyondTheLimitKeepTheirTextButTakeNoBag) {
    // The row has 63 + 1 + 1 = 65 cells, one more than the 64 that get a bag.
    TestDocument document(Body(Tbl(Tr(Repeat(Tc("a", 100), 63) + Tc("b", 200) + Tc("c", 300, "<w:noWrap/>")))));

    const BagPtr row = RowOf(document, u"c");
    EXPECT_EQ(PropBagFind(row, TblProp_CellBags)->GetCellCount(), 64u);
    // Index 63 is the last bag and belongs to b. Its width of 200 and the missing NoWrap show that
    // c, the cell past the limit, did not write its properties over it.
    EXPECT_EQ(PropBagFind(FindCellProps(row, 63), CellProp_Width), 200);
    EXPECT_FALSE(PropBagHas(FindCellProps(row, 63), CellProp_NoWrap));
    EXPECT_EQ(document.Save().Value("//w:tc[65]"), "c");
}

TEST(TableStructure, EachTableGetsItsOwnColumnsWhateverThePassesSkip) {
    const auto table = [](const std::string& text, int width) { return Tbl(Tr(Tc(text, width))); };
    const std::string note = "<w:p><w:r><w:footnote>" + table("n", 700) + "</w:footnote></w:r></w:p>";
    // The widths 500, 700, 900 and 2000 all differ, so columns handed to the wrong table show up.
    // The note stands before the row of the table that holds it, so its table starts after the
    // outer one but is complete first. Each expected right edge is -108 plus the width: -108 + 900
    // = 792 for a.
    TestDocument document(Body("<x>" + table("skipped", 500) + "</x>" + Tbl(note + Tr("<x>" + Tc("a", 900) + "</x>")) +
                               P("") + table("b", 2000)));

    EXPECT_EQ(BoundariesOf(document, u"n"), (CellBoundaries{-108, 592}));
    EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-108, 792}));
    EXPECT_EQ(BoundariesOf(document, u"b"), (CellBoundaries{-108, 1892}));
}

// A table in a note is outermost in the note's story, wherever the reference stands: it lines up with the note's text.
TEST(TableStructure, ATableInANoteWhoseReferenceIsInACellIsOutermost) {
    const std::string note = "<w:p><w:r><w:footnote>" + Tbl(Tr(Tc("n", 700))) + P("") + "</w:footnote></w:r></w:p>";
    const SavedXml saved = Convert(Body(Tbl(Tr(TcOf(note, Width("tcW", 2000)))) + P("")));

    EXPECT_EQ(saved.Count("//w:footnote//w:tblInd"), 0);
    EXPECT_TRUE(Settles(saved));
}

TEST(TableStructure, ATableRightBehindItsLikeTakesItsIndent) {
    const auto table = [](const std::string& text, int indent) { return Tbl(Tr(Tc(text)), Width("tblInd", indent)); };
    // Here b directly follows a and takes 100 in place of its own 200. The empty paragraph keeps c
    // apart, and d, though right behind c, differs by its w:tblpPr and keeps 400.
    TestDocument document(Body(table("a", 100) + table("b", 200) + P("") + table("c", 300) +
                               Tbl(Tr(Tc("d")), "<w:tblpPr/>" + Width("tblInd", 400))));

    EXPECT_EQ(PropBagFind(RowOf(document, u"b"), TblProp_Ind), 100);
    EXPECT_EQ(PropBagFind(RowOf(document, u"c"), TblProp_Ind), 300);
    EXPECT_EQ(PropBagFind(RowOf(document, u"d"), TblProp_Ind), 400);
    // Tables a and b are saved as two rows of one table, which has room for just one indent.
    EXPECT_EQ(TableOutline(document.Save()), "[(<a.>)(<b.>)].[(<c.>)][(<d.>)].");
}

TEST(TableStructure, ATablePastedIntoACellStaysInsideIt) {
    TestDocument document(Body(Tbl(Tr(Tc("a", 5000)))));
    const std::string border = "<w:tblBorders><w:left w:val='wave' w:sz='6'/></w:tblBorders>";
    // Position 0 lies before a, inside the cell, so the pasted row must come out one level deeper
    // than it was in its source.
    ASSERT_EQ(document.Import(Body(Tbl(Tr(Tc("b")), border + Width("tblCellSpacing", 10))),
                              ImportFlags::Of(ImportMode::Paste), 0),
              Result::Ok);

    EXPECT_EQ(document.Text(), "b¶¶a¶¶¶");
    // The sum is 108 + 30 + 20 = 158, although the pasted table states no indent itself.
    EXPECT_EQ(PropBagFind(RowOf(document, u"b"), TblProp_Ind), 108 + (15 + 45) / 2 + 20);
    EXPECT_EQ(TableOutline(document.Save()), "[(<[(<b.>)]a.>)].");
}

// Also those of different tables, as the small tables nested in a form's cells often are.
TEST(TableStructure, RowsThatAreFormattedAlikeShareTheirCells) {
    const auto nest = [](const char* inner, const char* outer) {
        return Tbl(Tr(TcOf(Tbl(Tr(Tc(inner) + Tc("-")))) + Tc(outer, 3000))) + P("");
    };
    // The texts differ everywhere, so they must play no part in what is shared. The nested tables
    // g and i lie in different outer tables but are built alike.
    TestDocument document(Body(Tbl(Tr(Tc("a") + Tc("b")) + Tr(Tc("c") + Tc("d"))) + P("") + Tbl(Tr(Tc("e") + Tc("f"))) +
                               P("") + nest("g", "h") + nest("i", "j")));
    const auto cells = [&](const char16_t* text) { return PropBagFind(RowOf(document, text), TblProp_CellBags); };
    EXPECT_EQ(cells(u"a"), cells(u"c"));
    EXPECT_EQ(cells(u"a"), cells(u"e"));
    EXPECT_EQ(RowOf(document, u"g"), RowOf(document, u"i"));
    EXPECT_EQ(RowOf(document, u"h"), RowOf(document, u"j"));
    // The counterpart of the checks above: an inner row and its outer row have cells of different
    // widths and must not be given the same ones.
    EXPECT_NE(cells(u"g"), cells(u"h"));
}

}  // namespace
}  // namespace wordml::test
