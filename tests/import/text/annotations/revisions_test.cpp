/*
 * Checks how tracked changes reach the model and are saved again: insertions, deletions,
 * formatting changes and numbering changes. Markup is built as strings, imported, and examined
 * through the revision marks on runs, the properties of paragraphs and the saved XML. Marks name
 * their author by an index, given out in the order in which authors first appear. The later half
 * is about tables, where a change may hold whole tables, rows, cells or paragraphs, and where
 * layout must come out as it would without the change.
 */
#include "model/numbering_change.h"
#include "model/para_props.h"
#include "model/sect_props.h"
#include "model/span_props.h"
#include "support/annotations.h"
#include "support/table_markup.h"

namespace wordml::test {
namespace {

// No date is given here, so a mark made from it has the date 0.0, and tests can compare the whole
// mark.
constexpr const char* kByBob = "aml:author='Bob'";

// Reads the one run at the place where the text is found, so that text should be unambiguous in
// the document. A run without the property yields empty marks, which lets callers compare
// untouched text with RevisionMarks().
RevisionMarks MarksAt(TestDocument& document, WStrView text) {
    const RevisionMarks* marks = PropBagFind(document.RunAt(document.Find(text)), SpanProp_RevisionMarks);
    return marks ? *marks : RevisionMarks();
}

// Makes a table of one row and one cell, so that a change can be put into the properties of the
// table, the row and the cell separately.
std::string Table(const std::string& table_props, const std::string& row_props, const std::string& cell_props) {
    return "<w:tbl><w:tblPr>" + table_props + "</w:tblPr><w:tr><w:trPr>" + row_props + "</w:trPr><w:tc><w:tcPr>" +
           cell_props + "</w:tcPr>" + P("cell") + "</w:tc></w:tr></w:tbl>";
}

TEST(Revisions, InsertionsAndDeletionsKeepTheirAuthorAndDate) {
    TestDocument document(Body(Para(Annotation("Insertion", kByAnn, R("new")) + R("kept") +
                                    Annotation("Deletion", kByBob, "<w:r><w:delText>old</w:delText></w:r>") +
                                    Annotation("Insertion", kByAnn, R("more")))));

    // Ann appears first and has index 0, Bob has 1. Ann's second insertion goes back to 0 instead
    // of adding an author.
    EXPECT_EQ(MarksAt(document, u"new").insertion.author, 0);
    EXPECT_EQ(MarksAt(document, u"kept"), RevisionMarks());
    EXPECT_EQ(MarksAt(document, u"old").deletion, (RevisionMark{1, 0.0}));
    EXPECT_EQ(MarksAt(document, u"more").insertion.author, 0);

    const SavedXml saved = document.Save();
    EXPECT_EQ(Outline(saved), "Insertion new kept Deletion old Insertion more");
    EXPECT_THAT(saved.Values("//@aml:author"), testing::ElementsAre("Ann", "Bob", "Ann"));
    EXPECT_EQ(saved.Value("//@aml:createdate"), "2024-01-01T10:20:30Z");
}

TEST(Revisions, ARunTakesEveryEnclosingChangeOfItsOwnStory) {
    const std::string runs = R("bare") + "<w:r><w:rPr><w:b/></w:rPr><w:t>bold</w:t></w:r>" + FootnoteRun(P("note")) +
                             CommentRun(0, P("remark"));
    // The deletion stands inside the insertion, so a run in it has both marks, whether or not it
    // has properties of its own. The note and the comment are anchored there too, but their text
    // is in other stories and stays unmarked.
    TestDocument document(Body(Para(Annotation("Insertion", kByAnn, Annotation("Deletion", kByBob, runs)))));

    for (const WStrView text : {u"bare", u"bold"}) {
        EXPECT_EQ(MarksAt(document, text).insertion.author, 0);
        EXPECT_EQ(MarksAt(document, text).deletion.author, 1);
    }
    EXPECT_EQ(MarksAt(document, u"note"), RevisionMarks());
    EXPECT_EQ(MarksAt(document, u"remark"), RevisionMarks());
}

TEST(Revisions, AChangeWithoutAnAuthorIsStillAChange) {
    const SavedXml saved = Convert(Body(Para(Annotation("Deletion", "", R("gone")))));
    EXPECT_EQ(saved.Value("//aml:annotation[@w:type='Word.Deletion']//w:delText"), "gone");
}

TEST(Revisions, AParagraphMarkIsTrackedOnlyFromItsRunProperties) {
    const std::string insertion = Annotation("Insertion", kByAnn);
    TestDocument document(Body(Para("<w:pPr><w:rPr>" + insertion + "</w:rPr></w:pPr>" + R("a")) +
                               Para("<w:pPr>" + insertion + "</w:pPr>" + R("b"))));

    // The insertion is in the run properties of the paragraph, so it marks the paragraph mark and
    // not the text before it.
    EXPECT_FALSE(MarksAt(document, u"a").insertion.IsSet());
    EXPECT_TRUE(MarksAt(document, u"\r").insertion.IsSet());
    // An insertion placed directly in the paragraph properties must not leave a table nesting on
    // an ordinary paragraph.
    EXPECT_FALSE(PropBagHas(document.ParagraphAt(document.Find(u"b")), ParaProp_TableNesting));
}

TEST(Revisions, TextWithoutARunTakesNothingFromAnEarlierChange) {
    TestDocument document(
        Body(Para(Annotation("Insertion", kByAnn, "<w:rPr><w:b/></w:rPr><w:delText>first</w:delText>") +
                  Annotation("Deletion", kByBob, "<w:delText>second</w:delText>"))));

    EXPECT_TRUE(PropBagHas(document.RunAt(document.Find(u"first")), SpanProp_Bold));
    EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"second")), SpanProp_Bold));
    EXPECT_EQ(MarksAt(document, u"second"), (RevisionMarks{.deletion = {1, 0.0}}));
}

