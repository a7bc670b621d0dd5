/*
 * Builds the fill, stroke and image children of a shape. Each converter first settles the src
 * text, then lets a table of rules turn the set properties into attributes, and handles by hand
 * what a rule cannot express, such as gradient stops, extended fill types and picture titles. The
 * converters take the source as non-const because asking for a picture may add its part to the
 * list that the source was given.
 */
#include "vml/convert/paint.h"

#include "hostapi/pictures.h"
#include "vml/shape_words.h"

namespace wordml::vml {
namespace {

// The division drops the fraction towards zero: 45.5 times kFixedOne gives 45, and -45.5 times
// gives -45.
std::string FormatWholeDegrees(int32_t angle) {
    return FormatInteger(angle / kFixedOne);
}

// Every fill that is read has a focus, which is 0 unless it was given.
std::string FormatFocus(int32_t percent) {
    return percent == 0 ? std::string() : FormatInteger(percent) + '%';
}

// AddSwitches takes an unset LineOn as true, so a stroke that is on gives an empty text here and
// one that is off is spelled out.
std::string FormatOnlyOff(int32_t on) {
    return on != 0 ? std::string() : FormatBool(on);
}

// The rules with a count of 2 also read the property whose id follows, so those ids must stay
// adjacent. If the second alone is set, the text starts with a comma that keeps the first one's
// place.
constexpr AttributeRule kFillAttributes[] = {
    {"opacity", ShapeProp_FillOpacity, FormatFraction},
    {"color2", ShapeProp_FillColor2, FormatColor},
    {"o:opacity2", ShapeProp_FillOpacity2, FormatFraction},
    {"aspect", ShapeProp_FillAspect, FormatWord<kFillAspects>},
    {"alignshape", ShapeProp_FillAlignShape, FormatBool},
    {"rotate", ShapeProp_FillRotate, FormatBool},
    {"angle", ShapeProp_FillAngle, FormatWholeDegrees},
    {"focusposition", ShapeProp_FillFocusPositionX, FormatFraction, 2},
    {"focussize", ShapeProp_FillFocusSizeX, FormatFraction, 2},
    {"method", ShapeProp_FillMethod, FormatWord<kFillMethods>},
    {"focus", ShapeProp_FillFocus, FormatFocus},
    {"o:detectmouseclick", ShapeProp_FillDetectMouseClick, FormatBool},
};

// The line weight has no rule here: AddLook writes it on the shape as strokeweight, and
// AddDefaultLook adds it to the stroke as weight.
constexpr AttributeRule kStrokeAttributes[] = {
    {"on", ShapeProp_LineOn, FormatOnlyOff},
    {"color2", ShapeProp_LineColor2, FormatColor},
    {"opacity", ShapeProp_LineOpacity, FormatFraction},
    {"filltype", ShapeProp_LineFillType, FormatWord<kFillTypes>},
    {"linestyle", ShapeProp_LineStyle, FormatWord<kLineStyles>},
    {"dashstyle", ShapeProp_LineDashStyle, FormatWord<kDashStyles>},
    {"joinstyle", ShapeProp_LineJoinStyle, FormatWord<kJoinStyles>},
    {"miterlimit", ShapeProp_LineMiterLimit, FormatDecimal},
    {"endcap", ShapeProp_LineEndCap, FormatWord<kEndCaps>},
    {"startarrow", ShapeProp_LineStartArrow, FormatWord<kArrowTypes>},
    {"startarrowwidth", ShapeProp_LineStartArrowWidth, FormatWord<kArrowWidths>},
    {"startarrowlength", ShapeProp_LineStartArrowLength, FormatWord<kArrowLengths>},
    {"endarrow", ShapeProp_LineEndArrow, FormatWord<kArrowTypes>},
    {"endarrowwidth", ShapeProp_LineEndArrowWidth, FormatWord<kArrowWidths>},
    {"endarrowlength", ShapeProp_LineEndArrowLength, FormatWord<kArrowLengths>},
    {"rotate", ShapeProp_LineRotate, FormatBool},
};

constexpr AttributeRule kImageAttributes[] = {
    {"croptop", ShapeProp_PictureCropTop, FormatFraction},
    {"cropbottom", ShapeProp_PictureCropBottom, FormatFraction},
    {"cropleft", ShapeProp_PictureCropLeft, FormatFraction},
    {"cropright", ShapeProp_PictureCropRight, FormatFraction},
    {"chromakey", ShapeProp_PictureChromaKey, FormatBgrColor},
    {"gain", ShapeProp_PictureGain, FormatFraction},
    {"blacklevel", ShapeProp_PictureBlackLevel, FormatFraction},
    {"gamma", ShapeProp_PictureGamma, FormatFraction},
    {"grayscale", ShapeProp_PictureGrayscale, FormatBool},
    {"bilevel", ShapeProp_PictureBilevel, FormatBool},
};

std::string FormatStops(const std::vector<GradientStop>& stops) {
    std::string text;
    for (const auto& [color, position] : stops) {
        if (!text.empty()) text += ';';
        // Each stop is a position, a space and a colour. The mask drops the bits outside the RGB
        // part before the value becomes signed.
        text += FormatFraction(position) + ' ' + FormatBgrColor(static_cast<int32_t>(color & kRgbMask));
    }
    return text;
}

// Two of the gradients are an extension, which stands in a child beside the nearest type of plain VML.
void AddFillType(RVmlElement& fill, ShapeFillType type) {
    using enum ShapeFillType;
    // GradientUnscaled, for one, is written as type Gradient, with its own name in the o:fill
    // child. A type that is plain already returns before the child is made.
    const ShapeFillType plain = type == GradientCenter ? GradientRadial : type == GradientUnscaled ? Gradient : type;
    fill.Add("type", LookupEnumName(kFillTypes, plain));
    if (plain == type) return;
    fill.AddChild({"o:fill", {{"v:ext", u"view"}, {"type", FromUtf8(LookupEnumName(kFillTypes, type))}}});
}

WStr GetTitle(const IRPictureObject* picture) {
    // A name that merely repeats the source name is no title and gives an empty text, as does a
    // null picture.
    return picture && picture->GetName() != picture->GetSourceName() ? picture->GetName() : WStr();
}

}  // namespace

RVmlElement ConvertFill(PropertySource& source) {
    RVmlElement fill{"v:fill"};
    fill.Add("src", source.UsePatternOrPicture(ShapeProp_FillPattern, ShapeProp_FillPicture));
    fill.Add("o:title", source.GetText(ShapeProp_FillTitle));
    source.AddAttributes<kFillAttributes>(fill);
    if (const auto* stops = source.Find(ShapeProp_FillGradientStops)) fill.Add("colors", FormatStops(*stops));
    AddFillType(fill, source.Get(ShapeProp_FillType));
    return fill;
}

RVmlElement ConvertStroke(PropertySource& source) {
    RVmlElement stroke{"v:stroke"};
    stroke.Add("src", source.UsePatternOrPicture(ShapeProp_LinePattern, ShapeProp_LinePicture));
    source.AddAttributes<kStrokeAttributes>(stroke);
    return stroke;
}

RVmlElement ConvertImageData(PropertySource& source) {
    RVmlElement image{"v:imagedata"};
    const IRPictureObject* picture = source.Find(ShapeProp_Picture);

    // A part that stood behind its shape makes a link that has data after all.
    const bool is_link = source.Get(ShapeProp_PictureLinkKind) == PictureLinkKind::Linked;
    const bool has_data = picture && picture->HasData();
    // Data wins over the link: a linked picture that has data goes through UsePicture, which
    // records its part, and one without data is written as its link path.
    image.Add("src",
              is_link && !has_data ? source.GetText(ShapeProp_PictureLinkPath) : source.UsePicture(ShapeProp_Picture));
    // Must stand before the image attributes, since a crop alone would make the element non-empty;
    // here the test still asks whether there is a src. The title is pushed directly, so it goes in
    // even when it is empty.
    if (!image.IsEmpty()) image.attributes.push_back({"o:title", GetTitle(picture)});
    source.AddAttributes<kImageAttributes>(image);
    return image;
}

}  // namespace wordml::vml
