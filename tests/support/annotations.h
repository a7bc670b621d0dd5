// The markup of annotations, notes and fields, for the tests that mix them.
#pragma once

#include "support/fixture.h"

namespace wordml::test {

inline constexpr const char* kByAnn = "aml:author='Ann' aml:createdate='2024-01-01T10:20:30Z'";

inline std::string Para(const std::string& content) {
    return "<w:p>" + content + "</w:p>";
}

// `type` is without its "Word.".
inline std::string Annotation(const std::string& type, const std::string& attributes, const std::string& content = "") {
    return "<aml:annotation w:type='Word." + type + "' " + attributes + ">" +
           (content.empty() ? "" : "<aml:content>" + content + "</aml:content>") + "</aml:annotation>";
}

inline std::string Marker(const std::string& type, int id, const std::string& attributes = "") {
    return Annotation(type, "aml:id='" + std::to_string(id) + "' " + attributes);
}

inline std::string CommentRun(int id, const std::string& content, const std::string& attributes = kByAnn) {
    return "<w:r>" + Annotation("Comment", "aml:id='" + std::to_string(id) + "' " + attributes, content) + "</w:r>";
}

inline std::string FootnoteRun(const std::string& content) {
    return "<w:r><w:footnote>" + content + "</w:footnote></w:r>";
}

inline std::string FieldChar(const std::string& type, const std::string& content = "") {
    return "<w:r><w:fldChar w:fldCharType='" + type + "'>" + content + "</w:fldChar></w:r>";
}

inline std::string Instruction(const std::string& text) {
    return "<w:r><w:instrText>" + text + "</w:instrText></w:r>";
}

// The text of each range object of that kind, in the table's order.
inline std::vector<std::string> TextsOf(TestDocument& document, RangeKind kind) {
    std::vector<std::string> texts;
    for (const IRRangeObject* object : document.Objects(kind)) texts.push_back(document.Text(object->GetRange()));
    return texts;
}

// What the body says, in order and joined by blanks: its texts, and the types of its annotations and field marks.
inline std::string Outline(const SavedXml& saved) {
    std::string outline;
    for (const std::string& value : saved.Values("//w:body//*[self::w:t or self::w:delText or self::w:instrText]"
                                                 " | //w:body//aml:annotation/@w:type | //w:body//@w:fldCharType")) {
        outline += (outline.empty() ? "" : " ") + (value.starts_with("Word.") ? value.substr(5) : value);
    }
    return outline;
}

}  // namespace wordml::test
