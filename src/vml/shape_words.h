// The words with which VML describes the look of a shape and of its text.
#pragma once

#include "model/enum_name_map.h"
#include "model/shape_types.h"

namespace wordml::vml {

// Each value is 0xRRGGBB: "navy", 0x000080, has only its lowest byte set, and that byte is blue.
// "green" is the half-bright 0x008000, and the full 0x00FF00 is "lime". The names serve reading
// alone, since FormatColor writes every plain colour as "#rrggbb", here "#000080".
inline constexpr auto kColorNames = LoadEnumTable<ShapeColor>({
    {"black", 0x000000},
    {"silver", 0xC0C0C0},
    {"gray", 0x808080},
    {"white", 0xFFFFFF},
    {"maroon", 0x800000},
    {"red", 0xFF0000},
    {"purple", 0x800080},
    {"fuchsia", 0xFF00FF},
    {"green", 0x008000},
    {"lime", 0x00FF00},
    {"olive", 0x808000},
    {"yellow", 0xFFFF00},
    {"navy", 0x000080},
    {"blue", 0x0000FF},
    {"teal", 0x008080},
    {"aqua", 0x00FFFF},
});

// The system colours of CSS, as a light theme shows them. Word writes the number of the entry behind the name:
// "buttonFace [67]".
inline constexpr auto kSystemColorNames = LoadEnumTable<ShapeColor>({
    {"activeBorder", 0xB4B4B4},   {"activeCaption", 0x99B4D1},   {"appWorkspace", 0xABABAB},
    {"background", 0x000000},     {"buttonFace", 0xF0F0F0},      {"buttonHighlight", 0xFFFFFF},
    {"buttonShadow", 0xA0A0A0},   {"buttonText", 0x000000},      {"captionText", 0x000000},
    {"grayText", 0x6D6D6D},       {"highlight", 0x3399FF},       {"highlightText", 0xFFFFFF},
    {"inactiveBorder", 0xF4F7FC}, {"inactiveCaption", 0xBFCDDB}, {"inactiveCaptionText", 0x434E54},
    {"infoBackground", 0xFFFFE1}, {"infoText", 0x000000},        {"menu", 0xF0F0F0},
    {"menuText", 0x000000},       {"scrollbar", 0xC8C8C8},       {"threeDDarkShadow", 0x696969},
    {"threeDFace", 0xF0F0F0},     {"threeDHighlight", 0xFFFFFF}, {"threeDLightShadow", 0xE3E3E3},
    {"threeDShadow", 0xA0A0A0},   {"window", 0xFFFFFF},          {"windowFrame", 0x646464},
    {"windowText", 0x000000},
});

// The two words of a colour such as "fill darken(153)", each in the order in which they are looked for.
inline constexpr auto kColorSources = LoadEnumTable<ShapeColorSource>({
    {"shadow", ShapeColorSource::Shadow},
    {"lineOrFill", ShapeColorSource::LineOrFill},
    {"fill", ShapeColorSource::Fill},
});

// FormatReference puts this word behind that of the source, with the amount in brackets: Shadow,
// Add and 51 give "shadow add(51)". When the operation's name comes back empty, the source word
// stands alone and the amount is dropped.
inline constexpr auto kColorOperations = LoadEnumTable<ShapeColorOperation>({
    {"darken", ShapeColorOperation::Darken},
    {"lighten", ShapeColorOperation::Lighten},
    {"add", ShapeColorOperation::Add},
    {"subtract", ShapeColorOperation::Subtract},
});

// "black" and "white" are modes here but colours in kColorNames, so the attribute has to decide
// which table is asked.
inline constexpr auto kBlackWhiteModes = LoadEnumTable<BlackWhiteMode>({
    {"color", BlackWhiteMode::Colored},
    {"auto", BlackWhiteMode::Auto},
    {"grayScale", BlackWhiteMode::GrayScale},
    {"black", BlackWhiteMode::Black},
    {"white", BlackWhiteMode::White},
    {"hide", BlackWhiteMode::Hide},
});

// ---- Fills and outlines

inline constexpr auto kFillTypes = LoadEnumTable<ShapeFillType>({
    {"pattern", ShapeFillType::Pattern},
    {"tile", ShapeFillType::Tile},
    {"frame", ShapeFillType::Frame},
    {"gradientCenter", ShapeFillType::GradientCenter},
    {"gradientRadial", ShapeFillType::GradientRadial},
    {"gradient", ShapeFillType::Gradient},
    {"gradientUnscaled", ShapeFillType::GradientUnscaled},
});

// The blank belongs to the word, so a value must be looked up whole: split at blanks, "linear
// sigma" would yield "linear" and a word that the table lacks. The longer word stands first
// because it begins with the shorter one, which keeps the order right for a search by prefix too.
inline constexpr auto kFillMethods = LoadEnumTable<ShapeFillMethod>({
    {"linear sigma", ShapeFillMethod::LinearSigma},
    {"linear", ShapeFillMethod::Linear},
});

// With a single entry, any other word that FindEnum looks up here gives the table's default.
inline constexpr auto kFillAspects = LoadEnumTable<ShapeFillAspect>({
    {"atLeast", ShapeFillAspect::AtLeast},
});

// Two words share Single, so the model cannot tell which of them a document had. Whichever is
// written for it is still read back as Single.
inline constexpr auto kLineStyles = LoadEnumTable<ShapeLineStyle>({
    {"single", ShapeLineStyle::Single},
    {"thickThick", ShapeLineStyle::Single},
    {"thickThin", ShapeLineStyle::ThickThin},
    {"thinThick", ShapeLineStyle::ThinThick},
    {"thickBetweenThin", ShapeLineStyle::ThickBetweenThin},
    {"thinThin", ShapeLineStyle::ThinThin},
});

// "1 1" and "3 1" are not names but patterns, a dash length followed by a gap length: 1 on and 1
// off is a short dot, 3 on and 1 off a short dash. They are matched as texts, so another pattern,
// such as "4 3", has no entry. As with the line styles, the value does not tell which spelling was
// read.
inline constexpr auto kDashStyles = LoadEnumTable<ShapeDashStyle>({
    {"solid", ShapeDashStyle::Solid},
    {"shortDash", ShapeDashStyle::ShortDash},
    {"shortDot", ShapeDashStyle::ShortDot},
    {"shortDashDot", ShapeDashStyle::ShortDashDot},
    {"shortDashDotDot", ShapeDashStyle::ShortDashDotDot},
    {"dot", ShapeDashStyle::Dot},
    {"dash", ShapeDashStyle::Dash},
    {"1 1", ShapeDashStyle::ShortDot},
    {"3 1", ShapeDashStyle::ShortDash},
    {"longDash", ShapeDashStyle::LongDash},
    {"dashDot", ShapeDashStyle::DashDot},
    {"longDashDot", ShapeDashStyle::LongDashDot},
    {"longDashDotDot", ShapeDashStyle::LongDashDotDot},
});

// MakeShapeType writes "miter" for a text box as a literal, not through this table, so the two
// spellings have to stay the same.
inline constexpr auto kJoinStyles = LoadEnumTable<ShapeJoinStyle>({
    {"round", ShapeJoinStyle::Round},
    {"bevel", ShapeJoinStyle::Bevel},
    {"miter", ShapeJoinStyle::Miter},
});

// "round" is a join in kJoinStyles and a cap here. FormatWord casts a bare int32_t to the type of
// the table it is given, so the compiler does not notice a join's value passed with this table.
inline constexpr auto kEndCaps = LoadEnumTable<ShapeEndCap>({
    {"flat", ShapeEndCap::Flat},
    {"square", ShapeEndCap::Square},
    {"round", ShapeEndCap::Round},
});

// None has a word of its own, so the absence of an arrowhead can be stated. An empty text would
// mean that VML cannot say the value.
inline constexpr auto kArrowTypes = LoadEnumTable<ArrowType>({
    {"none", ArrowType::None},
    {"block", ArrowType::Block},
    {"classic", ArrowType::Classic},
    {"diamond", ArrowType::Diamond},
    {"oval", ArrowType::Oval},
    {"open", ArrowType::Open},
});

// The size across the line; kArrowLengths has the size along it. "medium" is in both tables, each
// with its own type.
inline constexpr auto kArrowWidths = LoadEnumTable<ArrowWidth>({
    {"narrow", ArrowWidth::Narrow},
    {"medium", ArrowWidth::Medium},
    {"wide", ArrowWidth::Wide},
});

// If this table were exchanged with kArrowWidths, "medium" would still be found and "short" and
// "long" would not, so a test with "medium" alone does not show the mix-up.
inline constexpr auto kArrowLengths = LoadEnumTable<ArrowLength>({
    {"short", ArrowLength::Short},
    {"medium", ArrowLength::Medium},
    {"long", ArrowLength::Long},
});

// Unlike kArrowTypes, this table has no "none": FindEnum turns that word into the table's default.
inline constexpr auto kConnectorTypes = LoadEnumTable<ConnectorType>({
    {"straight", ConnectorType::Straight},
    {"elbow", ConnectorType::Elbow},
    {"curved", ConnectorType::Curved},
});

// ---- Effects

inline constexpr auto kShadowTypes = LoadEnumTable<ShapeShadowType>({
    {"single", ShapeShadowType::Single},
    {"double", ShapeShadowType::Double},
    {"emboss", ShapeShadowType::Emboss},
    {"perspective", ShapeShadowType::Perspective},
});

inline constexpr auto kExtrusionRenders = LoadEnumTable<ExtrusionRender>({
    {"solid", ExtrusionRender::Solid},
    {"wireFrame", ExtrusionRender::WireFrame},
    {"boundingcube", ExtrusionRender::BoundingCube},
});

// The order of the letters counts: the second plane is "ZX", and "XZ" has no entry.
inline constexpr auto kExtrusionPlanes = LoadEnumTable<ExtrusionPlane>({
    {"XY", ExtrusionPlane::XY},
    {"ZX", ExtrusionPlane::ZX},
    {"YZ", ExtrusionPlane::YZ},
});

// ---- Text

inline constexpr auto kTextAnchors = LoadEnumTable<TextboxAnchor>({
    {"top", TextboxAnchor::Top},
    {"middle", TextboxAnchor::Middle},
    {"bottom", TextboxAnchor::Bottom},
    {"top-center", TextboxAnchor::TopCenter},
    {"middle-center", TextboxAnchor::MiddleCenter},
    {"bottom-center", TextboxAnchor::BottomCenter},
    {"top-baseline", TextboxAnchor::TopBaseline},
    {"bottom-baseline", TextboxAnchor::BottomBaseline},
    {"top-center-baseline", TextboxAnchor::TopCenterBaseline},
    {"bottom-center-baseline", TextboxAnchor::BottomCenterBaseline},
});

// RVmlTextBoxStyle has two flows of this type, the second an alternative to the first. Word uses
// the pair for text that runs upwards: the plain flow says "vertical", and the alternative refines
// it to "bottom-to-top".
inline constexpr auto kLayoutFlows = LoadEnumTable<TextboxFlow>({
    {"horizontal", TextboxFlow::Horizontal},
    {"vertical", TextboxFlow::Vertical},
    {"vertical-ideographic", TextboxFlow::VerticalIdeographic},
    {"horizontal-ideographic", TextboxFlow::HorizontalIdeographic},
    {"bottom-to-top", TextboxFlow::BottomToTop},
});

// Centred text has no word.
inline constexpr auto kTextPathAligns = LoadEnumTable<TextPathAlign>({
    {"left", TextPathAlign::Left},
    {"right", TextPathAlign::Right},
    {"justify", TextPathAlign::Justify},
    {"letter-justify", TextPathAlign::LetterJustify},
    {"stretch-justify", TextPathAlign::StretchJustify},
});

}  // namespace wordml::vml
