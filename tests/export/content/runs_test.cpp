/*
 * Saves small paragraphs and compares the runs, markers, tracked changes, notes and fields that
 * come out. The helpers build the markup of both the input and the expected output, so most tests
 * read as one sequence turned into another. Content that markup cannot express is put into the
 * document through the host's text and field services before saving; such tests declare a
 * HostOnlyState.
 */
#include "hostapi/field_table.h"
#include "hostapi/text_service.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::string InRun(const std::string& content) {
    return "<w:r>" + content + "</w:r>";
}

std::string Paragraph(const std::string& content) {
    return "<w:p>" + content + "</w:p>";
}

// The type is begin, separate or end; a field is its begin mark, its code, and optionally a
// separator with a result, then its end mark.
std::string Mark(const std::string& type) {
    return InRun("<w:fldChar w:fldCharType='" + type + "'/>");
}

std::string Code(const std::string& text) {
    return InRun("<w:instrText>" + text + "</w:instrText>");
}

// The id is the same for each call, so the distinct ids that tests find in the output were given
// out by the export.
std::string Tracked(const std::string& type, const std::string& content) {
    return "<aml:annotation aml:id='1' aml:author='Ann' w:type='Word." + type + "'><aml:content>" + content +
           "</aml:content></aml:annotation>";
}

// The id ties a start to its end, and the name is made from it.
std::string Marker(const std::string& type, const std::string& id) {
    return "<aml:annotation aml:id='" + id + "' w:type='Word." + type + "' w:name='b" + id + "'/>";
}

// With suppressRef the note has no number of its own: the text behind it serves as its mark.
std::string CustomNote() {
    return InRun("<w:footnote w:suppressRef='on'>" + P("note") + "</w:footnote>");
}

// Sees runs that are direct children of a paragraph; those inside an annotation or a text box are
// not in the result.
std::string SaveRuns(const std::string& content) {
    return Convert(Body(Paragraph(content))).Markup("//wx:sect/w:p/w:r");
}

// A break's clearing and a symbol are the run's content: without formatting, the run has no w:rPr.
TEST(RunExport, EachSpecialCharacterGetsARunOfItsOwn) {
    for (const std::string format : {"<w:rPr><w:b/></w:rPr>", ""}) {
        for (const std::string element : {"<w:tab/>", "<w:noBreakHyphen/>", "<w:softHyphen/>", "<w:br w:type='page'/>",
                                          "<w:br w:type='column'/>", "<w:br w:type='text-wrapping' w:clear='all'/>",
                                          "<w:sym w:font='Wingdings' w:char='002A'/>", "<w:sym w:char='F0E0'/>"}) {
            // One run goes in and three come out, each repeating the formatting; with an empty
            // format none of them may gain a w:rPr.
            EXPECT_EQ(SaveRuns(InRun(format + "<w:t>a(</w:t>" + element + "<w:t>b</w:t>")),
                      InRun(format + "<w:t>a(</w:t>") + InRun(format + element) + InRun(format + "<w:t>b</w:t>"))
                << format << element;
        }
    }
}

TEST(RunExport, TheControlCharactersOfAHost) {
    using namespace std::string_view_literals;
    // The escapes are octal: \10 is 8 and \33 is 27. The sv suffix keeps the length, as a view
    // made from a plain literal would stop at the leading \0 and be empty.
    const std::pair<WStrView, std::string> cases[] = {
        {u"\0\3\4"sv, InRun("<w:pgNum/>") + InRun("<w:separator/>") + InRun("<w:continuationSeparator/>")},
        {u"a\6\21\27\30\34\uFFFFb", R("ab")},
        {u"a\1\2\10\23\24\25\32\33b", R("ab")},  // marks with nothing behind them
        {u"\5", ""},
        {u"a\7", R("a_x0007_")},
        {u"more than a block of text\tand more than a block\uFFFF",
         R("more than a block of text") + InRun("<w:tab/>") + R("and more than a block")},
    };
    const HostOnlyState host_only("a file's text has no words for 3 and 4");
    for (const auto& [text, expected] : cases) {
        TestDocument document(Body("<w:p/>"));
        // The text goes in with an empty property bag, so that no formatting adds a w:rPr to the
        // expected runs.
        Require<IRReadIteratorFactory>(document).InsertText(0, text, PropBagCreate(GetSpanPropSchema()));
        EXPECT_EQ(document.Save().Markup("//wx:sect/w:p/w:r"), expected) << Show(text);
    }
}

