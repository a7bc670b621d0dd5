/*
 * Checks how comments are imported and saved: their ranges, their text in a story of its own, and
 * their authors, initials and dates. A comment's start is matched by id with the run that carries
 * the comment, and that run's mark ends the range. In the model, the commented range and the range
 * of the comment's text refer to one another. Later tests put comments into notes, text boxes and
 * other comments, where starts, changes and marks from outside must not get in.
 */
#include "model/comment_data.h"
#include "model/para_props.h"
#include "support/annotations.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::string Start(int id) {
    return Marker("Comment.Start", id);
}

// The "s" after the end marker belongs to the range too, because the range runs up to the
// comment's mark, <5>, and not to that marker. When saved, the end marker is written right before
// the comment.
TEST(Comments, TheRangeRunsFromItsStartThroughTheMark) {
    TestDocument document(
        Body(Para(R("a") + Start(3) + R("word") + Marker("Comment.End", 3) + R("s") +
                  CommentRun(3, P("one") + R("two"), std::string(kByAnn) + " w:initials='A'") + R("z"))));

    ASSERT_THAT(TextsOf(document, RangeKind::Annotation), ElementsAre("words<5>"));
    ASSERT_THAT(TextsOf(document, RangeKind::CommentText), ElementsAre("one¶two¶"));
    IRRangeObject* commented = document.Objects(RangeKind::Annotation)[0];
    IRRangeObject* text = document.Objects(RangeKind::CommentText)[0];
    // The two ranges are linked both ways: the data of the commented one names the text as its
    // owner, and the data of the text is the commented range.
    EXPECT_EQ(commented->GetDataAs<RCommentData>()->GetOwner(), text);
    EXPECT_EQ(text->GetData(), commented);

    const SavedXml saved = document.Save();
    EXPECT_EQ(Outline(saved), "a Comment.Start words Comment.End Comment one two z");
    EXPECT_THAT(saved.Values("//w:r/aml:annotation/@*"),
                ElementsAre("0", "Ann", "2024-01-01T10:20:30Z", "Word.Comment", "A"));
}

// A missing author must stay missing and an empty one stay empty, for comments and tracked changes
// alike.
TEST(Comments, AnAuthorMayBeMissingOrEmpty) {
    const std::string missing = CommentRun(0, P("x"), "") + Annotation("Insertion", "aml:id='5'", R("new"));
    const std::string empty =
        CommentRun(1, P("y"), "aml:author=''") + Annotation("Deletion", "aml:id='6' aml:author=''", R("old"));
    const SavedXml saved = Convert(Body(Para(missing) + Para(empty)));

    EXPECT_EQ(saved.Count("//w:p[1]//aml:annotation[@aml:author]"), 0);
    EXPECT_THAT(saved.Values("//w:p[2]//aml:annotation/@aml:author"), ElementsAre("", ""));
}

TEST(Comments, InitialsAreTheAuthorsAndADateMayBeMissing) {
    const SavedXml saved =
        Convert(Body(Para(CommentRun(0, P("x"), "aml:author='Ann' w:initials='A'") +
                          CommentRun(1, P("y"), "aml:author='Ann' w:initials='B'") + CommentRun(2, P("z"), ""))));

    // Initials belong to the author and not to the comment. Ann's first comment sets "A", so her
    // second is saved with "A" although it was given "B". The comment without an author gets none.
    EXPECT_THAT(saved.Values("//@w:initials"), ElementsAre("A", "A"));
    EXPECT_EQ(saved.Count("//aml:annotation[@w:type='Word.Comment'][not(@w:initials)]"), 1);
    EXPECT_EQ(saved.Count("//@aml:createdate"), 0);  // not the zero date

    // A tracked change names its author without initials; the author's first comment gives them.
    const std::string insertion = Annotation("Insertion", "aml:id='5' aml:author='Cy'", R("new"));
    EXPECT_EQ(Convert(Body(Para(insertion + CommentRun(0, P("x"), "aml:author='Cy' w:initials='C'"))))
                  .Value("//w:r/aml:annotation/@w:initials"),
              "C");
}

