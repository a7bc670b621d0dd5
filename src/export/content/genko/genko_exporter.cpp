/*
 * Turns a section's grid settings into ids, styles and VML shapes. BeginHeaderFooter just notes a
 * section whose caption is due; the next BeginParagraph takes it, draws the grid if this is the
 * header, and opens a text box that stays open for the caller's runs until EndGenkoCaption.
 * GenkoShapeWriter keeps nothing but references to the export's writer and shape counter, so one
 * instance can open a caption and another can close it.
 */
#include "export/content/genko/genko_exporter.h"

#include <charconv>
#include <utility>

#include "export/content/genko/genko_layout.h"
#include "export/core/export_context.h"
#include "model/units.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

using msxml2003::RXmlGenkoGrid;
using msxml2003::RXmlPgMar;

// ---- Ids. A shape's id is all that tells of the grid's settings.

struct Paper {
    int32_t width;
    int32_t height;
    // The name also holds for the paper with its sides swapped.
    bool either_way;
    WStrView name;
};

// Sizes are compared exactly, so a page that is one twip off has no name. Each name brings its own
// colon, and an unknown paper thus leaves no empty field in the id.
constexpr Paper kPapers[] = {
    {11850, 16783, true, u"A4:"},          {16783, 23757, true, u"A3:"},       {14515, 20582, true, u"B4:"},
    {10263, 14515, true, u"B5:"},          {12928, 18314, false, u"9号信封:"}, {14685, 20809, false, u"8开:"},
    {10376, 14685, false, u"16开:"},       {11850, 16103, false, u"大16开:"},  {12191, 15819, false, u"信纸:"},
    {12191, 20128, false, u"法律专用纸:"}, {15819, 24438, false, u"Tabloid:"}, {10433, 15082, false, u"Executive:"},
};

constexpr WStrView kHeaderCaptionId = u"Header:第 X 页 共 Y 页:2:0:";
constexpr WStrView kFooterCaptionId = u"Footer:行数 x 列数 = 格数:2:2:";

WStrView GenkoPaperName(int32_t width, int32_t height) {
    for (const Paper& paper : kPapers) {
        if (paper.width == width && paper.height == height) return paper.name;
        // A page of 16783 by 11850 is A4 as well.
        if (paper.either_way && paper.width == height && paper.height == width) return paper.name;
    }
    return {};
}

// An upright A4 page with 15 lines of 20 cells gives "Genko:A4:20x15:P:", then the number of the
// kind and two colons. An orientation that is neither of the two leaves its letter out.
WStr GenkoGroupId(const RXmlGenkoGrid& grid) {
    WStr id = u"Genko:";
    id += GenkoPaperName(grid.paper_width, grid.paper_height);
    id += ToWStr(grid.cells_per_line) + u"x" + ToWStr(grid.lines) + u":";
    if (grid.orientation == PageOrientation::Portrait) id += u"P:";
    if (grid.IsLandscape()) id += u"L:";
    return id + ToWStr(static_cast<int>(grid.kind)) + u"::";
}

// ---- Styles

constexpr int64_t kCaptionHeight = 380;

constexpr const char* kCellStyleEnd =
    "visibility:visible;mso-wrap-style:square;mso-wrap-distance-left:9pt;mso-wrap-distance-top:0;\t\t"
    "mso-wrap-distance-right:9pt;mso-wrap-distance-bottom:0;\t\t"
    "mso-position-horizontal:absolute;mso-position-horizontal-relative:page;\t\t"
    "mso-position-vertical:absolute;mso-position-vertical-relative:page;v-text-anchor:top";

constexpr const char* kLineStyle =
    "position:absolute;visibility:visible;mso-wrap-style:square;\t\t"
    "mso-wrap-distance-left:9pt;mso-wrap-distance-top:0;\t\t"
    "mso-wrap-distance-right:9pt;mso-wrap-distance-bottom:0;\t\t"
    "mso-position-horizontal:absolute;mso-position-horizontal-relative:page;\t\t"
    "mso-position-vertical:absolute;mso-position-vertical-relative:page;\t\tv-text-anchor:top";

constexpr const char* kCaptionStyleEnd =
    "mso-wrap-style:tight;mso-position-horizontal-relative:page;\t\t\tmso-position-vertical-relative:page";