TEST(Revisions, TextThatAChangeHoldsWithoutARunIsKept) {
    // Here the changes stand inside a run and hold bare text elements. The saved outline shows the
    // run split into three parts, with the middle and last in changes of their own.
    TestDocument document(Body(Para("<w:r><w:t>a</w:t>" + Annotation("Insertion", kByAnn, "<w:t>new</w:t>") +
                                    Annotation("Deletion", kByBob, "<w:delText>old</w:delText>") + "</w:r>")));

    EXPECT_EQ(document.Text(), "anewold¶");
    EXPECT_TRUE(MarksAt(document, u"new").insertion.IsSet());
    EXPECT_TRUE(MarksAt(document, u"old").deletion.IsSet());
    EXPECT_EQ(Outline(document.Save()), "a Insertion new Deletion old");
}

TEST(Revisions, TextThatAChangeHoldsInARunHasTheRunsFormatting) {
    TestDocument document(
        Body(Para("<w:r><w:rPr><w:b/></w:rPr><w:t>a</w:t>" + Annotation("Insertion", kByAnn, "<w:t>new</w:t>") +
                  Annotation("Deletion", kByBob, "<w:delText>old</w:delText>") + "<w:t>z</w:t></w:r>" +
                  Annotation("Insertion", kByAnn, "<w:t>bare</w:t>"))));

    // The bold of the run applies before, inside and after the two changes. "z" shows that the
    // formatting is still in force once the changes are closed.
    for (const WStrView text : {u"a", u"new", u"old", u"z"}) {
        EXPECT_EQ(PropBagFind(document.RunAt(document.Find(text)), SpanProp_Bold), Toggle::On) << ToUtf8(text);
    }
    EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"bare")), SpanProp_Bold));
    // The date is taken from the very mark under test, so this line checks the author and that
    // there is no deletion, not the date itself.
    EXPECT_EQ(MarksAt(document, u"new"), (RevisionMarks{.insertion = {0, MarksAt(document, u"new").insertion.date}}));
    EXPECT_EQ(MarksAt(document, u"old"), (RevisionMarks{.deletion = {1, 0.0}}));
    EXPECT_EQ(MarksAt(document, u"z"), RevisionMarks());

    const SavedXml saved = document.Save();
    // Just "new" and "old" are saved as bold runs inside a change; "bare" stood outside the run
    // and gets no properties.
    EXPECT_EQ(saved.Count("//aml:annotation//w:r[w:rPr/w:b]"), 2);
    EXPECT_EQ(saved.Count("//aml:annotation//w:r[not(w:rPr)]/w:t[.='bare']"), 1);
}

