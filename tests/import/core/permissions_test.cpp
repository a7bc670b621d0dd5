/*
 * Checks editing permissions from the w:permStart and w:permEnd tags of a file, through the ranges
 * in the document, to the saved tags. A start and an end are matched by id within one story. A
 * plain pair gives one range over the text between the tags, while a start with columns gives one
 * range for each table row it spans. While content is still coming in, finished ranges are held by
 * RXmlExceptionNotifier, which moves them as text is inserted or deleted. Several cases load the
 * saved file again, so reading and writing must agree.
 */
#include "hostapi/doc_protection.h"
#include "hostapi/text_service.h"
#include "import/core/permission_ranges.h"
#include "support/annotations.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

// The id only pairs the tags: the tests save ranges with the id 0 whatever the file had.
std::string Start(int id, const std::string& attributes = "w:edGrp='everyone'") {
    return "<w:permStart w:id='" + std::to_string(id) + "' " + attributes + "/>";
}

std::string End(int id) {
    return "<w:permEnd w:id='" + std::to_string(id) + "'/>";
}

std::string Cell(const std::string& content) {
    return "<w:tc>" + content + "</w:tc>";
}

// Two rows of three cells; the tags are around the first row.
std::string Table(const std::string& start) {
    // The end tag carries the id 0, so the start passed in must use it too. The second cell has
    // two paragraphs, which shows whether a range takes whole cells, and the second row must stay
    // outside the range.
    return "<w:tbl>" + start + "<w:tr>" + Cell(P("a")) + Cell(P("b") + P("B")) + Cell(P("c")) + "</w:tr>" + End(0) +
           "<w:tr>" + Repeat(Cell(P("x")), 3) + "</w:tr></w:tbl>" + P("end");
}

// The groups map to -1 down to -7, and an unknown group counts as everyone. If a tag names both a
// group and a person, the later attribute wins, as the last two cases show by swapping them.
TEST(Permissions, EveryEditorComesBack) {
    const struct {
        std::string attributes;
        Editor editor;
        // By default the saved attributes equal those read; only the cases where they differ name
        // their own.
        std::string saved = attributes;
    } kCases[] = {
        {"w:edGrp='everyone'", Editor{-1}},
        {"w:edGrp='administrators'", Editor{-2}},
        {"w:edGrp='contributors'", Editor{-3}},
        {"w:edGrp='owners'", Editor{-4}},
        {"w:edGrp='editors'", Editor{-5}},
        {"w:edGrp='current'", Editor{-6}},
        {"w:edGrp='none'", Editor{-7}},
        {"w:edGrp='friends'", Editor{-1}, "w:edGrp='everyone'"},
        {"w:edGrp='owners' w:ed='Ann'", Editor{0}, "w:ed='Ann'"},
        {"w:ed='Ann' w:edGrp='owners'", Editor{-4}, "w:edGrp='owners'"},
    };
    for (const auto& [attributes, editor, saved] : kCases) {
        TestDocument document(Body(Para(R("a") + Start(9, attributes) + R("b") + End(9) + R("c"))));
        ASSERT_THAT(TextsOf(document, RangeKind::EditPermission), ElementsAre("b"));
        EXPECT_EQ(document.Objects(RangeKind::EditPermission)[0]->GetDataAs<IRPermissionData>()->GetEditor(), editor);
        EXPECT_EQ(document.Save().Markup("//w:permStart | //w:permEnd"), Start(0, saved) + End(0));
    }
}

// Each may stand in the result of a link or a simple field, and may begin in one and end outside.
TEST(Permissions, TheyMayStandInALinkOrASimpleField) {
    // The second range begins at the end of the field's result and ends outside it, so it takes in
    // the field's end, shown as "}", before the "c".
    const std::string content = "<w:hlink w:dest='u'>" + Start(0) + R("a") + End(0) + "</w:hlink>" +
                                "<w:fldSimple w:instr='AUTHOR'>" + R("b") + Start(1) + "</w:fldSimple>" + R("c") +
                                End(1);
    TestDocument document(Body(Para(content)));

    EXPECT_THAT(TextsOf(document, RangeKind::EditPermission), ElementsAre("a", "}c"));
    EXPECT_EQ(document.Save().Count("//w:permStart | //w:permEnd"), 4);
}

