/*
 * Turns a shape element, its children and a control that follows it into one host shape.
 * StartElement opens the shape under an anchor, the callbacks after it add to gathered_ and
 * geometry_, and Finish creates the host shape, transfers what was gathered and resets the
 * handler. A top-level shape pushes and pops an anchor of its own, while a member of a group works
 * under the current one. Because the work waits for Finish, a shape type declared after the
 * shape's start can still supply its kind and look.
 */
#include "import/drawing/handlers/shape_handler.h"

#include "import/core/import_context.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/attributes/effect_attributes.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/drawing_fields.h"
#include "import/drawing/handlers/bin_data_handler.h"
#include "import/drawing/shapes/anchor.h"
#include "import/text/fields/field_context.h"
#include "model/units.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

// A stroke colour of "none" switches the stroke off; another value changes nothing here and does
// not switch it on.
void ClearIfNone(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    if (Equals(value.GetValue(), "none")) target.SetProperty(BoolProp{id}, false);
}

// The shape's record reads the others.
constexpr AttributeRule kShapeRules[] = {
    {tok::o::connectortype, ShapeProp_ConnectorType, SetEnumProperty<vml::kConnectorTypes>},
    {tok::v::strokeweight, ShapeProp_LineWeight, SetLengthProperty},
    {tok::v::stroked, ShapeProp_Stroked, SetBoolProperty},
    {tok::v::strokecolor, ShapeProp_Stroked, ClearIfNone},
    {tok::v::filled, ShapeProp_Filled, SetBoolProperty},
};

// The alternative text may stand in a child element too.
constexpr AttributeRule kAltRules[] = {{kTextToken, ShapeProp_AltText, SetTextProperty}};

// Custom shapes, arcs, line callouts, brackets and braces.
bool HasPathKindFlag(ShapeKind kind) {
    constexpr std::pair<int, int> kRanges[] = {{0, 0}, {19, 19}, {41, 52}, {85, 88}, {178, 178}};
    const auto number = static_cast<int>(kind);
    return std::ranges::any_of(kRanges,
                               [number](auto range) { return number >= range.first && number <= range.second; });
}

// They hold over whatever the document says.
void ApplyKindDefaults(IRShape& shape) {
    const ShapeKind kind = shape.GetShapeType();
    if (kind == ShapeKind::Line || IsConnector(kind)) {
        shape.SetProperty(ShapeProp_Filled, false);
        shape.SetProperty(ShapeProp_LineKindFlag, false);
    } else {
        shape.SetProperty(ShapeProp_PathKindFlag, HasPathKindFlag(kind));
    }
}

// A side of a picture, in twips, when the style states none for it or one that is as good as none.
std::optional<int32_t> NaturalSide(double points, double stated_twips) {
    constexpr int32_t kNegligibleShare = 2000;
    const int32_t twips = TruncateToInt32(points * kTwipsPerPoint).value_or(0);
    // With 20 twips to the point, 300 points make 6000 twips and least_stated is 6000 / 2000 + 1 =
    // 4: a stated 3 gives way to 6000, a stated 4 stays. The added 1 keeps the limit above 0, so
    // that a side of 50 points still replaces a stated 0.
    const int32_t least_stated = twips / kNegligibleShare + 1;
    return twips != 0 && stated_twips < least_stated ? std::optional(twips) : std::nullopt;
}

// The document's own picture field stands around the picture, or around the field of the object that it shows.
bool IsInPictureField(const RXmlFieldContext& fields) {
    const FieldType current = fields.GetCurrentFieldType();
    if (current == FieldType::Embed || current == FieldType::Link) {
        return fields.GetEnclosingFieldType() == FieldType::IncludePicture;
    }
    return current == FieldType::IncludePicture;
}

}  // namespace

RXmlShapeHandler::RXmlShapeHandler(RXmlImportContext& context, ShapeLevel level)
    : RXmlElementHandler(context), drawing_(context.GetDrawing()), level_(level), geometry_(context) {}

