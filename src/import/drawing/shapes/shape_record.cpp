/*
 * Reads one VML shape into a record and later builds the host's shape from it. Construction merges
 * three sources: the style, the shape type and the shape's own attributes, with the last one
 * winning over the type. A type that turns up late can still be merged, as long as the host shape
 * has not been created. Creation needs the anchor's host item and, for a nested shape, the
 * parent's host shape. It applies the properties first and the geometry second, because turning
 * the box reads the rotation back from the host.
 */
#include "import/drawing/shapes/shape_record.h"

#include "common/shape_helpers.h"
#include "common/unit_conversions.h"
#include "common/vml_color.h"
#include "import/core/import_context.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/geometry/points.h"
#include "import/drawing/shapes/anchor.h"
#include "model/rotation.h"
#include "vml/anchor_words.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

// "_x0000_s1025" gives 1025; an id of any other form gives 0.
ShapeId ParseShapeIdNumber(WStrView id) {
    constexpr WStrView kMarker = u"_s";
    // The first marker counts, and all that follows it must be the number: "a_sb_s12" gives 0.
    const size_t marker = id.find(kMarker);
    return marker == WStrView::npos ? 0 : ParseWholeInt32(id.substr(marker + kMarker.size())).value_or(0);
}

// Sets the top byte, so that 0x00112233 is stored as 0xFF112233. A colour that cannot be parsed
// sets nothing, which leaves one from the shape type in force.
void SetOpaqueColor(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    constexpr ShapeColor kOpaque = 0xFF000000;
    if (const auto color = ParseVmlColor(value.GetValue())) target.SetProperty(ShapeColorProp{id}, *color | kOpaque);
}

// It counts only for a group and for a weight whose unit does not convert: the shape handler reads it exactly.
void SetWholePoints(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // A value of 2 points is 40 twips and so 25400 EMU.
    target.SetPropertyIfPresent(IntProp{id}, TruncateToInt32(TwipsToEmu(PointsToTwips(value.ToUInt()))));
}

// Gives a fraction: "20%" is 0.2, "32768f" is 0.5 in 16.16 fixed point, and a plain number stands
// as it is. An unreadable number before the percent sign or the f counts as 0.
double ParseArcSize(const XmlAttrValue& value) {
    const WStrView text = value.GetValue();
    const auto number_before = [text](size_t end) { return ParseWholeDouble(text.substr(0, end)).value_or(0); };
    if (const size_t percent = text.find(u'%'); percent != WStrView::npos) return number_before(percent) / 100;
    if (const size_t fixed = text.find(u'f'); fixed != WStrView::npos) return number_before(fixed) / kFixedOne;
    return value.ToDouble();
}

void SetArcSize(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // The fraction becomes a length in the shape's coordinates, so 0.2 is a fifth of
    // kShapeCoordSize.
    target.SetPropertyIfPresent(IntProp{id}, TruncateToInt32(ParseArcSize(value) * kShapeCoordSize));
}

// "#Intro" sets the bookmark "Intro" and leaves the property of the rule alone; any other text
// goes to that property as the address.
void SetHyperlink(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    if (value.GetValue().starts_with(u'#')) {
        target.SetProperty(ShapeProp_HyperlinkBookmark, WStr(value.GetValue().substr(1)));
    } else {
        SetTextProperty(value, id, target);
    }
}

// In both tables below, so that the adjust values of a type and of a shape land in the same
// properties and the shape's can replace them.
constexpr AttributeRule kAdjustRule = {tok::v::adj, ShapeProp_Adjust1, SetListProperty<PlainNumber, kShapeAdjustCount>};

// What a shape type says of the look, besides its geometry.
constexpr AttributeRule kTypeRules[] = {
    {tok::v::fillcolor, ShapeProp_FillColor, SetOpaqueColor},
    {tok::v::strokecolor, ShapeProp_LineColor, SetColorProperty},
    kAdjustRule,
};