// Its runs and its mark: a reader takes the mark of a paragraph that stands in the insertion to be inserted too.
TEST(Revisions, AParagraphInAChangeHasItsMarkChanged) {
    for (const std::string type : {"Insertion", "Deletion"}) {
        TestDocument document(Body(Annotation(type, kByAnn, P("new")) + P("old")));
        // The first paragraph mark is the one of the paragraph inside the change. The second is
        // found below as the character right behind "old", and it must stay unmarked.
        const Cp first_mark = document.Find(u"\r");
        const RevisionMarks* marks = PropBagFind(document.RunAt(first_mark), SpanProp_RevisionMarks);
        ASSERT_TRUE(marks) << type;
        EXPECT_TRUE((type == "Insertion" ? marks->insertion : marks->deletion).IsSet()) << type;
        EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"old") + 3), SpanProp_RevisionMarks)) << type;

        const SavedXml saved = document.Save();
        // A save states the change in the run properties of the first paragraph, while the second
        // needs no paragraph properties at all.
        EXPECT_EQ(saved.Count("//w:p[1]/w:pPr/w:rPr/aml:annotation[@w:type='Word." + type + "']"), 1) << type;
        EXPECT_EQ(saved.Count("//w:p[2]/w:pPr"), 0) << type;
    }
}

// The elements of deleted text and code do not delete it: a reader takes them so outside a deletion.
TEST(Revisions, DeletedTextOutsideADeletionIsText) {
    TestDocument document(Body(Para(FieldChar("begin") + "<w:r><w:delInstrText>PAGE</w:delInstrText></w:r>" +
                                    FieldChar("end") + "<w:r><w:delText>plain</w:delText></w:r>")));

    EXPECT_EQ(document.Text(), "{PAGE|}plain¶");
    EXPECT_EQ(MarksAt(document, u"plain"), RevisionMarks());
    // The input has no separator between the code and the end of the field, but the save writes
    // one.
    EXPECT_EQ(Outline(document.Save()), "begin PAGE separate end plain");
}

TEST(Revisions, LinksAndChangesHoldOneAnother) {
    const std::string link = "<w:hlink w:dest='d'>";
    TestDocument document(Body(Para(Annotation("Deletion", kByAnn, link + R("outer") + "</w:hlink>") + link +
                                    Annotation("Insertion", kByAnn, R("inner")) + "</w:hlink>")));

    EXPECT_EQ(document.Text(), "{HYPERLINK \"d\"|outer}{HYPERLINK \"d\"|inner}¶");
    // In the first link the change is outside, so the field's code is deleted together with its
    // result. In the second, the change is inside the link, and what is checked is the text it
    // holds.
    EXPECT_TRUE(MarksAt(document, u"HYPERLINK").deletion.IsSet());
    EXPECT_TRUE(MarksAt(document, u"outer").deletion.IsSet());
    EXPECT_TRUE(MarksAt(document, u"inner").insertion.IsSet());
}