// A start or an end alone gives nothing, nor does an end before its start, but an empty pair gives
// an empty range. Ranges may overlap, since the id and not the nesting pairs the tags. An id may
// be used again once its range has ended, and the last case does so in two separate notes.
TEST(Permissions, OnlyAStartAndItsEndInOneStoryMakeOne) {
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {Start(0) + R("a"), {}},
        {End(0) + R("a") + Start(0), {}},
        {Start(0) + End(0) + R("a"), {""}},
        {Start(0) + R("a") + Start(1) + R("b") + End(0) + R("c") + End(1), {"ab", "bc"}},
        {Start(0) + R("a") + End(0) + R("b") + Start(0) + R("c") + End(0), {"a", "c"}},
        {Start(0) + R("a") + FootnoteRun(Para(R("n") + End(0))), {}},
        {FootnoteRun(Para(Start(0) + R("n"))) + R("main text") + End(0), {}},
        {Repeat(FootnoteRun(Para(R("(") + Start(0) + R("n") + End(0))) + R("main text"), 2), {"n", "n"}},
    };
    for (const auto& [content, texts] : kCases) {
        TestDocument document(Body(Para(content)));
        EXPECT_EQ(TextsOf(document, RangeKind::EditPermission), texts) << content;
    }
}

// The ranges begin as {2, 1} and {6, 2}. The insertion at 0 moves both by one, the one at 5 only
// the second, and the one at 11 neither, which gives {3, 1} and {8, 2}.
TEST(Permissions, FinishedRangesFollowTheText) {
    TestDocument document(Body(P("0123456789")));
    RXmlExceptionNotifier notifier(document);
    notifier.Add(StoryKind::Main, {.range = {2, 1}});
    notifier.Add(StoryKind::Main, {.range = {6, 2}});

    // Before both, between them, and behind both.
    for (const Cp position : {0, 5, 11}) {
        Require<IRReadIteratorFactory>(document).InsertText(position, u"x", document.RunAt(0));
    }

    EXPECT_EQ(document.Text(notifier.GetExceptions()[0].range), "2");
    EXPECT_EQ(document.Text(notifier.GetExceptions()[1].range), "67");
}

// An insertion at the start of a range with text pushes it along, {2, 3} to {3, 3}, and one at its
// end stays outside. An empty range stays where it is. A deletion cuts off the part it overlaps:
// {1, 2} takes one character before {2, 3} and one of its own, which leaves {1, 2}.
TEST(Permissions, ARangeKeepsItsTextThroughEachChange) {
    // A change that is empty inserts one character at its start; any other deletes its text.
    const struct {
        Range range;
        Range change;
        // No value means that the range is gone, as when all its text is deleted or when a
        // deletion begins before an empty range and ends behind it.
        std::optional<Range> moved;
    } kCases[] = {
        {{2, 3}, {2, 0}, Range{3, 3}}, {{2, 0}, {2, 0}, Range{2, 0}},  {{2, 3}, {5, 0}, Range{2, 3}},
        {{2, 3}, {3, 0}, Range{2, 4}}, {{2, 3}, {1, 2}, Range{1, 2}},  {{2, 3}, {4, 3}, Range{2, 2}},
        {{2, 3}, {0, 2}, Range{0, 3}}, {{2, 3}, {2, 3}, std::nullopt}, {{2, 0}, {1, 3}, std::nullopt},
        {{2, 0}, {2, 3}, Range{2, 0}},
    };
    for (const auto& [range, change, moved] : kCases) {
        TestDocument document(Body(P("0123456789")));
        RXmlExceptionNotifier notifier(document);
        notifier.Add(StoryKind::Main, {.range = range});
        auto& text = Require<IRReadIteratorFactory>(document);
        if (change.IsEmpty()) {
            text.InsertText(change.start, u"x", document.RunAt(0));
        } else {
            text.DeleteRange(change);
        }

        const auto exceptions = notifier.GetExceptions();
        EXPECT_EQ(exceptions.empty() ? std::nullopt : std::optional(exceptions[0].range), moved)
            << range.start << "+" << range.length << " changed at " << change.start << "+" << change.length;
    }
}