bool RXmlShapeHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    // A w:ocx behind a shape finds it open and only adds the control to it; one with no open shape
    // opens a shape from its own attributes.
    if (!IsOpen()) OpenShape(token, attributes);
    if (token == tok::w::ocx) {
        gathered_.control.emplace(attributes);
        shape_->SetKind(ShapeKind::PictureFrame);
    }
    return true;
}

void RXmlShapeHandler::OpenShape(Token element, const XmlRoAttr& attributes) {
    const RXmlShapeType type = drawing_.GetShapeTypes().GetTypeOf(element, attributes);
    // The anchor must be pushed first, since the shape goes into whichever anchor is current. A
    // group member skips the push and so lands in its group's anchor.
    if (level_ == ShapeLevel::TopLevel) drawing_.PushAnchor(attributes, type.kind);
    shape_ = &drawing_.CurrentAnchor()->PushShape(attributes, type.kind, type.element.get());
    gathered_.shape_type = type.element;
    // Must come before late_type is set, because OnAttributes would otherwise keep the type's fill
    // as the shape's own.
    if (type.element) ReadTypeLook(*type.element);
    // Stays empty when the type is declared or the shape names none, and Finish then looks for no
    // late type.
    if (!type.declared) gathered_.late_type = attributes.FindText(tok::v::type).value_or(u"");
    // The type's default goes into the same property below, after which a stroked attribute of the
    // shape could no longer be told from it.
    gathered_.stroked_stated = attributes.Find(tok::v::stroked) != nullptr;

    gathered_.anchor_settings.ReadWrapCoords(attributes);
    // A member's would reach the group's anchor.
    if (level_ == ShapeLevel::TopLevel) gathered_.anchor_settings.ReadOverlap(attributes);
    gathered_.filled_by_default = type.filled;
    gathered_.properties.SetProperty(ShapeProp_Stroked, type.stroked);
    ReadAttributes(attributes, kShapeRules, gathered_.properties);
    // A v:image says itself what a v:imagedata would say of other shapes.
    if (element == tok::v::image) ReadImageData(attributes);
}

// The type's stroke and fill come first, so that the shape's own override them attribute by attribute.
void RXmlShapeHandler::ReadTypeLook(const XmlRoAttr& shape_type) {
    for (const XmlAttrPtr& child : shape_type) {
        if (!child->IsAttribute() && (child->GetToken() == tok::v::stroke || child->GetToken() == tok::v::fill)) {
            OnAttributes(child->GetToken(), *child);
        }
    }
}

// A type declared after the shape, in the same drawing, counts as one declared before it. The shape's own stroke and
// fill, read already, override the type's.
void RXmlShapeHandler::TakeLateType() {
    const RXmlShapeType* type = drawing_.GetShapeTypes().Find(gathered_.late_type);
    if (!type) return;
    shape_->TakeLateType(type->kind, type->element.get());
    if (level_ == ShapeLevel::TopLevel) drawing_.CurrentAnchor()->TakeKind(type->kind);
    gathered_.shape_type = type->element;
    gathered_.filled_by_default = type->filled;
    // Must happen before the merge: properties has held a stroked value since OpenShape, and that
    // value wins over what merged holds.
    if (!type->stroked && !gathered_.stroked_stated) gathered_.properties.SetProperty(ShapeProp_Stroked, false);
    if (!type->element) return;
    ShapePropertyMap merged;
    RXmlFillRecord fill;
    for (const XmlAttrPtr& child : *type->element) {
        if (child->IsAttribute()) continue;
        if (child->GetToken() == tok::v::stroke) ReadVmlStrokeAttributes(*child, merged);
        if (child->GetToken() == tok::v::fill) fill.ReadVmlFillAttributes(*child);
    }
    // Applied over the type's stroke: a type with a weight and a dash and a shape with only a
    // weight give the shape's weight and the type's dash.
    gathered_.properties.ApplyTo(merged);
    gathered_.properties = std::move(merged);
    // The fill record is rebuilt and not merged: the type's fill has been read into it, and the
    // shape's own element is now read again on top.
    if (gathered_.own_fill) fill.ReadVmlFillAttributes(*gathered_.own_fill);
    gathered_.fill = std::move(fill);
}

