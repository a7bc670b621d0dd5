/*
 * Builds a shading record from three bag properties and writes it as one w:shd element.
 */
#include "export/core/props/shading.h"

#include "common/border_words.h"
#include "export/core/xml_writer.h"

namespace wordml {

using msxml2003::RXmlShd;

RXmlShd RXmlShd::Build(const BagPtr& bag, const ShadingProps& props, IRDocument& document) {
    // A bag that holds only a fill still gives a whole record, whose pattern is then Clear.
    return {
        .color = ColorFromRecord(PropBagFind(bag, props.color), document),
        .fill = ColorFromRecord(PropBagFind(bag, props.fill), document),
        .pattern = PropBagFind(bag, props.pattern).value_or(ShadingPattern::Clear),
    };
}

void WriteShd(const std::optional<RXmlShd>& shading, RXmlWriter& writer) {
    // No record means no element, but a record of nothing but defaults is still written.
    if (!shading) return;
    writer.WriteElement("w:shd", [&] {
        writer.WriteNarrowAttr("w:val", LookupEnumName(kShadingPatterns, shading->pattern, "nil"));
        WriteColorAttr("w:color", shading->color, writer);
        WriteColorAttr("w:fill", shading->fill, writer);
    });
}

}  // namespace wordml
