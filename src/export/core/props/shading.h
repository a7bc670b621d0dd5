// The export record of a shading, and its w:shd.
#pragma once

#include <optional>

#include "export/core/props/color.h"
#include "model/property_bag.h"
#include "model/shading.h"

namespace wordml {
namespace msxml2003 {

struct RXmlShd {
    Color color = kAutoColor;
    Color fill = kAutoColor;
    ShadingPattern pattern = ShadingPattern::Clear;

    // From the three properties of a run or paragraph.
    static RXmlShd Build(const BagPtr& bag, const ShadingProps& props, IRDocument& document);

    bool operator==(const RXmlShd&) const = default;
};

}  // namespace msxml2003

void WriteShd(const std::optional<msxml2003::RXmlShd>& shading, RXmlWriter& writer);

}  // namespace wordml