TEST(Revisions, FormattingChangesKeepTheFormerProperties) {
    const SavedXml saved = Convert(Body(
        Para("<w:pPr><w:jc w:val='center'/>" +
             Annotation("Formatting", kByAnn, "<w:pPr><w:jc w:val='right'/></w:pPr>") + "</w:pPr><w:r><w:rPr><w:b/>" +
             Annotation("Formatting", kByBob, "<w:rPr><w:i/></w:rPr>") + "</w:rPr><w:t>x</w:t></w:r>")));

    // The current value stands directly in the properties and the former one inside the
    // annotation. Mixing them up would turn the paragraph from centered to right.
    EXPECT_EQ(saved.Value("//w:p/w:pPr/w:jc/@w:val"), "center");
    EXPECT_EQ(saved.Value("//w:p/w:pPr/aml:annotation[@aml:author='Ann']//w:jc/@w:val"), "right");
    EXPECT_EQ(saved.Count("//w:r/w:rPr[w:b]/aml:annotation[@aml:author='Bob']//w:i"), 1);
}

// A frame that the change took away, or brought, stands only on its own side of the change.
TEST(Revisions, AFormattingChangeKeepsTheFrameOfEachSide) {
    const std::string frame = "<w:framePr w:w='2000' w:h='500' w:wrap='around' w:x='500'/>";
    // The justification differs between the two sides in all cases, so there is a formatting
    // change to save even when the frame is the same before and after.
    const auto paragraph = [](const std::string& now, const std::string& before) {
        return Para("<w:pPr>" + now + "<w:jc w:val='center'/>" +
                    Annotation("Formatting", kByAnn, "<w:pPr>" + before + "<w:jc w:val='right'/></w:pPr>") +
                    "</w:pPr>" + R("x")) +
               P("y");
    };
    const struct { std::string now, before; } kCases[] = {{"", frame}, {frame, ""}, {frame, frame}};
    for (const auto& [now, before] : kCases) {
        const SavedXml saved = Convert(Body(paragraph(now, before)));
        EXPECT_EQ(saved.Count("//w:p/w:pPr/w:framePr[@w:w='2000'][@w:x='500']"), now.empty() ? 0 : 1) << now;
        EXPECT_EQ(saved.Count("//w:pPr/aml:annotation//w:pPr/w:framePr[@w:w='2000'][@w:x='500']"),
                  before.empty() ? 0 : 1)
            << before;
        // The total makes sure that no further frame turns up elsewhere, for instance on the
        // paragraph "y".
        EXPECT_EQ(saved.Count("//w:framePr"), (now.empty() ? 0 : 1) + (before.empty() ? 0 : 1)) << now << before;
    }
}

// The former properties of a paragraph end no section and hold no text: the paragraph's own section and text stay.
TEST(Revisions, AFormerSectionOrRunIsNotTheParagraphs) {
    // The former properties hold a section of another page width and a stray run. Taken for the
    // paragraph's own, they would change the width from 12240 to 11906 and add "stray" to the
    // text.
    const std::string former =
        "<w:pPr><w:jc w:val='right'/><w:sectPr><w:pgSz w:w='11906'/></w:sectPr>"
        "<w:r><w:t>stray</w:t></w:r></w:pPr>";
    TestDocument document(Body(Para("<w:pPr><w:sectPr><w:pgSz w:w='12240'/></w:sectPr>" +
                                    Annotation("Formatting", kByAnn, former) + "</w:pPr>" + R("x")) +
                               P("y")));

    // The one section mark is that of the paragraph's current properties.
    EXPECT_EQ(document.Text(), "x§y¶");
    EXPECT_EQ(PropBagFind(document.Section(0), SectProp_PageWidth), 12240);
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Values("//w:pgSz/@w:w"), std::vector<std::string>{"12240"});
    EXPECT_EQ(saved.Value("//w:pPr/aml:annotation//w:jc/@w:val"), "right");
}

