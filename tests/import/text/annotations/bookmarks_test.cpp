/*
 * Checks how bookmark starts and ends are paired by id on import, which of them survive, and what
 * a save writes. A bookmark needs a name that is not yet in use, and its start and end must stand
 * in the same story. Most cases compare the text that the bookmark ranges cover with the text
 * expected; others read the saved annotations, where ids are given out afresh. Tests that import
 * twice or save and load again check that the result holds in a document that already has content.
 */
#include "model/annotation_props.h"
#include "support/annotations.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

// The name is put between single quotes as it is, so it must not contain one.
std::string Start(int id, const std::string& name) {
    return Marker("Bookmark.Start", id, "w:name='" + name + "'");
}

std::string End(int id) {
    return Marker("Bookmark.End", id);
}

TEST(Bookmarks, TheyComeBackAtTheirWordsAndAreRenumbered) {
    const SavedXml saved = Convert(Body(Para(R("a") + Start(7, "wide") + R("b") + Start(5, "point") + End(5) + R("c")) +
                                        Para(R("d") + End(7) + R("e"))));

    EXPECT_EQ(Outline(saved), "a Bookmark.Start b Bookmark.Start Bookmark.End c d Bookmark.End e");
    // Ids follow the order of the starts: "wide" turns from 7 into 0 and "point" from 5 into 1.
    // The inner pair closes first, hence 0, 1, 1, 0. The names are listed once because an end
    // carries none.
    EXPECT_THAT(saved.Values("//aml:annotation/@aml:id"), ElementsAre("0", "1", "1", "0"));
    EXPECT_THAT(saved.Values("//aml:annotation/@w:name"), ElementsAre("wide", "point"));
}

// A bookmark of table columns keeps them; one of text has none.
TEST(Bookmarks, ABookmarkOfColumnsKeepsThem) {
    const auto cell = [](const std::string& content) { return "<w:tc>" + Para(content) + "</w:tc>"; };
    const std::string columns = Marker("Bookmark.Start", 3, "w:name='c' w:col-first='1' w:col-last='2'");
    // The bookmark starts in the first cell and ends in the third, so its columns 1 and 2 cannot
    // be told from its text range and have to be kept as data.
    TestDocument document(Body("<w:tbl><w:tr>" + cell(columns + R("a")) + cell(R("b")) + cell(R("c") + End(3)) +
                               "</w:tr></w:tbl>" + Para(Start(4, "t") + R("d") + End(4))));

    const std::vector<IRRangeObject*> bookmarks = document.Objects(RangeKind::Bookmark);
    ASSERT_EQ(bookmarks.size(), 2);
    const BagPtr data(bookmarks[0]->GetDataAs<RPropertyBag>());
    EXPECT_EQ(PropBagFind(data, BookmarkProp_FirstColumn), 1);
    EXPECT_EQ(PropBagFind(data, BookmarkProp_LastColumn), 2);

    const SavedXml saved = document.Save();
    EXPECT_THAT(saved.Values("//aml:annotation[@w:col-first]/@w:name"), ElementsAre("c"));
    EXPECT_EQ(saved.Value("//aml:annotation[@w:name='c']/@w:col-last"), "2");
}

TEST(Bookmarks, OnlyAStartAndItsEndMakeOne) {
    // A case is the content and the texts its bookmarks cover. Overlapping is allowed, giving "ab"
    // and "bc". Of two called x, the inner one ends first and takes the name, so just "b" remains.
    // A repeated end finds nothing left to close, and an end inside a note does not close a
    // bookmark of the body. In the last case the body's text grows behind the note, and the range
    // must still cover "n".
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {R("a") + End(0), {}},
        {Start(0, "x") + R("a") + Start(1, "y") + R("b") + End(0) + R("c") + End(1), {"ab", "bc"}},
        {Start(0, "x") + R("a") + Start(1, "x") + R("b") + End(1) + End(0), {"b"}},
        {Start(0, "x") + R("a") + End(0) + Start(1, "y") + R("b") + End(0) + R("c") + End(1), {"a", "bc"}},
        {Start(0, "x") + R("a") + FootnoteRun(Para(R("n") + End(0))) + End(0), {"a<2>"}},
        {FootnoteRun(Para(Start(0, "x") + R("n") + End(0))) + R("main text moves the note"), {"n"}},
    };
    for (const auto& [content, texts] : kCases) {
        TestDocument document(Body(Para(content)));
        EXPECT_EQ(TextsOf(document, RangeKind::Bookmark), texts) << content;
    }
}

// Of two without an end under one name, the first in the text is kept; and one ended later takes no name that is kept.
TEST(Bookmarks, OneWithoutAnEndIsKeptEmptyWhereItStarts) {
    const std::string note = FootnoteRun(Para(R("n") + Start(1, "y") + R("m")));
    TestDocument document(Body(Para(R("a") + Start(2, "x") + R("b") + note) + Para(R("c") + Start(0, "x") + R("d")) +
                               Para(Start(3, "z") + R("e") + End(3))));

    const std::vector<IRRangeObject*> bookmarks = document.Objects(RangeKind::Bookmark);
    ASSERT_EQ(bookmarks.size(), 3);
    // A range is a start and a length, so this is an empty one between "a" and "b". The later
    // start named x, before "d", leaves no bookmark.
    EXPECT_EQ(bookmarks[0]->GetRange(), (Range{1, 0}));
    EXPECT_EQ(bookmarks[2]->GetRange(), (Range{document.Find(u"m"), 0}));
    EXPECT_THAT(TextsOf(document, RangeKind::Bookmark), ElementsAre("", "e", ""));

    const SavedXml saved = document.Save();
    // The objects come with the body's before the note's, but a save writes the note where its
    // reference stands, so y comes out between x and z.
    EXPECT_EQ(Outline(saved),
              "a Bookmark.Start Bookmark.End b n Bookmark.Start Bookmark.End m cd Bookmark.Start e Bookmark.End");
    EXPECT_THAT(saved.Values("//aml:annotation/@w:name"), ElementsAre("x", "y", "z"));
}

