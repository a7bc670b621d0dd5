// The properties of a section: its page, columns, grid, numbering, headers and footers. Lengths are twips.
#pragma once

#include <array>
#include <optional>

#include "model/border.h"
#include "model/number_format.h"
#include "model/property_bag.h"
#include "model/revision_mark.h"

namespace wordml {

class IRRangeObject;

enum class SectionStart { Continuous, NextColumn, NextPage, EvenPage, OddPage };
enum class SectionTextFlow { LrTb = 0, TbRlPlain = 1, BtLr = 5, LrTbV = 8, TbRlV = 9, TbRl = 13 };
enum class PageOrientation { Portrait, Landscape };
enum class PageLayout { Normal, MirrorMargins, TwoOnOne, BookFold, BookFoldReversed };
enum class DocGridType { Default = 0, Lines = 1, LinesAndChars = 3, SnapToChars = 7 };
enum class FootnotePos { PageBottom, BeneathText };
enum class EndnotePos { SectionEnd, DocumentEnd };
enum class NoteRestart { Continuous, EachSection, EachPage };
enum class PageBorderZOrder { Front, Back };
enum class PageBorderDisplay { AllPages, FirstPage, NotFirstPage };
enum class PageBorderOffsetFrom { Text, Page };
enum class LineNumberRestart : uint8_t { NewPage, NewSection, Continuous };
enum class ChapterSeparator { Hyphen, Period, Colon, EmDash, EnDash };
enum class GenkoKind { Cells, Lines, Frame };
// Where the text of a page stands between its top and bottom margins.
enum class SectionVAlign { Top, Center, Both, Bottom };

struct RXmlColumnsRecord {
    static constexpr size_t kMaxColumns = 45;

    uint8_t count = 1;  // of columns of equal width there may be more than kMaxColumns
    bool equal_width = true;
    std::array<uint16_t, kMaxColumns> widths{};
    std::array<uint16_t, kMaxColumns - 1> spacings{};  // the first also serves columns of equal width
    // The spacing that listed columns state for columns of equal width, which they would become again.
    std::optional<uint16_t> equal_spacing;
    bool separator = false;
    bool right_to_left = false;  // of the whole section
    bool is_stated = true;       // false where only the direction is, and the columns are what a file leaves out

    bool operator==(const RXmlColumnsRecord&) const = default;
    size_t Hash() const {
        const size_t lengths =
            HashCombine(HashBytes(widths.data(), widths.size()), HashBytes(spacings.data(), spacings.size()));
        return HashCombine(lengths, size_t{count} << 16 | equal_spacing.value_or(0));
    }
};

struct RXmlLineNumberRecord {
    LineNumberRestart restart = LineNumberRestart::NewPage;
    uint16_t start = 0;
    uint16_t count_by = 0;
    uint16_t distance = 0;

