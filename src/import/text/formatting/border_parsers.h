// Colours, borders and shading, as runs, paragraphs, tables and pages all state them.
#pragma once

#include <algorithm>

#include "model/border.h"
#include "model/property_bag.h"
#include "model/shading.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// Six hexadecimal digits, "auto" in any case, or one of the sixteen names of colours; nothing for any other text.
std::optional<Color> ParseHexColorOrAuto(WStrView text, Color auto_value);

// The colour of a run, the same way.
std::optional<ColorRef> ParseColorRef(WStrView text);

// The attribute's colour; nothing when it is missing or empty.
std::optional<RXmlColorRecord> FindColor(const XmlRoAttr& element, Token attribute, Color auto_value);

// The unit of a border's w:sz. A larger size than the host holds becomes the largest whose twips write it again.
constexpr int32_t EighthPointsToTwips(int64_t eighths) {
    constexpr int64_t kLargest = int64_t{INT32_MAX} / 5 * 2;
    return Saturate(std::min(eighths, kLargest) * 5 / 2);
}

// w:shd.
void ParseShadingElement(const XmlRoAttr& element, const ShadingProps& props, BagPtr& bag);

// w:top, w:left and their like.
RXmlBorderRecord ParseBorder(const XmlRoAttr& element);
void ParseBorderElement(const XmlRoAttr& element, BorderProp prop, BagPtr& bag);

}  // namespace wordml
