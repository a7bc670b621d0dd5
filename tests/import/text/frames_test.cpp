/*
 * These tests check how w:framePr becomes frame objects and which paragraphs share one. Framed
 * writes a framed paragraph, and FrameOf finds a paragraph by its text and returns its frame, or
 * null. Two paragraphs are in one frame when the pointers are equal, so the tests compare
 * addresses, not properties. Lookup goes by text, so each paragraph that is looked up has a letter
 * of its own.
 */
#include "model/frame_atom.h"
#include "model/frame_props.h"
#include "model/para_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// Calls that leave the frame at its default have equal properties, which is what lets neighbours
// share.
std::string Framed(const std::string& text, const std::string& frame = "w:w='2000' w:x='100'") {
    return "<w:p><w:pPr><w:framePr " + frame + "/></w:pPr>" + R(text) + "</w:p>";
}

const RFrameAtom* FrameOf(TestDocument& document, WStrView text) {
    const BagPtr paragraph = document.ParagraphAt(document.Find(text));
    const RFrameAtom* frame = PropBagFind(paragraph, ParaProp_BlockGroup);
    // The nesting property must agree with the frame, so each lookup checks both.
    EXPECT_EQ(PropBagGetValue(paragraph, ParaProp_TableNesting).IsInFrame(), frame != nullptr) << Show(text);
    return frame;
}

TEST(Frames, NeighboursShareAFrameOnlyWhenItsPropertiesAreEqual) {
    // From b to c just w:x changes, 100 to 200; d repeats c's width and position and differs by
    // its drop cap alone.
    TestDocument document(Body(Framed("a") + Framed("b") + Framed("c", "w:w='2000' w:x='200'") +
                               Framed("d", "w:w='2000' w:x='200' w:drop-cap='drop' w:lines='3'") + P("e")));

    ASSERT_TRUE(FrameOf(document, u"a"));
    EXPECT_EQ(FrameOf(document, u"b"), FrameOf(document, u"a"));
    EXPECT_NE(FrameOf(document, u"c"), FrameOf(document, u"b"));
    EXPECT_NE(FrameOf(document, u"d"), FrameOf(document, u"c"));
    EXPECT_FALSE(FrameOf(document, u"e"));
    EXPECT_THAT(PropBagFind(document.ParagraphAt(document.Find(u"d")), ParaProp_DropCap),
                testing::Pointee(DropCap{DropCapKind::Drop, 3}));
}

TEST(Frames, AStylesFrameLiesUnderTheParagraphsOwn) {
    TestDocument document(Body("<w:p><w:pPr><w:pStyle w:val='f'/><w:framePr w:x='7'/></w:pPr>" + R("a") + "</w:p>",
                               "<w:styles><w:style w:type='paragraph' w:styleId='f'><w:name w:val='F'/><w:pPr>"
                               "<w:framePr w:x='5' w:y='6'/></w:pPr></w:style></w:styles>"));

    const RFrameAtom* frame = FrameOf(document, u"a");
    ASSERT_TRUE(frame);
    // Both state w:x, and the paragraph's 7 wins over the style's 5; w:y comes from the style.
    EXPECT_EQ(PropBagFind(frame->GetProperties(), FrameProp_X), 7);
    EXPECT_EQ(PropBagFind(frame->GetProperties(), FrameProp_Y), 6);
}

TEST(Frames, ATableEndsTheFrameBeforeItAndHoldsNone) {
    // The second round puts a loose paragraph inside the table ahead of its first row, and the
    // outcome must be the same.
    for (const std::string& before_rows : {std::string(), P("loose")}) {
        TestDocument document(Body(Framed("a") + "<w:tbl>" + before_rows + "<w:tr><w:tc>" + Framed("b") +
                                   "</w:tc></w:tr></w:tbl>" + P("c")));

        // The cell's paragraph asks for the same frame as "a" and gets none; its depth of 1 shows
        // that it is still in the table.
        EXPECT_FALSE(FrameOf(document, u"b"));
        EXPECT_EQ(PropBagGetValue(document.ParagraphAt(document.Find(u"b")), ParaProp_TableNesting).depth, 1);
        EXPECT_FALSE(FrameOf(document, u"c"));
    }
}

TEST(Frames, APageBreakBehindAFrameIsKept) {
    EXPECT_EQ(TestDocument(Body(Framed("a") + "<w:p><w:r><w:br w:type='page'/></w:r></w:p>")).Text(), "a¶<15>¶");
}

TEST(Frames, EachStoryHasItsOwn) {
    // The framed paragraphs have equal properties, and "i" ends the header just where "f" opens
    // the footer.
    TestDocument document(Body(Framed("a") + "<w:p><w:pPr><w:sectPr><w:hdr>" + P("h") + Framed("i") +
                               "</w:hdr><w:ftr>" + Framed("f") + P("g") + "</w:ftr></w:sectPr></w:pPr>" + R("b") +
                               "</w:p>" + P("c")));

    EXPECT_TRUE(FrameOf(document, u"i"));
    EXPECT_TRUE(FrameOf(document, u"f"));
    for (const WStrView text : {u"h", u"g", u"b", u"c"}) EXPECT_FALSE(FrameOf(document, text));
}

}  // namespace
}  // namespace wordml::test
