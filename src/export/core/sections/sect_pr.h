// The export record of a section, from which w:sectPr is written. Lengths are twips.
#pragma once

#include <optional>
#include <vector>

#include "export/core/props/border.h"
#include "export/core/props/revision.h"
#include "model/number_format.h"
#include "model/sect_props.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {

// An attribute with this value is not written.
inline constexpr int32_t kUnset = -1;

inline constexpr NumberFormat kDefaultFootnoteFormat = NumberFormat::Decimal;
inline constexpr NumberFormat kDefaultEndnoteFormat = NumberFormat::LowerRoman;

// Where endnotes stand is a setting of the whole document, so only footnotes have a position here.
struct RXmlNotePr {
    NumberFormat format;
    int32_t start = 1;
    NoteRestart restart = NoteRestart::Continuous;
    FootnotePos position = FootnotePos::PageBottom;
};

struct RXmlPgSz {
    int32_t width = kUnset;
    int32_t height = kUnset;
    PageOrientation orientation = PageOrientation::Portrait;
    int32_t code = kUnset;
};

struct RXmlPgMar {
    int32_t top = 1440;
    int32_t right = 1800;
    int32_t bottom = 1440;
    int32_t left = 1800;
    int32_t header = 720;
    int32_t footer = 720;
    int32_t gutter = 0;
};

struct RXmlPaperSrc {
    int32_t first = kUnset;
    int32_t other = kUnset;
};

struct RXmlPgBorders {
    PageBorderZOrder z_order = PageBorderZOrder::Front;
    PageBorderDisplay display = PageBorderDisplay::AllPages;
    PageBorderOffsetFrom offset_from = PageBorderOffsetFrom::Text;
    std::optional<RXmlBorder> top;
    std::optional<RXmlBorder> left;
    std::optional<RXmlBorder> bottom;
    std::optional<RXmlBorder> right;
};

struct RXmlPgNumType {
    NumberFormat format = NumberFormat::Decimal;
    int32_t start = kUnset;
    int32_t chapter_style = kUnset;
    std::optional<ChapterSeparator> chapter_separator;
};

struct RXmlDocGrid {
    DocGridType type = DocGridType::Default;
    int32_t line_pitch = kUnset;
    int32_t char_space = kUnset;
};

// Manuscript grid paper. The paper is given upright.
struct RXmlGenkoGrid {
    bool enabled = false;
    int32_t cells_per_line = 20;
    int32_t lines = 20;
    uint32_t color = 0xFF008000;
    int32_t paper_height = 16839;
    int32_t paper_width = 11907;
    PageOrientation orientation = PageOrientation::Portrait;
    GenkoKind kind = GenkoKind::Cells;

    bool IsLandscape() const { return orientation == PageOrientation::Landscape; }
    int32_t GetPageWidth() const { return IsLandscape() ? paper_height : paper_width; }
    int32_t GetPageHeight() const { return IsLandscape() ? paper_width : paper_height; }
};

// A member that is not optional writes nothing while it has its initial value.
struct RXmlSectPr {
    static RXmlSectPr Build(const BagPtr& bag, RXmlExportContext& context);

    RXmlNotePr footnotes{kDefaultFootnoteFormat};
    RXmlNotePr endnotes{kDefaultEndnoteFormat};
    SectionStart start = SectionStart::NextPage;
    std::optional<RXmlPgSz> page_size;
    std::optional<RXmlPgMar> margins;
    RXmlPaperSrc paper_source;
    std::optional<RXmlPgBorders> borders;
    std::optional<RXmlLineNumberRecord> line_numbering;
    std::optional<RXmlPgNumType> page_numbering;
    std::optional<RXmlColumnsRecord> columns;
    std::optional<bool> forms_protected;
    SectionVAlign v_align = SectionVAlign::Top;
    bool no_endnote = false;
    bool title_page = false;
    SectionTextFlow text_flow = SectionTextFlow::LrTb;
    bool rtl_gutter = false;
    std::optional<RXmlDocGrid> doc_grid;
    RXmlGenkoGrid genko;
    std::optional<RXmlFormatRevision<RXmlSectPr>> format_change;
};

}  // namespace msxml2003
}  // namespace wordml
