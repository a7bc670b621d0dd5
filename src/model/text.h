// The terms of a document's text: positions, ranges, stories, and the characters that stand for something.
#pragma once

#include <cstdint>

namespace wordml {

// A character position, in UTF-16 units. All stories lie end to end in one space of positions.
using Cp = int32_t;

struct Range {
    Cp start = 0;
    Cp length = 0;

    static constexpr Range Between(Cp from, Cp to) { return {from, to - from}; }

    constexpr Cp End() const { return start + length; }
    constexpr bool IsEmpty() const { return length <= 0; }
    constexpr bool Contains(Cp position) const { return position >= start && position < End(); }
    bool operator==(const Range&) const = default;
};

constexpr Range Intersect(Range a, Range b) {
    const Cp start = a.start > b.start ? a.start : b.start;
    const Cp end = a.End() < b.End() ? a.End() : b.End();
    return {start, end > start ? end - start : 0};
}

enum class StoryKind {
    Main = 0,
    Footnotes = 1,
    HeadersFooters = 2,
    Reserved = 3,
    Comments = 4,
    Endnotes = 5,
    TextBoxes = 6,
    HeaderTextBoxes = 7,
};

inline constexpr int kStoryCount = 8;

// The kinds of range object. Each has a table of its own in a document.
enum class RangeKind : uint32_t {
    Story = 0x00050000,  // the host's own: the whole of the main, note and reserved stories, with their guard marks
    FloatingDrawing = 0x80000005,
    InlineDrawing = 0x80000006,
    Footnote = 0x80000007,
    Endnote = 0x80000009,
    Field = 0x8000000B,
    XmlNode = 0x80000012,
    Math = 0x80000017,  // equations and their argument containers
    MathFunction = 0x80000018,
    HeaderFooter = 0x8001000E,
    CommentText = 0x80050004,
    FootnoteText = 0x80050008,
    EndnoteText = 0x8005000A,
    TextBoxText = 0x8005000D,
    EditPermission = 0x80070010,
    Bookmark = 0x80090002,
    Annotation = 0x81000003,
};

namespace ch {

inline constexpr char16_t kPageNumber = 0;
inline constexpr char16_t kInlineDrawing = 1;
inline constexpr char16_t kNoteReference = 2;
inline constexpr char16_t kNoteSeparator = 3;
inline constexpr char16_t kNoteContinuationSeparator = 4;
inline constexpr char16_t kCommentMark = 5;
inline constexpr char16_t kFloatingDrawing = 8;
inline constexpr char16_t kTab = 9;
inline constexpr char16_t kLineBreak = 11;
inline constexpr char16_t kSectionBreak = 12;
inline constexpr char16_t kParagraphMark = 13;
inline constexpr char16_t kColumnBreak = 14;
inline constexpr char16_t kPageBreak = 15;
inline constexpr char16_t kFieldBegin = 19;
inline constexpr char16_t kFieldSeparator = 20;
inline constexpr char16_t kFieldEnd = 21;
inline constexpr char16_t kMathObject = 26;
inline constexpr char16_t kMathArgumentEnd = 27;
inline constexpr char16_t kNoBreakHyphen = 30;
inline constexpr char16_t kSoftHyphen = 31;
inline constexpr char16_t kSymbol = 40;  // an ordinary "(" unless its run names a symbol
inline constexpr char16_t kIdeographicSpace = 0x3000;

}  // namespace ch

}  // namespace wordml
