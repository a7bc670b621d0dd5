/*
 * Loads footnotes and endnotes, then checks the ranges of their references and texts in the
 * document and the place of both in the saved file. A note has two ranges: its reference in the
 * text around it, shown as <2>, and its own text in a story for notes. For a note with a custom
 * mark, the reference range is widened over the mark's characters, and saving uses this to put the
 * mark back into the note's run. Other cases cover notes inside notes, the order of the texts
 * after a paste, and notes in headers.
 */
#include "support/annotations.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

constexpr const char* kSuperscript = "<w:rPr><w:vertAlign w:val='superscript'/></w:rPr>";

// The mark follows the w:footnote inside the same w:r, so it shares the run's properties. An empty
// mark leaves a note that suppresses its number and shows nothing in its place.
std::string CustomNote(const std::string& run_props, const std::string& mark) {
    return "<w:r>" + run_props + "<w:footnote w:suppressRef='on'>" + P("note") + "</w:footnote>" + mark + "</w:r>";
}

// Inside a note's text, <2> stands for w:footnoteRef or w:endnoteRef. The note without content
// still gets one empty paragraph, but no such mark, which is why two are counted for three notes.
TEST(Notes, FootnotesAndEndnotesComeBackInTheirRuns) {
    TestDocument document(Body(Para(R("a") + FootnoteRun(Para("<w:r><w:footnoteRef/></w:r>" + R("one")) + P("two")) +
                                    "<w:r><w:endnote><w:p><w:r><w:endnoteRef/></w:r></w:p></w:endnote></w:r>" +
                                    FootnoteRun("") + R("b"))));

    EXPECT_EQ(document.Text(), "a<2><2><2>b¶");
    EXPECT_THAT(TextsOf(document, RangeKind::FootnoteText), ElementsAre("<2>one¶two¶", "¶"));
    EXPECT_THAT(TextsOf(document, RangeKind::EndnoteText), ElementsAre("<2>¶"));

    const SavedXml saved = document.Save();
    EXPECT_THAT(saved.Values("//w:p/w:r/w:footnote"), ElementsAre("onetwo", ""));
    EXPECT_EQ(saved.Count("//w:footnote/w:p/w:r/w:footnoteRef | //w:r/w:endnote/w:p/w:r/w:endnoteRef"), 2);
}

// The run's formatting decides: with superscript or the style named "footnote reference" the range
// grows, and without either it stays at <2>. The ten digits are taken, but not the symbol behind
// them. With no mark in the run, the "z" of the next run is taken instead. The note must save its
// text in each case.
TEST(Notes, AReferenceIsWidenedOverItsCustomMark) {
    const std::string styles =
        "<w:styles><w:style w:type='character' w:styleId='Ref'><w:name w:val='footnote "
        "reference'/></w:style></w:styles>";
    const std::pair<std::string, std::string> kCases[] = {
        {CustomNote(kSuperscript, "<w:t>a)</w:t>"), "<2>a)"},
        {CustomNote("<w:rPr><w:rStyle w:val='Ref'/></w:rPr>", "<w:t>*</w:t>"), "<2>*"},
        {CustomNote(kSuperscript, "<w:sym w:font='Symbol' w:char='F02A'/>"), "<2>("},
        {CustomNote(kSuperscript, "<w:t>0123456789</w:t><w:sym w:char='2A'/>"), "<2>0123456789"},
        {CustomNote(kSuperscript, ""), "<2>z"},
        {CustomNote("", "<w:t>*</w:t>"), "<2>"},
    };
    for (const auto& [run, reference] : kCases) {
        TestDocument document(Body(Para(run + R("z")), styles));
        EXPECT_THAT(TextsOf(document, RangeKind::Footnote), ElementsAre(reference));
        EXPECT_EQ(document.Save().Value("//w:footnote[@w:suppressRef='on']"), "note") << run;
    }
}

