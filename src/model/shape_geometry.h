// The geometry of a custom shape: its path, the formulas that the path refers to, and its handles.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/rect.h"

namespace wordml {

// ---- Formulas

enum class FormulaOperation : uint16_t {
    Sum,
    Product,
    Mid,
    Abs,
    Min,
    Max,
    If,
    Mod,
    Atan2,
    Sin,
    Cos,
    CosAtan2,
    SinAtan2,
    Sqrt,
    SumAngle,
    Ellipse,
    Tan,
    Unknown = 0xFE,
};

// A parameter that is calculated is a formula's result, an adjust value, or one of these.
enum class FormulaBuiltin {
    XCenter = 320,
    YCenter = 321,
    Width = 322,
    Height = 323,
    XLimo = 339,
    YLimo = 340,
    LineDrawn = 508,
    PixelLineWidth = 1271,
    PixelWidth = 1272,
    PixelHeight = 1273,
    EmuWidth = 1276,
    EmuHeight = 1277,
    EmuWidth2 = 1278,
    EmuHeight2 = 1279,
};

struct ShapeFormula {
    static constexpr int32_t kFirstAdjust = 327;
    static constexpr int32_t kFirstFormula = 1024;

    static constexpr uint8_t CalculatedFlag(size_t parameter) { return static_cast<uint8_t>(0x20 << parameter); }

    FormulaOperation operation = FormulaOperation::Sum;
    uint16_t flags = 0;  // as wide as the operation, so that no padding keeps equal records from hashing alike
    // Whole, so that a constant keeps its sign and its size.
    std::array<int32_t, 3> parameters{};

    bool operator==(const ShapeFormula&) const = default;
};

// ---- Handles

struct ShapeHandle {
    // What a position, or a field that is flagged as calculated, stands for.
    static constexpr int32_t kTopLeft = 0;
    static constexpr int32_t kBottomRight = 1;
    static constexpr int32_t kCenter = 2;
    static constexpr int32_t kFirstFormula = 3;
    static constexpr int32_t kFirstAdjust = 256;

    // The flag of a pair's first field; that of the second is the next bit.
    static constexpr uint32_t kXRangeCalculated = 0x80;
    static constexpr uint32_t kYRangeCalculated = 0x200;
    static constexpr uint32_t kPolarCalculated = 0x800;
    // A position is a reference unless this flag says that it is a plain number.
    static constexpr uint32_t kPositionConstant = 0x2000;

    using Pair = std::array<int32_t, 2>;

    uint32_t flags = 0;
    Pair position{};
    Pair polar{};
    Pair x_range{};  // of the radius, for a polar handle
    Pair y_range{};

    bool operator==(const ShapeHandle&) const = default;
};

// ---- Paths

// The high byte of a segment.
enum class PathCommand : uint8_t {
    Line = 0x00,
    Curve = 0x20,
    Move = 0x40,
    Close = 0x60,
    End = 0x80,
    AngleEllipseTo = 0xA1,
    AngleEllipse = 0xA2,
    ArcTo = 0xA3,
    Arc = 0xA4,
    ClockwiseArcTo = 0xA5,
    ClockwiseArc = 0xA6,
    QuadrantX = 0xA7,
    QuadrantY = 0xA8,
    QuadraticBezier = 0xA9,
    NoFill = 0xAA,
    NoStroke = 0xAB,
    AutoLine = 0xAC,
    AutoCurve = 0xAD,
    CornerLine = 0xAE,
    CornerCurve = 0xAF,
    SmoothLine = 0xB0,
    SmoothCurve = 0xB1,
    SymmetricLine = 0xB2,
    SymmetricCurve = 0xB3,
    Freeform = 0xB4,
};

// A command above a count. The count is that of the points, but of the curves for a curve; a move with the count 0
// has one point.
using PathSegment = uint16_t;

constexpr PathSegment MakePathSegment(PathCommand command, uint8_t count) {
    return static_cast<PathSegment>(static_cast<uint8_t>(command) << 8 | count);
}

constexpr PathCommand CommandOfSegment(PathSegment segment) {
    return static_cast<PathCommand>(segment >> 8);
}

constexpr uint8_t CountOfSegment(PathSegment segment) {
    return static_cast<uint8_t>(segment);
}

// A coordinate of a vertex or of the text rectangle is a number, or the result of a formula.
constexpr int32_t MakeFormulaCoordinate(uint32_t formula) {
    return static_cast<int32_t>(formula | 0x80000000);
}

constexpr std::optional<uint16_t> FormulaOfCoordinate(int32_t coordinate) {
    const auto bits = static_cast<uint32_t>(coordinate);
    return HiWord(bits) == 0x8000 ? std::optional(LoWord(bits)) : std::nullopt;
}

using ShapeTextRect = std::array<int32_t, 4>;  // left, top, right, bottom

}  // namespace wordml
