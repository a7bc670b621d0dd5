// The equations that are being read. One may lie inside another, in a note, comment, text box or tracked change.
#pragma once

#include <deque>

#include "import/math/math_run_props.h"
#include "import/math/math_tree.h"

namespace wordml {

class RXmlImportContext;

class RXmlMathContext {
public:
    explicit RXmlMathContext(RXmlImportContext& context) : context_(context) {}

    // The text between the two is the equation's, and the list stays in its place that long.
    RXmlMathArgList& BeginEquation(MathJc jc);
    void EndEquation();

    // For the run or box that starts at the position. An equation has one alignment point: the first.
    void AddLineProps(Cp position, const RXmlMathLineProps& line);

    // Of the innermost equation's open m:r, or null.
    RXmlMathRunProps* GetCurrentRun() const { return open_.empty() ? nullptr : open_.back().run; }
    void SetCurrentRun(RXmlMathRunProps* run) { open_.back().run = run; }

private:
    struct OpenEquation {
        StoryKind story;
        RXmlMathZone zone;
        RXmlMathRunProps* run = nullptr;
    };

    RXmlImportContext& context_;
    std::deque<OpenEquation> open_;
};

}  // namespace wordml
