/*
 * Feeds w:sectPr markup through an import and checks what comes of it in three places: the
 * property bag of the section, the text of the stories, and the markup of a save. Small builders
 * compose the input, TestDocument imports it, and the readers below reduce a bag to plain values
 * or to one record that can be compared whole. Indices and spellings are written out, so a change
 * to either shows here. The documents are separate from test to test, but the user's language is
 * shared by the process and has to be put back.
 */
#include "hostapi/text_structure.h"
#include "model/para_props.h"
#include "model/revision_mark.h"
#include "model/sect_props.h"
#include "runtime/environment.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

std::string SectPr(const std::string& children) {
    return "<w:sectPr>" + children + "</w:sectPr>";
}

// The w:keepNext beside the w:sectPr lets a test see that the rest of the paragraph's properties
// is still read, whether the break is made or refused.
std::string Break(const std::string& text, const std::string& children) {
    return "<w:p><w:pPr><w:keepNext/>" + SectPr(children) + "</w:pPr>" + R(text) + "</w:p>";
}

// Also used as expected output, so the quotes and spacing must stay those of the saved markup:
// Width(3000) gives <w:pgSz w:w='3000'/>.
std::string Width(int twips) {
    return "<w:pgSz w:w='" + std::to_string(twips) + "'/>";
}

// By the index of each plain property.
std::map<uint32_t, int32_t> PlainValues(const BagPtr& bag) {
    std::map<uint32_t, int32_t> values;
    for (const auto& [id, value] : PropBagEntries(bag)) {
        // Entries of other kinds, such as the columns and the borders, are records that ReadBlock
        // compares instead. The cast brings back the sign, so a top margin of -1 compares as -1
        // and not as 4294967295.
        if (id.Kind() == PropKind::Plain) values[id.Index()] = static_cast<int32_t>(value.word);
    }
    // Left out of every comparison, so no expected map names it and no test that uses this helper
    // can notice a change in it. Erasing a key that is absent does nothing.
    values.erase(SectProp_EvenAndOddHeaders.Index());
    return values;
}

// Returns a copy because the block belongs to the bag of a document that ends with this function.
// A missing block fails the expectation and yields a default T, so the caller's comparison still
// runs instead of reading through a null pointer.
template <class T>
T ReadBlock(BlockProp<T> prop, const std::string& children) {
    TestDocument document(Body(SectPr(children)));
    const T* block = PropBagFind(document.Section(), prop);
    EXPECT_TRUE(block) << children;
    return block ? *block : T();
}

// A header that exists but is empty reads as its one paragraph mark, "¶", which keeps it apart
// from "none", where the section has no header of that kind.
std::string HeaderText(TestDocument& document, int32_t section, HeaderFooterKind kind) {
    const auto range = Require<IRTextStructure>(document).GetSectionTable().GetHeaderFooters(section).GetItem(kind);
    return range ? document.Text(*range) : "none";
}