// The first document keeps its header, and with it the range in the header's footnote.
TEST(Permissions, ARangeInAHeaderGoesWithIt) {
    const std::string range = Start(0) + R("nn") + End(0);
    const std::string note = "<w:sectPr><w:hdr w:type='odd'>" + Para(FootnoteRun(Para(range))) + "</w:hdr></w:sectPr>";
    TestDocument document(Body(Para("<w:pPr>" + note + "</w:pPr>") + Para(FootnoteRun(P("main")))));
    EXPECT_THAT(TextsOf(document, RangeKind::EditPermission), ElementsAre("nn"));

    // The headers of the last w:sectPr are deleted when the content goes into a document that has its own.
    TestDocument target(Body(Para(R("xyz") + "<w:r><w:endnote>" + P("endnote") + "</w:endnote></w:r>")));
    const std::string header = "<w:sectPr><w:hdr w:type='odd'>" + Para(R("k") + range) + "</w:hdr></w:sectPr>";
    ASSERT_EQ(target.Import(Body(P("a") + header), ImportFlags::Of(ImportMode::Insert1), target.Find(u"x")),
              Result::Ok);
    // The range must go along with the deleted header, or it would lie over text that it never
    // belonged to.
    EXPECT_THAT(target.Objects(RangeKind::EditPermission), testing::IsEmpty());
}

// Columns count from 0 and the last one is included, so 1 to 2 takes the cells of "b" and "c",
// with both paragraphs of the former. The same table stands in the main text, in a footnote and in
// a cell of another table, and the saved tags must give the same cells again.
TEST(Permissions, AColumnRangeCoversItsCellsInAnyStory) {
    const std::string start = Start(0, "w:edGrp='everyone' w:col-first='1' w:col-last='2'");
    const std::string table = Table(start);
    for (const std::string& body : {P("before") + table, Para(FootnoteRun(table) + R("after")),
                                    "<w:tbl><w:tr>" + Cell(table) + "</w:tr></w:tbl>"}) {
        TestDocument document(Body(body));
        EXPECT_THAT(TextsOf(document, RangeKind::EditPermission), ElementsAre("b¶B¶c¶")) << body;

        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Markup("//w:permStart | //w:permEnd"), start + End(0)) << body;
        TestDocument reloaded(saved.Text());
        EXPECT_THAT(TextsOf(reloaded, RangeKind::EditPermission), ElementsAre("b¶B¶c¶")) << body;
    }
}

// The cells of a table inside a cell, or in a note that the cell refers to, must not be counted as
// columns of the tagged table. If they were, "j" and "k" would be taken in the first case. A
// nested table within a covered cell is taken whole, with its row end, but of a note only the
// reference <2> is.
TEST(Permissions, AColumnRangeTakesTheCellsOfItsOwnTable) {
    const std::string start = Start(0, "w:edGrp='everyone' w:col-first='1' w:col-last='2'");
    const std::string inner = "<w:tbl><w:tr>" + Cell(P("i")) + Cell(P("j")) + Cell(P("k")) + "</w:tr></w:tbl>";
    const std::string note = Para(FootnoteRun(inner));
    const std::pair<std::string, std::string> kCases[] = {
        {Cell(inner + P("a")) + Cell(P("b")), "b¶c¶"},
        {Cell(note) + Cell(P("b")), "b¶c¶"},
        {Cell(P("a")) + Cell(inner + P("b")), "i¶j¶k¶¶b¶c¶"},
        {Cell(P("a")) + Cell(note), "<2>¶c¶"},
    };
    for (const auto& [cells, text] : kCases) {
        const std::string table =
            "<w:tbl>" + start + "<w:tr>" + cells + Cell(P("c")) + "</w:tr>" + End(0) + "</w:tbl>" + P("end");
        TestDocument document(Body(table));
        EXPECT_THAT(TextsOf(document, RangeKind::EditPermission), ElementsAre(text)) << cells;
    }
}

// Neither a nested table nor one in a note has the columns of the row around it, in the file or in the host.
TEST(Permissions, ATagInACellTakesTheCellsOfItsOwnRow) {
    // Here the start tag is inside a cell, yet the columns decide what is covered: a tag in column
    // 0 still gives the cells 1 and 2. The nested table has four cells, enough to be mistaken for
    // columns 1 and 2 of the outer row.
    const std::string start = Start(0, "w:edGrp='everyone' w:col-first='1' w:col-last='2'");
    const std::string nested = "<w:tbl><w:tr>" + Repeat(Cell(P("n")), 4) + "</w:tr></w:tbl>";
    // This table ends its own range, so the second end tag, behind the outer row, finds nothing
    // open.
    const std::string tagged_nested =
        "<w:tbl><w:tr>" + Cell(Para(start + R("x"))) + Cell(P("y")) + Cell(P("z")) + "</w:tr>" + End(0) + "</w:tbl>";
    const std::pair<std::string, std::string> kCases[] = {
        {Cell(Para(start + R("a"))) + Cell(P("b") + nested + P("B")) + Cell(P("c")), "b¶n¶n¶n¶n¶¶B¶c¶"},
        {Cell(Para(start + R("a") + FootnoteRun(nested))) + Cell(P("b")) + Cell(P("c")), "b¶c¶"},
        {Cell(P("a")) + Cell(tagged_nested + P("b")) + Cell(P("c")), "y¶z¶"},
        {Cell(nested + P("a")) + Cell(Para(start + R("b"))) + Cell(P("c")), "b¶c¶"},
    };
    for (const auto& [cells, text] : kCases) {
        TestDocument document(Body("<w:tbl><w:tr>" + cells + "</w:tr>" + End(0) + "</w:tbl>" + P("end")));
        EXPECT_THAT(TextsOf(document, RangeKind::EditPermission), ElementsAre(text)) << cells;

        TestDocument reloaded(document.Save().Text());
        EXPECT_THAT(TextsOf(reloaded, RangeKind::EditPermission), ElementsAre(text)) << cells;
    }
}