void RXmlShapeHandler::ReadImageData(const XmlRoAttr& attributes) {
    ReadVmlImageData(attributes, gathered_.properties);
    ReadPictureNames(attributes);
}

XmlAttrHandler* RXmlShapeHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::v::formulas:
        case tok::v::handles:
        case tok::v::path: return &geometry_;
        case tok::v::textbox: return Child<RXmlTextboxHandler>(gathered_.text_box);
        case tok::w::binData: return Child<RXmlBinDataHandler>();
        default: return SimpleChild();
    }
}

void RXmlShapeHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    IRPropertyHolder& properties = gathered_.properties;
    switch (token) {
        case tok::v::fill:
            gathered_.fill.ReadVmlFillAttributes(attributes);
            if (!gathered_.late_type.empty()) gathered_.own_fill = XmlAttrPtr(&attributes);
            break;
        case tok::v::stroke:
            ReadVmlStrokeAttributes(attributes, properties);
            if (const auto source = attributes.FindText(tok::v::src)) gathered_.line_picture = *source;
            break;
        case tok::v::imagedata: ReadImageData(attributes); break;
        case tok::v::shadow: ReadVmlShadowAttributes(attributes, properties); break;
        case tok::v::textpath: gathered_.text_path.ReadVmlTextPath(attributes); break;
        // A type declared inside the shape itself is registered in time for TakeLateType, which
        // runs only in Finish.
        case tok::v::shapetype: drawing_.GetShapeTypes().Register(attributes); break;
        case tok::v::alt: ReadAttributes(attributes, kAltRules, properties); break;
        case tok::o::extrusion: ReadVmlExtrusionAttributes(attributes, properties); break;
        case tok::o::lock: ReadVmlLockAttributes(attributes, properties); break;
        case tok::w10::wrap: gathered_.anchor_settings.ReadWrap(attributes, *drawing_.CurrentAnchor()); break;
        case tok::w10::anchorlock: gathered_.anchor_settings.LockAnchor(); break;
        default: break;
    }
}

void RXmlShapeHandler::ReadPictureNames(const XmlRoAttr& image_data) {
    if (const auto link = image_data.FindText(tok::o::href)) gathered_.picture_link = *link;
    const std::optional<WStrView> source = image_data.FindText(tok::v::src);
    // Without a source the source and title read earlier stay, and a title given here is ignored;
    // only the link has been taken.
    if (!source) return;
    gathered_.picture_source = *source;
    if (const auto title = image_data.FindText(tok::o::title)) gathered_.picture_title = *title;
}

void RXmlShapeHandler::EndElement(Token) {
    if (level_ == ShapeLevel::InGroup) Finish();
}

void RXmlShapeHandler::Finish() {
    if (!gathered_.late_type.empty()) TakeLateType();
    RXmlAnchor& anchor = *drawing_.CurrentAnchor();
    RXmlDrawingFields fields(context_, run_props_);
    // The field begins before the host item is made and ends after the shape and its control, so
    // that these stand inside it.
    BeginFields(fields);
    if (level_ == ShapeLevel::TopLevel) anchor.CreateHostItem();
    IRShape* host_shape = shape_->CreateHostShape();
    if (host_shape && gathered_.control) gathered_.control->Load(drawing_, *host_shape);
    fields.EndFields();
    if (host_shape) Transfer(*host_shape);

    gathered_ = Gathered();
    geometry_.Reset();
    // The anchor owns the shape, so the pointer is dropped before PopShape. The null also makes
    // IsOpen false, which lets the next element open a new shape. The anchor itself goes last,
    // since PopShape still needs it.
    shape_ = nullptr;
    anchor.PopShape();
    if (level_ == ShapeLevel::TopLevel) drawing_.PopAnchor();
}

