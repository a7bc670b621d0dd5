/*
 * Turns grid paper on in a document of two sections and checks the shapes, captions and page
 * settings that a save writes for it. The fixture's constructor sets the paper, each test changes
 * what it needs through Set, and then saves and queries the XML. Expected positions follow from
 * the paper and the margins in twips, 20 to a point: the space for the grid is 11850 - 1800 - 1000
 * = 9050 wide and 16783 - 1440 - 2000 = 13343 high.
 */
#include "hostapi/grid_metrics.h"
#include "hostapi/text_structure.h"
#include "model/sect_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// No file turns grid paper on, so it is set in the host's two sections.
class GridPaper : public testing::Test {
protected:
    // The first section's properties stand in a paragraph's w:pPr and the second's at the end of
    // the body, which is how the queries below tell the two apart.
    GridPaper() : document_(Body("<w:p><w:pPr>" + SectPr() + "</w:pPr></w:p><w:p/>" + SectPr())) {
        Set(SectProp_GenkoEnabled, true);
        Set(SectProp_GenkoPaperWidth, 11850);
        Set(SectProp_GenkoPaperHeight, 16783);
    }

    // The page size of 1000 by 2000 differs from the grid's paper, so that a test can see which of
    // them was saved.
    static std::string SectPr() {
        return "<w:sectPr><w:hdr w:type='even'>" + P("even") + "</w:hdr><w:hdr>" + P("head") + P("more") +
               "</w:hdr><w:ftr>" + P("foot") + "</w:ftr><w:pgSz w:w='1000' w:h='2000'/>" +
               "<w:pgMar w:top='1440' w:right='1000' w:bottom='2000' w:left='1800'/><w:docGrid "
               "w:line-pitch='312'/></w:sectPr>";
    }

    template <class Prop>
    void Set(Prop prop, typename Prop::Argument value) {
        // Both sections get the value, so a test never sees one with the grid and one without.
        for (const int32_t index : {0, 1}) {
            BagPtr section = document_.Section(index);
            PropBagSet(section, prop, value);
            Require<IRTextStructure>(document_).GetSectionTable().SetSectionProperties(index, section);
        }
    }

    // The expected character spacing is worked out from the host's own base width. A cell 30 wider
    // than that gives 30 * 1024 / 5 = 6144, and a narrower one gives a negative number.
    std::string CharSpace(int32_t cell) {
        return std::to_string((cell - Require<IRGridMetrics>(document_).GetBaseCharWidth(1.0)) * 1024 / 5);
    }

    // Grid paper is drawn as shapes, which a file's import reads as shapes of its own.
    const HostOnlyState host_only_{"no file turns grid paper on"};
    // Declared after host_only_, so it is built after it and destroyed before it.
    TestDocument document_;
};

TEST_F(GridPaper, CellsAreDrawnOnceInTheOddHeader) {
    const SavedXml saved = document_.Save();

    EXPECT_EQ(saved.Count("//v:group"), 1);
    // A cell is 9050 / 20 = 452 twips wide, rounded down, so the group is 20 * 452 = 9040 twips or
    // 452pt wide. The height is not rounded: 13343 twips are 667.15pt.
    EXPECT_THAT(saved.Values("//w:pPr//w:hdr[@w:type='odd']/w:p[1]/w:r[1]/w:pict/v:group/@*"),
                ElementsAre("Genko:A4:20x20:P:0::", "_x0000_s1025",
                            StartsWith("position:absolute;left:0;text-align:left;margin-left:90pt;margin-top:1in;"
                                       "width:452pt;height:667.15pt;z-index:3;"),
                            "1800,1440", "9040,13343"));
    // 20 * 20 cells and the frame around them.
    EXPECT_EQ(saved.Count("//v:group/v:rect[@strokecolor='#008000']"), 401);
    // The 22nd rectangle is the second cell of the second line: 1800 + 452 = 2252 from the left.
    EXPECT_THAT(saved.Value("//v:rect[22]/@style"),
                StartsWith("position:absolute;left:2252;top:2216;width:452;height:452;"));
    // The frame comes last: the group has 1025, the 400 cells have 1026 to 1425.
    EXPECT_EQ(saved.Value("//v:rect[@filled='f']/@id"), "_x0000_s1426");
}

// The sign of a top or bottom margin says that it is exact, and the grid fills the same space.
TEST_F(GridPaper, AnExactMarginTakesTheSameSpace) {
    const std::string group = "//w:pPr//v:group";
    // Taken before the margins change, as the measure for the second save.
    const std::vector<std::string> cells = document_.Save().Values(group + "/@* | " + group + "/v:rect/@style");
    Set(SectProp_MarginTop, -1440);
    Set(SectProp_MarginBottom, -2000);
    const SavedXml saved = document_.Save();

    EXPECT_EQ(saved.Values(group + "/@* | " + group + "/v:rect/@style"), cells);
    EXPECT_THAT(saved.Values("//w:pPr//w:pgMar/@w:top | //w:pPr//w:pgMar/@w:bottom"), ElementsAre("-1440", "-2000"));
}

