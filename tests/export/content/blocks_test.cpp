/*
 * Checks how the export groups paragraphs into frames, tables and notes. Some tests convert a file
 * straight through and look at the saved XML; others load a plain document, let AddContainer
 * change its paragraph properties as a host could, and then save it. The positions used for that
 * depend on one-letter paragraphs, so the texts and the ranges must be changed together.
 */
#include "hostapi/text_service.h"
#include "model/frame_atom.h"
#include "model/frame_props.h"
#include "model/para_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::string Row(const std::string& first, const std::string& second) {
    return "<w:tr><w:tc>" + P(first) + "</w:tc><w:tc>" + P(second) + "</w:tc></w:tr>";
}

std::string Table() {
    return "<w:tbl>" + Row("a", "b") + Row("c", "d") + "</w:tbl>";
}

std::string Framed(const std::string& width, const std::string& content) {
    return "<w:p><w:pPr><w:framePr w:w='" + width + "'/></w:pPr>" + content + "</w:p>";
}

// The import puts no table into a frame and no frame into a cell, but a host may. All text here is one letter long.
void AddContainer(TestDocument& document, Range range, uint16_t container, int32_t frame_width = 0) {
    BagPtr frame = PropBagCreate(GetFramePropSchema());
    PropBagSet(frame, FrameProp_Width, FrameSize::Pack(frame_width, true));
    // Goes by character, not by paragraph, so a letter and its mark both get the properties. That
    // is also why the ranges may cover any run of cells or rows.
    for (Cp position = range.start; position < range.End(); ++position) {
        BagPtr paragraph = document.ParagraphAt(position);
        TableNesting nesting = PropBagGetValue(paragraph, ParaProp_TableNesting);
        // The flag is added to those already there, so a paragraph in a table keeps its place in
        // the table.
        nesting.flags |= container;
        PropBagSet(paragraph, ParaProp_TableNesting, nesting);
        // The mark at the end of a row is flagged as inside the container but gets no frame of its
        // own.
        if (PropBagGetValue(paragraph, ParaProp_TableMark) != TableMark::RowEnd) {
            PropBagSet(paragraph, ParaProp_BlockGroup, MakeRef<RFrameAtom>(frame));
        }
        Require<IRReadIteratorFactory>(document).ApplyParaProperties({position, 1}, paragraph);
    }
}

// A cell takes two positions, its letter and its mark. Two cells and the mark of the row end make
// five, so the second row starts at 5.
constexpr Range kFirstCell{0, 2};
constexpr Range kFirstRow{0, 5};
constexpr Range kSecondRow{5, 5};

TEST(BlockExport, ParagraphsFramesAndTablesKeepTheirOrder) {
    const SavedXml saved = Convert(
        Body(P("1") + Framed("100", R("2")) + Framed("100", R("3")) + Framed("200", R("4")) + Table() + "<w:p/>"));

    EXPECT_THAT(saved.Values("//wx:sect/w:p | //wx:sect/w:tbl"), ElementsAre("1", "2", "3", "4", "abcd", ""));
    // Neighbours with equal frames stay two paragraphs, each with its own framePr: they are not
    // merged into one.
    EXPECT_THAT(saved.Values("//w:framePr/@w:w"), ElementsAre("100", "100", "200"));
}

TEST(BlockExport, ATableIsCutOnlyBetweenRowsOfDifferentFrames) {
    const HostOnlyState host_only("a file's table holds no frame: the frames of its paragraphs are not read");
    const auto save_tables = [](Range first, Range second, int32_t second_width) {
        TestDocument document(Body(Table() + P("e")));
        AddContainer(document, first, TableNesting::kInFrame, 100);
        AddContainer(document, second, TableNesting::kInFrame, second_width);
        return document.Save().Values("//w:tbl");
    };
    // The two rows get separately built frames of the same width, so frames must be compared by
    // content for the table to stay whole.
    EXPECT_THAT(save_tables(kFirstRow, kSecondRow, 100), ElementsAre("abcd"));
    EXPECT_THAT(save_tables(kFirstRow, kSecondRow, 200), ElementsAre("ab", "cd"));
    // Here the frames differ between two cells of one row. A row cannot be divided, so the table
    // stays in one piece, second row included.
    EXPECT_THAT(save_tables(kFirstCell, {kFirstCell.End(), 2}, 200), ElementsAre("abcd"));
}

TEST(BlockExport, TheThirdKindOfContainerIsLeftOut) {
    TestDocument document(Body(P("a") + P("b") + P("c")));
    // Range {2, 2} is the letter b with its paragraph mark. Its neighbours must come out
    // unchanged.
    AddContainer(document, {2, 2}, TableNesting::kInOtherContainer);

    EXPECT_THAT(document.Save().Values("//wx:sect/w:p"), ElementsAre("a", "c"));
}

TEST(BlockExport, ANotesTableOwesNothingToTheFrameOrTableOfItsReference) {
    const std::string note = "<w:r><w:footnote>" + Table() + "<w:p/></w:footnote></w:r>";
    for (const std::string& anchor :
         {Framed("100", note), "<w:tbl><w:tr><w:tc><w:p>" + note + "</w:p></w:tc></w:tr></w:tbl>"}) {
        // A note is written while its reference's block is still open. If that frame or table
        // depth were carried into the note, its own table would lose cells or be cut.
        EXPECT_THAT(Convert(Body(anchor)).Values("//w:footnote//w:tc"), ElementsAre("a", "b", "c", "d"));
    }
}

}  // namespace
}  // namespace wordml::test