TEST(RunExport, OneRunFormatIsResolvedAgainstEachParagraphsStyle) {
    const std::string styles =
        "<w:styles><w:style w:type='paragraph' w:styleId='Loud'><w:name "
        "w:val='Loud'/><w:rPr><w:b/></w:rPr></w:style></w:styles>";
    TestDocument document(
        Body(P("a") + Paragraph("<w:pPr><w:pStyle w:val='Loud'/></w:pPr>" + R("b")) + P("c"), styles));
    BagPtr inverted = PropBagCreate(GetSpanPropSchema());
    PropBagSet(inverted, SpanProp_Bold, Toggle::Invert);
    // Covers three letters and their three paragraph marks, so that one shared run format lies
    // over paragraphs of different styles.
    Require<IRReadIteratorFactory>(document).ApplyProperties({0, 6}, inverted);

    // Inverting gives bold where the style has none and turns it off under Loud. A result worked
    // out once and reused for the same format would be wrong for b.
    EXPECT_EQ(document.Save().Markup("//w:r/w:rPr/w:b"), "<w:b/><w:b w:val='off'/><w:b/>");
}

TEST(RunExport, TrackedRunsEachTakeAnIdAndEquationTextIsNoException) {
    TestDocument document(Body(Repeat(Paragraph(Tracked("Deletion", InRun("<w:delText>x</w:delText>"))), 2)));
    BagPtr math = PropBagCreate(GetSpanPropSchema());
    PropBagSet(math, SpanProp_Math, true);
    PropBagSet(math, SpanProp_MathAlign, true);
    // Position 2 is the second x, behind the first x and its paragraph mark. It now has math
    // properties, yet must still be written as ordinary deleted text.
    Require<IRReadIteratorFactory>(document).ApplyProperties({2, 1}, math);

    EXPECT_THAT(document.Save().Values("//aml:annotation[aml:content/w:r/w:delText='x']/@aml:id"),
                ElementsAre("0", "1"));
}

// Their annotations wrap the runs; only a paragraph mark has them in its w:rPr.
TEST(RunExport, ATrackedRunWithoutFormattingHasNoRunProperties) {
    // A deleted field as well as deleted text, because marks and code are written by other means
    // than text and could bring an empty w:rPr of their own.
    const std::string field = Mark("begin") + InRun("<w:delInstrText>PAGE</w:delInstrText>") + Mark("end");
    const SavedXml saved = Convert(
        Body(Paragraph(Tracked("Deletion", InRun("<w:delText>x</w:delText>") + field) + Tracked("Insertion", R("y")))));

    EXPECT_EQ(saved.Markup("//w:r/w:rPr"), "");
    EXPECT_THAT(saved.Values("//aml:content/w:r/w:delText | //aml:content/w:r/w:t"), ElementsAre("x", "y"));
}

// ---- Markers

TEST(MarkerExport, InsideARunStartsComeBeforeEnds) {
    // The end of the first bookmark and the start of the second lie at the same position, between
    // a and b, and the file gives the end first.
    const SavedXml saved =
        Convert(Body(Paragraph(Marker("Bookmark.Start", "1") + R("a") + Marker("Bookmark.End", "1") +
                               Marker("Bookmark.Start", "2") + R("b") + Marker("Bookmark.End", "2"))));

    // The union comes back in document order, so runs and markers show how they stand to each
    // other: the second start now precedes the first end.
    EXPECT_THAT(
        saved.Values("//w:p/*/@w:type | //w:p/w:r"),
        ElementsAre("Word.Bookmark.Start", "a", "Word.Bookmark.Start", "Word.Bookmark.End", "b", "Word.Bookmark.End"));
}

TEST(MarkerExport, AllThatEndsWithAParagraphFollowsIt) {
    // The ends stand before b, which is the same position as just behind the first paragraph's
    // mark.
    const SavedXml saved =
        Convert(Body(Paragraph(Marker("Bookmark.Start", "1") + "<w:permStart w:id='1' w:edGrp='everyone'/>" + R("a")) +
                     Paragraph(Marker("Bookmark.End", "1") + "<w:permEnd w:id='1'/>" + R("b"))));

    // Takes the two siblings directly behind the first paragraph. Both have the id 0, so
    // annotations and permissions are counted apart.
    EXPECT_EQ(saved.Markup("//wx:sect/w:p[1]/following-sibling::*[position() < 3]"),
              "<aml:annotation aml:id='0' w:type='Word.Bookmark.End'/><w:permEnd w:id='0'/>");
}

TEST(MarkerExport, AnEmptyBookmarkBehindTheLastParagraphIsKept) {
    // The bookmark lies outside any paragraph, so it has no run to be written with and must come
    // out as a child of the section.
    const SavedXml saved = Convert(
        Body("<wx:sect>" + P("a") + Marker("Bookmark.Start", "1") + Marker("Bookmark.End", "1") + "</wx:sect>"));

    EXPECT_THAT(saved.Values("//wx:sect/aml:annotation/@w:type"),
                ElementsAre("Word.Bookmark.Start", "Word.Bookmark.End"));
}

