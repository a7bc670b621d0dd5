/*
 * Gathers a v:fill and sends it to the shape in a second step. Reading puts most attributes into a
 * property map through the rule table, but keeps the second colour and the picture's source as
 * text, to be settled against the shape. Apply writes the map first, then the second colour, which
 * builds on the shape's fill colour, then the picture, and leaves the record ready for another
 * fill.
 */
#include "import/drawing/attributes/fill_record.h"

#include "common/vml_color.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/drawing_context.h"
#include "model/units.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

void SetFillAngle(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // Whole degrees, brought into one turn before they are scaled, which keeps the product small:
    // 450 becomes 90 and gives 5898240.
    target.SetProperty(IntProp{id}, value.ToUInt() % kFullTurn * kFixedOne);
}

// "0.5,0.25" gives 32768 under the first id and 16384 under the next. With "0.5" alone the second
// stays unset.
void SetFractionPair(const XmlAttrValue& value, PropId first, IRPropertyHolder& target) {
    WStrView rest = value.GetValue();
    target.SetPropertyIfPresent(IntProp{first}, ParseVmlFixed(TakeUntil(rest, u',')));
    rest = SkipSpaces(rest);
    if (!rest.empty()) target.SetPropertyIfPresent(NthProperty(first, 1), ParseVmlFixed(rest));
}

void SetFillMethod(const XmlAttrValue& value, PropId, IRPropertyHolder& target) {
    // Has to come before the lookup's fallback, which makes a word that the table lacks Linear.
    if (Equals(value.GetValue(), "none")) return;
    const std::optional<ShapeFillMethod> method = FindEnumValue(vml::kFillMethods, value.GetValue());
    target.SetProperty(ShapeProp_FillMethod, method.value_or(ShapeFillMethod::Linear));
}

void SetGradientStops(const XmlAttrValue& value, PropId, IRPropertyHolder& target) {
    if (value.GetValue().empty()) return;
    target.SetProperty(ShapeProp_FillGradientStops, ParseVmlColorStops(value.GetValue()));
}

constexpr AttributeRule kFillRules[] = {
    {tok::v::angle, ShapeProp_FillAngle, SetFillAngle},
    {tok::v::alignshape, ShapeProp_FillAlignShape, SetBoolProperty},
    {tok::v::rotate, ShapeProp_FillRotate, SetBoolProperty},
    {tok::o::detectmouseclick, ShapeProp_FillDetectMouseClick, SetBoolProperty},
    {tok::v::on, ShapeProp_Filled, SetBoolProperty},
    {tok::v::color, ShapeProp_FillColor, SetColorProperty},
    {tok::v::opacity, ShapeProp_FillOpacity, SetFractionProperty},
    // VML's own name for it, which Word does not write; its extension's wins.
    {tok::v::opacity2, ShapeProp_FillOpacity2, SetFractionProperty},
    {tok::o::opacity2, ShapeProp_FillOpacity2, SetFractionProperty},
    {tok::o::title, ShapeProp_FillTitle, SetTextProperty},
    {tok::v::aspect, ShapeProp_FillAspect, SetEnumProperty<vml::kFillAspects>},
    {tok::v::colors, ShapeProp_FillGradientStops, SetGradientStops},
    {tok::v::focus, ShapeProp_FillFocus, SetUIntProperty},
    {tok::v::focusposition, ShapeProp_FillFocusPositionX, SetFractionPair},
    {tok::v::focussize, ShapeProp_FillFocusSizeX, SetFractionPair},
    {tok::v::method, ShapeProp_FillMethod, SetFillMethod},
};

}  // namespace

void RXmlFillRecord::ReadVmlFillAttributes(const XmlRoAttr& fill) {
    // A default that the table may replace, so it must come first.
    properties_.SetProperty(ShapeProp_FillFocus, 0);
    ReadAttributes(fill, kFillRules, properties_);
    ReadFillType(fill);
    if (const auto source = fill.FindText(tok::v::src)) image_source_ = *source;
    if (const auto color = fill.FindText(tok::v::color2)) second_color_ = *color;
}

// An o:fill child names the types that VML itself has no word for.
void RXmlFillRecord::ReadFillType(const XmlRoAttr& fill) {
    const XmlRoAttr* extension = FindChildElement(fill, tok::o::fill);
    std::optional<WStrView> word = extension ? extension->FindText(tok::o::type) : std::nullopt;
    // Also reached when the o:fill child is there but has no type.
    if (!word) word = fill.FindText(tok::v::type);

    const std::optional<ShapeFillType> type = FindEnumValue(vml::kFillTypes, word.value_or(u""));
    properties_.SetPropertyIfPresent(ShapeProp_FillType, type);
    // Only the gradient types set a mode. With another type, or a word that the table lacks, the
    // mode is left alone.
    if (type == ShapeFillType::GradientUnscaled) {
        properties_.SetProperty(ShapeProp_FillGradientMode, ShapeGradientMode::Unscaled);
    } else if (type == ShapeFillType::GradientCenter || type == ShapeFillType::Gradient) {
        properties_.SetProperty(ShapeProp_FillGradientMode, ShapeGradientMode::Scaled);
    }
}

void RXmlFillRecord::Apply(RXmlDrawingContext& drawing, IRPropertyHolder& shape) {
    // Must come before the second colour, which reads the fill colour back from the shape.
    properties_.ApplyTo(shape);
    if (!second_color_.empty()) ApplySecondColor(shape);
    drawing.GetPictures().ApplyImageFill(image_source_, ImageFillKind::Fill, shape);
    *this = {};
}

void RXmlFillRecord::ApplySecondColor(IRPropertyHolder& shape) const {
    // The sigma method has an evaluator of its own for the second colour.
    const bool sigma = properties_.FindProperty(ShapeProp_FillMethod) == ShapeFillMethod::LinearSigma;
    const auto evaluate = sigma ? EvaluateVmlColorFillShortcut : EvaluateVmlColor;
    // Read from the shape and not from the map, so that a colour the shape had before counts when
    // the v:fill names none.
    const ShapeColor base = shape.FindProperty(ShapeProp_FillColor).value_or(0);
    shape.SetPropertyIfPresent(ShapeProp_FillColor2, evaluate(second_color_, base));
}

}  // namespace wordml
