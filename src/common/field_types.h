// The types of field, and the keywords by which an instruction names them.
#pragma once

#include <string_view>

#include "runtime/wstr.h"

namespace wordml {

// A code from 0 to 95. Only those that the filter tells apart are named.
enum class FieldType {
    Unknown = 0,
    Eq = 49,
    Link = 56,
    Embed = 58,
    IncludePicture = 67,
    FormText = 70,
    FormCheckBox = 71,
    FormDropDown = 83,
    Hyperlink = 88,
    AutoTextList = 89,
    Shape = 95,
};

constexpr bool IsFormField(FieldType type) {
    return type == FieldType::FormText || type == FieldType::FormCheckBox || type == FieldType::FormDropDown;
}

// The name by which a host knows the type; empty for an unknown one.
std::string_view FieldTypeName(FieldType type);

// Case is ignored.
FieldType FieldTypeFromKeyword(WStrView keyword);

// By the instruction's first word.
FieldType FieldTypeFromInstruction(WStrView instruction);

// Whether the switches, separated by blanks, hold the one that a LINK updates itself by, \a.
bool HasLinkUpdateSwitch(WStrView switches);

}  // namespace wordml
