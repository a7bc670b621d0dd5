/*
 * Builds the VML elements for a shape's shadow, extrusion and text path from its properties.
 * Attributes that follow from a property by formatting alone are rows in rule tables, which
 * PropertySource applies to the element. Those that join several properties under different
 * formats, or depend on a condition, are added by hand around that step. Each function returns its
 * element by value, and an effect that is not there can leave it without attributes.
 */
#include "vml/convert/effects.h"

#include <cstdlib>

#include "model/units.h"
#include "vml/shape_words.h"

namespace wordml::vml {
namespace {

// These numbers are in 65536ths, whatever unit they are given.
std::string FormatRawFraction(int32_t value) {
    // The suffix marks 65536ths in VML, so 32768 is written as 32768f and means one half.
    return FormatInteger(value) + 'f';
}

std::string FormatPerspective(int32_t value) {
    return FormatScaled(value, kFixedOne * kShadowPerspectiveWeight);
}

// An angle beyond a quarter turn is taken only in 65536ths.
std::string FormatTilt(int32_t angle) {
    // Widened to 64 bits first, because the absolute value of the smallest int32_t does not fit in
    // 32. The comparison is strict, so exactly a quarter turn, either way, is still written as a
    // decimal.
    return std::abs(int64_t{angle}) > int64_t{kQuarterTurn} * kFixedOne ? FormatRawFraction(angle)
                                                                        : FormatDecimal(angle);
}

std::string FormatProjection(int32_t parallel) {
    return parallel != 0 ? "parallel" : "perspective";
}

// Off gives an empty string and not a word for false, unlike FormatBool in the other tables.
std::string FormatOnlyOn(int32_t on) {
    return on != 0 ? FormatBool(on) : std::string();
}

// A number at the end of a row is how many values the attribute holds, the named property being
// the first: "offset" starts at ShadowOffsetX and has two. The matrix is missing here because its
// values need two different formats, so ConvertShadow joins it.
constexpr AttributeRule kShadowAttributes[] = {
    {"on", ShapeProp_ShadowOn, FormatBool},
    {"type", ShapeProp_ShadowType, FormatWord<kShadowTypes>},
    {"color", ShapeProp_ShadowColor, FormatColor},
    {"opacity", ShapeProp_ShadowOpacity, FormatFraction},
    {"color2", ShapeProp_ShadowColor2, FormatColor},
    {"origin", ShapeProp_ShadowOriginX, FormatFraction, 2},
    {"offset", ShapeProp_ShadowOffsetX, FormatEmu, 2},
    {"offset2", ShapeProp_ShadowOffset2X, FormatEmu, 2},
};

// Light levels, brightness, specularity and diffusity go out as raw 65536ths, while shininess is a
// plain integer. "rotationangle" is left to ConvertExtrusion, which joins it from two properties.
constexpr AttributeRule kExtrusionAttributes[] = {
    {"on", ShapeProp_ExtrusionOn, FormatBool},
    {"type", ShapeProp_ExtrusionParallel, FormatProjection},
    {"render", ShapeProp_ExtrusionRender, FormatWord<kExtrusionRenders>},
    {"specularity", ShapeProp_ExtrusionSpecularity, FormatRawFraction},
    {"diffusity", ShapeProp_ExtrusionDiffusity, FormatRawFraction},
    {"shininess", ShapeProp_ExtrusionShininess, FormatInteger},
    {"metal", ShapeProp_ExtrusionMetal, FormatBool},
    {"edge", ShapeProp_ExtrusionEdge, FormatEmu},
    {"foredepth", ShapeProp_ExtrusionForeDepth, FormatEmu},
    {"backdepth", ShapeProp_ExtrusionBackDepth, FormatEmu},
    {"plane", ShapeProp_ExtrusionPlane, FormatWord<kExtrusionPlanes>},
    {"color", ShapeProp_ExtrusionColor, FormatColor},
    {"orientation", ShapeProp_ExtrusionOrientationX, FormatInteger, 3},
    {"orientationangle", ShapeProp_ExtrusionOrientationAngle, FormatDecimal},
    {"rotationcenter", ShapeProp_ExtrusionRotationCenterX, FormatEmu, 3},
    {"lockrotationcenter", ShapeProp_ExtrusionLockRotationCenter, FormatBool},
    {"autorotationcenter", ShapeProp_ExtrusionAutoRotationCenter, FormatBool},
    {"viewpoint", ShapeProp_ExtrusionViewpointX, FormatEmu, 3},
    {"viewpointorigin", ShapeProp_ExtrusionViewpointOriginX, FormatDecimal, 2},
    {"skewangle", ShapeProp_ExtrusionSkewAngle, FormatDecimal},
    {"skewamt", ShapeProp_ExtrusionSkewAmount, FormatInteger},
    {"brightness", ShapeProp_ExtrusionBrightness, FormatRawFraction},
    {"lightface", ShapeProp_ExtrusionLightFace, FormatBool},
    {"lightposition", ShapeProp_ExtrusionLightPositionX, FormatInteger, 3},
    {"lightlevel", ShapeProp_ExtrusionLightLevel, FormatRawFraction},
    {"lightharsh", ShapeProp_ExtrusionLightHarsh, FormatBool},
    {"lightposition2", ShapeProp_ExtrusionLightPosition2X, FormatInteger, 3},
    {"lightlevel2", ShapeProp_ExtrusionLightLevel2, FormatRawFraction},
    {"lightharsh2", ShapeProp_ExtrusionLightHarsh2, FormatBool},
};

// Kerning and trimming are one property.
constexpr AttributeRule kTextPathAttributes[] = {
    {"fitshape", ShapeProp_TextPathFitShape, FormatOnlyOn},
    {"fitpath", ShapeProp_TextPathFitPath, FormatOnlyOn},
    {"trim", ShapeProp_TextPathKern, FormatOnlyOn},
};

// A yes-or-no property that adds one fixed declaration to the style when it is true and nothing
// when it is false.
struct StyleSwitch {
    BoolProp prop;
    std::string_view property;
    std::string_view word;
};

// The rows' order is the order of the declarations in the style. ShapeProp_TextPathKern also
// stands in kTextPathAttributes, so turning it on writes both "v-text-kern" here and the "trim"
// attribute.
constexpr StyleSwitch kTextPathSwitches[] = {
    {ShapeProp_TextPathBold, "font-weight", "bold"},
    {ShapeProp_TextPathItalic, "font-style", "italic"},
    {ShapeProp_TextPathUnderline, "text-decoration", "underline"},
    {ShapeProp_TextPathSmallCaps, "font-variant", "small-caps"},
    {ShapeProp_TextPathShadow, "mso-text-shadow", "t"},
    {ShapeProp_TextPathRotateLetters, "v-rotate-letters", "t"},
    {ShapeProp_TextPathSameLetterHeights, "v-same-letter-heights", "t"},
    {ShapeProp_TextPathKern, "v-text-kern", "t"},
    {ShapeProp_TextPathReverse, "v-text-reverse", "t"},
};

WStr MakeTextPathStyle(const PropertySource& source) {
    RVmlStyleText style;
    // The quotes keep a font name with spaces together as one family name. Without a font the
    // declaration is left out.
    if (const WStr font = source.GetText(ShapeProp_TextPathFont); !font.empty()) {
        style.Add("font-family", u'"' + font + u'"');
    }
    style.Add("font-size", FormatDecimal(source.Get(ShapeProp_TextPathSize)) + "pt");
    for (const auto& [prop, property, word] : kTextPathSwitches) {
        if (source.Get(prop)) style.Add(property, word);
    }
    style.Add("v-text-align", LookupEnumName(kTextPathAligns, source.Get(ShapeProp_TextPathAlign)));
    // kFixedOne is a factor of one, the normal spacing, which needs no declaration.
    if (const int32_t spacing = source.Get(ShapeProp_TextPathSpacing); spacing != kFixedOne) {
        style.Add("v-text-spacing", FormatFraction(spacing));
    }
    // Any mode but tracking leaves the declaration out.
    if (source.Find(ShapeProp_TextPathSpacingMode) == TextPathSpacingMode::Tracking) {
        style.Add("v-text-spacing-mode", "tracking");
    }
    return style.Take();
}

}  // namespace

RVmlElement ConvertShadow(const PropertySource& source) {
    RVmlElement shadow{"v:shadow"};
    source.AddAttributes<kShadowAttributes>(shadow);
    // A value's place in the list is its meaning, so the order must stay: the four terms of the
    // matrix by row, then the two of the perspective, which have a scale of their own.
    const std::string matrix[] = {
        source.Format(ShapeProp_ShadowMatrixXX, FormatFraction),
        source.Format(ShapeProp_ShadowMatrixXY, FormatFraction),
        source.Format(ShapeProp_ShadowMatrixYX, FormatFraction),
        source.Format(ShapeProp_ShadowMatrixYY, FormatFraction),
        source.Format(ShapeProp_ShadowPerspectiveX, FormatPerspective),
        source.Format(ShapeProp_ShadowPerspectiveY, FormatPerspective),
    };
    shadow.Add("matrix", JoinValues(matrix));
    return shadow;
}

RVmlElement ConvertExtrusion(const PropertySource& source) {
    RVmlElement extrusion{"o:extrusion"};
    source.AddAttributes<kExtrusionAttributes>(extrusion);
    const std::string angles[] = {
        source.Format(ShapeProp_ExtrusionRotationAngle1, FormatTilt),
        source.Format(ShapeProp_ExtrusionRotationAngle2, FormatTilt),
    };
    extrusion.Add("rotationangle", JoinValues(angles));
    // Comes last because IsEmpty has to see only the real attributes; added earlier, it would make
    // an extrusion without properties look like one that has some.
    if (!extrusion.IsEmpty()) extrusion.Add("v:ext", "view");
    return extrusion;
}

// Only a text effect that is read has the properties of a text path; another shape may have some of them, unseen.
RVmlElement ConvertTextPath(const PropertySource& source) {
    RVmlElement text_path{"v:textpath"};
    // An element without attributes is returned when the text path is off, even if other text path
    // properties are set.
    if (!source.Get(ShapeProp_TextPathOn)) return text_path;
    text_path.Add("on", "t");
    // The style is built only after the check above, because it has a font size and an alignment
    // added whatever the shape sets.
    text_path.Add("style", MakeTextPathStyle(source));
    source.AddAttributes<kTextPathAttributes>(text_path);
    text_path.Add("string", source.GetText(ShapeProp_TextPathText));
    return text_path;
}

}  // namespace wordml::vml
