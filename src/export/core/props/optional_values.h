// Writes the fields of export records: each of these writes nothing for a field that is not set.
#pragma once

#include "export/core/xml_writer.h"
#include "model/enum_name_map.h"
#include "model/table_condition.h"

namespace wordml {

template <std::integral T>
void WriteAttr(std::string_view name, std::optional<T> number, RXmlWriter& writer) {
    if (number) writer.WriteInt64Attr(name, *number);
}

// "on" or "off".
inline void WriteAttr(std::string_view name, std::optional<bool> on, RXmlWriter& writer) {
    if (on) writer.WriteNarrowAttr(name, *on ? "on" : "off");
}

template <class T, size_t N>
void WriteAttr(std::string_view name, std::optional<T> value, const REnumNameMap<T, N>& words,
               std::string_view fallback, RXmlWriter& writer) {
    if (value) writer.WriteNarrowAttr(name, LookupEnumName(words, *value, fallback));
}

// <name w:val="..."/>
template <std::integral T>
void WriteVal(std::string_view name, std::optional<T> number, RXmlWriter& writer) {
    if (number) writer.WriteElement(name, [&] { WriteAttr("w:val", number, writer); });
}

template <class T, size_t N>
void WriteVal(std::string_view name, std::optional<T> value, const REnumNameMap<T, N>& words, std::string_view fallback,
              RXmlWriter& writer) {
    if (value) writer.WriteValElement(name, LookupEnumName(words, *value, fallback));
}

inline void WriteOnOff(std::string_view name, std::optional<bool> on, RXmlWriter& writer) {
    if (on) writer.WriteOnOffElement(name, *on);
}

// The conditions of a table style that a paragraph, row or cell has: twelve binary digits, the first condition first.
inline void WriteCnfStyle(std::optional<ConditionMask> conditions, RXmlWriter& writer) {
    if (!conditions) return;
    std::string digits(12, '0');
    for (size_t digit = 0; digit < digits.size(); ++digit) {
        if (*conditions >> (digits.size() - 1 - digit) & 1) digits[digit] = '1';
    }
    writer.WriteValElement("w:cnfStyle", digits);
}

}  // namespace wordml
