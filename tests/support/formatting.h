// The markup of styles, formatted paragraphs and tracked changes, for the tests of saved formatting.
#pragma once

#include "hostapi/style_sheet.h"
#include "support/fixture.h"

namespace wordml::test {

// Properties as they are read, and as they are saved where that differs.
struct Conversion {
    std::string in;
    std::string out = in;
};

// A style that is named after its id.
inline std::string Style(const std::string& type, const std::string& id, const std::string& children = "") {
    return "<w:style w:type='" + type + "' w:styleId='" + id + "'><w:name w:val='" + id + "'/>" + children +
           "</w:style>";
}

inline std::string Styles(const std::string& styles) {
    return "<w:styles><w:style w:type='paragraph' w:default='on' w:styleId='Normal'><w:name "
           "w:val='Normal'/></w:style>" +
           styles + "</w:styles>";
}

inline std::string Formatted(const std::string& paragraph_props, const std::string& run_props = "") {
    return "<w:p><w:pPr>" + paragraph_props + "</w:pPr><w:r><w:rPr>" + run_props +
           "</w:rPr><w:t>text</w:t></w:r></w:p>";
}

// A tracked change, as it is saved when it is the document's first.
inline std::string Tracked(const std::string& type, const std::string& content = "",
                           const std::string& attributes = "") {
    return "<aml:annotation aml:id='0' aml:author='Ann' aml:createdate='2020-01-02T03:04:00Z' w:type='Word." + type +
           "'" + attributes +
           (content.empty() ? "/>"
                            : "><aml:content aml:type='resource'>" + content + "</aml:content></aml:annotation>");
}

inline std::string StylePath(const std::string& name) {
    return "//w:style[w:name/@w:val='" + name + "']";
}

inline IRStyle& FindStyle(TestDocument& document, WStrView name) {
    IRStyle* style = Require<IRStyleSheet>(document).FindStyle(name);
    if (!style) throw std::runtime_error("no style " + ToUtf8(name));
    return *style;
}

}  // namespace wordml::test
