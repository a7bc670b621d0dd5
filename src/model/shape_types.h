// The kinds of shape, and the closed sets of values that a shape's properties take.
#pragma once

#include <cstdint>

#include "model/color.h"

namespace wordml {

// The number of a preset shape. A file may give any number.
enum class ShapeKind {
    Custom = 0,  // has a path of its own
    Rectangle = 1,
    RoundRectangle = 2,
    Oval = 3,
    Line = 20,
    FirstConnector = 32,
    LastConnector = 40,
    PictureFrame = 75,
    FirstTextEffect = 136,
    LastTextEffect = 175,
    HostControl = 201,
    TextBox = 202,
    Group = 203,
};

constexpr bool IsConnector(ShapeKind kind) {
    return kind >= ShapeKind::FirstConnector && kind <= ShapeKind::LastConnector;
}

constexpr bool IsTextEffect(ShapeKind kind) {
    return kind >= ShapeKind::FirstTextEffect && kind <= ShapeKind::LastTextEffect;
}

// Pictures, controls and text effects stand in the line by their nature. Other shapes need a SHAPE field to do so.
constexpr bool IsInlineKind(ShapeKind kind) {
    return kind == ShapeKind::PictureFrame || kind == ShapeKind::HostControl || IsTextEffect(kind);
}

inline constexpr int32_t kFixedOne = 0x10000;      // 1.0 in 16.16 fixed point
inline constexpr int32_t kShapeCoordSize = 21600;  // the side of a preset's coordinate space

// ---- Colours

// RRGGBB below a top byte that says nothing, unless it makes the colour a reference.
using ShapeColor = uint32_t;

inline constexpr ShapeColor kNoShapeColor = 0x7FFFFFFF;

enum class ShapeColorSource : uint8_t { Fill = 0xF0, LineOrFill = 0xF1, Shadow = 0xF3 };
enum class ShapeColorOperation : uint8_t { None, Darken, Lighten, Add, Subtract };

// Another colour of the same shape, changed by an amount.
struct ShapeColorReference {
    static constexpr uint32_t kTopByte = 0x10;

    ShapeColorSource source = ShapeColorSource::Fill;
    ShapeColorOperation operation = ShapeColorOperation::None;
    uint8_t amount = 0;

    static constexpr bool Is(ShapeColor color) { return color >> 24 == kTopByte; }
    static constexpr ShapeColorReference From(ShapeColor color) {
        return {static_cast<ShapeColorSource>(color), static_cast<ShapeColorOperation>(color >> 8),
                static_cast<uint8_t>(color >> 16)};
    }
    constexpr ShapeColor ToColor() const {
        return kTopByte << 24 | amount << 16 | static_cast<uint32_t>(operation) << 8 | static_cast<uint32_t>(source);
    }
};

// How a shape is printed in black and white.
enum class BlackWhiteMode { Colored, Auto, GrayScale, Black, White, Hide };

// ---- Fills and outlines

enum class ShapeFillType {
    Solid,
    Pattern,
    Tile,
    Frame,
    GradientUnscaled,
    GradientCenter,
    GradientRadial,
    Gradient,
};
enum class ShapeFillMethod { Linear = -2, LinearSigma = -1 };
enum class ShapeFillAspect { Ignore = 0, AtLeast = 8 };
enum class ShapeGradientMode { Scaled = 0, Unscaled = 2 };

enum class ShapeLineStyle {
    Single = 256,
    ThinThin = 768,
    ThickThin = 1024,
    ThinThick = 1280,
    ThickBetweenThin = 1536,
};
enum class ShapeDashStyle {
    Solid,
    ShortDash,
    ShortDot,
    ShortDashDot,
    ShortDashDotDot,
    Dot,
    Dash,
    LongDash,
    DashDot,
    LongDashDot,
    LongDashDotDot,
};
enum class ShapeJoinStyle { Round, Bevel, Miter };
enum class ShapeEndCap { Round, Square, Flat };
enum class ArrowType { None, Block, Classic, Diamond, Oval, Open };
enum class ArrowWidth { Narrow = 2, Medium = 3, Wide = 5 };
enum class ArrowLength { Short = 2, Medium = 3, Long = 5 };
enum class ConnectorType { Straight, Elbow, Curved, None };

// ---- Effects

enum class ShapeShadowType { Single, Double, Emboss, Perspective };
enum class ExtrusionRender { Solid, WireFrame, BoundingCube };
enum class ExtrusionPlane { XY, ZX, YZ };

// ---- Text and pictures

enum class TextboxAnchor {
    Top = 1,
    Middle = 2,
    Bottom = 4,
    TopCenter = 0x10001,
    MiddleCenter = 0x10002,
    BottomCenter = 0x10004,
    TopBaseline = 0x1000001,
    BottomBaseline = 0x1000004,
    TopCenterBaseline = 0x1010001,
    BottomCenterBaseline = 0x1010004,
};
enum class TextboxFlow {
    Horizontal = 0,
    TopToBottom = 1,
    BottomToTop = 3,
    Vertical = 5,
    HorizontalIdeographic = 8,
    TopToBottomIdeographic = 9,
    VerticalIdeographic = 13,
};
enum class TextboxWrap { Square = 0, None = 2 };

enum class TextPathAlign { StretchJustify, Center, Left, Right, LetterJustify, Justify };
enum class TextPathSpacingMode { Tracking, Tightening };

enum class PictureLinkKind { Embedded = 0, Linked = 12 };

}  // namespace wordml
