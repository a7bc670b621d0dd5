/*
 * Stores the four page borders of a section. Each side is parsed as an ordinary border first, and
 * if its name is that of an art border, the art style and width replace the line kind.
 */
#include "import/text/body/page_borders.h"

#include "common/art_border_words.h"
#include "import/text/formatting/border_parsers.h"
#include "model/sect_props.h"

namespace wordml {
namespace {

struct Side {
    Token element;
    BorderProp prop;
};

constexpr Side kSides[] = {
    {tok::w::top, SectProp_PageBorderTop},
    {tok::w::left, SectProp_PageBorderLeft},
    {tok::w::bottom, SectProp_PageBorderBottom},
    {tok::w::right, SectProp_PageBorderRight},
};

std::optional<int32_t> FindArtStyle(WStrView name) {
    for (int32_t i = 0; i < std::ssize(kArtBorders); ++i) {
        // Styles count from 1, so the first name in the table gives 1, not 0.
        if (Equals(name, kArtBorders[i])) return i + 1;
    }
    return std::nullopt;
}

RXmlBorderRecord ParsePageBorderElement(const XmlRoAttr& element) {
    RXmlBorderRecord border = ParseBorder(element);
    if (const auto art_style = FindArtStyle(element.FindText(tok::w::val).value_or(u""))) {
        border.SetKind(BorderKind::None);
        border.type = BorderType::Art;
        border.art_style = *art_style;
        // Without a w:sz the width that the record already has is kept.
        border.art_width = element.FindInt(tok::w::sz).value_or(border.art_width);
    }
    return border;
}

}  // namespace

void ReadPageBorderSides(const XmlRoAttr& borders, BagPtr& section) {
    for (const Side& side : kSides) {
        // A side without an element leaves the section's property for it untouched.
        if (const XmlRoAttr* element = borders.Find(side.element)) {
            PropBagSet(section, side.prop, ParsePageBorderElement(*element));
        }
    }
}

}  // namespace wordml
