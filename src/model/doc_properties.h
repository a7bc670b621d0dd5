// The properties of a document as a file: title, author, dates, statistics, and those that the user has defined.
#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "runtime/ole_date.h"
#include "runtime/wstr.h"

namespace wordml {

enum DocPropId : uint32_t {
    DocProp_Title = 0x0102000C,
    DocProp_Subject = 0x0102000D,
    DocProp_Description = 0x0102000E,
    DocProp_Revision = 0x01020010,
    DocProp_TotalTime = 0x01020011,
    DocProp_AppName = 0x01020012,
    DocProp_Author = 0x01020013,
    DocProp_LastAuthor = 0x01020014,
    DocProp_Category = 0x01020015,
    DocProp_Keywords = 0x01020017,
    DocProp_Company = 0x0102001B,
    DocProp_Manager = 0x0102001C,
    DocProp_Created = 0x0102001D,
    DocProp_LastSaved = 0x0102001E,
    DocProp_Pages = 0x0102001F,
    DocProp_Words = 0x01020020,
    DocProp_Characters = 0x01020021,
    DocProp_CharactersWithSpaces = 0x01020022,
    DocProp_Bytes = 0x01020024,
    DocProp_Lines = 0x01020025,
    DocProp_Paragraphs = 0x01020026,
    DocProp_LastPrinted = 0x01020031,
    DocProp_PresentationFormat = 0x01020032,
    DocProp_HyperlinkBase = 0x01020037,
    DocProp_Version = 0x01020038,  // of the application that saved the document, as it wrote it
    DocProp_Guid = 0x01020039,
};

// A moment in local time. The editing time is one too, counted from the start of 1900.
struct DateValue {
    OleDate date = 0;

    bool operator==(const DateValue&) const = default;
};

using DocPropValue = std::variant<std::monostate, int32_t, double, DateValue, WStr, bool>;

struct CustomProperty {
    WStr name;
    DocPropValue value;
};

using BuiltinProperties = std::map<DocPropId, DocPropValue>;

struct DocProperties {
    BuiltinProperties builtin;
    std::vector<CustomProperty> custom;  // in the order of loading
};

}  // namespace wordml
