// The toggle properties of runs. The host folds them along each style's chain of bases, while a reader of the file
// takes the nearest value in a chain and inverts once for each style; a run spells a toggle out where the two would
// differ.
#pragma once

#include <bitset>

#include "export/core/props/span_pr.h"

namespace wordml {

struct ToggleRule {
    ToggleProp prop;
    std::optional<Toggle> msxml2003::RXmlSpanPr::*field;
    std::string_view element;
};

// In the schema's order.
inline constexpr ToggleRule kRunToggles[] = {
    {SpanProp_Bold, &msxml2003::RXmlSpanPr::bold, "w:b"},
    {SpanProp_BoldCs, &msxml2003::RXmlSpanPr::bold_cs, "w:b-cs"},
    {SpanProp_Italic, &msxml2003::RXmlSpanPr::italic, "w:i"},
    {SpanProp_ItalicCs, &msxml2003::RXmlSpanPr::italic_cs, "w:i-cs"},
    {SpanProp_Caps, &msxml2003::RXmlSpanPr::caps, "w:caps"},
    {SpanProp_SmallCaps, &msxml2003::RXmlSpanPr::small_caps, "w:smallCaps"},
    {SpanProp_Strike, &msxml2003::RXmlSpanPr::strike, "w:strike"},
    {SpanProp_DoubleStrike, &msxml2003::RXmlSpanPr::double_strike, "w:dstrike"},
    {SpanProp_Outline, &msxml2003::RXmlSpanPr::outline, "w:outline"},
    {SpanProp_Shadow, &msxml2003::RXmlSpanPr::shadow, "w:shadow"},
    {SpanProp_Emboss, &msxml2003::RXmlSpanPr::emboss, "w:emboss"},
    {SpanProp_Imprint, &msxml2003::RXmlSpanPr::imprint, "w:imprint"},
    {SpanProp_Vanish, &msxml2003::RXmlSpanPr::vanish, "w:vanish"},
};

// One bit for each row of kRunToggles.
using ToggleSet = std::bitset<std::size(kRunToggles)>;

// What a style, together with its bases, does to all the toggles at once.
class StyleToggleChain {
public:
    // The chain of a style that has these run properties and is based on this chain's style.
    StyleToggleChain Derive(const BagPtr& run) const;

    // Notes what the file will say for the last style of the chain.
    void SetWritten(const msxml2003::RXmlSpanPr& record);

    ToggleSet Apply(ToggleSet start) const { return (start & ~replaced_) ^ inverted_; }
    ToggleSet GetWritten() const { return written_; }

private:
    ToggleSet replaced_;  // these become off first
    ToggleSet inverted_;
    ToggleSet written_;
};

void ResolveToggles(msxml2003::RXmlSpanPr& record, const StyleToggleChain& paragraph_style,
                    const StyleToggleChain& character_style);

}  // namespace wordml