// Both runs are formatted alike, so nothing but the second <2> can end the first mark. Without
// that stop, the first range would run on over the second note.
TEST(Notes, ACustomMarkEndsAtTheNextNotesReference) {
    const std::string notes = CustomNote(kSuperscript, "<w:t>*</w:t>") + CustomNote(kSuperscript, "<w:t>+</w:t>");
    TestDocument document(Body(Para(notes + R("z"))));

    EXPECT_THAT(TextsOf(document, RangeKind::Footnote), ElementsAre("<2>*", "<2>+"));
    EXPECT_THAT(document.Save().Values("//w:footnote/following-sibling::w:t"), ElementsAre("*", "+"));
}

// The number is how many elements follow the w:footnote inside its run. A note without a mark must
// not draw in what comes next, be it a second note, a tab, a field or text behind a tracked
// insertion. The second count makes sure that joining never puts one run inside another.
TEST(Notes, OnlyTheCustomMarkJoinsTheNotesRun) {
    const std::string note = CustomNote(kSuperscript, "");
    const std::pair<std::string, int> kCases[] = {
        {CustomNote(kSuperscript, "<w:t>*</w:t>"), 1},
        {CustomNote(kSuperscript, "<w:sym w:font='Symbol' w:char='F02A'/>"), 1},
        {note, 0},
        {note + note, 0},
        {note + "<w:r><w:tab/></w:r>" + R("z"), 0},
        {note + "<w:fldSimple w:instr='PAGE'/>", 0},
        {Annotation("Insertion", kByAnn, note) + R("z"), 0},
    };
    for (const auto& [content, joined] : kCases) {
        const SavedXml saved = Convert(Body(Para(content)));
        EXPECT_EQ(saved.Count("//w:footnote/following-sibling::*"), joined) << content;
        EXPECT_EQ(saved.Count("//w:r/w:r"), 0) << content;
    }
}

// In the paragraph of its reference, which it does not end.
TEST(Notes, ARefusedNoteLeavesItsTextInTheEnclosingStory) {
    // Neither kind of note may stand in a footnote, so "inner" and "too" become plain text between
    // "a" and "b". The marks of their own paragraphs are dropped, or the one paragraph would fall
    // into three.
    const std::string endnote = "<w:r><w:endnote>" + P("inner") + "</w:endnote></w:r>";
    TestDocument document(Body(Para(FootnoteRun(Para(R("a") + endnote + FootnoteRun(P("too")) + R("b"))) + R("end"))));

    EXPECT_EQ(document.Text(), "<2>end¶");
    EXPECT_THAT(TextsOf(document, RangeKind::FootnoteText), ElementsAre("ainnertoob¶"));
    EXPECT_THAT(document.Objects(RangeKind::Endnote), testing::IsEmpty());
}

// The paste goes between the two references, so its notes must land between the existing texts and
// not behind them. The story's text checks this in the document, and the saved notes check that
// each reference still finds its own text.
TEST(Notes, TheTextsLieInTheOrderOfTheirReferences) {
    TestDocument document(Body(Para(FootnoteRun(P("first")) + R("ab") + FootnoteRun(P("last")))));
    const std::string inserted = Body(Para(FootnoteRun(P("second")) + FootnoteRun(P("third"))));
    ASSERT_EQ(document.Import(inserted, ImportFlags::Of(ImportMode::Paste), document.Find(u"b")), Result::Ok);

    EXPECT_EQ(document.Text(StoryKind::Footnotes), "first¶second¶third¶last¶");
    EXPECT_THAT(document.Save().Values("//w:r/w:footnote"), ElementsAre("first", "second", "third", "last"));
}

// The header belongs to the first paragraph's section, so the file has a note in the header and
// one in the body. The two paths tell them apart by their w:hdr ancestor.
TEST(Notes, ANoteInAHeaderIsKept) {
    const std::string header = "<w:sectPr><w:hdr w:type='odd'>" + Para(FootnoteRun(P("above"))) + "</w:hdr></w:sectPr>";
    const SavedXml saved = Convert(Body(Para("<w:pPr>" + header + "</w:pPr>") + Para(FootnoteRun(P("below")))));

    EXPECT_EQ(saved.Value("//w:hdr//w:footnote"), "above");
    EXPECT_EQ(saved.Value("//w:r[not(ancestor::w:hdr)]/w:footnote"), "below");
}

}  // namespace
}  // namespace wordml::test