    bool operator==(const RXmlLineNumberRecord&) const = default;
    size_t Hash() const { return HashCombine(HashCombine(start, count_by), distance); }
};

inline constexpr PlainProp<SectionStart> SectProp_StartType{0xE0000008};
inline constexpr PlainProp<SectionTextFlow> SectProp_TextFlow{0xE0000009};
inline constexpr BlockProp<RevisionMark> SectProp_Revision{0x0000000A};

inline constexpr IntProp SectProp_PageWidth{0xE000000B};
inline constexpr IntProp SectProp_PageHeight{0xE000000C};
inline constexpr IntProp SectProp_MarginTop{0xE000000D};
inline constexpr IntProp SectProp_MarginBottom{0xE000000E};
inline constexpr IntProp SectProp_MarginLeft{0xE000000F};
inline constexpr IntProp SectProp_MarginRight{0xE0000010};
inline constexpr IntProp SectProp_Gutter{0xE0000011};
inline constexpr BoolProp SectProp_RtlGutter{0xE0000012};
inline constexpr IntProp SectProp_HeaderDistance{0xE0000013};
inline constexpr IntProp SectProp_FooterDistance{0xE0000014};
inline constexpr BlockProp<RXmlColumnsRecord> SectProp_Columns{0x00000015};

// Each names an object of RangeKind::HeaderFooter, which its table owns.
using HeaderFooterProp = BlockProp<IRRangeObject*>;
inline constexpr HeaderFooterProp SectProp_HeaderFirst{0x00000016};
inline constexpr HeaderFooterProp SectProp_FooterFirst{0x00000017};
inline constexpr HeaderFooterProp SectProp_HeaderOdd{0x00000018};
inline constexpr HeaderFooterProp SectProp_FooterOdd{0x00000019};
inline constexpr HeaderFooterProp SectProp_HeaderEven{0x0000001A};
inline constexpr HeaderFooterProp SectProp_FooterEven{0x0000001B};

// In the order of HeaderFooterKind.
inline constexpr HeaderFooterProp kHeaderFooterProps[] = {SectProp_HeaderOdd,   SectProp_HeaderEven,
                                                          SectProp_HeaderFirst, SectProp_FooterOdd,
                                                          SectProp_FooterEven,  SectProp_FooterFirst};

inline constexpr PlainProp<DocGridType> SectProp_DocGridType{0xE000001E};
inline constexpr IntProp SectProp_DocGridCharSpace{0xE000001F};
inline constexpr IntProp SectProp_DocGridLinePitch{0xE0000020};

inline constexpr PlainProp<FootnotePos> SectProp_FootnotePos{0xE0000021};
inline constexpr PlainProp<NumberFormat> SectProp_FootnoteNumFmt{0xE0000022};
inline constexpr IntProp SectProp_FootnoteNumStart{0xE0000023};
inline constexpr PlainProp<NoteRestart> SectProp_FootnoteNumRestart{0xE0000024};
inline constexpr PlainProp<EndnotePos> SectProp_EndnotePos{0xE0000025};
inline constexpr PlainProp<NumberFormat> SectProp_EndnoteNumFmt{0xE0000026};
inline constexpr IntProp SectProp_EndnoteNumStart{0xE0000027};
inline constexpr PlainProp<NoteRestart> SectProp_EndnoteNumRestart{0xE0000028};

inline constexpr PlainProp<NumberFormat> SectProp_PageNumFmt{0xE0000029};
inline constexpr IntProp SectProp_PageNumStart{0xE000002C};
inline constexpr BoolProp SectProp_PageNumContinue{0xE000002D};
inline constexpr BoolProp SectProp_ChapterNumbering{0xE000002F};
inline constexpr IntProp SectProp_ChapterStyle{0xE0000030};
inline constexpr PlainProp<ChapterSeparator> SectProp_ChapterSeparator{0xE0000031};

inline constexpr BoolProp SectProp_TitlePage{0xE0000032};
inline constexpr BoolProp SectProp_EvenAndOddHeaders{0xE0000033};
inline constexpr PlainProp<PageOrientation> SectProp_Orientation{0xE0000034};
inline constexpr PlainProp<PageLayout> SectProp_PageLayout{0xE0000037};

// Manuscript grid paper: all the ids from SectProp_GenkoEnabled to SectProp_GenkoKind. The paper is given upright.
inline constexpr BoolProp SectProp_GenkoEnabled{0xE0000038};
inline constexpr IntProp SectProp_GenkoCellsPerLine{0xE0000039};
inline constexpr IntProp SectProp_GenkoLines{0xE000003A};
inline constexpr PlainProp<uint32_t> SectProp_GenkoColor{0xE000003B};
inline constexpr IntProp SectProp_GenkoPaperHeight{0xE000003C};
inline constexpr IntProp SectProp_GenkoPaperWidth{0xE000003D};
inline constexpr PlainProp<PageOrientation> SectProp_GenkoOrientation{0xE000003E};
inline constexpr PlainProp<GenkoKind> SectProp_GenkoKind{0xE0000041};

inline constexpr IntProp SectProp_PaperSrcFirst{0xE0000042};
inline constexpr IntProp SectProp_PaperSrcOther{0xE0000043};

inline constexpr BorderProp SectProp_PageBorderLeft{0x00000044};
inline constexpr BorderProp SectProp_PageBorderRight{0x00000045};
inline constexpr BorderProp SectProp_PageBorderTop{0x00000046};
inline constexpr BorderProp SectProp_PageBorderBottom{0x00000047};
inline constexpr PlainProp<PageBorderOffsetFrom> SectProp_PageBorderOffsetFrom{0xE0000048};
inline constexpr PlainProp<PageBorderZOrder> SectProp_PageBorderZOrder{0xE0000049};
inline constexpr PlainProp<PageBorderDisplay> SectProp_PageBorderDisplay{0xE000004A};

inline constexpr BoolProp SectProp_FormProt{0xE000004B};  // true when the section's forms are NOT protected
inline constexpr BlockProp<RXmlLineNumberRecord> SectProp_LineNumbering{0x00000050};

inline constexpr PlainProp<SectionVAlign> SectProp_VerticalAlign{0xE0000053};
inline constexpr BoolProp SectProp_NoEndnote{0xE0000054};  // the section's endnotes wait for the next section's
inline constexpr IntProp SectProp_PaperCode{0xE0000055};   // the printer's number for the size of the paper
// The page layouts that are on beside SectProp_PageLayout, a bit for each (1 << PageLayout): a book fold is saved with
// mirror margins.
inline constexpr PlainProp<uint32_t> SectProp_OtherPageLayouts{0xE0000056};

const PropBagSchema& GetSectPropSchema();

}  // namespace wordml
