/*
 * Maps field types to keywords and back by position in one table, so the order of the names must
 * follow the codes of FieldType. An instruction is first cut down to its keyword and then looked
 * up like any other.
 */
#include "common/field_types.h"

#include <algorithm>

namespace wordml {
namespace {

// By code. A type's keyword is its name in any case; "Database" and "MacroButton" have two codes each.
// clang-format off
constexpr std::string_view kFieldNames[] = {
    "", "Keyword", "Bookmark", "Ref", "XE", "FootnoteRef", "Set", "If", "Index", "TC", "StyleRef", "DocRef", "Seq",
    "TOC", "Info", "Title", "Subject", "Author", "Keywords", "Comments", "LastSavedBy", "CreateDate", "SaveDate",
    "PrintDate", "RevNum", "EditTime", "NumPages", "NumWords", "NumChars", "FileName", "Template", "Date", "Time",
    "Page", "=", "Quote", "Include", "PageRef", "Ask", "Fillin", "Database", "Next", "NextIf", "SkipIf", "MergeRec",
    "DDERef", "DDEAutoRef", "Glossary", "Print", "EQ", "GotoButton", "MacroButton", "AutoNumOut", "AutoNumLgl",
    "AutoNum", "TIFF", "Link", "Symbol", "EMBED", "MergeField", "UserName", "UserInitials", "UserAddress", "BarCode",
    "DocVariable", "Section", "SectionPages", "IncludePicture", "IncludeText", "FileSize", "FormText", "FormCheckBox",
    "NoteRef", "TOA", "TA", "MergeSeq", "MacroButton", "Private", "Database", "Autotext", "Compare", "ADDIN",
    "Subscriber", "FormDropDown", "Advance", "DocProperty", "Empty", "OCX", "Hyperlink", "AutoTextList", "ListNum",
    "HtmlCtro", "BidiOutline", "AddressBlock", "GreetingLine", "Shape",
};
// clang-format on

}  // namespace

std::string_view FieldTypeName(FieldType type) {
    // A negative code would become a huge size_t, so the one comparison below covers both ends.
    const auto code = static_cast<size_t>(type);
    return code < std::size(kFieldNames) ? kFieldNames[code] : std::string_view();
}

FieldType FieldTypeFromKeyword(WStrView keyword) {
    // The first match wins, so a name with two codes gives the lower: "Database" 40, not 78, and
    // "MacroButton" 51, not 76.
    const auto* name = std::ranges::find_if(kFieldNames, [&](std::string_view candidate) {
        return candidate.size() == keyword.size() && EqualsIgnoreCase(keyword, candidate);
    });
    return name == std::end(kFieldNames) ? FieldType::Unknown : static_cast<FieldType>(name - kFieldNames);
}

FieldType FieldTypeFromInstruction(WStrView instruction) {
    // With nothing but spaces the search gives npos, and min turns that into the whole length.
    instruction.remove_prefix(std::min(instruction.find_first_not_of(u' '), instruction.size()));
    size_t length = instruction.find_first_of(u" =");
    // The sign is a keyword itself and needs no space after it: "=SUM(A1)" is cut to "=".
    if (length != WStrView::npos && instruction[length] == u'=') ++length;
    return FieldTypeFromKeyword(instruction.substr(0, length));
}

bool HasLinkUpdateSwitch(WStrView switches) {
    size_t start = 0;
    while (start < switches.size()) {
        const size_t end = std::min(switches.find(u' ', start), switches.size());
        if (EqualsIgnoreCase(switches.substr(start, end - start), "\\a")) return true;
        // After the last word this is one past the size, which ends the loop.
        start = end + 1;
    }
    return false;
}

}  // namespace wordml