// A linked picture in a group keeps its path without a field. It could not be the field's result, so that every reading
// would add another empty one. A picture that is the result of the document's own picture field needs no second one.
void RXmlShapeHandler::BeginFields(RXmlDrawingFields& fields) const {
    const bool may_have_field = level_ == ShapeLevel::TopLevel && !IsInPictureField(context_.GetFieldContext());
    // A link wins over a missing source, so at most one picture field begins.
    if (may_have_field && !gathered_.picture_link.empty()) {
        fields.BeginPictureField(gathered_.picture_link, /*data_not_stored=*/false);
    } else if (may_have_field && drawing_.IsBinDataMissing(gathered_.picture_source)) {
        fields.BeginPictureField(gathered_.picture_source, /*data_not_stored=*/true);
    }

    const bool inline_without_field = IsInlineKind(shape_->GetKind()) || shape_->IsHorizontalRule();
    if (level_ == ShapeLevel::TopLevel && !inline_without_field && gathered_.anchor_settings.IsWrappedInLine()) {
        fields.BeginShapeField();
    }
}

// The order decides between two attributes that set one property.
void RXmlShapeHandler::Transfer(IRShape& shape) {
    if (shape_->GetKind() == ShapeKind::Custom) {
        geometry_.Transfer(shape_->GetPath(), gathered_.shape_type.get(), shape);
    }
    // Comes before the gathered properties are applied, since it may turn off the stroke in them.
    if (!gathered_.picture_source.empty()) TransferPicture(shape);
    gathered_.text_path.ApplyTo(shape);
    TransferTextBox(shape);
    shape.SetProperty(ShapeProp_ZIndex, shape_->GetStyle().z_index);
    // The default is written first, so that the fill record and then a filled attribute, held in
    // properties, can replace it.
    shape.SetProperty(ShapeProp_Filled, gathered_.filled_by_default);
    gathered_.fill.Apply(drawing_, shape);
    drawing_.GetPictures().ApplyImageFill(gathered_.line_picture, ImageFillKind::Line, shape);
    gathered_.anchor_settings.ApplyTo(*drawing_.CurrentAnchor());
    gathered_.properties.ApplyTo(shape);
    ApplyKindDefaults(shape);
}

void RXmlShapeHandler::TransferPicture(IRShape& shape) {
    const WStr& source = gathered_.picture_source;
    if (IRPictureObject* picture = drawing_.GetPictures().LoadPicture(source, gathered_.picture_title)) {
        picture->SetName(gathered_.picture_title.empty() ? source : gathered_.picture_title);
        picture->SetShared(false);
        shape.SetProperty(ShapeProp_Picture, picture);
    }

    RXmlAnchor& anchor = *drawing_.CurrentAnchor();
    const RXmlBinData* part = drawing_.FindBinData(source);
    if (!part) {
        shape.SetProperty(ShapeProp_PictureLinkKind, PictureLinkKind::Linked);
        shape.SetProperty(ShapeProp_PictureLinkPath, source);
    } else if (level_ == ShapeLevel::TopLevel) {
        // A group member gets no natural size, since the current anchor belongs to the whole
        // group. A side without a value is one that the style states well enough.
        anchor.SetSize(NaturalSide(part->picture.width_points, shape_->GetStyle().width),
                       NaturalSide(part->picture.height_points, shape_->GetStyle().height));
    }
    // Written to the gathered properties and not to the shape, because Transfer applies these
    // later and would overwrite the shape's value. An inline picture thus loses its outline even
    // when the document says stroked="t".
    if (anchor.IsInlineByStyle()) gathered_.properties.SetProperty(ShapeProp_Stroked, false);
}

void RXmlShapeHandler::TransferTextBox(IRShape& shape) const {
    const RXmlTextbox& box = gathered_.text_box;
    if (box.text) shape.GetTextObject().SetShapeText(box.text);
    drawing_.AddTextBoxLink(shape_->GetId(), box.next_box_id);
    // The text anchor from the shape's style goes first, so that one stated by the text box
    // replaces it.
    shape.SetPropertyIfPresent(TextboxProp_TextAnchor, shape_->GetStyle().text_anchor);
    box.properties.ApplyTo(shape);
}

}  // namespace wordml