// Repeats the rules of the type table with the same properties. That is what lets a shape override
// its type.
constexpr AttributeRule kShapeRules[] = {
    {tok::v::fillcolor, ShapeProp_FillColor, SetOpaqueColor},
    {tok::v::strokecolor, ShapeProp_LineColor, SetColorProperty},
    {tok::v::strokeweight, ShapeProp_LineWeight, SetWholePoints},
    kAdjustRule,
    {tok::v::arcsize, ShapeProp_Adjust1, SetArcSize},
    {tok::o::preferrelative, ShapeProp_PreferRelative, SetBoolProperty},
    {tok::v::href, ShapeProp_HyperlinkAddress, SetHyperlink},
    {tok::v::title, ShapeProp_Title, SetTextProperty},
    {tok::v::alt, ShapeProp_AltText, SetTextProperty},
    {tok::o::button, ShapeProp_Button, SetBoolProperty},
    {tok::o::bwmode, ShapeProp_BlackWhiteMode, SetEnumProperty<vml::kBlackWhiteModes>},
};

// Adds edge to edge. A style box of {10, 10, 10, 10} and line points of {0, 0, 100, 50} give {10,
// 10, 110, 60}.
Rect AddEdges(Rect a, Rect b) {
    return {SaturatingAdd(a.left, b.left), SaturatingAdd(a.top, b.top), SaturatingAdd(a.right, b.right),
            SaturatingAdd(a.bottom, b.bottom)};
}

}  // namespace

// The order of the body matters. The type is read before the shape's own attributes, which then
// overwrite it, and the polyline before the coordinate space, so that a stated coordsize replaces
// the one derived from the points.
RXmlShape::RXmlShape(RXmlImportContext& context, RXmlAnchor& anchor, RXmlShape* parent, const XmlRoAttr& attributes,
                     ShapeKind kind, const XmlRoAttr* shape_type)
    : context_(context),
      anchor_(anchor),
      parent_(parent),
      kind_(kind),
      id_(attributes.FindText(tok::v::id).value_or(u"")),
      number_(ParseShapeIdNumber(id_)),
      style_(ReadShapeStyle(attributes, parent != nullptr)),
      path_(attributes.FindText(tok::v::path).value_or(u"")) {
    // The number in v:id comes first; o:spid is asked only when that gives none.
    if (number_ == 0) number_ = ParseShapeIdNumber(attributes.FindText(tok::o::spid).value_or(u""));
    if (shape_type) ReadTypeGeometry(*shape_type);
    ReadAttributes(attributes, kShapeRules, properties_);
    ReadRule(attributes);
    if (kind == ShapeKind::Line) style_.box = AddEdges(style_.box, ReadLinePoints(attributes));
    SetKind(kind);
    if (kind == ShapeKind::Custom) ReadPolyline(attributes);
    // An arc is traced only if neither the shape nor its type has given a path.
    if (path_.empty() && attributes.GetToken() == tok::v::arc) path_ = TraceArc(attributes);
    // Size and origin are taken from the same element. With a type, a shape that has no coordsize
    // of its own uses the type's pair, even if it states a coordorigin.
    ReadCoordinateSpace(shape_type && !attributes.Find(tok::v::coordsize) ? *shape_type : attributes);
}

// What the shape says of itself wins, attribute by attribute, and adjust value by adjust value: those that its own adj
// leaves out are the type's.
void RXmlShape::ReadTypeGeometry(const XmlRoAttr& shape_type) {
    // The shape's own path is already in place by now, so the type's only fills a gap.
    if (path_.empty()) path_ = FindAttributeText(shape_type, tok::v::path).value_or(u"");
    ReadAttributes(shape_type, kTypeRules, properties_);
}

// For a type declared after the shape. It must run before CreateHostShape, which copies the
// properties to the host.
void RXmlShape::TakeLateType(ShapeKind kind, const XmlRoAttr* shape_type) {
    SetKind(kind);
    if (!shape_type) return;
    // The shape's own values are set aside, the type's are read into the empty map, and the own
    // ones are laid over them. If the type says red and the shape blue, blue remains.
    ShapePropertyMap own = std::exchange(properties_, {});
    ReadTypeGeometry(*shape_type);
    own.ApplyTo(properties_);
    // A coordinate size is there already if the shape stated one or its points gave one; the
    // type's would spoil it.
    if (!properties_.FindProperty(ShapeProp_CoordSizeX)) ReadCoordinateSpace(*shape_type);
}