TEST(Sections, EachSimpleChildSetsItsPropertiesAndNoOthers) {
    // Some results differ from the markup on purpose. A page width of 0 is kept as 1, and an
    // unknown word still sets a value: w:type 'other' gives 2. Form protection is held in the
    // opposite sense, so a bare w:formProt gives 0 and 'off' gives 1. In the last case 'each-page'
    // sets nothing for endnotes, though it gives 2 for footnotes.
    const struct {
        const char* children;
        // The key is the property's index and the value its signed word. The map has to be
        // complete: a w:chap-sep alone is expected to set 0x2F as well as 0x31.
        std::map<uint32_t, int32_t> values;
    } cases[] = {
        {"<w:type w:val='odd-page'/><w:textFlow w:val='tb-rl'/>", {{0x08, 4}, {0x09, 13}}},
        {"<w:type w:val='other'/><w:docGrid w:type='other'/>", {{0x08, 2}, {0x1E, 1}}},
        {"<w:pgSz w:w='0' w:h='900' w:orient='landscape' w:code='9'/>", {{0x0B, 1}, {0x0C, 900}, {0x34, 1}, {0x55, 9}}},
        {"<w:pgMar w:top='-1' w:bottom='-2147483648' w:left='-3' w:right='4' w:gutter='5' w:header='6' w:footer='7'/>",
         {{0x0D, -1}, {0x0E, INT32_MIN}, {0x0F, -3}, {0x10, 4}, {0x11, 5}, {0x13, 6}, {0x14, 7}}},
        {"<w:paperSrc w:first='1' w:other='2'/>", {{0x42, 1}, {0x43, 2}}},
        {"<w:pgBorders w:z-order='back' w:display='not-first-page' w:offset-from='page'/>",
         {{0x48, 1}, {0x49, 1}, {0x4A, 2}}},
        {"<w:pgNumType w:fmt='lower-roman' w:start='-4' w:chap-style='1'/>",
         {{0x29, 2}, {0x2C, 0}, {0x2D, 0}, {0x2F, 1}, {0x30, 1}}},
        {"<w:pgNumType w:chap-sep='em-dash'/>", {{0x2F, 1}, {0x31, 3}}},
        {"<w:formProt/><w:titlePg/><w:rtlGutter w:val='off'/>", {{0x4B, 0}, {0x32, 1}, {0x12, 0}}},
        {"<w:formProt w:val='off'/><w:vAlign w:val='center'/><w:noEndnote/>", {{0x4B, 1}, {0x53, 1}, {0x54, 1}}},
        {"<w:docGrid w:type='snap-to-chars' w:line-pitch='360' w:char-space='-20'/>",
         {{0x1E, 7}, {0x1F, -20}, {0x20, 360}}},
        {"<w:footnotePr><w:pos w:val='beneath-text'/><w:numFmt w:val='chicago'/><w:numStart w:val='3'/>"
         "<w:numRestart w:val='each-page'/></w:footnotePr>",
         {{0x21, 1}, {0x22, 9}, {0x23, 3}, {0x24, 2}}},
        {"<w:endnotePr><w:pos w:val='sect-end'/><w:numFmt w:val='decimal'/><w:numStart w:val='3'/>"
         "<w:numRestart w:val='each-sect'/></w:endnotePr>",
         {{0x25, 0}, {0x26, 0}, {0x27, 3}, {0x28, 1}}},
        {"<w:endnotePr><w:pos w:val='doc-end'/><w:numRestart w:val='each-page'/></w:endnotePr>", {{0x25, 1}}},
    };
    // Whole maps are compared, so a child that sets one property too many fails just as one that
    // sets too few.
    for (const auto& [children, values] : cases) {
        EXPECT_EQ(PlainValues(TestDocument(Body(SectPr(children))).Section()), values) << children;
    }
}

// Also where it is the default: the document's w:docPr states the notes of every section that states no other.
TEST(Sections, ASectionsOwnNotesStandAgainstTheDocuments) {
    const std::string doc_pr =
        "<w:docPr><w:footnotePr><w:pos w:val='beneath-text'/><w:numRestart w:val='each-sect'/></w:footnotePr>"
        "<w:endnotePr><w:numRestart w:val='each-sect'/></w:endnotePr></w:docPr>";
    // These words are the defaults. If the import dropped them as saying nothing new, the section
    // would take 'beneath-text' and 'each-sect' from the document's w:docPr.
    const std::string own =
        "<w:footnotePr><w:pos w:val='page-bottom'/><w:numRestart w:val='continuous'/></w:footnotePr>"
        "<w:endnotePr><w:numRestart w:val='continuous'/></w:endnotePr>";
    TestDocument document(Body("<w:p><w:pPr>" + SectPr(own) + "</w:pPr></w:p>" + P("b") + SectPr(""), doc_pr));
    // The comparison is with a found value, so an absent property fails here too: the default has
    // to be in the bag.
    EXPECT_EQ(PropBagFind(document.Section(0), SectProp_FootnotePos), FootnotePos::PageBottom);
    EXPECT_EQ(PropBagFind(document.Section(0), SectProp_FootnoteNumRestart), NoteRestart::Continuous);
    EXPECT_EQ(PropBagFind(document.Section(0), SectProp_EndnoteNumRestart), NoteRestart::Continuous);
    // The second w:sectPr is empty, so its value can only come from w:docPr.
    EXPECT_EQ(PropBagFind(document.Section(1), SectProp_FootnoteNumRestart), NoteRestart::EachSection);
    const SavedXml saved = document.Save();
    // The first section is back at the defaults and needs no element, while the second carries the
    // notes of w:docPr as its own.
    EXPECT_EQ(saved.Count("(//w:sectPr)[1]/w:footnotePr | (//w:sectPr)[1]/w:endnotePr"), 0);
    EXPECT_EQ(saved.Markup("(//w:sectPr)[2]/w:footnotePr/*"),
              "<w:pos w:val='beneath-text'/><w:numRestart w:val='each-sect'/>");
}

