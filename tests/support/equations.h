// The markup that the tests of equations share.
#pragma once

#include "host/math_builder.h"
#include "support/annotations.h"

namespace wordml::test {

inline std::string M(const std::string& name, const std::string& content = "") {
    return content.empty() ? "<m:" + name + "/>" : "<m:" + name + ">" + content + "</m:" + name + ">";
}

inline std::string MVal(const std::string& name, const std::string& value) {
    return "<m:" + name + " m:val='" + value + "'/>";
}

// A math run as the export writes it: with a w:rPr, even an empty one.
inline std::string MRun(const std::string& text, const std::string& math_props = "") {
    return M("r", (math_props.empty() ? "" : M("rPr", math_props)) + "<w:rPr/>" + M("t", text));
}

// An argument that holds its own name.
inline std::string MArg(const std::string& name) {
    return M(name, MRun(name));
}

inline std::string Equation(const std::string& content) {
    return Body(Para(M("oMath", content)));
}

inline SavedXml SaveEquation(TestDocument& document, size_t index = 0) {
    return document.Save(host::ListEquations(document).at(index));
}

// The content of an m:oMath after it was imported and then exported on its own.
inline std::string ConvertEquation(const std::string& content) {
    TestDocument document(Equation(content));
    return SaveEquation(document).Markup("//m:oMathPara/m:oMath/*");
}

}  // namespace wordml::test