constexpr const char* kLeftAligned = "position:absolute;left:0;text-align:left;";

// std::to_chars ignores the locale, so the decimal sign is a point everywhere, as CSS needs. The
// general format drops trailing zeros: 11850 twips become 592.5pt and 380 become 19pt. Six digits
// with sign, point and exponent fit easily in the buffer.
std::string FormatLength(int64_t twips, int32_t twips_per_unit, const char* unit) {
    constexpr int kSignificantDigits = 6;
    char digits[32];
    const double length = static_cast<double>(twips) / twips_per_unit;
    char* end = std::to_chars(digits, std::end(digits), length, std::chars_format::general, kSignificantDigits).ptr;
    return std::string(digits, end) + unit;
}

std::string Points(int64_t twips) {
    return FormatLength(twips, kTwipsPerPoint, "pt");
}

std::string Inches(int64_t twips) {
    return FormatLength(twips, kTwipsPerInch, "in");
}

std::string CoordPair(int64_t x, int64_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string BoxStyle(const std::string& left, const std::string& top, int64_t width, int64_t height) {
    return "margin-left:" + left + ";margin-top:" + top + ";width:" + Points(width) + ";height:" + Points(height) + ";";
}

std::string GenkoGroupStyle(const GenkoRect& frame) {
    return kLeftAligned + BoxStyle(Points(frame.left), Inches(frame.top), frame.width, frame.height) +
           "z-index:3;mso-position-horizontal-relative:page;mso-position-vertical-relative:page";
}

std::string GenkoFrameStyle(const GenkoRect& frame) {
    return kLeftAligned + BoxStyle("0", Inches(frame.top), frame.width, frame.height) + "z-index:3;visibility:visible";
}

// Left, top and size have no unit because they count in the coordinate space of the group, which
// WriteGroup sets up in twips.
std::string GenkoShapeStyle(const GenkoRect& rect) {
    return "position:absolute;left:" + std::to_string(rect.left) + ";top:" + std::to_string(rect.top) +
           ";width:" + std::to_string(rect.width) + ";height:" + std::to_string(rect.height) + ";" + kCellStyleEnd;
}

// The box ends where the text area begins: with a top of 1440 twips it starts at 1060, or 53pt,
// and is 19pt high, which makes 72pt.
std::string GenkoHeaderCaptionStyle(const GenkoRect& area) {
    return kLeftAligned + BoxStyle(Points(area.left), Points(area.top - kCaptionHeight), area.width, kCaptionHeight) +
           "z-index:1;" + kCaptionStyleEnd;
}

// Starts at the lower edge of the text area and reaches down into the bottom margin.
std::string GenkoFooterCaptionStyle(const GenkoRect& area) {
    return "position:absolute;" +
           BoxStyle(Points(area.left), Points(area.top + area.height), area.width, kCaptionHeight) + "z-index:2;" +
           kCaptionStyleEnd;
}

// ---- Shapes

class GenkoShapeWriter {
public:
    explicit GenkoShapeWriter(RXmlExportContext& context)
        : writer_(context.GetWriter()), shape_ids_(context.GetIdCounters().shapes) {}

    void WriteGenkoGrid(const RXmlGenkoGrid& grid, const RXmlPgMar& margins);
    void BeginCaption(WStrView id, const std::string& style);
    void EndCaption();

private:
    void BeginPicture();
    void EndPicture();
    void WriteGroup(const RXmlGenkoGrid& grid, const GenkoLayout& layout);
    void WriteCell(const GenkoRect& cell, uint32_t color);
    void WriteRule(const GenkoRect& rule, uint32_t color);
    void WriteFrameContent(const std::string& style, uint32_t color);
    void WriteTextBoxType();
    void WriteIds(WStrView id);
    void WriteStroke(uint32_t color, std::string_view weight);
    void WriteClearFill();
    void WritePageAnchor();

    std::string NextShapeId() { return "_x0000_s" + std::to_string(shape_ids_.Next()); }

    RXmlWriter& writer_;
    RXmlShapeIdMap& shape_ids_;
};

void GenkoShapeWriter::WriteGenkoGrid(const RXmlGenkoGrid& grid, const RXmlPgMar& margins) {
    // Relies on Cells being the lowest and Frame the highest of the drawable kinds. For any other
    // nothing is written, not even an empty run.
    if (grid.kind < GenkoKind::Cells || grid.kind > GenkoKind::Frame) return;

    const GenkoLayout layout = LayOutGenkoGrid(grid, margins);
    BeginPicture();
    // A lone frame needs no group, so the rectangle itself carries the id with the settings.
    if (grid.kind == GenkoKind::Frame) {
        writer_.WriteElement("v:rect", [&] {
            WriteIds(GenkoGroupId(grid));
            WriteFrameContent(GenkoFrameStyle(layout.frame), grid.color);
        });
    } else {
        WriteGroup(grid, layout);
    }
    EndPicture();
}

// Leaves w:r, w:pict, v:shape, v:textbox, w:txbxContent and w:p open, in that order, for the
// paragraph's runs to go into. EndCaption has to follow before anything is written outside the
// box.
void GenkoShapeWriter::BeginCaption(WStrView id, const std::string& style) {
    BeginPicture();
    // The shape refers to this type by its id.
    WriteTextBoxType();
    writer_.StartElement("v:shape");
    WriteIds(id);
    writer_.WriteNarrowAttr("type", "#_x0000_t202");
    writer_.WriteNarrowAttr("style", style);
    writer_.WriteNarrowAttr("stroked", "f");
    // Opens a child element, so the attributes of the shape have to be written before it.
    WriteClearFill();
    for (const char* name : {"v:textbox", "w:txbxContent", "w:p"}) writer_.StartElement(name);
    writer_.WriteElement("w:pPr", [&] { writer_.WriteValElement("w:jc", "right"); });
}

void GenkoShapeWriter::EndCaption() {
    // The reverse of the order in which BeginCaption opened them; a name added there must be added
    // here too.
    for (const char* name : {"w:p", "w:txbxContent", "v:textbox"}) writer_.EndElement(name);
    WritePageAnchor();
    writer_.EndElement("v:shape");
    EndPicture();
}

void GenkoShapeWriter::BeginPicture() {
    writer_.StartElement("w:r");
    writer_.WriteElement("w:rPr", [&] { writer_.WriteEmptyElement("w:noProof"); });
    writer_.StartElement("w:pict");
}

void GenkoShapeWriter::EndPicture() {
    writer_.EndElement("w:pict");
    writer_.EndElement("w:r");
}

void GenkoShapeWriter::WriteGroup(const RXmlGenkoGrid& grid, const GenkoLayout& layout) {
    const GenkoRect& frame = layout.frame;
    writer_.WriteElement("v:group", [&] {
        WriteIds(GenkoGroupId(grid));
        writer_.WriteNarrowAttr("style", GenkoGroupStyle(frame));
        // Origin and size repeat the frame in twips, so one unit is one twip and the children can
        // use page coordinates without conversion.
        writer_.WriteNarrowAttr("coordorigin", CoordPair(frame.left, frame.top));
        writer_.WriteNarrowAttr("coordsize", CoordPair(frame.width, frame.height));
        // At most one of the two lists has entries, as the layout fills cells or rules by the
        // kind. With counts out of range both are empty and the frame is left alone.
        for (const GenkoRect& cell : layout.cells) WriteCell(cell, grid.color);
        for (const GenkoRect& rule : layout.rules) WriteRule(rule, grid.color);
        // Comes last so that its heavier outline lies over the edges of the cells.
        writer_.WriteElement("v:rect", [&] {
            writer_.WriteNarrowAttr("id", NextShapeId());
            WriteFrameContent(GenkoShapeStyle(frame), grid.color);
        });
        WritePageAnchor();
    });
}

void GenkoShapeWriter::WriteCell(const GenkoRect& cell, uint32_t color) {
    writer_.WriteElement("v:rect", [&] {
        // Every cell uses up a shape number: a grid of 20 by 20 takes 402, with one for the group
        // and one for the frame.
        writer_.WriteNarrowAttr("id", NextShapeId());
        writer_.WriteNarrowAttr("style", GenkoShapeStyle(cell));
        WriteStroke(color, ".5pt");
        WriteClearFill();
    });
}

void GenkoShapeWriter::WriteRule(const GenkoRect& rule, uint32_t color) {
    writer_.WriteElement("v:line", [&] {
        writer_.WriteNarrowAttr("id", NextShapeId());
        writer_.WriteNarrowAttr("style", kLineStyle);
        writer_.WriteNarrowAttr("from", CoordPair(rule.left, rule.top));
        // A rule has no width or no height, so the line comes out upright or level.
        writer_.WriteNarrowAttr("to", CoordPair(rule.left + rule.width, rule.top + rule.height));
        WriteStroke(color, ".5pt");
    });
}

// The caller writes the id first. Attributes precede the fill here, which is a child element.
void GenkoShapeWriter::WriteFrameContent(const std::string& style, uint32_t color) {
    writer_.WriteNarrowAttr("style", style);
    writer_.WriteNarrowAttr("filled", "f");
    WriteStroke(color, "1pt");
    WriteClearFill();
}

void GenkoShapeWriter::WriteTextBoxType() {
    writer_.WriteElement("v:shapetype", [&] {
        writer_.WriteNarrowAttr("id", "_x0000_t202");
        writer_.WriteNarrowAttr("coordsize", "21600,21600");
        writer_.WriteNarrowAttr("o:spt", "202");
        writer_.WriteNarrowAttr("path", "m,l,21600r21600,l21600,xe");
        writer_.WriteElement("v:stroke", [&] { writer_.WriteNarrowAttr("joinstyle", "miter"); });
        writer_.WriteElement("v:path", [&] {
            writer_.WriteNarrowAttr("gradientshapeok", "t");
            writer_.WriteNarrowAttr("o:connecttype", "rect");
        });
    });
}

// The id is descriptive and can repeat between shapes; o:spid has the number that sets this shape
// apart.
void GenkoShapeWriter::WriteIds(WStrView id) {
    writer_.WriteStringAttr("id", id);
    writer_.WriteNarrowAttr("o:spid", NextShapeId());
}

void GenkoShapeWriter::WriteStroke(uint32_t color, std::string_view weight) {
    writer_.WriteUIntAttr("strokecolor", color, NumberMode::HashRgb);
    writer_.WriteNarrowAttr("strokeweight", weight);
}

// Cells do not say filled="f", so for them the opacity of 0 is what lets the text show through.
void GenkoShapeWriter::WriteClearFill() {
    writer_.WriteElement("v:fill", [&] { writer_.WriteNarrowAttr("opacity", "0"); });
}

void GenkoShapeWriter::WritePageAnchor() {
    writer_.WriteElement("w10:wrap", [&] {
        writer_.WriteNarrowAttr("anchorx", "page");
        writer_.WriteNarrowAttr("anchory", "page");
    });
}

}  // namespace