TEST(Revisions, FormerTablePropertiesStandBareOrInTheirElement) {
    for (const bool wrapped : {false, true}) {
        // Former properties are accepted straight inside the annotation or wrapped in an element
        // such as w:tblPr. Both forms must give the same result.
        const auto change = [&](const std::string& element, const std::string& former) {
            return Annotation("Formatting", kByAnn,
                              wrapped ? "<" + element + ">" + former + "</" + element + ">" : former);
        };
        const SavedXml saved = Convert(
            Body(Table(change("w:tblPr", "<w:jc w:val='right'/>"), change("w:trPr", "<w:trHeight w:val='500'/>"),
                       change("w:tcPr", "<w:vAlign w:val='bottom'/>"))));

        EXPECT_EQ(saved.Value("//w:tblPr/aml:annotation//w:jc/@w:val"), "right") << wrapped;
        EXPECT_EQ(saved.Value("//w:trPr/aml:annotation//w:trHeight/@w:val"), "500") << wrapped;
        EXPECT_EQ(saved.Value("//w:tcPr/aml:annotation//w:vAlign/@w:val"), "bottom") << wrapped;
        // The path asks for a direct child of the cell's properties, so it finds the alignment
        // only if the former value had become the current one.
        EXPECT_EQ(saved.Count("//w:tc/w:tcPr/w:vAlign"), 0) << wrapped;
    }
}

// A change among a cell's paragraphs changes them as it would in the body, however deep the table.
TEST(Revisions, ParagraphsThatAChangeHoldsInACellAreChanged) {
    const std::string content = Annotation("Deletion", kByBob, Para("<w:r><w:delText>old</w:delText></w:r>")) +
                                Annotation("Insertion", kByAnn, P("new")) + P("kept");
    const std::string cell = TcOf(content);
    // The same cell is tried in a plain table and in a table nested inside another cell. An empty
    // paragraph follows the nested table, so that its cell ends with a paragraph.
    for (const std::string& table : {Tbl(Tr(cell)), Tbl(Tr(TcOf(Tbl(Tr(cell)) + P(""))))}) {
        TestDocument document(Body(table + P("")));
        EXPECT_TRUE(MarksAt(document, u"old").deletion.IsSet()) << table;
        EXPECT_TRUE(MarksAt(document, u"new").insertion.IsSet()) << table;
        EXPECT_EQ(MarksAt(document, u"kept"), RevisionMarks()) << table;

        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Value("//w:tc//aml:annotation[@w:type='Word.Deletion']//w:delText"), "old") << table;
        EXPECT_EQ(saved.Value("//w:tc//aml:annotation[@w:type='Word.Insertion']//w:t"), "new") << table;
        EXPECT_EQ(saved.Count("//w:tc//aml:annotation//w:t[.='kept']"), 0) << table;
    }
}

// A table in such a change is laid out in the room of its cell, with the cell's own margins, as it is without the
// change, and not in that of the page.
TEST(Revisions, ATableInAChangeInACellHasTheCellsRoom) {
    // The grid asks for twice 3000, which does not fit into a cell that is itself 3000 wide.
    const std::string nested = Tbl(Grid({3000, 3000}) + Tr(Tc("a", 3000) + Tc("b", 3000)));
    const std::string margins = "<w:tcMar><w:left w:w='400' w:type='dxa'/><w:right w:w='400' w:type='dxa'/></w:tcMar>";
    for (const std::string& props : {std::string(), margins}) {
        // Gives the widths saved for the cells of the inner table, as the path requires a cell
        // within a cell.
        const auto widths = [&](const std::string& content) {
            const SavedXml saved = Convert(Body(Tbl(Tr(TcOf(content + P("t"), Width("tcW", 3000) + props))) + P("")));
            return saved.Values("//w:tc//w:tc/w:tcPr/w:tcW/@w:w");
        };
        const std::vector<std::string> bare = widths(nested);
        ASSERT_EQ(bare.size(), 2) << props;
        // The width without a change serves as the expected value below, so it must first be shown
        // to have been reduced. If it were still 3000, the comparison would prove nothing about
        // the room.
        EXPECT_LT(std::stoi(bare[0]), 3000) << props;
        EXPECT_EQ(widths(Annotation("Insertion", kByAnn, nested)), bare) << props;
    }
}

