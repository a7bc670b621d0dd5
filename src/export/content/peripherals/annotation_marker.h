// The empty aml:annotation at the start or end of a bookmark or of a commented range.
#pragma once

#include "export/core/xml_writer.h"

namespace wordml {

// `further` writes the attributes that follow the name.
template <std::invocable Further = void (*)()>
void WriteAnnotationMarker(
    RXmlWriter& writer, uint32_t id, std::string_view type, std::optional<WStrView> name = {},
    const Further& further = [] {}) {
    writer.WriteElement("aml:annotation", [&] {
        writer.WriteUIntAttr("aml:id", id, NumberMode::Decimal);
        writer.WriteNarrowAttr("w:type", type);
        if (name) writer.WriteStringAttr("w:name", *name);
        further();
    });
}

}  // namespace wordml