TEST(Sections, ColumnsAreEqualOrListedUpToTheLimit) {
    // Equal columns ignore the w:col inside them: the stated width of 1 appears nowhere in the
    // record, and one spacing of 425 stands for all three columns.
    EXPECT_EQ(ReadBlock(SectProp_Columns, "<w:cols w:num='3' w:space='425' w:sep='on'><w:col w:w='1'/></w:cols>"),
              (RXmlColumnsRecord{.count = 3, .spacings = {425}, .separator = true}));

    // Fifty columns are listed and 45 are kept; the last five are dropped without failing the
    // import. No w:space stands on w:cols itself, so equal_spacing is left unset.
    const RXmlColumnsRecord listed = ReadBlock(
        SectProp_Columns, "<w:cols w:equalWidth='off'>" + Repeat("<w:col w:w='9' w:space='2'/>", 50) + "</w:cols>");
    EXPECT_EQ(listed.count, 45);
    EXPECT_THAT(listed.widths, testing::Each(9));
    EXPECT_THAT(listed.spacings, testing::Each(2));
    EXPECT_FALSE(listed.equal_spacing);

    // Listed columns keep the spacing that they would have if they were made equal again.
    const RXmlColumnsRecord spaced =
        ReadBlock(SectProp_Columns, "<w:cols w:space='500' w:equalWidth='off'><w:col w:w='3' w:space='4'/></w:cols>");
    // The 500 of w:cols and the 4 of its w:col are held in separate fields, so neither overwrites
    // the other.
    EXPECT_EQ(spaced.equal_spacing, 500);
    EXPECT_EQ(spaced.spacings[0], 4);
}

TEST(Sections, RightToLeftIsKeptWhereverTheColumnsStand) {
    // The spacing of 720 is the default, as none of the markup below states a w:space.
    const RXmlColumnsRecord two{.count = 2, .spacings = {720}, .right_to_left = true};
    // w:bidi and w:cols fill the same record, so whichever is read second must add to it and not
    // start it afresh. Both orders are tried for that reason.
    EXPECT_EQ(ReadBlock(SectProp_Columns, "<w:cols w:num='2'/><w:bidi/>"), two);
    EXPECT_EQ(ReadBlock(SectProp_Columns, "<w:bidi/><w:cols w:num='2'/>"), two);
    EXPECT_EQ(ReadBlock(SectProp_Columns, "<w:bidi/>"),
              (RXmlColumnsRecord{.spacings = {720}, .right_to_left = true, .is_stated = false}));
    // Only columns that the section states are saved, though they are the default.
    for (const std::string sect_pr : {"<w:bidi w:val='on'/>", "<w:cols w:space='720'/><w:bidi w:val='on'/>"}) {
        EXPECT_EQ(Convert(Body(P("x") + "<w:sectPr>" + sect_pr + "</w:sectPr>")).Markup("//w:sectPr/*"), sect_pr);
    }
}