// Rows, cells and paragraphs that a change among a table's rows or a row's cells holds are read as the table's and the
// row's own, in both passes, so that they keep their text and their widths. The host keeps an inserted or deleted
// row; a cell it cannot, so its text is what is inserted or deleted.
TEST(Revisions, RowsAndCellsThatAChangeHoldsAreKeptAndChanged) {
    const std::string styles =
        "<w:styles><w:style w:type='table' w:styleId='Grid'><w:name w:val='Grid'/>"
        "<w:tblPr><w:tblBorders><w:top w:val='single' w:sz='4'/></w:tblBorders></w:tblPr>"
        "</w:style></w:styles>";
    const std::string span = "<w:gridSpan w:val='2'/>";
    const std::string own = "<w:tblPrEx><w:tblInd w:w='200' w:type='dxa'/></w:tblPrEx><w:trPr><w:cantSplit/></w:trPr>";
    const std::string nested = Tbl(Grid({800, 800}) + Tr(Tc("x", 800) + Tc("y", 800)));
    const std::string row = Tr(Tc("a", 1000) + Tc("b", 2000));
    // Each case is the table's rows with "{" and "}" where the change begins and ends, and how many rows it holds.
    const std::pair<std::string, int> kCases[] = {
        {row + "{" + Tr(Tc("new", 1000) + Tc("n", 2000)) + "}", 1},
        {"{" + Tr(Tc("new", 3000, span)) + Tr(Tc("n", 1000) + Tc("m", 2000)) + "}" + row, 2},
        {Tr(Tc("a", 1000, "<w:vmerge w:val='restart'/>") + Tc("b", 2000)) + "{" +
             Tr(Tc("new", 1000, "<w:vmerge/>") + Tc("n", 2000)) + "}",
         1},
        {Tr(Tc("a", 3000, span)) + "{<w:tr>" + own + Tc("new", 1000) + Tc("n", 2000) + "</w:tr>}" +
             Tr(Tc("z", 3000, span)),
         1},
        {row + "{" + Tr(TcOf(nested + P("new"), Width("tcW", 1000)) + Tc("n", 2000)) + "}", 1},
        {"<w:tr>" + Tc("a", 1000) + "{" + Tc("new", 2000) + "}</w:tr>" + row, 0},
        {"<w:tr>" + Tc("a", 1000) + Tc("b", 2000) + "{" + P("new") + "}</w:tr>" + row, 0},
    };
    for (const std::string type : {"Insertion", "Deletion"}) {
        for (const auto& [rows, changed_rows] : kCases) {
            // Puts the given opening and closing markup in place of the braces. Only the first
            // brace of either kind is replaced, so a case must contain one pair and no other
            // braces. With two empty strings the same table results without a change.
            const auto table = [&](const std::string& open, const std::string& close) {
                std::string content = rows;
                content.replace(content.find('{'), 1, open);
                content.replace(content.find('}'), 1, close);
                return Body(Tbl(Grid({1000, 2000}) + content, "<w:tblStyle w:val='Grid'/>"), styles);
            };
            const std::string context = type + ": " + rows;

            TestDocument document(table("<aml:annotation w:type='Word." + type + "' " + kByAnn + "><aml:content>",
                                        "</aml:content></aml:annotation>"));
            const RevisionMarks marks = MarksAt(document, u"new");
            EXPECT_TRUE((type == "Insertion" ? marks.insertion : marks.deletion).IsSet()) << context;
            EXPECT_EQ(MarksAt(document, u"a"), RevisionMarks()) << context;

            const SavedXml saved = document.Save();
            // The table without the change is the measure for the number of rows and cells and for
            // the widths, so no expected layout has to be written out for the cases.
            const SavedXml unchanged = Convert(table("", ""));
            EXPECT_EQ(saved.Count("//w:tr"), unchanged.Count("//w:tr")) << context;
            EXPECT_EQ(saved.Count("//w:tc"), unchanged.Count("//w:tc")) << context;
            EXPECT_EQ(saved.Values("//w:gridCol/@w:w"), unchanged.Values("//w:gridCol/@w:w")) << context;
            EXPECT_EQ(saved.Values("//w:tcW/@w:w"), unchanged.Values("//w:tcW/@w:w")) << context;
            // The path starts at tables directly in the section, which keeps the rows of a nested
            // table out of the count. That is why the case with one expects 1.
            EXPECT_EQ(saved.Count("//wx:sect/w:tbl/w:tr/w:trPr/aml:annotation[@w:type='Word." + type + "']"),
                      changed_rows)
                << context;
            // Saved text is in w:t or, when deleted, in w:delText, so both are accepted. A count
            // of 1 also shows that the text is not written twice.
            EXPECT_EQ(saved.Count("//w:tc//aml:annotation[@w:type='Word." + type +
                                  "']//*[self::w:t or self::w:delText][.='new']"),
                      1)
                << context;
        }
    }
}

