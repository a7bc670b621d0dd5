// The properties of a drawing's anchor: where it stands and how the text flows round it. Lengths are in twips, and
// shares of a length in tenths of a percent.
#pragma once

#include "model/property_bag.h"

namespace wordml {

enum class AnchorHorzPosition { None, Left, Center, Right, Inside, Outside, Absolute };
enum class AnchorVertPosition { None, Top, Center, Bottom, Inside, Outside, Absolute };
enum class AnchorHorzBase { Margin, Page, Text, Char, LeftMargin, RightMargin, InnerMargin, OuterMargin };
enum class AnchorVertBase { Margin, Page, Text, Line, TopMargin, BottomMargin, InnerMargin, OuterMargin };
enum class AnchorWidthBase { Margin, Page, LeftMargin, RightMargin, InnerMargin, OuterMargin };
enum class AnchorHeightBase { Margin, Page, TopMargin, BottomMargin, InnerMargin, OuterMargin };
enum class AnchorWrapType { Square, Tight, Through, None, TopAndBottom, Inline = 7 };
enum class AnchorWrapSide { Both, Left, Right, Largest };
enum class RuleAlign { Left, Center, Right };

inline constexpr int32_t kNoAnchorPercent = -10001;
inline constexpr int32_t kFullRuleWidth = 1000;

// The ids are bare indexes. A bag holds them like any other, but its merges take indexes 0 and 1 for their own.
inline constexpr PlainProp<AnchorHorzPosition> AnchorProp_HorzPosition{0};
inline constexpr PlainProp<AnchorVertPosition> AnchorProp_VertPosition{1};
inline constexpr PlainProp<AnchorHorzBase> AnchorProp_HorzBase{2};
inline constexpr IntProp AnchorProp_HorzOffset{3};
inline constexpr PlainProp<AnchorVertBase> AnchorProp_VertBase{4};
inline constexpr IntProp AnchorProp_VertOffset{5};
inline constexpr IntProp AnchorProp_LeftPercent{6};
inline constexpr IntProp AnchorProp_TopPercent{7};
inline constexpr IntProp AnchorProp_WidthPercent{8};
inline constexpr PlainProp<AnchorWidthBase> AnchorProp_WidthBase{9};
inline constexpr IntProp AnchorProp_HeightPercent{10};
inline constexpr PlainProp<AnchorHeightBase> AnchorProp_HeightBase{11};
inline constexpr PlainProp<AnchorWrapSide> AnchorProp_WrapSide{16};
inline constexpr PlainProp<AnchorWrapType> AnchorProp_WrapType{17};
inline constexpr BoolProp AnchorProp_AnchorLock{18};
inline constexpr BoolProp AnchorProp_AllowOverlap{19};
inline constexpr IntProp AnchorProp_DistanceTop{20};
inline constexpr IntProp AnchorProp_DistanceBottom{21};
inline constexpr IntProp AnchorProp_DistanceLeft{22};
inline constexpr IntProp AnchorProp_DistanceRight{23};
inline constexpr IntProp AnchorProp_ZIndex{24};
inline constexpr BoolProp AnchorProp_BehindText{25};
inline constexpr BoolProp AnchorProp_AllowInCell{30};

// Its defaults are the default anchor record.
const PropBagSchema& GetAnchorPropSchema();

}  // namespace wordml
