// Imports into a document that has content, and the options of the host's import flags.

#include "host/application.h"
#include "hostapi/doc_protection.h"
#include "model/para_props.h"
#include "model/sect_props.h"
#include "model/span_props.h"
#include "support/fixture.h"
#include "support/scratch_folder.h"

namespace wordml::test {
namespace {

constexpr ImportFlags kInsert = ImportFlags::Of(ImportMode::Insert1);
constexpr ImportFlags kPaste = ImportFlags::Of(ImportMode::Paste);

// The w:hdr is written even for an empty text, so a section made here has a header in each case.
// The margins take 1000 from each side, which leaves a text width of page_width - 2000, such as
// 4000 for a page of 6000.
std::string SectPr(int page_width, const std::string& header) {
    return "<w:sectPr><w:hdr>" + P(header) + "</w:hdr><w:pgSz w:w='" + std::to_string(page_width) +
           "'/><w:pgMar w:left='1000' w:right='1000'/></w:sectPr>";
}

std::string Note(const std::string& content) {
    return "<w:r><w:footnote>" + content + "</w:footnote></w:r>";
}

// WordprocessingML counts pct in fiftieths of a percent, so 5000 is the full width. The table
// names no absolute width, and what it gets depends on the room around it.
std::string Table(const std::string& content) {
    return "<w:tbl><w:tblPr><w:tblW w:w='5000' w:type='pct'/></w:tblPr><w:tr><w:tc><w:tcPr>"
           "<w:tcW w:w='5000' w:type='pct'/></w:tcPr>" +
           content + "</w:tc></w:tr></w:tbl>";
}

// A failed ASSERT leaves only this helper, not the test that calls it, so the caller's checks
// still run after a failed import.
void Insert(TestDocument& document, const std::string& content, ImportFlags flags, WStrView before) {
    ASSERT_EQ(document.Import(Body(content), flags, document.Find(before)), Result::Ok);
}

int DepthOf(TestDocument& document, WStrView text) {
    return PropBagGetValue(document.ParagraphAt(document.Find(text)), ParaProp_TableNesting).depth;
}

// The content goes in front of "b": "x" joins the "a" before it, "y" gets a paragraph of its own,
// and "b" keeps the old mark and with it w:keepNext. The new w:sectPr must leave no trace, neither
// its width of 7000 nor a second header.
TEST(Insertion, EveryModeWritesAtThePositionAndLeavesTheRestAlone) {
    for (const ImportMode mode : {ImportMode::Insert1, ImportMode::Insert2, ImportMode::Insert4, ImportMode::Paste}) {
        TestDocument document(Body("<w:p><w:pPr><w:keepNext/></w:pPr>" + R("ab") + "</w:p>" + SectPr(9000, "old")));
        Insert(document, P("x") + P("y") + SectPr(7000, "new"), ImportFlags::Of(mode), u"b");

        EXPECT_EQ(document.Text(), "ax¶y¶b¶");
        EXPECT_FALSE(PropBagHas(document.ParagraphAt(document.Find(u"y")), ParaProp_KeepNext));
        EXPECT_TRUE(PropBagHas(document.ParagraphAt(document.Find(u"b")), ParaProp_KeepNext));
        EXPECT_EQ(PropBagFind(document.Section(), SectProp_PageWidth), 9000);
        EXPECT_EQ(document.Text(StoryKind::HeadersFooters), "old¶");
        EXPECT_EQ(document.Objects(RangeKind::HeaderFooter).size(), 1);
    }
}

// The content is a w:sectPr alone, so the text stays empty in both cases, and only the section's
// width and header tell whether it was taken.
TEST(Insertion, ABlankDocumentTakesTheLastSectionUnlessItIsPasted) {
    for (const ImportFlags flags : {kInsert, kPaste}) {
        TestDocument document;
        ASSERT_EQ(document.Import(Body(SectPr(7000, "new")), flags), Result::Ok);

        const bool is_taken = flags.Mode() != ImportMode::Paste;
        EXPECT_EQ(document.Text(), "");
        EXPECT_EQ(PropBagHas(document.Section(), SectProp_PageWidth), is_taken);
        EXPECT_EQ(document.Text(StoryKind::HeadersFooters), is_taken ? "new¶" : "");
    }
}

// Here the w:sectPr stands in a paragraph's properties and so ends a section, shown as § in the
// text. The "a" before the break moves into the new section of 7000, while "b" stays in the one of
// 9000 with its header.
TEST(Insertion, TheTextBehindAnInsertedBreakKeepsItsSection) {
    TestDocument document(Body(P("ab") + SectPr(9000, "old")));
    Insert(document, "<w:p><w:pPr>" + SectPr(7000, "new") + "</w:pPr></w:p>", kInsert, u"b");

    EXPECT_EQ(document.Text(), "a§b¶");
    EXPECT_EQ(PropBagFind(document.Section(0), SectProp_PageWidth), 7000);
    EXPECT_EQ(PropBagFind(document.Section(1), SectProp_PageWidth), 9000);
    EXPECT_THAT(document.Save().Values("//w:hdr"), testing::ElementsAre("new", "old"));
}

// The w:br stands directly under the root and has no run to take properties from. It goes in at 1,
// right behind the bold symbol, which the text shows as "(". The break must take over the bold but
// not the symbol property, which belongs to that one character.
TEST(Insertion, TextWithoutARunContinuesTheFormattingBeforeIt) {
    TestDocument document(Body("<w:p><w:r><w:rPr><w:b/></w:rPr><w:sym w:char='41'/></w:r>" + R("b") + "</w:p>"));
    ASSERT_EQ(document.Import(Root("<w:br/>"), kInsert, 1), Result::Ok);

    EXPECT_EQ(document.Text(), "(<11>b¶");
    EXPECT_TRUE(PropBagHas(document.RunAt(1), SpanProp_Bold));
    EXPECT_FALSE(PropBagHas(document.RunAt(1), SpanProp_IsSymbol));
}

// The page break leaves no character in the text. The bare ¶ after "y¶" and the one after "b¶" are
// the row ends of the inner and the outer table. The pasted "x" takes the depth of the cell, 1,
// and the pasted table lies one deeper, at 2.
TEST(Insertion, InACellParagraphsJoinItAndTablesNest) {
    TestDocument document(Body(Table(P("ab")) + P("c")));
    Insert(document, "<w:p><w:r><w:br w:type='page'/><w:t>x</w:t></w:r></w:p>" + Table(P("y")), kPaste, u"b");

    EXPECT_EQ(document.Text(), "ax¶y¶¶b¶¶c¶");
    EXPECT_EQ(DepthOf(document, u"x"), 1);
    EXPECT_EQ(DepthOf(document, u"y"), 2);
    const HostOnlyState host_only("a pasted table is laid out for the page, and a file's nested table for its cell");
    EXPECT_THAT(document.Save().Values("//w:tc"), testing::ElementsAre("axyb", "y"));
}

// With margins of 2000 in all, the target's text is 4000 wide and that of the source section
// 10000. A table at full width therefore differs by 6000 between insert, which keeps the source's
// width, and paste, which takes the target's.
TEST(Insertion, APastedTableFitsTheTargetsTextWidth) {
    const auto width_after = [](ImportFlags flags) {
        TestDocument document(Body(P("a") + SectPr(6000, "")));
        Insert(document, "<wx:sect>" + Table(P("x")) + SectPr(12000, "") + "</wx:sect>", flags, u"a");
        const HostOnlyState host_only("an inserted table is laid out for the section that it came from");
        return std::stoi(document.Save().Value("//w:gridCol/@w:w"));
    };
    EXPECT_EQ(width_after(kInsert) - width_after(kPaste), 6000);
}

// The new note's text lands directly in front of a note that begins with a table. It must not pick
// up the table depth of that neighbour, hence the depth of 0, and it comes first because its
// reference does.
TEST(Insertion, ANewNoteTakesItsPlaceAndNothingOfItsNeighbour) {
    TestDocument document(Body("<w:p>" + R("a") + Note(Table(P("old"))) + "</w:p>"));
    Insert(document, "<w:p>" + Note(P("new")) + "</w:p>", kInsert, u"a");

    EXPECT_EQ(DepthOf(document, u"new"), 0);
    EXPECT_THAT(document.Save().Values("//w:footnote"), testing::ElementsAre("new", "old"));
}

// Of the pasted content only "x" and its paragraph mark arrive. The inner note, the shape in a
// run, the shape inside a w:t and the section with its header all vanish without making the import
// fail.
TEST(Insertion, APasteIntoANoteDropsWhatANoteCannotHold) {
    TestDocument document(Body("<w:p>" + Note(P("ab")) + "</w:p>"));
    Insert(document,
           "<w:p>" + R("x") + Note(P("note")) +
               "<w:r><w:pict><v:rect style='width:9pt;height:9pt'/></w:pict></w:r>"
               "<w:r><w:t><w:pict><v:rect style='width:9pt;height:9pt'/></w:pict></w:t></w:r></w:p>" +
               SectPr(7000, "header"),
           kPaste, u"b");

    EXPECT_EQ(document.Text(StoryKind::Footnotes), "ax¶b¶");
    EXPECT_EQ(document.Text(StoryKind::HeadersFooters), "");
}

// A message needs both a file as the source and a place that cannot hold graphics. The string
// pasted into the note and the file pasted into the main text leave the list empty. The file
// pasted into the note adds one message, although it holds two pictures.
TEST(Insertion, DroppedGraphicsAreReportedOnceAndOnlyForAFile) {
    const std::string xml = Body(Repeat("<w:p><w:r><w:pict/></w:r></w:p>", 2));
    const ScratchFolder folder;
    const WStr path = FromUtf8(folder.Write("pasted.xml", xml));
    TestDocument document(Body("<w:p>" + R("x") + Note(P("a")) + "</w:p>"));
    // This is a reference to the application's own list, so the checks below see what later
    // imports add.
    const auto& messages = dynamic_cast<host::Application&>(document.GetApplication()).GetMessages();

    ASSERT_EQ(document.Import(xml, kPaste, document.Find(u"a")), Result::Ok);
    ASSERT_EQ(document.Import(FilterMedium(path.c_str()), kPaste, document.Find(u"x")), Result::Ok);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(document.Import(FilterMedium(path.c_str()), kPaste, document.Find(u"a")), Result::Ok);
    EXPECT_EQ(messages.size(), 1);
}

// The refused import leaves nothing behind: "x" is missing from the final text. With zero flags
// the position is not looked at, and the content lands at the document's end.
TEST(Insertion, APositionInNoStoryFailsUnlessTheFlagsAreZero) {
    TestDocument document(Body(P("a")));
    EXPECT_EQ(document.Import(Body(P("x")), kInsert, 1000), Result::Fail);
    EXPECT_EQ(document.Import(Body(P("b")), {}, 1000), Result::Ok);
    EXPECT_EQ(document.Text(), "a¶b¶");
}

// The w:br inside the w:sectPr gives text after the last w:p, so a final mark has something to
// close. Without options that concern it, that mark is the ¶ behind <11>. The first case lacks
// only this mark, while kContentOnly drops the marks of "a" and "b" as well and still keeps the
// title page.
TEST(ImportOptions, LeaveOutMarksAndTheTitlePage) {
    const std::string xml = Body(P("a") + P("b") + "<w:sectPr><w:titlePg/><w:br/></w:sectPr>");
    const struct {
        uint32_t options;
        const char* text;
        bool title_page;
    } cases[] = {
        {ImportFlags::kNoFinalMark, "a¶b¶<11>", true},
        {ImportFlags::kNoTitlePage, "a¶b¶<11>¶", false},
        {ImportFlags::kContentOnly, "ab<11>", true},
    };
    for (const auto& [options, text, title_page] : cases) {
        TestDocument document;
        ASSERT_EQ(document.Import(xml, {options}), Result::Ok);
        EXPECT_EQ(document.Text(), text);
        EXPECT_EQ(PropBagFind(document.Section(), SectProp_TitlePage), title_page);
    }
}

// The state is read after the import has returned, so the loading states outlast the call.
TEST(ImportOptions, TheProtectionLearnsOfTheLoadUnlessItIsToBeLeftAlone) {
    const std::pair<ImportFlags, LoadState> cases[] = {
        {{}, LoadState::LoadingDocument},
        {kPaste, LoadState::LoadingInsertion},
        {{ImportFlags::kContentOnly}, LoadState::Loaded},
    };
    for (const auto& [flags, state] : cases) {
        TestDocument document;
        ASSERT_EQ(document.Import(Body(""), flags), Result::Ok);
        EXPECT_EQ(Require<IRDocProtection>(document).GetLoadState(), state);
    }
}

}  // namespace
}  // namespace wordml::test