void RXmlShape::SetKind(ShapeKind kind) {
    kind_ = kind;
    if (kind == ShapeKind::PictureFrame) properties_.SetProperty(ShapeProp_LockAspectRatio, true);
}

void RXmlShape::ReadCoordinateSpace(const XmlRoAttr& attributes) {
    const std::optional<WStrView> size_text = attributes.FindText(tok::v::coordsize);
    // Without a coordsize the origin is not looked at either.
    if (!size_text) return;
    std::vector<VmlValue> origin = ParseVmlValueList(attributes.FindText(tok::v::coordorigin).value_or(u""));
    // Makes both entries exist, however few numbers the text has.
    origin.resize(2);
    coordinates_.left = Truncated(origin[0].number).value_or(0);
    coordinates_.top = Truncated(origin[1].number).value_or(0);

    const std::vector<VmlValue> size = ParseVmlValueList(*size_text);
    // An origin of "100,200" with a size of "1000,500" gives {100, 200, 1100, 700}. With fewer
    // than two sizes, only the origin has been taken over.
    if (size.size() < 2) return;
    if (const auto width = Truncated(size[0].number)) {
        coordinates_.right = SaturatingAdd(coordinates_.left, *width);
        properties_.SetProperty(ShapeProp_CoordSizeX, *width);
    }
    // Each side stands by itself: a height that does not convert leaves the bottom edge as it was
    // and does not undo the width.
    if (const auto height = Truncated(size[1].number)) {
        coordinates_.bottom = SaturatingAdd(coordinates_.top, *height);
        properties_.SetProperty(ShapeProp_CoordSizeY, *height);
    }
}

void RXmlShape::ReadRule(const XmlRoAttr& attributes) {
    constexpr int32_t kAllBitsSet = -1;
    is_rule_ = attributes.FindBool(tok::o::hr).value_or(false);
    is_standard_rule_ = attributes.FindBool(tok::o::hrstd).value_or(false);
    is_rule_without_shade_ = attributes.FindBool(tok::o::hrnoshade).value_or(false);
    rule_width_ = attributes.FindInt(tok::o::hrpct);
    // A percentage of -1 stands for the full width. An absent one stays empty, and the item's own
    // width is then not touched.
    if (rule_width_ == kAllBitsSet) rule_width_ = kFullRuleWidth;
    rule_alignment_ = attributes.FindEnum(tok::o::hralign, vml::kRuleAligns);
}

// The path is in the units of the box, and so is the coordinate space unless a coordsize says otherwise.
void RXmlShape::ReadPolyline(const XmlRoAttr& attributes) {
    const std::optional<WStrView> points = attributes.FindText(tok::v::points);
    const bool curve = attributes.GetToken() == tok::v::curve;
    if (!points && !curve) return;
    // A curve is tested first, as it may come without points; otherwise the check above has made
    // sure that there are some.
    Polyline polyline = curve ? ReadCurvePoints(attributes) : ReadPolylinePoints(*points);
    // The box comes from the points even when a path is given, and only the rest is then skipped.
    style_.box = polyline.bounds;
    if (!path_.empty()) return;
    path_ = std::move(polyline.path);
    coordinates_ = {};
    properties_.SetProperty(ShapeProp_CoordSizeX, std::max(style_.box.Width(), 1));
    properties_.SetProperty(ShapeProp_CoordSizeY, std::max(style_.box.Height(), 1));
}

int32_t RXmlShape::GetBoxWidth() const {
    return RotateBoundsQuarterTurn(style_.WholeDegrees(), style_.box, NegativeDiagonals::Upright).Width();
}

