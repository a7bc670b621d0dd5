// The words with which the format describes tables and table styles.
#pragma once

#include "model/enum_name_map.h"
#include "model/table_condition.h"
#include "model/table_props.h"

namespace wordml {

// "dxa" is a twentieth of a point, so 1440 make an inch. "auto" and "nil" are different values,
// and the default behind the rows is Auto, not None.
inline constexpr auto kWidthTypes = LoadEnumTable<WidthType>(
    {
        {"dxa", WidthType::Twips},
        {"auto", WidthType::Auto},
        {"pct", WidthType::Percent},
        {"nil", WidthType::None},
    },
    WidthType::Auto);

inline constexpr auto kTableAnchors = LoadEnumTable<TableAnchor>({
    {"margin", TableAnchor::Margin},
    {"page", TableAnchor::Page},
    {"text", TableAnchor::Text},
});

inline constexpr auto kTablePosXWords = LoadEnumTable<TablePosX>({
    {"left", TablePosX::Left},
    {"right", TablePosX::Right},
    {"center", TablePosX::Center},
    {"inside", TablePosX::Inside},
    {"outside", TablePosX::Outside},
});

// Unlike the horizontal words, these come with a default of their own, Top.
inline constexpr auto kTablePosYWords = LoadEnumTable<TablePosY>(
    {
        {"top", TablePosY::Top},
        {"bottom", TablePosY::Bottom},
        {"center", TablePosY::Center},
        {"inside", TablePosY::Inside},
        {"outside", TablePosY::Outside},
    },
    TablePosY::Top);

// A merge that is given without a word continues the cell above, hence the default. "restart"
// begins a new merged cell.
inline constexpr auto kVMerges = LoadEnumTable<VMerge>(
    {
        {"restart", VMerge::Restart},
        {"continue", VMerge::Continue},
    },
    VMerge::Continue);

inline constexpr auto kCellVAligns = LoadEnumTable<CellVAlign>({
    {"top", CellVAlign::Top},
    {"center", CellVAlign::Center},
    {"bottom", CellVAlign::Bottom},
    {"both", CellVAlign::Both},
});

// LrTbV and LrTbVRotated are both written "lr-tb-v", so the difference between them does not
// survive being written and read back.
inline constexpr auto kCellTextFlows = LoadEnumTable<CellTextFlow>({
    {"lr-tb", CellTextFlow::LrTb},
    {"tb-rl", CellTextFlow::TbRl},
    {"bt-lr", CellTextFlow::BtLr},
    {"lr-tb-v", CellTextFlow::LrTbV},
    {"lr-tb-v", CellTextFlow::LrTbVRotated},
    {"tb-rl-v", CellTextFlow::TbRlV},
});

// These words are in camel case, and must match it. The bands are the alternating stripes of
// columns (Vert) and rows (Horz); the corner cells go by compass points, so "neCell" is the top
// right one.
inline constexpr auto kTableConditions = LoadEnumTable<TableCondition>({
    {"wholeTable", TableCondition::WholeTable},
    {"firstRow", TableCondition::FirstRow},
    {"lastRow", TableCondition::LastRow},
    {"firstCol", TableCondition::FirstCol},
    {"lastCol", TableCondition::LastCol},
    {"band1Vert", TableCondition::Band1Vert},
    {"band2Vert", TableCondition::Band2Vert},
    {"band1Horz", TableCondition::Band1Horz},
    {"band2Horz", TableCondition::Band2Horz},
    {"neCell", TableCondition::NeCell},
    {"nwCell", TableCondition::NwCell},
    {"seCell", TableCondition::SeCell},
    {"swCell", TableCondition::SwCell},
});

}  // namespace wordml