TEST(Sections, PageBordersAndLineNumbersAreRecords) {
    const std::string borders =
        "<w:pgBorders><w:top w:val='coupon-cutout-dots' w:sz='20' w:space='1'/>"
        "<w:left w:val='thick' w:sz='8' w:color='FF0000' w:shadow='on' w:frame='on'/></w:pgBorders>";
    // An art border keeps its size of 20 as it is, while its space of 1 point becomes 20 twips.
    EXPECT_EQ(ReadBlock(SectProp_PageBorderTop, borders),
              (RXmlBorderRecord{.type = BorderType::Art, .space = 20, .art_width = 20, .art_style = 164}));
    // A line's size is in eighths of a point: 8 of them are one point, or 20 twips. 'thick'
    // becomes a single line, and the colour gains a full alpha byte in front.
    EXPECT_EQ(ReadBlock(SectProp_PageBorderLeft, borders), (RXmlBorderRecord{.type = BorderType::Line,
                                                                             .width = 20,
                                                                             .kind = BorderKind::Single,
                                                                             .color = {0xFFFF0000},
                                                                             .shadow = true,
                                                                             .frame = true}));
    EXPECT_EQ(ReadBlock(SectProp_LineNumbering,
                        "<w:lnNumType w:start='1' w:count-by='2' w:distance='3' w:restart='continuous'/>"),
              (RXmlLineNumberRecord{LineNumberRestart::Continuous, 1, 2, 3}));
}

TEST(Sections, OnlyAParagraphsSectPrMakesABreak) {
    // The w:sectPr that stands directly in the body before the text makes no section of its own.
    // Its w:titlePg joins the width of 100 from the paragraph's w:sectPr, so section 0 has both
    // and section 1 only its width of 200.
    TestDocument document(Body(SectPr("<w:titlePg/>") + Break("a", Width(100)) + P("b") + SectPr(Width(200))));

    EXPECT_EQ(document.Text(), "a§b¶");
    EXPECT_TRUE(PropBagHas(document.ParagraphAt(0), ParaProp_KeepNext));
    EXPECT_THAT(PlainValues(document.Section(0)),
                testing::ElementsAre(testing::Pair(0x0B, 100), testing::Pair(0x32, 1)));
    EXPECT_THAT(PlainValues(document.Section(1)), testing::ElementsAre(testing::Pair(0x0B, 200)));
    // A break at the very end still leaves a section after it, which gets an empty paragraph to
    // hold.
    EXPECT_EQ(TestDocument(Body(Break("a", ""))).Text(), "a§¶");
}

TEST(Sections, AtMostEighteenSectPrAreMerged) {
    // Seventeen empty ones and the one with width 18 make eighteen. The nineteenth, which would
    // set 19, is ignored.
    TestDocument document(Body(Repeat(SectPr(""), 17) + SectPr(Width(18)) + SectPr(Width(19))));
    EXPECT_EQ(PropBagFind(document.Section(), SectProp_PageWidth), 18);
}

// The change says what the properties were before it, and the bag of the section keeps them beside its own.
TEST(Sections, ATrackedChangeKeepsTheFormerProperties) {
    const std::string change =
        "<aml:annotation aml:id='4' aml:author='Ann' aml:createdate='2024-01-01T10:20:30Z' w:type='Word.Formatting'>"
        "<aml:content><w:sectPr><w:pgSz w:w='1000' w:h='2000'/><w:titlePg/></w:sectPr></aml:content>"
        "</aml:annotation>";
    // A comment's annotation stands in the same place as a tracked change but must neither become
    // the revision nor let its paragraph "no" into the text.
    const std::string comment = "<aml:annotation aml:id='5' w:type='Word.Comment'>" + P("no") + "</aml:annotation>";
    TestDocument document(Body(P("a") + SectPr(Width(3000) + comment + change)));

    const BagPtr section = document.Section();
    EXPECT_EQ(PropBagFind(section, SectProp_PageWidth), 3000);
    const RevisionMark* mark = PropBagFind(section, SectProp_Revision);
    // Ends the test here when there is no mark, as the next line reads through the pointer.
    ASSERT_TRUE(mark);
    EXPECT_NE(mark->author, RevisionMark::kNoAuthor);
    // The former properties are in a bag inside the section's own, so the same width index holds
    // 1000 there and 3000 outside.
    EXPECT_EQ(PlainValues(PropBagGetSubBag(section)),
              (std::map<uint32_t, int32_t>{{0x0B, 1000}, {0x0C, 2000}, {0x32, 1}}));
    EXPECT_EQ(document.Text(), "a¶");

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//aml:annotation/aml:content/w:sectPr/*"), "<w:pgSz w:w='1000' w:h='2000'/><w:titlePg/>");
    EXPECT_EQ(saved.Value("//w:sectPr/aml:annotation/@aml:author"), "Ann");
    EXPECT_TRUE(Settles(saved));
}