// Gives null when there is no host item, when the parent has no host shape or when the host makes
// none. A group that fails thus takes its children with it.
IRShape* RXmlShape::CreateHostShape() {
    RXmlDrawingContext& drawing = context_.GetDrawing();
    IRDocDrawing& host = *drawing.GetDocDrawing();
    IRAnchorItem* item = anchor_.GetHostItem();
    if (!item || (parent_ && !parent_->host_shape_)) return nullptr;
    host_shape_ = host.CreateShape(kind_);
    if (!host_shape_) return nullptr;

    drawing.AddCreatedShape(*host_shape_);
    drawing.RegisterShape(id_, *host_shape_);
    AssignShapeId(host, *host_shape_, number_, context_.GetImportFlags().Mode() == ImportMode::WholeDocument);
    // Word keeps a shape's name in its id and its number in o:spid; a watermark is known by its name.
    if (!id_.empty() && !IsGeneratedShapeName(id_)) host_shape_->SetName(id_);
    // A nested shape belongs to its group alone. Only the top-level one goes into the layer's
    // container and is tied to the anchor item, where the anchor looks for it when it sets sizes
    // and finishes.
    if (parent_) {
        parent_->host_shape_->GetChildren().Insert(*host_shape_);
    } else {
        host.GetShapeContainer(anchor_.GetLayer()).Insert(*host_shape_);
        item->SetShape(*host_shape_);
    }
    // Must come before ApplyGeometry, which turns a top-level box by the rotation set here.
    ApplyProperties(*item);
    ApplyGeometry();
    return host_shape_;
}

void RXmlShape::ApplyProperties(IRAnchorItem& item) const {
    if (rule_width_) item.SetRulePercent(*rule_width_);
    if (rule_alignment_) item.SetRuleAlign(*rule_alignment_);
    // The position in the text belongs to the top-level shape; a nested one must not change the
    // item it shares.
    if (!parent_) style_.anchor_properties.ApplyTo(item);

    // The collected attributes go first, so that the values set one by one below have the last
    // word.
    properties_.ApplyTo(*host_shape_);
    host_shape_->GetTextObject().SetHorizontalRule(is_rule_);
    host_shape_->GetTextObject().SetRuleLook(is_standard_rule_, is_rule_without_shade_);
    host_shape_->SetProperty(ShapeProp_TextWrap, style_.text_wrap);
    host_shape_->SetProperty(ShapeProp_Rotation, style_.rotation);
    host_shape_->SetProperty(ShapeProp_Hidden, style_.hidden);
    host_shape_->SetFormat({style_.flip_horizontal, style_.flip_vertical, IsConnector(kind_)});
}

void RXmlShape::ApplyGeometry() const {
    // Only groups and custom shapes are given a coordinate rectangle; for other kinds the one that
    // was read is not passed on.
    if (kind_ == ShapeKind::Group || kind_ == ShapeKind::Custom) host_shape_->SetCoordinateRect(coordinates_);
    if (parent_) {
        host_shape_->SetProperty(ShapeProp_ChildRect, GetTurnedBox());
    } else {
        // The anchor keeps the box, which SetSize may still change, and writes it to the host in
        // its Finish.
        anchor_.SetBounds(GetTurnedBox());
    }
}

// A top-level shape's anchor turns the box back when it is finished.
Rect RXmlShape::GetTurnedBox() const {
    using enum NegativeDiagonals;
    const int32_t degrees = style_.WholeDegrees();
    Rect box = style_.box;
    const bool is_group = kind_ == ShapeKind::Group;
    // A group whose content the host turns gets one turn more than other shapes, ahead of those
    // below.
    if (is_group && host_shape_->TurnsContent()) box = RotateBoundsQuarterTurn(std::abs(degrees), box, Upright);
    // A top-level box of {0, 0, 400, 200} at 90 degrees becomes {100, -100, 300, 300}.
    if (!parent_) return RotatedBounds(*host_shape_, box);
    // A nested shape has no anchor to turn its box back, so it is turned here only where the angle
    // and the kind call for it.
    return IsChildRectTurned(degrees, is_group) ? RotateBoundsQuarterTurn(degrees, box, Sideways) : box;
}

}  // namespace wordml