TEST(MarkerExport, APermissionOnATrackedRunIsReadAgain) {
    const SavedXml saved = Convert(Body(Paragraph(R("a") + "<w:permStart w:id='1' w:edGrp='everyone'/>" +
                                                  Tracked("Insertion", R("b")) + "<w:permEnd w:id='1'/>")));

    // Reads the saved text again, because a permission misplaced around the annotation might look
    // right in the markup and still cover other text.
    TestDocument reopened(saved.Text());
    const std::vector<IRRangeObject*> permissions = reopened.Objects(RangeKind::EditPermission);
    // Must stop the test here: front() on an empty vector is undefined.
    ASSERT_EQ(permissions.size(), 1);
    EXPECT_EQ(reopened.Text(permissions.front()->GetRange()), "b");
}

// Nor does it take the ids of annotations.
TEST(RevisionExport, TheHiddenFieldOfAnInsertedShapeLeavesNoEmptyAnnotations) {
    // Runs with and without a wrap element, as both forms of the shape must give the same
    // annotations.
    for (const std::string wrap : {"", "<w10:wrap type='none'/>"}) {
        const std::string shape =
            InRun("<w:pict><v:rect style='width:9pt;height:9pt'>" + wrap + "<w10:anchorlock/></v:rect></w:pict>");
        TestDocument document(Body(Paragraph(Tracked("Insertion", shape) + Tracked("Deletion", R("a")))));
        const SavedXml saved = document.Save();

        EXPECT_EQ(saved.Value("count(//aml:annotation)"), "2") << wrap;
        EXPECT_EQ(saved.Value("count(//aml:content//v:rect)"), "1") << wrap;
        // The ids follow on without a gap, so nothing that was left out used one up.
        EXPECT_THAT(saved.Values("//aml:annotation/@aml:id"), ElementsAre("0", "1")) << wrap;
        EXPECT_TRUE(Settles(saved)) << wrap;
    }
}

TEST(RevisionExport, ATrackedParagraphMarkIsAlsoAnEmptyAnnotation) {
    const std::string mark = "<w:pPr><w:rPr><aml:annotation w:type='Word.Insertion' aml:author='Ann'/></w:rPr></w:pPr>";
    const SavedXml saved = Convert(Body(Paragraph(mark + R("a")) + P("b")));

    // The annotation of the mark itself, in the paragraph's run properties.
    EXPECT_EQ(saved.Value("count(//w:pPr/w:rPr/aml:annotation)"), "1");
    // The second one is a child of the paragraph and has nothing in its content; the first is not
    // counted, as its parent is a w:rPr.
    EXPECT_EQ(saved.Value("count(//w:p/aml:annotation[not(aml:content/*)])"), "1");
}

// ---- The run of a note with a custom mark

TEST(CustomNoteMark, TextOrASymbolJoinsTheNotesRun) {
    for (const std::string mark : {"<w:t>*</w:t>", "<w:sym w:font='Symbol' w:char='F02A'/>"}) {
        const SavedXml saved = Convert(Body(Paragraph(CustomNote() + InRun(mark))));
        // The note and its mark were two runs in the file and are now one: the mark stands behind
        // w:footnote in the same w:r.
        EXPECT_EQ(saved.Markup("//w:r/w:footnote/following-sibling::*"), mark);
    }
}

TEST(CustomNoteMark, AnythingElseClosesTheNotesRun) {
    // What may follow a note without being its mark: nothing, a tab, another note, a field, a
    // bookmark's start, or text on the other side of a tracked change's border.
    const std::string cases[] = {
        CustomNote(),
        CustomNote() + InRun("<w:tab/>"),
        CustomNote() + CustomNote(),
        CustomNote() + Mark("begin") + Code("PAGE") + Mark("end"),
        CustomNote() + Marker("Bookmark.Start", "1") + R("*") + Marker("Bookmark.End", "1"),
        CustomNote() + Tracked("Insertion", R("*")),
        Tracked("Insertion", CustomNote()) + R("*"),
    };
    for (const std::string& content : cases) {
        // The second paragraph shows that the note's run is closed at the paragraph's end and does
        // not take "next" as its mark.
        const SavedXml saved = Convert(Body(Paragraph(content) + P("next")));
        EXPECT_EQ(saved.Value("//w:r/w:footnote"), "note") << content;
        EXPECT_EQ(saved.Markup("//w:footnote/following-sibling::*"), "") << content;
    }
}

