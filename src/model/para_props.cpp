/*
 * Supplies the one schema that paragraph bags share: the defaults that are not 0, consulted once
 * neither a bag nor its parents hold a value.
 */
#include "model/para_props.h"

namespace wordml {
namespace {

// One past the highest index, ParaProp_DivId's 0x4F, which is 79.
constexpr uint32_t kParaPropCount = 80;
// In 240ths of a line, so Pack stores 240 << 3 | 1 = 1921.
constexpr int32_t kSingleLine = 240;
constexpr IntProp kHostPercentage{0xE0000027};  // never read or written by the filter

constexpr PropDefault kDefaults[] = {
    {ParaProp_LineSpacing, LineSpacing::Pack(kSingleLine, LineRule::Auto)},
    {ParaProp_SpaceBeforeLines, kLinesNotSet},
    {ParaProp_SpaceAfterLines, kLinesNotSet},
    {ParaProp_JcLtr, Justification::Left},
    {ParaProp_Jc, Justification::Left},
    {ParaProp_SnapToGrid, true},
    {ParaProp_SnapToGrid2, true},
    {ParaProp_AutoSpaceDN, true},
    {ParaProp_AutoSpaceDE, true},
    {ParaProp_WidowControl, true},
    {ParaProp_OverflowPunct, true},
    {ParaProp_Kinsoku, true},
    {ParaProp_AdjustRightInd, true},
    {kHostPercentage, 100},
};

}  // namespace

const PropBagSchema& GetParaPropSchema() {
    // Static, because each bag keeps a pointer to its schema.
    static constexpr PropBagSchema kSchema{kParaPropCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