// What only the former properties state is the default now, and the host, which takes the rest of a changed section
// from them, is told so.
TEST(Sections, ATrackedChangeLeavesTheCurrentPropertiesAsTheyAre) {
    // Nine children, none of which the current properties state. The count at the end of the test
    // relies on that number.
    const std::string former =
        "<w:type w:val='even-page'/><w:pgBorders><w:top w:val='single' w:sz='4'/></w:pgBorders>"
        "<w:lnNumType w:count-by='2'/><w:pgNumType w:start='3'/><w:cols w:num='2'/><w:vAlign w:val='bottom'/>"
        "<w:formProt/><w:titlePg/><w:docGrid w:type='lines' w:line-pitch='300'/>";
    const std::string change = "<aml:annotation aml:id='4' aml:author='Ann' w:type='Word.Formatting'><aml:content>" +
                               SectPr(former) + "</aml:content></aml:annotation>";
    TestDocument document(Body(P("a") + SectPr(Width(3000) + change)));
    const BagPtr section = document.Section();
    EXPECT_EQ(PropBagFind(section, SectProp_StartType), SectionStart::NextPage);
    EXPECT_EQ(PropBagFind(section, SectProp_TitlePage), false);
    EXPECT_EQ(PropBagFind(section, SectProp_Columns)->count, 1);
    // The property has the opposite sense to the element: true is a section without form
    // protection, which the save below writes as w:val='off'.
    EXPECT_EQ(PropBagFind(section, SectProp_FormProt), true);
    const SavedXml saved = document.Save();
    // The borders, the line numbers, the columns and some others are written out as their
    // defaults, since leaving them out would let the former ones seem to hold. The annotation is
    // filtered away so that only the current properties are compared.
    EXPECT_EQ(saved.Markup("//w:body/wx:sect/w:sectPr/*[not(self::aml:annotation)]"),
              Width(3000) +
                  "<w:pgBorders><w:top w:val='nil'/></w:pgBorders><w:lnNumType/><w:pgNumType w:fmt='decimal'/>"
                  "<w:cols w:space='720'/><w:formProt w:val='off'/><w:docGrid w:type='default'/>");
    EXPECT_EQ(saved.Count("//aml:content/w:sectPr/*"), 9);
}

TEST(Sections, ARefusedBreakLeavesAnOrdinaryMark) {
    // The same content goes into a table cell and into a header, two places where a section cannot
    // end. A "§" in either text below would mean that the break was made.
    const std::string content = Break("x", "") + P("y");
    TestDocument document(Body("<w:tbl><w:tr><w:tc>" + content + "</w:tc></w:tr></w:tbl>" + P("z") +
                               SectPr("<w:hdr>" + content + "</w:hdr>")));

    EXPECT_EQ(document.Text(), "x¶y¶¶z¶");
    EXPECT_EQ(document.Text(StoryKind::HeadersFooters), "x¶y¶");
    EXPECT_TRUE(PropBagHas(document.ParagraphAt(0), ParaProp_KeepNext));
}

