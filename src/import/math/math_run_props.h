// m:rPr: what a math run has beside its w:rPr.
#pragma once

#include "model/equation.h"
#include "model/span_props.h"

namespace wordml {

class XmlRoAttr;

// A box has these two as well.
struct RXmlMathLineProps {
    bool aligns = false;
    std::optional<int32_t> break_at;  // for a manual break: the operator at which the new line aligns, or 0

    // From an m:aln or an m:brk. Any other element is left alone.
    void Read(const XmlRoAttr& element);
    void ApplyTo(BagPtr& run) const;
};

struct RXmlMathRunProps {
    RXmlMathLineProps line;
    bool literal = false;
    bool normal = false;
    std::optional<MathScript> script;
    std::optional<MathStyle> style;

    MathKind GetTextKind() const;

    // Only ever switches on: the style "p" leaves the bold or italic of a w:rPr.
    void ApplyTo(BagPtr& run) const;
};

void ReadMathRunProps(RXmlMathRunProps& props, const XmlRoAttr& element);

// An on/off element is on unless its m:val says otherwise.
bool IsMathFlagOn(const XmlRoAttr& element);

}  // namespace wordml