// The headers of the last w:sectPr are deleted when the content goes into a document that has its own.
TEST(Bookmarks, OneWithoutAnEndGoesWithItsText) {
    const std::string header = "<w:sectPr><w:hdr w:type='odd'>" + Para(R("k") + Start(4, "h")) + "</w:hdr></w:sectPr>";
    TestDocument target(Body(P("xyz") + "<w:sectPr><w:hdr w:type='odd'>" + P("the target's header") +
                             "</w:hdr><w:ftr w:type='odd'>" + P("the target's footer") + "</w:ftr></w:sectPr>"));
    // The unended bookmark covers no character of the header, yet it must not stay behind once
    // that header's text is removed.
    ASSERT_EQ(target.Import(Body(P("b") + header), ImportFlags::Of(ImportMode::Insert1), target.Find(u"y")),
              Result::Ok);

    EXPECT_THAT(target.Objects(RangeKind::Bookmark), testing::IsEmpty());
}

TEST(Bookmarks, AnInsertedDocumentTakesNoNameThatIsInUse) {
    TestDocument document(Body(Para(Start(0, "x") + R("old") + End(0))));
    const std::string inserted = Para(Start(0, "x") + Start(1, "y") + R("new") + End(0) + End(1));
    ASSERT_EQ(document.Import(Body(inserted), ImportFlags::Of(ImportMode::Paste), 0), Result::Ok);

    // The inserted paragraph goes in front, so "new" is listed before "old". Its x is dropped
    // because the document has one, while y over the same text is kept.
    EXPECT_THAT(TextsOf(document, RangeKind::Bookmark), ElementsAre("new", "old"));
    EXPECT_THAT(document.Save().Values("//aml:annotation/@w:name"), ElementsAre("y", "x"));
}

// Enough names that the set of them grows a few times over, and each of the later forty is one that is in use.
TEST(Bookmarks, ANameThatIsInUseIsLeftOutAmongMany) {
    constexpr int kNames = 60;
    std::string paragraphs;
    std::vector<std::string> kept;
    for (int i = 0; i < kNames + 40; ++i) {
        // The names repeat after sixty: paragraph 75 asks for n15, which paragraph 15 already has,
        // so it gets no bookmark.
        paragraphs += Para(Start(i, "n" + std::to_string(i % kNames)) + R(std::to_string(i)) + End(i));
        if (i < kNames) kept.push_back(std::to_string(i));
    }
    TestDocument document(Body(paragraphs));

    EXPECT_EQ(TextsOf(document, RangeKind::Bookmark), kept);
}

TEST(Bookmarks, AllThatEndsBehindAParagraphMarkIsWritten) {
    const std::string first = Para(Start(0, "x") + "<w:permStart w:id='1' w:edGrp='everyone'/>" + R("a"));
    // Both ends stand at the start of the second paragraph, which is the position right behind the
    // first one's mark. Neither may be lost because the other shares its place. The permission end
    // does not appear in the outline and is counted separately.
    const SavedXml saved = Convert(Body(first + Para(End(0) + "<w:permEnd w:id='1'/>" + R("b"))));

    EXPECT_EQ(Outline(saved), "Bookmark.Start a Bookmark.End b");
    EXPECT_EQ(saved.Count("//w:permEnd"), 1);
}

// An end behind a paragraph's mark is saved between the paragraphs, where it must be found again.
TEST(Bookmarks, ThoseAroundParagraphsAndRowsSurviveASecondLoad) {
    const std::string row = "<w:tr><w:tc>" + Para(Start(1, "row") + R("c")) + "</w:tc></w:tr>";
    const std::string body =
        Para(Start(0, "para") + R("a")) + Para(End(0) + R("b")) + "<w:tbl>" + row + End(1) + "</w:tbl>" + P("d");
    TestDocument first(Body(body));
    TestDocument second(first.Save().Text());

    // The row's bookmark covers two marks behind "c", that of the cell and that of the row, since
    // its end follows the row inside the table.
    EXPECT_THAT(TextsOf(first, RangeKind::Bookmark), ElementsAre("a¶", "c¶¶"));
    EXPECT_THAT(TextsOf(second, RangeKind::Bookmark), ElementsAre("a¶", "c¶¶"));
}

TEST(Bookmarks, ThoseBetweenParagraphsCountWithAndWithoutSections) {
    const std::string paragraphs = Para(Start(0, "x") + R("a")) + End(0) + P("b");
    // The end stands directly between two paragraphs, once as a child of the body and once inside
    // wx:sect. Both must put it behind the first paragraph's mark.
    for (const std::string& body : {paragraphs, "<wx:sect>" + paragraphs + "</wx:sect>"}) {
        TestDocument document(Body(body));
        EXPECT_THAT(TextsOf(document, RangeKind::Bookmark), ElementsAre("a¶")) << body;
    }
}

}  // namespace
}  // namespace wordml::test
