// The style attribute of VML elements: a list of "name:value" declarations, separated by semicolons.
#pragma once

#include <vector>

#include "xmlfx/attr_set.h"

namespace wordml {

// The properties that the import reads.
enum class StyleProperty {
    Unknown,

    // Of a shape
    Position,
    Left,
    Top,
    MarginLeft,
    MarginTop,
    Width,
    Height,
    ZIndex,
    Visibility,
    Rotation,
    Flip,
    PositionHorizontal,
    PositionHorizontalRelative,
    PositionVertical,
    PositionVerticalRelative,
    LeftPercent,
    TopPercent,
    WidthPercent,
    WidthRelative,
    HeightPercent,
    HeightRelative,
    WrapDistanceLeft,
    WrapDistanceTop,
    WrapDistanceRight,
    WrapDistanceBottom,
    WrapStyle,

    // Of a text box
    LayoutFlow,
    LayoutFlowAlt,
    NextTextbox,
    FitShapeToText,
    FitTextToShape,
    Rotate,
    TextAnchor,

    // Of a text path
    FontFamily,
    FontSize,
    FontWeight,
    FontStyle,
    FontVariant,
    TextDecoration,
    TextShadow,
    RotateLetters,
    SameLetterHeights,
    TextAlign,
    TextKern,
    TextReverse,
    TextSpacing,
    TextSpacingMode,
};

struct StyleDeclaration {
    StyleProperty property;
    WStrView value;  // without the white space and the quotes around it
};

// In the order of the element's style attribute, which the values point into.
std::vector<StyleDeclaration> ParseStyleDeclarations(const XmlRoAttr& element);

}  // namespace wordml
