#include "common/section_words.h"
#include "hostapi/settings.h"
#include "hostapi/text_structure.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

std::string WithSettings(const std::string& children) {
    return Body(P("text"), "<w:docPr>" + children + "</w:docPr>");
}

std::string Note(const std::string& name, const std::string& type, const std::string& content) {
    return "<w:" + name + " w:type='" + type + "'>" + content + "</w:" + name + ">";
}

std::string Val(const std::string& name, const std::string& value) {
    return "<w:" + name + " w:val='" + value + "'/>";
}

const std::string kSeparatorLine = "<w:p><w:r><w:separator/></w:r></w:p>";

// The text of the separator in the host, or "none".
std::string SeparatorText(TestDocument& document, NoteSeparatorProp setting) {
    const auto* part = Require<IRSettings>(document).Get(setting);
    return part && *part ? document.Text((*part)->GetRange()) : "none";
}

TEST(NoteSeparators, KeepWhatTheyHold) {
    const std::string footnotes =
        "<w:footnotePr>" + Val("pos", "beneath-text") +
        Note("footnote", "separator",
             "<w:p><w:pPr><w:spacing w:after='0' w:line='240' w:line-rule='auto'/></w:pPr><w:r><w:separator/></w:r>"
             "</w:p><w:p/>") +
        Note("footnote", "continuation-separator", "<w:p><w:r><w:continuationSeparator/></w:r></w:p>") +
        Note("footnote", "continuation-notice", "<w:p><w:pPr><w:jc w:val='right'/></w:pPr>" + R("over") + "</w:p>") +
        "</w:footnotePr>";
    const std::string endnotes = "<w:endnotePr>" + Val("pos", "sect-end") +
                                 Note("endnote", "separator", "<w:p>" + R("- - -") + "</w:p>") + "</w:endnotePr>";
    TestDocument document(WithSettings(footnotes + endnotes));

    EXPECT_EQ(document.Text(), "text¶");
    EXPECT_EQ(SeparatorText(document, DocSetting_FootnoteSeparator), "<3>¶¶");
    EXPECT_EQ(SeparatorText(document, DocSetting_FootnoteContinuationSeparator), "<4>¶");
    EXPECT_EQ(SeparatorText(document, DocSetting_FootnoteContinuationNotice), "over¶");
    EXPECT_EQ(SeparatorText(document, DocSetting_EndnoteSeparator), "- - -¶");
    EXPECT_EQ(SeparatorText(document, DocSetting_EndnoteContinuationSeparator), "none");
    EXPECT_TRUE(Require<IRSettings>(document).IsOn(DocSetting_NoteSeparator));
    // A footnote position of the document is written in each section.
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//w:docPr/w:footnotePr"),
              "<w:footnotePr>" + footnotes.substr(footnotes.find("<w:footnote ")));
    EXPECT_EQ(saved.Markup("//w:docPr/w:endnotePr"), endnotes);
    EXPECT_EQ(saved.Count("//w:body//w:separator"), 0);
}

// An empty separator is also the host's word for none; one that shows something is a separator.
TEST(NoteSeparators, OnlyAnEmptyOneSaysThereIsNone) {
    const std::pair<std::string, bool> cases[] = {
        {"<w:p/><w:p><w:pPr><w:jc w:val='center'/></w:pPr></w:p>", false},
        {kSeparatorLine, true},
        {"<w:p>" + R("*") + "</w:p>", true},
        {"<w:p><w:pPr><w:listPr><w:ilvl w:val='0'/><w:ilfo w:val='1'/></w:listPr></w:pPr></w:p>", true},
        {"<w:tbl><w:tblGrid><w:gridCol w:w='500'/></w:tblGrid><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>", true},
    };
    const std::string lists =
        "<w:lists><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl></w:listDef>"
        "<w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists>";
    for (const auto& [content, shows] : cases) {
        const std::string notes = "<w:footnotePr>" + Note("footnote", "separator", content) + "</w:footnotePr>";
        TestDocument document(Body(P("text"), lists + "<w:docPr>" + notes + "</w:docPr>"));
        EXPECT_EQ(Require<IRSettings>(document).IsOn(DocSetting_NoteSeparator), shows) << content;
        EXPECT_EQ(document.Save().Count("//w:docPr/w:footnotePr/w:footnote[@w:type='separator']"), 1) << content;
    }
    // The empty one comes back as it was, not as the empty separator that the host's switch alone would give.
    const std::string empty = Note("footnote", "separator", cases[0].first);
    EXPECT_EQ(Convert(WithSettings("<w:footnotePr>" + empty + "</w:footnotePr>")).Markup("//w:docPr/w:footnotePr/*"),
              empty);
}

