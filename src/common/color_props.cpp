/*
 * Gives a paragraph or a run a colour record for each property in its own constant table, both
 * through one shared loop.
 */
#include "common/color_props.h"

#include "model/para_props.h"
#include "model/span_props.h"

namespace wordml {
namespace {

struct AutoColor {
    ColorProp prop;
    Color value;
};

constexpr Color kNoHighlight = 0xFFFFFF;

constexpr AutoColor kParaColors[] = {
    {ParaProp_ShadingFill, kAutoFillColor},
    {ParaProp_ShadingColor, kAutoLineColor},
};

constexpr AutoColor kRunColors[] = {
    {SpanProp_ShadingFill, kAutoFillColor}, {SpanProp_ShadingColor, kAutoLineColor},
    {SpanProp_BorderColor, kAutoLineColor}, {SpanProp_Color, kAutoLineColor},
    {SpanProp_UnderlineColor, 0},           {SpanProp_Highlight, kNoHighlight},
};

// The span lets tables of different length, two rows and six, share the loop, so a further default
// colour takes only a further row.
void SetAutoColors(std::span<const AutoColor> colors, BagPtr& bag) {
    for (const auto& [prop, value] : colors) PropBagSet(bag, prop, RXmlColorRecord{value});
}

}  // namespace

void SetDefaultParaColorProps(BagPtr& paragraph) {
    SetAutoColors(kParaColors, paragraph);
}

void SetDefaultRunColorProps(BagPtr& run) {
    SetAutoColors(kRunColors, run);
}

}  // namespace wordml