// Another annotation there moves no rows or cells into the table. The paragraphs that it writes into a row, as a
// formatting change's, get a cell of their own in both passes, as without it; a comment's are the comment's.
TEST(Revisions, OtherAnnotationsAmongRowsAndCellsKeepTheirParagraphs) {
    // The row is used again as the last one of the table, so whatever stands after the first row
    // is truly among the rows.
    const std::string row = Tr(Tc("k", 3000));
    const auto table = [&](const std::string& cells, const std::string& after) {
        return Body(Tbl(Grid({3000}) + "<w:tr>" + Tc("k", 3000) + cells + "</w:tr>" + after + row) + P(""));
    };
    const SavedXml formatted = Convert(table(Annotation("Formatting", kByAnn, P("p")), ""));
    // The same paragraph without the annotation gives the expected grid, since the extra cell has
    // to be counted when the widths are worked out as well as when the text is read.
    EXPECT_EQ(formatted.Values("//w:gridCol/@w:w"), Convert(table(P("p"), "")).Values("//w:gridCol/@w:w"));
    EXPECT_EQ(formatted.Count("//w:tc[.//w:t='p']"), 1);

    TestDocument commented(table("", Annotation("Comment", "aml:id='1' " + std::string(kByAnn), P("p"))));
    // The paragraph begins the comments' story, so it has gone there and not into a cell. The two
    // rows counted below are those that were given.
    EXPECT_EQ(commented.Text(StoryKind::Comments).find('p'), 0u);
    EXPECT_EQ(commented.Save().Count("//w:tr"), 2);
}

// A whole table that a change holds, in the body, a cell or a note, is inserted or deleted row by row.
TEST(Revisions, ATableThatAChangeHoldsIsChangedRowByRow) {
    const std::string table = Annotation("Insertion", kByAnn, Tbl(Tr(Tc("new")) + Tr(Tc("n"))));
    for (const std::string& body :
         {table + P(""), Tbl(Tr(TcOf(table + P("")))) + P(""), Para(FootnoteRun(table + P("note"))) + P("")}) {
        TestDocument document(Body(body));
        EXPECT_TRUE(MarksAt(document, u"new").insertion.IsSet()) << body;
        const SavedXml saved = document.Save();
        // When the table is nested, the outer one also contains "new" and is matched by the path.
        // The count of 2 then shows that the outer row is not marked as inserted.
        EXPECT_EQ(saved.Count("//w:tbl[.//w:t='new']/w:tr/w:trPr/aml:annotation[@w:type='Word.Insertion']"), 2) << body;
    }
}

