/*
 * Supplies the schema of anchor bags: how many indexes there are, and the values that count as
 * defaults.
 */
#include "model/anchor_props.h"

namespace wordml {
namespace {

// Must stay above the highest index in use, which is 30 for AnchorProp_AllowInCell.
constexpr uint32_t kAnchorPropCount = 32;
// In twips: 180 / 20 = 9 points, an eighth of an inch.
constexpr int32_t kSideDistance = 180;

constexpr PropDefault kDefaults[] = {
    {AnchorProp_HorzPosition, AnchorHorzPosition::Absolute},
    {AnchorProp_VertPosition, AnchorVertPosition::Absolute},
    {AnchorProp_HorzBase, AnchorHorzBase::Text},
    {AnchorProp_VertBase, AnchorVertBase::Text},
    {AnchorProp_LeftPercent, kNoAnchorPercent},
    {AnchorProp_TopPercent, kNoAnchorPercent},
    {AnchorProp_WidthBase, AnchorWidthBase::Page},
    {AnchorProp_HeightBase, AnchorHeightBase::Page},
    {AnchorProp_WrapType, AnchorWrapType::None},
    {AnchorProp_AllowOverlap, true},
    {AnchorProp_DistanceLeft, kSideDistance},
    {AnchorProp_DistanceRight, kSideDistance},
    {AnchorProp_AllowInCell, true},
};

}  // namespace

const PropBagSchema& GetAnchorPropSchema() {
    static constexpr PropBagSchema kSchema{kAnchorPropCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