// The flags for what is done are read here but set in BeginParagraph, so a header without a
// paragraph leaves its caption due for the next odd header. Each call replaces the waiting
// section, and other kinds of header or footer clear it.
void RXmlGenkoExporter::BeginHeaderFooter(HeaderFooterKind kind, const msxml2003::RXmlSectPr& section) {
    in_header_ = kind == HeaderFooterKind::OddHeader;
    const bool is_due = in_header_ ? !header_done_ : kind == HeaderFooterKind::OddFooter && !footer_done_;
    waiting_section_ = is_due && section.genko.enabled ? &section : nullptr;
}

bool RXmlGenkoExporter::BeginParagraph() {
    // Taking the section out makes the caption a matter of the first paragraph alone; later ones
    // find null and return false.
    const msxml2003::RXmlSectPr* section = std::exchange(waiting_section_, nullptr);
    if (!section) return false;

    GenkoShapeWriter shapes(context_);
    const GenkoRect area = GetGenkoTextArea(section->genko, section->margins.value_or(RXmlPgMar()));
    if (in_header_) {
        // The grid's picture is closed before the caption opens, so the two are runs side by side.
        // Without margins of its own the section gets no grid, but still a caption, placed by the
        // default margins.
        if (section->margins) shapes.WriteGenkoGrid(section->genko, *section->margins);
        shapes.BeginCaption(kHeaderCaptionId, GenkoHeaderCaptionStyle(area));
        header_done_ = true;
    } else {
        shapes.BeginCaption(kFooterCaptionId, GenkoFooterCaptionStyle(area));
        footer_done_ = true;
    }
    return true;
}

// Only after BeginParagraph returned true, as it ends elements that were opened there.
void RXmlGenkoExporter::EndGenkoCaption() {
    GenkoShapeWriter(context_).EndCaption();
}

}  // namespace wordml
