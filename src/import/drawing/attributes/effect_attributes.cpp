/*
 * Turns the stroke, picture, shadow, extrusion and lock elements of a shape into properties of the
 * target, with one rule table for each element. The tables run through ReadAttributes, and the
 * converters beside them adapt units, lists and colours to what a property holds. The stroke sets
 * its defaults before its table runs, and the shadow settles its colours after its own, because
 * the second may build on the first. Nothing is kept between calls.
 */
#include "import/drawing/attributes/effect_attributes.h"

#include <cmath>

#include "common/vml_color.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "model/color.h"
#include "model/rotation.h"
#include "model/units.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

namespace o = tok::o;
namespace v = tok::v;

// ---- Outline

constexpr AttributeRule kStrokeRules[] = {
    {v::on, ShapeProp_LineOn, SetBoolProperty},
    {v::on, ShapeProp_PathKindFlag, SetBoolProperty},
    {v::startarrow, ShapeProp_LineStartArrow, SetEnumProperty<vml::kArrowTypes>},
    {v::endarrow, ShapeProp_LineEndArrow, SetEnumProperty<vml::kArrowTypes>},
    {v::startarrowwidth, ShapeProp_LineStartArrowWidth, SetEnumProperty<vml::kArrowWidths>},
    {v::endarrowwidth, ShapeProp_LineEndArrowWidth, SetEnumProperty<vml::kArrowWidths>},
    {v::startarrowlength, ShapeProp_LineStartArrowLength, SetEnumProperty<vml::kArrowLengths>},
    {v::endarrowlength, ShapeProp_LineEndArrowLength, SetEnumProperty<vml::kArrowLengths>},
    {v::endcap, ShapeProp_LineEndCap, SetEnumProperty<vml::kEndCaps>},
    {v::rotate, ShapeProp_LineRotate, SetBoolProperty},
    {v::joinstyle, ShapeProp_LineJoinStyle, SetEnumProperty<vml::kJoinStyles>},
    {v::miterlimit, ShapeProp_LineMiterLimit, SetFixedProperty},
    {v::dashstyle, ShapeProp_LineDashStyle, SetEnumProperty<vml::kDashStyles>},
    {v::linestyle, ShapeProp_LineStyle, SetEnumProperty<vml::kLineStyles>},
    {v::filltype, ShapeProp_LineFillType, SetEnumProperty<vml::kFillTypes>},
    {v::color, ShapeProp_LineColor, SetColorProperty},
    {v::color2, ShapeProp_LineColor2, SetColorProperty},
    {v::opacity, ShapeProp_LineOpacity, SetFractionProperty},
    {v::weight, ShapeProp_LineWeight, SetLengthProperty},
};

// ---- Picture

void SetChromaKey(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // Unlike SetColorProperty, this writes in every case, with whatever the parser returns.
    target.SetProperty(ShapeColorProp{id}, ParseVmlShapeColor(value.GetValue()));
}

constexpr AttributeRule kImageDataRules[] = {
    {v::cropleft, ShapeProp_PictureCropLeft, SetFixedProperty},
    {v::cropright, ShapeProp_PictureCropRight, SetFixedProperty},
    {v::croptop, ShapeProp_PictureCropTop, SetFixedProperty},
    {v::cropbottom, ShapeProp_PictureCropBottom, SetFixedProperty},
    {v::blacklevel, ShapeProp_PictureBlackLevel, SetFixedProperty},
    {v::gain, ShapeProp_PictureGain, SetFixedProperty},
    {v::gamma, ShapeProp_PictureGamma, SetFixedProperty},
    {v::grayscale, ShapeProp_PictureGrayscale, SetBoolProperty},
    {v::bilevel, ShapeProp_PictureBilevel, SetBoolProperty},
    {v::chromakey, ShapeProp_PictureChromaKey, SetChromaKey},
};

// ---- Shadow

std::optional<double> FixedNumber(const VmlValue& entry) {
    // The unit is ignored: 0.5 gives 32768. An entry without a number gives nothing.
    return entry.number ? *entry.number * kFixedOne : entry.number;
}

std::optional<double> ShadowOrigin(const VmlValue& entry) {
    // Such a number is in fixed point already and must not be scaled again: 32768 in this unit and
    // a bare 0.5 both give 32768. An entry in some other unit gives nothing.
    if (entry.unit == VmlUnit::Fraction) return entry.number;
    return entry.unit == VmlUnit::None ? FixedNumber(entry) : std::nullopt;
}

std::optional<double> ShadowOffset(const VmlValue& entry) {
    const std::optional<double> points = VmlValueToPoints(entry);
    // Two points give 25400 EMU. An entry that does not convert to points leaves its own property
    // unset.
    return points ? *points * kEmuPerPoint : points;
}