// Word shows the default page and column spacing for a section that states none, whatever the user's language; so does
// the host, and the save states none.
TEST(Sections, ASectionKeepsTheDefaultsOfWhatItDoesNotState) {
    const std::pair<std::string, std::string> cases[] = {
        {"<wx:sect>" + P("a") + "</wx:sect>", ""},
        {"<wx:sect>" + SectPr("") + "</wx:sect>", ""},
        {"<wx:sect>" + Break("a", "") + "</wx:sect><wx:sect>" + P("b") + "</wx:sect>", ""},
        {"<wx:sect>" + P("a") + SectPr("<w:cols w:num='2'/>") + "</wx:sect>", "<w:cols w:num='2' w:space='720'/>"},
    };
    // Put back at the end of the test. The checks between are EXPECT and not ASSERT, since an
    // early return would leave another language for the tests that follow.
    const int32_t language = GetCurrentLanguage();
    for (const int32_t user : {language, 1054, 2052}) {
        SetCurrentLanguage(user);
        for (const auto& [body, expected] : cases) {
            TestDocument document(Body(body));
            // Most of the bodies make one section and one makes two, so the second is looked at
            // only where it exists. The columns of the last case are a record and do not appear
            // among the plain values.
            for (const int32_t section : {0, 1}) {
                if (document.Section(section)) {
                    EXPECT_TRUE(PlainValues(document.Section(section)).empty()) << body;
                }
            }
            EXPECT_EQ(document.Save().Markup("//w:sectPr/*"), expected) << user << body;
        }
    }
    SetCurrentLanguage(language);
}

TEST(Sections, HeadersAndFootersGoToTheirKindAndSection) {
    // Covers a stated kind, a header without a w:type, which is the odd one, paragraphs inside a
    // border group, which are read as if it were not there, an empty footer, and an unknown kind,
    // which counts as odd.
    TestDocument document(Body(Break("a", "<w:hdr w:type='first'>" + P("1") + "</w:hdr><w:hdr><wx:pBdrGroup>" + P("2") +
                                              "</wx:pBdrGroup>" + P("3") + "</w:hdr><w:ftr w:type='even'/>") +
                               P("b") + SectPr("<w:ftr w:type='other'>" + P("4") + "</w:ftr>")));

    EXPECT_EQ(document.Text(), "a§b¶");
    EXPECT_EQ(HeaderText(document, 0, HeaderFooterKind::FirstHeader), "1¶");
    EXPECT_EQ(HeaderText(document, 0, HeaderFooterKind::OddHeader), "2¶3¶");
    EXPECT_EQ(HeaderText(document, 0, HeaderFooterKind::EvenFooter), "¶");
    EXPECT_EQ(HeaderText(document, 1, HeaderFooterKind::OddFooter), "4¶");
    // The header of section 0 is not repeated for section 1: the table tells only what a section
    // has of its own.
    EXPECT_EQ(HeaderText(document, 1, HeaderFooterKind::OddHeader), "none");
}

TEST(Sections, AHeaderInsideAHeaderOrNoteStaysInThatStory) {
    // The footer sits in the properties of the paragraph "b", so its text is read before that
    // paragraph's own. This is why "a" comes first in both stories below.
    const std::string inner = Break("b", "<w:ftr>" + P("a") + "</w:ftr>") + P("c");
    TestDocument document(Body("<w:p><w:r><w:footnote>" + inner + "</w:footnote></w:r></w:p>" +
                               SectPr("<w:hdr>" + inner + "</w:hdr>") + P("d")));

    EXPECT_EQ(document.Text(), "<2>¶d¶");
    EXPECT_EQ(document.Text(StoryKind::Footnotes), "a¶b¶c¶");
    EXPECT_EQ(HeaderText(document, 0, HeaderFooterKind::OddHeader), "a¶b¶c¶");
    // Only the outer header has a range of its own; the footer inside it and the one inside the
    // note have become plain text there.
    EXPECT_EQ(document.Objects(RangeKind::HeaderFooter).size(), 1);
}

}  // namespace
}  // namespace wordml::test