// The mark that ends a row keeps the row's insertion or deletion; a cell has no mark of its own.
TEST(Revisions, RowsButNotCellsAreTrackedAsInsertedOrDeleted) {
    const SavedXml saved = Convert(Body(Table("", Annotation("Insertion", kByAnn), Annotation("Deletion", kByAnn))));
    // The insertion of the row is saved, while the deletion given in the cell's properties leaves
    // nothing in the outline.
    EXPECT_EQ(Outline(saved), "Insertion cell");
}

TEST(Revisions, ANumberingChangeKeepsTheFormerNumber) {
    using Level = TxAutoNumXst::Level;
    // In "%1:3:0:." the level is 1, its number 3, its format 0 and the text after it ".". The
    // number's place in the text is taken by the character \1, and a level stores that place
    // counted from 1: in "(\1-\2)" the places are 2 and 4. Text without a number, as "o", makes
    // both levels bullets at place 0. The malformed last case leaves just "%x%" and empty levels.
    const struct {
        std::string original;
        WStr text;
        Level first, second;
    } kCases[] = {
        {"%1:3:0:.", u"\1.", {1, NumberFormat::Decimal, 3}, {}},
        {"(%1:2:4:9:-%2:7:1:)", u"(\1-\2)", {2, NumberFormat::LowerLetter, 2}, {4, NumberFormat::UpperRoman, 7}},
        {"o", u"o", {0, NumberFormat::Bullet}, {0, NumberFormat::Bullet}},
        {":5%0:1:%x%", u"%x%", {}, {}},
    };
    for (const auto& [original, text, first, second] : kCases) {
        // Ann's insertion is there so that she becomes author 0, and the numbering change by Bob
        // must then have index 1.
        TestDocument document(Body(Para("<w:pPr><w:listPr>" + Annotation("Insertion", kByAnn) +
                                        Annotation("Numbering", "aml:author='Bob' w:original='" + original + "'") +
                                        "</w:listPr></w:pPr>")));
        const TxAutoNumRM* change = PropBagFind(document.ParagraphAt(0), ParaProp_ListDef);
        // The record is read through this pointer in the checks below, so a missing change has to
        // end the test here.
        ASSERT_TRUE(change) << original;
        EXPECT_TRUE(PropBagGetValue(document.ParagraphAt(0), ParaProp_ListDefFlag));
        EXPECT_EQ(change->GetRecord().author, 1);
        EXPECT_EQ(change->GetRecord().number_text, text) << original;
        EXPECT_EQ(change->GetRecord().levels[0], first) << original;
        EXPECT_EQ(change->GetRecord().levels[1], second) << original;
    }
}

// A paragraph that its style numbers states no list or level: its change of numbering is saved all the same.
TEST(Revisions, ANumberingChangeOfAStyledListIsKept) {
    // The list is reached only through the style N, which refers to list 1. The paragraph itself
    // states nothing but the change.
    const std::string head =
        "<w:lists><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl></w:listDef>"
        "<w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists><w:styles><w:style w:type='paragraph' "
        "w:styleId='N'><w:name w:val='N'/><w:pPr><w:listPr><w:ilfo w:val='1'/></w:listPr></w:pPr></w:style></w:styles>";
    const SavedXml saved = Convert(
        Body(Para("<w:pPr><w:pStyle w:val='N'/><w:listPr>" +
                  Annotation("Numbering", "aml:author='Bob' w:original='%1:1:0:)'") + "</w:listPr></w:pPr>" + R("x")),
             head));
    EXPECT_EQ(saved.Value("//w:body//w:listPr/aml:annotation[@w:type='Word.Numbering']/@w:original"), "%1:1:0:)");
    EXPECT_EQ(saved.Value("//w:body//w:listPr/aml:annotation/@aml:author"), "Bob");
    // The list number comes from the style and must not be written into the paragraph along with
    // the change.
    EXPECT_EQ(saved.Count("//w:body//w:listPr/w:ilfo"), 0);
}

}  // namespace
}  // namespace wordml::test
