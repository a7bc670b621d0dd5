// The words of a custom shape's formulas, handles and path.
#pragma once

#include "model/enum_name_map.h"
#include "model/shape_geometry.h"

namespace wordml::vml {

// One row for each word, not for each operation: FormulaOperation::Sum has the rows "sum" and
// "val", so a search by operation alone must tell them apart by their count.
struct FormulaOperator {
    std::string_view name;
    FormulaOperation operation;
    // Belongs to the word. "val" takes 1 although "sum", with the same operation, takes 3.
    size_t parameter_count;
};

// "val x" is kept as "sum x 0 0".
inline constexpr FormulaOperator kFormulaOperators[] = {
    {"sum", FormulaOperation::Sum, 3},           {"val", FormulaOperation::Sum, 1},
    {"prod", FormulaOperation::Product, 3},      {"mid", FormulaOperation::Mid, 2},
    {"abs", FormulaOperation::Abs, 1},           {"min", FormulaOperation::Min, 2},
    {"max", FormulaOperation::Max, 2},           {"if", FormulaOperation::If, 3},
    {"mod", FormulaOperation::Mod, 3},           {"atan2", FormulaOperation::Atan2, 2},
    {"sin", FormulaOperation::Sin, 2},           {"cos", FormulaOperation::Cos, 2},
    {"cosatan2", FormulaOperation::CosAtan2, 3}, {"sinatan2", FormulaOperation::SinAtan2, 3},
    {"sqrt", FormulaOperation::Sqrt, 1},         {"sumangle", FormulaOperation::SumAngle, 3},
    {"ellipse", FormulaOperation::Ellipse, 3},   {"tan", FormulaOperation::Tan, 2},
};

// Spelled as Word writes them; a reader compares them without regard to case, as it does the operators.
inline constexpr auto kFormulaBuiltins = LoadEnumTable<FormulaBuiltin>({
    {"xCenter", FormulaBuiltin::XCenter},
    {"yCenter", FormulaBuiltin::YCenter},
    {"width", FormulaBuiltin::Width},
    {"height", FormulaBuiltin::Height},
    {"xlimo", FormulaBuiltin::XLimo},
    {"ylimo", FormulaBuiltin::YLimo},
    {"lineDrawn", FormulaBuiltin::LineDrawn},
    {"pixelLineWidth", FormulaBuiltin::PixelLineWidth},
    {"pixelWidth", FormulaBuiltin::PixelWidth},
    {"pixelHeight", FormulaBuiltin::PixelHeight},
    {"emuWidth", FormulaBuiltin::EmuWidth},
    {"emuHeight", FormulaBuiltin::EmuHeight},
    {"emuWidth2", FormulaBuiltin::EmuWidth2},
    {"emuHeight2", FormulaBuiltin::EmuHeight2},
});

// Goes safely from word to number only. "topLeft" and "constant" share one number, so the number
// does not tell which of them was read, and "formula" and "adjvalue" stand for just the first
// number of their kind.
inline constexpr auto kHandlePositions = LoadEnumTable<int32_t>({
    {"center", ShapeHandle::kCenter},
    {"topLeft", ShapeHandle::kTopLeft},
    {"bottomRight", ShapeHandle::kBottomRight},
    {"constant", ShapeHandle::kTopLeft},
    {"formula", ShapeHandle::kFirstFormula},
    {"adjvalue", ShapeHandle::kFirstAdjust},
});

// No word in the table is the beginning of another, so a path needs no separators between its
// words: "xe" can only be "x" and then "e". A new word must keep to this.
struct PathWord {
    std::string_view name;
    PathCommand command;
    // Counts pairs of numbers, not single numbers. "c" has 3, so 12 numbers after it are 6 points,
    // or two curves. "ae" also has 3, though its last pair holds angles and not a place. With 0
    // the word stands alone.
    size_t points_per_set;  // the word is followed by any number of such sets
    // Tells apart the words that share a command: "m" and "t" are both PathCommand::Move, and only
    // this flag says that the points of "t" count from the current point.
    bool relative = false;
};

// Of two words for one command, the absolute one comes first.
inline constexpr PathWord kPathWords[] = {
    {"m", PathCommand::Move, 1},
    {"l", PathCommand::Line, 1},
    {"c", PathCommand::Curve, 3},
    {"x", PathCommand::Close, 0},
    {"e", PathCommand::End, 0},
    {"t", PathCommand::Move, 1, true},
    {"r", PathCommand::Line, 1, true},
    {"v", PathCommand::Curve, 3, true},
    {"nf", PathCommand::NoFill, 0},
    {"ns", PathCommand::NoStroke, 0},
    {"ae", PathCommand::AngleEllipseTo, 3},
    {"al", PathCommand::AngleEllipse, 3},
    {"at", PathCommand::ArcTo, 4},
    {"ar", PathCommand::Arc, 4},
    {"wa", PathCommand::ClockwiseArcTo, 4},
    {"wr", PathCommand::ClockwiseArc, 4},
    {"qx", PathCommand::QuadrantX, 1},
    {"qy", PathCommand::QuadrantY, 1},
    {"qb", PathCommand::QuadraticBezier, 2},
    {"ha", PathCommand::AutoLine, 0},
    {"hb", PathCommand::AutoCurve, 0},
    {"hc", PathCommand::CornerLine, 0},
    {"hd", PathCommand::CornerCurve, 0},
    {"he", PathCommand::SmoothLine, 0},
    {"hf", PathCommand::SmoothCurve, 0},
    {"hg", PathCommand::SymmetricLine, 0},
    {"hh", PathCommand::SymmetricCurve, 0},
    {"hi", PathCommand::Freeform, 0},
};

}  // namespace wordml::vml
