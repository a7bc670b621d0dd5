/*
 * Reads m:rPr into flags and optional values, and turns those into a text kind and span
 * properties. Reading and applying are separate, because one run's values go into several bags.
 */
#include "import/math/math_run_props.h"

#include "common/math_words.h"
#include "common/span_words.h"
#include "xmlfx/attr_set.h"

namespace wordml {

void RXmlMathLineProps::Read(const XmlRoAttr& element) {
    if (element.GetToken() == tok::m::aln) aligns = IsMathFlagOn(element);
    // A break without m:alnAt holds 0, which still counts as a break, unlike an empty optional.
    if (element.GetToken() == tok::m::brk) break_at = element.FindInt(tok::m::alnAt).value_or(0);
}

void RXmlMathLineProps::ApplyTo(BagPtr& run) const {
    if (aligns) PropBagSet(run, SpanProp_MathAlign, true);
    // The bag notes just that there is a break; the operator to align at reaches the host through
    // the zone's breaks.
    if (break_at) PropBagSet(run, SpanProp_MathBreak, true);
}

MathKind RXmlMathRunProps::GetTextKind() const {
    // Normal outranks literal when both are on.
    if (normal) return MathKind::NormalText;
    return literal ? MathKind::LiteralText : MathKind::MathText;
}

void RXmlMathRunProps::ApplyTo(BagPtr& run) const {
    // A given style wins. Without one, a normal run takes the default style and any other run
    // kMathItalic.
    const MathStyle look = style.value_or(normal ? MathStyle() : kMathItalic);
    if (look.bold) PropBagSet(run, SpanProp_Bold, Toggle::On);
    if (look.italic) PropBagSet(run, SpanProp_Italic, Toggle::On);
    PropBagSetIfPresent(run, SpanProp_MathStyle, script);
    line.ApplyTo(run);
    PropBagSet(run, SpanProp_Math, true);
}

void ReadMathRunProps(RXmlMathRunProps& props, const XmlRoAttr& element) {
    for (const XmlAttrPtr& child : element) {
        const WStrView word = child->FindText(tok::m::val).value_or(u"");
        switch (child->GetToken()) {
            case tok::m::lit: props.literal = IsMathFlagOn(*child); break;
            case tok::m::nor: props.normal = IsMathFlagOn(*child); break;
            case tok::m::scr: props.script = LookupEnumValue(kMathScripts, word); break;
            case tok::m::sty: props.style = LookupEnumValue(kMathStyles, word); break;
            // Alignment and breaks are read here, and elements of no interest fall through
            // unchanged.
            default: props.line.Read(*child); break;
        }
    }
}

bool IsMathFlagOn(const XmlRoAttr& element) {
    return element.FindBool(tok::m::val).value_or(true);
}

}  // namespace wordml