// A note of another type, or of none, has no place there; its text reaches no story.
TEST(NoteSeparators, AnotherNoteInTheirPlaceIsSkipped) {
    TestDocument document(WithSettings("<w:footnotePr>" + Note("footnote", "normal", "<w:p>" + R("lost") + "</w:p>") +
                                       "<w:footnote><w:p>" + R("lost") + "</w:p></w:footnote></w:footnotePr>"));
    EXPECT_EQ(document.Text(), "text¶");
    EXPECT_EQ(document.Text(StoryKind::HeadersFooters), "");
    EXPECT_EQ(document.Save().Count("//w:docPr/w:footnotePr"), 0);
}

// Where the host has none and the document states none, the empty separator says so, and a note separator that the
// document states is written as it stands, also where the host has turned separators off since.
TEST(NoteSeparators, AHostWithoutOneWritesTheEmptySeparator) {
    TestDocument document(Body(P("text")));
    Require<IRSettings>(document).Set(DocSetting_NoteSeparator, false);
    const HostOnlyState state("the host turned the separator off");
    EXPECT_EQ(document.Save().Markup("//w:docPr/w:footnotePr/*"),
              Note("footnote", "separator", "<w:p/>") +
                  Note("footnote", "continuation-separator", "<w:p><w:r><w:continuationSeparator/></w:r></w:p>"));

    TestDocument stated(
        WithSettings("<w:footnotePr>" + Note("footnote", "separator", kSeparatorLine) + "</w:footnotePr>"));
    Require<IRSettings>(stated).Set(DocSetting_NoteSeparator, false);
    EXPECT_EQ(stated.Save().Markup("//w:docPr/w:footnotePr/*"), Note("footnote", "separator", kSeparatorLine));
}

// The empty separator of one kind of notes turns the host's separators off, but the other kind, which the document
// leaves to the reader, gains none.
TEST(NoteSeparators, AnEmptyOneGivesTheOtherKindNone) {
    for (const auto& [kind, other] :
         {std::pair<std::string, std::string>("footnote", "endnote"), {"endnote", "footnote"}}) {
        const std::string notes = "<w:" + kind + "Pr>" + Note(kind, "separator", "<w:p/>") + "</w:" + kind + "Pr>";
        TestDocument document(WithSettings(notes));
        EXPECT_FALSE(Require<IRSettings>(document).IsOn(DocSetting_NoteSeparator)) << kind;
        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Markup("//w:docPr/w:" + kind + "Pr"), notes);
        EXPECT_EQ(saved.Count("//w:docPr/w:" + other + "Pr"), 0) << kind;
    }
}

// A paste keeps the target's separators, and the pasted ones reach no story.
TEST(NoteSeparators, APasteLeavesTheTargetsAlone) {
    TestDocument document(Body(P("text")));
    const std::string pasted =
        WithSettings("<w:footnotePr>" + Note("footnote", "separator", "<w:p>" + R("x") + "</w:p>") + "</w:footnotePr>");
    ASSERT_EQ(document.Import(pasted, ImportFlags::Of(ImportMode::Paste), 0), Result::Ok);
    EXPECT_EQ(SeparatorText(document, DocSetting_FootnoteSeparator), "none");
    EXPECT_EQ(document.Text(StoryKind::HeadersFooters), "");
}

}  // namespace
}  // namespace wordml::test
