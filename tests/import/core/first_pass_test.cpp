// The first pass shows in the width of a table that takes all the room there is.

#include "hostapi/text_structure.h"
#include "model/table_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// The width of 5000 is in fiftieths of a percent, thus all of the text width, and the zero cell
// margins keep anything from being added to it.
std::string Table(const std::string& cell = "<w:p/>") {
    return "<w:tbl><w:tblPr><w:tblW w:w='5000' w:type='pct'/><w:tblCellMar><w:left w:w='0' w:type='dxa'/>"
           "<w:right w:w='0' w:type='dxa'/></w:tblCellMar></w:tblPr><w:tr><w:tc><w:tcPr>"
           "<w:tcW w:w='5000' w:type='pct'/></w:tcPr>" +
           cell + "</w:tc></w:tr></w:tbl><w:p/>";
}

const std::string kTable = Table();

// The two margins take up the 2000 that is added, so Page(3000) has a page of 5000 and a text
// width of 3000. A negative width gives margins wider than the page. Further markup goes inside
// the section's properties.
std::string Page(int width, const std::string& further = "") {
    return "<w:sectPr><w:pgSz w:w='" + std::to_string(width + 2000) + "'/><w:pgMar w:left='1000' w:right='1000'/>" +
           further + "</w:sectPr>";
}

// Works from the last element to the first, so the first one listed ends up outermost. An element
// may carry attributes, and its end tag takes only the name before the first space.
std::string Wrap(std::initializer_list<std::string> elements, std::string content) {
    for (auto element = std::rbegin(elements); element != std::rend(elements); ++element) {
        content = "<" + *element + ">" + content + "</" + element->substr(0, element->find(' ')) + ">";
    }
    return content;
}

std::string Sect(const std::string& content) {
    return Wrap({"wx:sect"}, content);
}

std::string Sub(const std::string& content) {
    return Wrap({"wx:sub-section"}, content);
}

// Those of the main text's tables, as they were laid out.
std::vector<std::string> TableWidths(const std::string& content) {
    TestDocument document(Body(content));
    const Range main = Require<IRTextStructure>(document).GetStoryTable().GetStoryRange(StoryKind::Main);
    std::vector<std::string> widths;
    // Collects a width at each position whose paragraph holds column positions. The lists in the
    // tests count on one such position for a table of one row.
    for (Cp position = main.start; position < main.End(); ++position) {
        const CellBoundaries* row = PropBagFind(document.ParagraphAt(position), TblProp_ColumnPositions);
        if (row) widths.push_back(std::to_string(row->back() - row->front()));
    }
    return widths;
}

TEST(FirstPass, ATableGetsTheTextWidthThatIsStatedBehindIt) {
    // Widths are listed in the order of the tables. In the fourth case the first two tables
    // precede the width of 3000, but the third comes behind it and takes the 4000 of the next
    // section. A text width below zero and the properties nested in an annotation leave the 3000
    // as it is.
    const struct {
        std::string content;
        std::vector<std::string> widths;
    } cases[] = {
        {kTable + Page(3000) + Page(4000), {"4000"}},
        // Without the hints, a section ends in a paragraph, or at the end.
        {kTable + Wrap({"w:p", "w:pPr"}, Page(3000)) + kTable + Wrap({"w:p", "w:pPr"}, Page(4000)) + kTable +
             Page(5000),
         {"3000", "4000", "5000"}},
        {Sect(kTable + Page(3000)) + Sect(kTable + Page(4000)), {"3000", "4000"}},
        {Sect(kTable + Sub(kTable + Page(3000)) + Sub(kTable)) + Sect(Sub(Page(4000))) + Sect(Page(5000)),
         {"3000", "3000", "4000"}},
        {Sect(kTable + Page(3000) + Page(-500)), {"3000"}},
        {Sect(kTable + Page(3000, Wrap({"aml:annotation", "aml:content"}, Page(4000)))), {"3000"}},
        // Sections that the second pass does not enter leave the later ones their own widths.
        {Sect(Sect(P("lost") + Page(2000)) + kTable + Page(3000)) + Sect(kTable + Page(4000)), {"3000", "4000"}},
        {Sect(Sub(Table(Wrap({"w:p", "wx:sub-section"}, "<w:p/>")) + Page(3000)) + Sub(kTable + Page(4000))) +
             Sect(Page(5000)),
         {"3000", "4000"}},
        {Sect(
             Sub(P("a") + Page(3000, "<w:hdr w:type='odd'>" + Wrap({"w:p", "wx:sub-section"}, "<w:p/>") + "</w:hdr>")) +
             Sub(kTable + Page(4000))) +
             Sect(Page(5000)),
         {"4000"}},
    };
    for (const auto& [content, widths] : cases) EXPECT_EQ(TableWidths(content), widths) << content;
}

TEST(FirstPass, ReachesEveryTableThatTheSecondReads) {
    // The cell that spans both columns states no width, so what is saved for it has to be worked
    // out from the rest of the table.
    const std::string table =
        "<w:tbl><w:tblPr><w:tblW w:w='8306' w:type='dxa'/></w:tblPr><w:tblGrid/><w:tr><w:tc><w:tcPr><w:tcW w:w='100' "
        "w:type='dxa'/></w:tcPr><w:p/></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w='200' w:type='dxa'/></w:tcPr><w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr>"
        "<w:gridSpan w:val='2'/></w:tcPr>" +
        P("wide") + "</w:tc></w:tr></w:tbl><w:p/>";
    const std::string run = Wrap({"w:r", "w:footnote"}, table);
    // Puts the markup into a paragraph of an outer table's cell and returns the width saved for
    // the inner table's wide cell. The path asks for the text in a run directly in the cell's
    // paragraph, which the outer cell does not have.
    const auto width_in = [](const std::string& paragraph) {
        const std::string cell = Wrap({"w:tbl", "w:tr", "w:tc", "w:p"}, paragraph);
        return Convert(Body(cell)).Value("//w:tc[w:p/w:r/w:t='wide']/w:tcPr/w:tcW/@w:w");
    };
    const std::string expected = width_in(run);
    // An empty width here would let the comparisons below hold without any table having been read.
    ASSERT_NE(expected, "");

    // Each entry leads to the same table by another nesting, through a footnote's run or with the
    // table directly in the innermost element. The way there must not change the width.
    for (const std::string& paragraph : {
             Wrap({"st:Street", "st:Unlisted"}, run),
             Wrap({"w:hlink", "aml:annotation w:type='Word.Insertion'", "aml:content", "w:fldSimple w:instr='REF'"},
                  run),
             Wrap({"wx:sub-section", "w:p"}, run),
             Wrap({"m:r", "w:t"}, run),
             Wrap({"w:pPr", "w:sectPr", "w:hdr", "wx:pBdrGroup"}, table),
             Wrap({"w:r", "w:tab"}, table),
             Wrap({"m:oMath", "m:f", "m:num", "m:ctrlPr", "aml:annotation w:type='Word.Formatting'", "aml:content"},
                  table),
             Wrap({"m:oMath", "w:fldSimple w:instr='REF'", "w:hlink", "m:r", "w:footnote"}, table),
         }) {
        EXPECT_EQ(width_in(paragraph), expected) << paragraph;
    }
}

}  // namespace
}  // namespace wordml::test