// ---- Fields

TEST(FieldExport, CodeAndResultAreToldApart) {
    const std::string begin = Mark("begin"), separate = Mark("separate"), end = Mark("end");
    const std::string page = begin + Code("PAGE") + separate + R("1") + end;
    // In order: a plain field, a field within another's code, a tab that splits the code in two, a
    // begin mark without an end, which is dropped while its text stays, and an EMBED field, of
    // which just the result is kept.
    const std::pair<std::string, std::string> cases[] = {
        {page + R("a"), page + R("a")},
        {begin + Code("IF ") + page + separate + R("a") + end, begin + Code("IF ") + page + separate + R("a") + end},
        {begin + InRun("<w:instrText>TC a</w:instrText><w:tab/><w:instrText>b</w:instrText>") + separate + end,
         begin + Code("TC a") + InRun("<w:tab/>") + Code("b") + separate + end},
        {begin + R("a") + page, R("a") + page},  // never ended
        {begin + Code("EMBED Package") + separate + R("a") + end + page, R("a") + page},
    };
    for (const auto& [content, expected] : cases) EXPECT_EQ(SaveRuns(content), expected);
}

TEST(FieldExport, ALockedFieldStaysLocked) {
    const std::string locked = InRun("<w:fldChar w:fldCharType='begin' w:fldLock='on'/>");
    const std::string field = locked + Code("DATE") + Mark("separate") + R("1") + Mark("end");
    // The long and the short form of a field come out the same, in the long form with the lock on
    // its begin mark.
    for (const std::string& content :
         {field, "<w:fldSimple w:instr='DATE' w:fldLock='on'>" + R("1") + "</w:fldSimple>"}) {
        EXPECT_EQ(SaveRuns(content), field) << content;
    }
}

// The import gives every field a separator; a host need not.
TEST(FieldExport, TheCodeOfAFieldWithoutSeparatorEndsWithTheField) {
    TestDocument document(Body(Paragraph(Mark("begin") + Code("PAGE") + Mark("end") + R("a"))));
    auto& text = Require<IRReadIteratorFactory>(document);
    // The end mark goes in first, directly before a. The begin mark at 0 then moves everything by
    // one, which is why the position of a is looked up again for the field.
    text.InsertSpecialChar(document.Find(u"a"), ch::kFieldEnd, document.RunAt(0));
    text.InsertSpecialChar(0, ch::kFieldBegin, document.RunAt(0));
    // The field has no separator; the whole PAGE field between its marks is its code.
    Require<IRFieldTable>(document).CreateField({0, std::nullopt, document.Find(u"a") - 1}, "XE", false);

    const HostOnlyState host_only("a file's field is given a separator");
    // The outer field gets no separator, its end follows the inner one's, and a is ordinary text
    // again rather than code.
    EXPECT_EQ(document.Save().Markup("//w:r"),
              Mark("begin") + Mark("begin") + Code("PAGE") + Mark("separate") + Mark("end") + Mark("end") + R("a"));
}

// Its end follows its begin mark at once, before the begin mark is written.
TEST(FieldExport, AFieldWithNeitherCodeNorSeparatorEndsBeforeTheTextBehindIt) {
    TestDocument document(Body(Paragraph(R("ab"))));
    auto& text = Require<IRReadIteratorFactory>(document);
    text.InsertSpecialChar(1, ch::kFieldEnd, document.RunAt(0));
    // Inserted at the same position, so it pushes the end mark to 2. The text is then a, begin,
    // end, b, which the field's positions 1 and 2 match.
    text.InsertSpecialChar(1, ch::kFieldBegin, document.RunAt(0));
    Require<IRFieldTable>(document).CreateField({1, std::nullopt, 2}, "XE", false);

    const HostOnlyState host_only("a file's field is given a separator");
    EXPECT_EQ(document.Save().Markup("//w:r"), R("a") + Mark("begin") + Mark("end") + R("b"));
}

TEST(FieldExport, ANoteInAFieldsCodeIsNotCode) {
    const SavedXml saved =
        Convert(Body(Paragraph(Mark("begin") + Code("QUOTE ") + InRun("<w:footnote>" + P("note") + "</w:footnote>") +
                               Code("a") + Mark("end"))));

    // The note's text is written as w:t although the field around it is still in its code.
    EXPECT_THAT(saved.Values("//w:t"), ElementsAre("note"));
    // Behind the note the code goes on, so a is an instruction again and not text.
    EXPECT_THAT(saved.Values("//w:instrText"), ElementsAre("QUOTE ", "a"));
}

}  // namespace
}  // namespace wordml::test
