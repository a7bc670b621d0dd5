// The export record of one border, and its element.
#pragma once

#include <optional>

#include "export/core/props/color.h"
#include "model/border.h"

namespace wordml {
namespace msxml2003 {

struct RXmlBorder {
    static constexpr int32_t kNoWidth = -1;

    BorderKind style = BorderKind::None;
    int32_t width = kNoWidth;  // twips
    int32_t space = 0;         // twips
    Color color = kAutoColor;
    bool shadow = false;
    bool frame = false;

    bool is_art = false;
    int32_t art_style = 0;
    int32_t art_width = kNoWidth;  // in the unit of w:sz

    // The line alone, as a paragraph or a cell has it.
    static RXmlBorder BuildLine(const RXmlBorderRecord& record, IRDocument& document);

    // A page's border, which may be an art border.
    static RXmlBorder Build(const RXmlBorderRecord& record, IRDocument& document);

    bool operator==(const RXmlBorder&) const = default;
};

}  // namespace msxml2003

void WriteBorder(const std::optional<msxml2003::RXmlBorder>& border, std::string_view name, RXmlWriter& writer);

}  // namespace wordml