TEST(Comments, StartsAndEndsAlwaysComeBackInPairs) {
    // A case is the content and the outline saved for it. A comment without a start gets no
    // markers, and a start without a comment is dropped. The first comment with id 0 uses up its
    // start, so a second with that id is a bare mark. Comments that overlap keep their own pairs.
    const std::pair<std::string, std::string> kCases[] = {
        {R("a") + CommentRun(0, P("x")), "a Comment x"},
        {Start(0) + R("a"), "a"},
        {CommentRun(0, P("x")) + Start(1) + R("a") + CommentRun(1, P("y")),
         "Comment x Comment.Start a Comment.End Comment y"},
        {Start(1) + CommentRun(0, P("x")) + R("a") + CommentRun(1, P("y")),
         "Comment.Start Comment x a Comment.End Comment y"},
        {Start(0) + R("a") + CommentRun(0, P("x")) + R("b") + CommentRun(0, P("y")),
         "Comment.Start a Comment.End Comment x b Comment y"},
        {Start(0) + R("a") + Start(1) + R("b") + CommentRun(0, P("x")) + CommentRun(1, P("y")),
         "Comment.Start a Comment.Start b Comment.End Comment x Comment.End Comment y"},
    };
    for (const auto& [content, outline] : kCases) EXPECT_EQ(Outline(Convert(Body(Para(content)))), outline);
}

TEST(Comments, ANoteTakesCommentsButNotTheStartsOfAnotherStory) {
    TestDocument document(Body(
        Para(Start(0) + R("body") + FootnoteRun(Para(R("note") + CommentRun(0, P("remark")) + R("on"))) + R("end"))));

    EXPECT_EQ(document.Text(), "body<2>end¶");
    EXPECT_EQ(document.Text(StoryKind::Footnotes), "note<5>on¶");
    // The start with the same id stands in the body, so the note's comment does not use it and
    // covers nothing but its own mark.
    EXPECT_THAT(TextsOf(document, RangeKind::Annotation), ElementsAre("<5>"));
    EXPECT_EQ(document.Save().Value("//w:footnote//aml:content"), "remark");
}

TEST(Comments, ATextBoxTakesCommentsButNotTheChangeAroundIt) {
    const std::string box = "<w:r><w:pict><v:rect style='width:9pt;height:9pt'><v:textbox><w:txbxContent>" +
                            Para(Start(0) + R("box") + CommentRun(0, P("remark")) + R("on")) +
                            "</w:txbxContent></v:textbox></v:rect></w:pict></w:r>";
    const SavedXml saved = Convert(Body(Para(Annotation("Insertion", kByAnn, box) + R("end"))));

    EXPECT_THAT(saved.Values("//w:txbxContent//w:t"), ElementsAre("box", "remark", "on"));
    // The box stands inside an insertion, yet no insertion is listed here. The start and the
    // comment are both in the box, so they do pair up.
    EXPECT_THAT(saved.Values("//w:txbxContent//aml:annotation/@w:type"),
                ElementsAre("Word.Comment.Start", "Word.Comment.End", "Word.Comment"));
}

// Elsewhere the mark would be a comment without its text.
TEST(Comments, TheMarkThatBeginsTheTextIsKeptThereAlone) {
    const std::string mark = "<w:r><w:rPr><w:b/></w:rPr><w:annotationRef/></w:r>";
    // The same bold mark is put at the start of the body and of the comment. The body's copy
    // disappears, so the <5> behind "a" is the comment's reference alone.
    TestDocument document(Body(Para(mark + R("a") + CommentRun(0, Para(mark + R("remark"))))));

    EXPECT_EQ(document.Text(), "a<5>¶");
    EXPECT_EQ(document.Text(StoryKind::Comments), "<5>remark¶");
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//aml:content/w:p/w:r[1]"), mark);
    EXPECT_EQ(saved.Count("//w:annotationRef"), 1);
}

// A comment holds no comment: the inner one's text joins the paragraph of its mark, as a note's does where none can
// stand, without the mark that would begin it.
TEST(Comments, ACommentInACommentKeepsItsTextInTheParagraphOfItsMark) {
    const std::string inner = CommentRun(
        1, Para("<w:pPr><w:jc w:val='center'/></w:pPr><w:r><w:annotationRef/></w:r>" + R("inner")) + P("more"));
    TestDocument document(
        Body(Para(CommentRun(0, Para("<w:pPr><w:jc w:val='right'/></w:pPr>" + R("a") + inner + R("b"))) + R("end"))));

    EXPECT_EQ(document.Text(), "<5>end¶");
    // The text "inner" and "more" were two paragraphs. They now stand on one line between "a" and
    // "b", with <11> in place of the paragraph break and no mark for the inner comment.
    EXPECT_EQ(document.Text(StoryKind::Comments), "ainner<11>moreb¶");
    // The inner paragraph was centered. Its text takes the justification of the outer one, which
    // it has joined.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"inner")), ParaProp_Jc), Justification::Right);
    EXPECT_EQ(document.Objects(RangeKind::CommentText).size(), 1);
    EXPECT_EQ(document.Save().Count("//aml:annotation[@w:type='Word.Comment']"), 1);
}

}  // namespace
}  // namespace wordml::test