// Its end tag ends it with the row that holds it, or between rows with the row before; its table's end ends it at
// the latest. Each row is saved by itself.
TEST(Permissions, AColumnRangeCoversItsCellsInEachOfItsRows) {
    // Only column 1 is named, so each covered row gives one range over its middle cell.
    const std::string start = Start(5, "w:edGrp='editors' w:col-first='1' w:col-last='1'");
    const auto row = [](const std::string& letter, const std::string& middle = "") {
        return "<w:tr>" + Cell(P(letter + "0")) + Cell(Para(R(letter + "1") + middle)) + Cell(P(letter + "2")) +
               "</w:tr>";
    };
    // The end tag in the third case stands in cell 0 of row "d", before the covered cell, and "d1"
    // is still included. The last case has no end tag.
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {start + row("a") + row("b", End(5)) + row("c"), {"a1¶", "b1¶"}},
        {start + row("a") + row("b") + End(5) + row("c"), {"a1¶", "b1¶"}},
        {row("a") + "<w:tr>" + Cell(Para(start + R("b0"))) + Cell(P("b1")) + Cell(P("b2")) + "</w:tr>" + row("c") +
             "<w:tr>" + Cell(Para(End(5) + R("d0"))) + Cell(P("d1")) + Cell(P("d2")) + "</w:tr>",
         {"b1¶", "c1¶", "d1¶"}},
        {start + row("a") + row("b"), {"a1¶", "b1¶"}},
    };
    for (const auto& [rows, texts] : kCases) {
        // The second table shows that a range left open does not reach past the table in which it
        // began.
        TestDocument document(Body("<w:tbl>" + rows + "</w:tbl>" + P("end") + "<w:tbl>" + row("z") + "</w:tbl>"));
        EXPECT_EQ(TextsOf(document, RangeKind::EditPermission), texts) << rows;

        const SavedXml saved = document.Save();
        // Each row's start tag is saved in the first cell, although the range covers the second,
        // and each end tag directly under the w:tbl. Both counts must equal the number of rows
        // covered.
        EXPECT_EQ(saved.Count("//w:tr/w:tc[1]/w:p/w:permStart[@w:col-first='1' and @w:col-last='1']"), texts.size())
            << rows;
        EXPECT_EQ(saved.Count("//w:tbl/w:permEnd"), texts.size()) << rows;
    }
}

// The first body tags a full row. In the second, the range begins in a cell and ends in the
// paragraph behind the table, so no columns could describe it. Both must save without column
// attributes.
TEST(Permissions, AWholeRowOrMoreNamesNoColumns) {
    const std::string leaving =
        "<w:tbl><w:tr>" + Cell(P("a")) + Cell(Para(Start(0) + R("b"))) + "</w:tr></w:tbl>" + Para(R("c") + End(0));
    for (const std::string& body : {Table(Start(0)), leaving}) {
        EXPECT_EQ(Convert(Body(body)).Markup("//w:permStart | //w:permEnd"), Start(0) + End(0)) << body;
    }
}

// The table has columns 0 to 2. The cases are a first column behind the last, a first column
// without a last, and two numbers outside the table. None of them falls back to a range over the
// whole row.
TEST(Permissions, ColumnsThatMakeNoRangeAreDropped) {
    for (const std::string columns :
         {"w:col-first='2' w:col-last='0'", "w:col-first='1'", "w:col-first='7' w:col-last='-9'"}) {
        TestDocument document(Body(Table(Start(0, columns))));
        EXPECT_THAT(document.Objects(RangeKind::EditPermission), testing::IsEmpty()) << columns;
    }
}

}  // namespace
}  // namespace wordml::test
