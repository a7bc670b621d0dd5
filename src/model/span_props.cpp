/*
 * Gives the bags of a run their schema: the span of property numbers, and the values that stand in
 * for properties a bag does not set.
 */
#include "model/span_props.h"

namespace wordml {
namespace {

// One more than the highest number, SpanProp_BorderFrame's 0x5E or 94, with the gaps counted; a
// higher number must raise it.
constexpr uint32_t kSpanPropCount = 95;
constexpr int32_t kNoLanguage = 1024;

constexpr PropDefault kDefaults[] = {
    {SpanProp_FontFareast, static_cast<FontIndex>(FontScript::Fareast)},
    {SpanProp_FontHAnsi, static_cast<FontIndex>(FontScript::HighAnsi)},
    {SpanProp_FontCs, static_cast<FontIndex>(FontScript::Complex)},
    {SpanProp_Size, kDefaultFontSize},
    {SpanProp_SizeCs, kDefaultFontSize},
    {SpanProp_SnapToGrid, true},
    {SpanProp_CharScale, 100},
    {SpanProp_BorderWidth, 10},
    {SpanProp_Lang, kNoLanguage},
    {SpanProp_LangFareast, kNoLanguage},
    {SpanProp_LangBidi, kNoLanguage},
};

}  // namespace

const PropBagSchema& GetSpanPropSchema() {
    static constexpr PropBagSchema kSchema{kSpanPropCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
