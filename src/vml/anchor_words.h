// The words with which VML says where a drawing stands and how the text flows round it.
#pragma once

#include "model/anchor_props.h"
#include "model/enum_name_map.h"

namespace wordml::vml {

// Pairs the words of VML with the model's enum values, in one compile-time table for each kind of
// setting. Position tables say how a drawing is aligned, base tables what it is placed or sized
// against. A few words share a value, so those tables are not one to one.
inline constexpr auto kWrapTypes = LoadEnumTable<AnchorWrapType>({
    {"none", AnchorWrapType::None},
    {"square", AnchorWrapType::Square},
    {"tight", AnchorWrapType::Tight},
    {"through", AnchorWrapType::Through},
    {"topAndBottom", AnchorWrapType::TopAndBottom},
});

// There is no word here for text on both sides.
inline constexpr auto kWrapSides = LoadEnumTable<AnchorWrapSide>({
    {"left", AnchorWrapSide::Left},
    {"right", AnchorWrapSide::Right},
    {"largest", AnchorWrapSide::Largest},
});

inline constexpr auto kHorzPositions = LoadEnumTable<AnchorHorzPosition>({
    {"absolute", AnchorHorzPosition::Absolute},
    {"left", AnchorHorzPosition::Left},
    {"center", AnchorHorzPosition::Center},
    {"right", AnchorHorzPosition::Right},
    {"inside", AnchorHorzPosition::Inside},
    {"outside", AnchorHorzPosition::Outside},
});

// Differs from the horizontal table only in top and bottom for left and right; the enum is a
// separate one, so the two cannot be swapped by mistake.
inline constexpr auto kVertPositions = LoadEnumTable<AnchorVertPosition>({
    {"absolute", AnchorVertPosition::Absolute},
    {"top", AnchorVertPosition::Top},
    {"center", AnchorVertPosition::Center},
    {"bottom", AnchorVertPosition::Bottom},
    {"inside", AnchorVertPosition::Inside},
    {"outside", AnchorVertPosition::Outside},
});

// "char" and "character" both mean Char, and "text" and "column" both mean Text. Going from a
// value back to a word therefore has two candidates, with "char" and "text" listed first.
inline constexpr auto kHorzBases = LoadEnumTable<AnchorHorzBase>({
    {"margin", AnchorHorzBase::Margin},
    {"page", AnchorHorzBase::Page},
    {"text", AnchorHorzBase::Text},
    {"char", AnchorHorzBase::Char},
    {"character", AnchorHorzBase::Char},
    {"column", AnchorHorzBase::Text},
    {"left-margin-area", AnchorHorzBase::LeftMargin},
    {"right-margin-area", AnchorHorzBase::RightMargin},
    {"inner-margin-area", AnchorHorzBase::InnerMargin},
    {"outer-margin-area", AnchorHorzBase::OuterMargin},
});

// "text" and "paragraph" share Text, as "text" and "column" do horizontally.
inline constexpr auto kVertBases = LoadEnumTable<AnchorVertBase>({
    {"margin", AnchorVertBase::Margin},
    {"page", AnchorVertBase::Page},
    {"text", AnchorVertBase::Text},
    {"paragraph", AnchorVertBase::Text},
    {"line", AnchorVertBase::Line},
    {"top-margin-area", AnchorVertBase::TopMargin},
    {"bottom-margin-area", AnchorVertBase::BottomMargin},
    {"inner-margin-area", AnchorVertBase::InnerMargin},
    {"outer-margin-area", AnchorVertBase::OuterMargin},
});

// Sizes have fewer bases than positions: the text, character and column words are absent.
inline constexpr auto kWidthBases = LoadEnumTable<AnchorWidthBase>({
    {"margin", AnchorWidthBase::Margin},
    {"page", AnchorWidthBase::Page},
    {"left-margin-area", AnchorWidthBase::LeftMargin},
    {"right-margin-area", AnchorWidthBase::RightMargin},
    {"inner-margin-area", AnchorWidthBase::InnerMargin},
    {"outer-margin-area", AnchorWidthBase::OuterMargin},
});

// Takes top and bottom margin areas where the widths take left and right; the inner and outer
// areas occur in both.
inline constexpr auto kHeightBases = LoadEnumTable<AnchorHeightBase>({
    {"margin", AnchorHeightBase::Margin},
    {"page", AnchorHeightBase::Page},
    {"top-margin-area", AnchorHeightBase::TopMargin},
    {"bottom-margin-area", AnchorHeightBase::BottomMargin},
    {"inner-margin-area", AnchorHeightBase::InnerMargin},
    {"outer-margin-area", AnchorHeightBase::OuterMargin},
});

// These words also stand in kHorzPositions, but here they give a RuleAlign, and "absolute",
// "inside" and "outside" are not among them.
inline constexpr auto kRuleAligns = LoadEnumTable<RuleAlign>({
    {"left", RuleAlign::Left},
    {"center", RuleAlign::Center},
    {"right", RuleAlign::Right},
});

}  // namespace wordml::vml
