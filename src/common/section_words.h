// The words with which the format describes a section. A table's default is what the import makes of any other word.
#pragma once

#include "model/doc_settings.h"
#include "model/enum_name_map.h"
#include "model/sect_props.h"

namespace wordml {

// An unlisted word starts a new page, as "next-page" does.
inline constexpr auto kSectionStarts = LoadEnumTable<SectionStart>(
    {
        {"continuous", SectionStart::Continuous},
        {"next-column", SectionStart::NextColumn},
        {"next-page", SectionStart::NextPage},
        {"even-page", SectionStart::EvenPage},
        {"odd-page", SectionStart::OddPage},
    },
    SectionStart::NextPage);

// TbRl and TbRlPlain share the word "tb-rl", so a file can't tell them apart: once written and
// read back, both come out as the same one of the two. Both rows are needed, since without its own
// row a flow would have no word to be written with.
inline constexpr auto kSectionTextFlows = LoadEnumTable<SectionTextFlow>({
    {"lr-tb", SectionTextFlow::LrTb},
    {"tb-rl", SectionTextFlow::TbRl},
    {"tb-rl", SectionTextFlow::TbRlPlain},
    {"bt-lr", SectionTextFlow::BtLr},
    {"lr-tb-v", SectionTextFlow::LrTbV},
    {"tb-rl-v", SectionTextFlow::TbRlV},
});

inline constexpr auto kPageOrientations = LoadEnumTable<PageOrientation>({
    {"portrait", PageOrientation::Portrait},
    {"landscape", PageOrientation::Landscape},
});

inline constexpr auto kSectionVAligns = LoadEnumTable<SectionVAlign>({
    {"top", SectionVAlign::Top},
    {"center", SectionVAlign::Center},
    {"both", SectionVAlign::Both},
    {"bottom", SectionVAlign::Bottom},
});

// The word "default" and the table's fallback differ: "default" gives DocGridType::Default, while
// an unlisted word gives Lines.
inline constexpr auto kDocGridTypes = LoadEnumTable<DocGridType>(
    {
        {"default", DocGridType::Default},
        {"lines", DocGridType::Lines},
        {"lines-and-chars", DocGridType::LinesAndChars},
        {"snap-to-chars", DocGridType::SnapToChars},
    },
    DocGridType::Lines);

inline constexpr auto kFootnotePositions = LoadEnumTable<FootnotePos>({
    {"page-bottom", FootnotePos::PageBottom},
    {"beneath-text", FootnotePos::BeneathText},
});

// Endnotes have an enum and words of their own, apart from those of footnotes. An unlisted word
// puts them at the end of the document, so only "sect-end" places them by section.
inline constexpr auto kEndnotePositions = LoadEnumTable<EndnotePos>(
    {
        {"sect-end", EndnotePos::SectionEnd},
        {"doc-end", EndnotePos::DocumentEnd},
    },
    EndnotePos::DocumentEnd);

// Not interchangeable with kLineNumberRestarts: a section is "each-sect" here but "new-section"
// there, and only "continuous" is common to both.
inline constexpr auto kNoteRestarts = LoadEnumTable<NoteRestart>({
    {"continuous", NoteRestart::Continuous},
    {"each-sect", NoteRestart::EachSection},
    {"each-page", NoteRestart::EachPage},
});

inline constexpr auto kPageBorderZOrders = LoadEnumTable<PageBorderZOrder>({
    {"front", PageBorderZOrder::Front},
    {"back", PageBorderZOrder::Back},
});

inline constexpr auto kPageBorderDisplays = LoadEnumTable<PageBorderDisplay>({
    {"all-pages", PageBorderDisplay::AllPages},
    {"first-page", PageBorderDisplay::FirstPage},
    {"not-first-page", PageBorderDisplay::NotFirstPage},
});

inline constexpr auto kPageBorderOffsets = LoadEnumTable<PageBorderOffsetFrom>({
    {"text", PageBorderOffsetFrom::Text},
    {"page", PageBorderOffsetFrom::Page},
});

inline constexpr auto kLineNumberRestarts = LoadEnumTable<LineNumberRestart>({
    {"new-page", LineNumberRestart::NewPage},
    {"new-section", LineNumberRestart::NewSection},
    {"continuous", LineNumberRestart::Continuous},
});

inline constexpr auto kChapterSeparators = LoadEnumTable<ChapterSeparator>({
    {"hyphen", ChapterSeparator::Hyphen},
    {"period", ChapterSeparator::Period},
    {"colon", ChapterSeparator::Colon},
    {"em-dash", ChapterSeparator::EmDash},
    {"en-dash", ChapterSeparator::EnDash},
});

// The w:type of a note in w:footnotePr or w:endnotePr, and the setting that keeps it for each kind of note, in the
// order in which they are written.
struct NoteSeparatorRule {
    // Selects the row when a note is read; which of the two settings below applies then depends on
    // the parent element.
    std::string_view type;
    // For a note in w:footnotePr, while the next field serves w:endnotePr. The two have one type,
    // so swapping them in a row would compile and exchange the separators.
    NoteSeparatorProp footnote;
    NoteSeparatorProp endnote;
};

// The order of the rows is the order of output, so a row can't be moved without changing the files
// written.
inline constexpr NoteSeparatorRule kNoteSeparators[] = {
    {"separator", DocSetting_FootnoteSeparator, DocSetting_EndnoteSeparator},
    {"continuation-separator", DocSetting_FootnoteContinuationSeparator, DocSetting_EndnoteContinuationSeparator},
    {"continuation-notice", DocSetting_FootnoteContinuationNotice, DocSetting_EndnoteContinuationNotice},
};

}  // namespace wordml