void SetShadowMatrix(const XmlAttrValue& value, PropId first, IRPropertyHolder& target) {
    // The last two of the six entries are the perspective terms, which the property holds in a
    // scale of their own.
    constexpr int kWeights[] = {1, 1, 1, 1, kShadowPerspectiveWeight, kShadowPerspectiveWeight};
    const std::vector<std::optional<double>> matrix = ParseVmlShadowMatrix(value.GetValue());
    for (int i = 0; i < std::ssize(kWeights) && i < std::ssize(matrix); ++i) {
        // An entry without a value is skipped but keeps its place, so that those after it still go
        // under their own ids.
        if (!matrix[i]) continue;
        // Rounded first, since truncation alone would turn 65535.7 into 65535 and not 65536.
        target.SetPropertyIfPresent(NthProperty(first, i), TruncateToInt32(std::round(*matrix[i] * kWeights[i])));
    }
}

// The colours are left to ReadVmlShadowAttributes. A list rule names the property of the first
// value and puts the second under the next id, so the ids of X and Y must stay neighbours.
constexpr AttributeRule kShadowRules[] = {
    {v::type, ShapeProp_ShadowType, SetEnumProperty<vml::kShadowTypes>},
    {v::on, ShapeProp_ShadowOn, SetBoolProperty},
    {v::opacity, ShapeProp_ShadowOpacity, SetFractionProperty},
    {v::origin, ShapeProp_ShadowOriginX, SetListProperty<ShadowOrigin, 2>},
    {v::matrix, ShapeProp_ShadowMatrixXX, SetShadowMatrix},
    {v::offset, ShapeProp_ShadowOffsetX, SetListProperty<ShadowOffset, 2>},
    {v::offset2, ShapeProp_ShadowOffset2X, SetListProperty<ShadowOffset, 2>},
};

// ---- Extrusion

double FixedAngleOf(double degrees) {
    // Both users truncate the result, so the added half rounds an angle that is not negative to
    // the nearest step: 30.00001 degrees is 1966080.66, which ends as 1966081 and not 1966080.
    return NormalizeAngle(degrees) * kFixedOne + 0.5;
}

std::optional<double> SkewAngle(const VmlValue& entry) {
    return entry.number ? FixedAngleOf(*entry.number) : entry.number;
}

std::optional<double> RotationAngle(const VmlValue& entry) {
    // Fixed point already, so it passes unscaled and without the limit below.
    if (entry.unit == VmlUnit::Fraction) return entry.number;
    const double degrees = entry.number.value_or(0);
    // An angle beyond a quarter turn either way is not cut to the limit but becomes 0: 90 gives
    // 5898240, 120 gives 0. An entry without a number counts as 0 too, and so is written.
    return std::abs(degrees) > kQuarterTurn ? 0 : degrees * kFixedOne;
}

void SetOrientationAngle(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    target.SetPropertyIfPresent(IntProp{id}, TruncateToInt32(FixedAngleOf(value.ToDouble())));
}

void SetExtrusionColor(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    const uint32_t color = ParseVmlShapeColor(value.GetValue());
    // Tested before the flag is set, so that a colour that cannot be read does not mark the
    // extrusion as having one.
    if (color == kNoShapeColor) return;
    target.SetProperty(ShapeProp_ExtrusionColorSet, true);
    // A reference is a code and not a mix of red, green and blue, so swapping its bytes would
    // spoil it. A plain colour is swapped: 0x112233 becomes 0x332211.
    target.SetProperty(ShapeColorProp{id}, ShapeColorReference::Is(color) ? color : SwapRedAndBlue(color));
}

void SetParallel(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // Each word but this one, in whatever case, counts as parallel, even one that is not known.
    target.SetProperty(BoolProp{id}, !EqualsIgnoreCase(value.GetValue(), "perspective"));
}

// For a flag that is on by default.
void SetIfFalse(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // A true value writes nothing, so a false that the target has already stays.
    if (!value.ToBool()) target.SetProperty(BoolProp{id}, false);
}