TEST_F(GridPaper, TheFirstParagraphsBecomeCaptions) {
    const SavedXml saved = document_.Save();

    EXPECT_THAT(saved.Values("//v:shape/v:textbox/w:txbxContent/w:p[w:pPr/w:jc/@w:val='right']"),
                ElementsAre("head", "foot"));
    // Only direct children of the header count here. The first still reads "head" through its text
    // box, and reads it once, so the text was moved and not copied.
    EXPECT_THAT(saved.Values("//w:pPr//w:hdr[@w:type='odd']/w:p"), ElementsAre("head", "more"));
    EXPECT_EQ(saved.Value("//w:hdr//v:shape/@id"), "Header:第 X 页 共 Y 页:2:0:");
    // 53pt + 19pt = 72pt, so the caption ends at the top margin. Its width is the full 9050 twips,
    // not the 452pt of the cells.
    EXPECT_THAT(saved.Value("//w:hdr//v:shape/@style"),
                testing::HasSubstr("margin-top:53pt;width:452.5pt;height:19pt;"));
    // 72pt + 667.15pt: the caption starts where the frame ends.
    EXPECT_THAT(saved.Value("//w:ftr//v:shape/@style"),
                StartsWith("position:absolute;margin-left:90pt;margin-top:739.15pt;"));
}

TEST_F(GridPaper, RuledLinesEndAtTheFrame) {
    Set(SectProp_GenkoKind, GenkoKind::Lines);
    Set(SectProp_GenkoLines, 2);
    const std::string ends = "//v:line/@from | //v:line/@to";
    // Two lines are 13343 / 2 = 6671 twips apart, rounded down: 1440 + 6671 = 8111, and 14782
    // after that. They run from 1800 to 11850 - 1000 = 10850.
    EXPECT_THAT(document_.Save().Values(ends), ElementsAre("1800,8111", "10850,8111", "1800,14782", "10850,14782"));

    Set(SectProp_GenkoOrientation, PageOrientation::Landscape);
    // Width and height change places and the lines stand upright: (16783 - 2800) / 2 = 6991, so
    // they lie at 8791 and 15782 and end at 11850 - 2000 = 9850.
    EXPECT_THAT(document_.Save().Values(ends), ElementsAre("8791,1440", "8791,9850", "15782,1440", "15782,9850"));
}

TEST_F(GridPaper, AFrameIsOneRectangle) {
    Set(SectProp_GenkoKind, GenkoKind::Frame);
    Set(SectProp_GenkoPaperWidth, 11907);
    const SavedXml saved = document_.Save();

    EXPECT_THAT(saved.Values("//v:rect/@id"), ElementsAre("Genko:20x20:P:2::"));
    // Without cells nothing is rounded to them: 11907 - 2800 = 9107 twips are 455.35pt.
    EXPECT_EQ(saved.Value("//w:pict/v:rect/@style"),
              "position:absolute;left:0;text-align:left;margin-left:0;margin-top:1in;width:455.35pt;height:667.15pt;"
              "z-index:3;visibility:visible");
}

TEST_F(GridPaper, ThePageFollowsTheGridOnlyWhileItIsOn) {
    // Takes the attributes of the last section's settings, leaving out headers and footers, which
    // hold paragraphs, and the margins other than the header and footer distances.
    const std::string page =
        "//wx:sect/w:sectPr/*[not(w:p)]/@*[not(parent::w:pgMar) or name()='w:header' or name()='w:footer']";
    // The line pitch is 13343 / 20 = 667, rounded down.
    EXPECT_THAT(document_.Save().Values(page),
                ElementsAre("11850", "16783", "0", "0", "snap-to-chars", "667", CharSpace(452)));

    // The lines now share the width, 13983 / 20 = 699, and the cells the height, 8410 / 20 = 420.
    Set(SectProp_GenkoOrientation, PageOrientation::Landscape);
    EXPECT_THAT(document_.Save().Values(page),
                ElementsAre("16783", "11850", "0", "0", "tb-rl", "snap-to-chars", "699", CharSpace(420)));

    Set(SectProp_GenkoEnabled, false);
    const SavedXml saved = document_.Save();
    // The section's own values were kept all along and show again once the grid is off.
    EXPECT_THAT(saved.Values(page), ElementsAre("1000", "2000", "720", "720", "312"));
    EXPECT_EQ(saved.Count("//w:pict"), 0);
}

TEST_F(GridPaper, CountsThatMakeNoSenseLeaveTheFrame) {
    // Zero would divide by zero, a negative count has no cells, and 1 << 30 cells would not fit
    // the page. What remains is the frame's single rectangle.
    for (const int32_t count : {0, -1, 1 << 30}) {
        Set(SectProp_GenkoLines, count);
        Set(SectProp_GenkoCellsPerLine, count);
        const SavedXml saved = document_.Save();
        EXPECT_EQ(saved.Count("//v:rect"), 1) << count;
        if (count == 0) {
            EXPECT_THAT(saved.Values("//wx:sect/w:sectPr/w:docGrid/@*"), ElementsAre("snap-to-chars", "0", "0"));
        }
    }
}

}  // namespace
}  // namespace wordml::test