// The rotation angles run backwards: the rule names the id of the first value, and the step of -1
// puts the second under the id before it. "10,20" gives 655360 for RotationAngle1 and 1310720 for
// the property one id lower. The other lists run upwards, so each needs its ids in an unbroken
// row.
constexpr AttributeRule kExtrusionRules[] = {
    {o::on, ShapeProp_ExtrusionOn, SetBoolProperty},
    {o::render, ShapeProp_ExtrusionRender, SetEnumPropertyWithDefault<vml::kExtrusionRenders>},
    {o::specularity, ShapeProp_ExtrusionSpecularity, SetNumberProperty},
    {o::diffusity, ShapeProp_ExtrusionDiffusity, SetNumberProperty},
    {o::edge, ShapeProp_ExtrusionEdge, SetLengthProperty},
    {o::metal, ShapeProp_ExtrusionMetal, SetBoolProperty},
    {o::shininess, ShapeProp_ExtrusionShininess, SetUIntProperty},
    {o::foredepth, ShapeProp_ExtrusionForeDepth, SetLengthProperty},
    {o::backdepth, ShapeProp_ExtrusionBackDepth, SetLengthProperty},
    {o::plane, ShapeProp_ExtrusionPlane, SetEnumPropertyWithDefault<vml::kExtrusionPlanes>},
    {o::color, ShapeProp_ExtrusionColor, SetExtrusionColor},
    {o::type, ShapeProp_ExtrusionParallel, SetParallel},
    {o::rotationangle, ShapeProp_ExtrusionRotationAngle1, SetListProperty<RotationAngle, 2, -1>},
    {o::orientation, ShapeProp_ExtrusionOrientationX, SetListProperty<PlainNumber, 3>},
    {o::rotationcenter, ShapeProp_ExtrusionRotationCenterX, SetListProperty<VmlValueToEmu, 3>},
    {o::viewpoint, ShapeProp_ExtrusionViewpointX, SetListProperty<VmlValueToEmu, 3>},
    {o::viewpointorigin, ShapeProp_ExtrusionViewpointOriginX, SetListProperty<FixedNumber, 2>},
    {o::skewangle, ShapeProp_ExtrusionSkewAngle, SetListProperty<SkewAngle>},
    {o::brightness, ShapeProp_ExtrusionBrightness, SetNumberProperty},
    {o::orientationangle, ShapeProp_ExtrusionOrientationAngle, SetOrientationAngle},
    {o::lockrotationcenter, ShapeProp_ExtrusionLockRotationCenter, SetIfFalse},
    {o::autorotationcenter, ShapeProp_ExtrusionAutoRotationCenter, SetBoolProperty},
    {o::skewamt, ShapeProp_ExtrusionSkewAmount, SetUIntProperty},
    {o::lightface, ShapeProp_ExtrusionLightFace, SetIfFalse},
    {o::lightposition, ShapeProp_ExtrusionLightPositionX, SetListProperty<PlainNumber, 3>},
    {o::lightlevel, ShapeProp_ExtrusionLightLevel, SetNumberProperty},
    {o::lightlevel2, ShapeProp_ExtrusionLightLevel2, SetNumberProperty},
    {o::lightposition2, ShapeProp_ExtrusionLightPosition2X, SetListProperty<PlainNumber, 3>},
    {o::lightharsh, ShapeProp_ExtrusionLightHarsh, SetBoolProperty},
    {o::lightharsh2, ShapeProp_ExtrusionLightHarsh2, SetBoolProperty},
};

// ---- Locks

constexpr AttributeRule kLockRules[] = {
    {o::aspectratio, ShapeProp_LockAspectRatio, SetBoolProperty},
    {o::text, ShapeProp_LockText, SetBoolProperty},
    {o::verticies, ShapeProp_LockVertices, SetBoolProperty},  // so spelt in the format
};

}  // namespace

void ReadVmlStrokeAttributes(const XmlRoAttr& stroke, IRPropertyHolder& target) {
    // The element alone turns the line on. Both flags must be set before the table runs, because
    // its two rules for v:on may turn them off again.
    target.SetProperty(ShapeProp_LineOn, true);
    target.SetProperty(ShapeProp_PathKindFlag, true);
    ReadAttributes(stroke, kStrokeRules, target);
}

void ReadVmlImageData(const XmlRoAttr& image_data, IRPropertyHolder& target) {
    ReadAttributes(image_data, kImageDataRules, target);
}

void ReadVmlShadowAttributes(const XmlRoAttr& shadow, IRPropertyHolder& target) {
    ReadAttributes(shadow, kShadowRules, target);

    // The base is the colour that a relative colour is worked out from. An absent attribute gives
    // nothing and so sets nothing.
    const auto evaluate = [&](Token attribute, ShapeColor base) {
        const std::optional<WStrView> text = shadow.FindText(attribute);
        return text ? EvaluateVmlColor(*text, base) : std::nullopt;
    };
    const std::optional<ShapeColor> color = evaluate(v::color, 0);
    target.SetPropertyIfPresent(ShapeProp_ShadowColor, color);
    // Built on the first colour, or on 0 when that is absent or cannot be evaluated, so the first
    // has to be evaluated before it.
    target.SetPropertyIfPresent(ShapeProp_ShadowColor2, evaluate(v::color2, color.value_or(0)));
}

void ReadVmlExtrusionAttributes(const XmlRoAttr& extrusion, IRPropertyHolder& target) {
    // Unlike a stroke, the element alone does not turn the extrusion on; that takes an o:on.
    ReadAttributes(extrusion, kExtrusionRules, target);
}

void ReadVmlLockAttributes(const XmlRoAttr& lock, IRPropertyHolder& target) {
    // A lock that is not named is not written, so it stays distinct from one that is set to false.
    ReadAttributes(lock, kLockRules, target);
}

}  // namespace wordml
