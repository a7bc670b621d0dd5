/*
 * Measures drawings for the table cell around them and looks into their text boxes for further
 * tables. StartElement works out the extent, a w10:wrap child may then set the wrapping, and
 * EndElement reports both to the current table, so the order of these calls matters. What lies in
 * a group reports no extent, but its text boxes are still searched. An outermost group also opens
 * a scope for shape types and leaves a record in the section tree.
 */
#include "import/core/prepass/prev_pict_handler.h"

#include "common/vml_value.h"
#include "import/core/import_context.h"
#include "import/core/prepass/prev_content_handlers.h"
#include "import/core/prepass/tables/prev_table_context.h"
#include "import/core/section_tree.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/geometry/points.h"
#include "import/drawing/shapes/shape_type_registry.h"
#include "model/rotation.h"
#include "model/units.h"
#include "vml/anchor_words.h"

namespace wordml {
namespace {

// This pass only searches a style for its labels.
WStrView FindStyleValue(WStrView style, WStrView label) {
    // The label includes its colon: "width:" in "width:72pt;height:36pt" gives "72pt". A missing
    // label gives an empty value.
    const size_t place = style.find(label);
    if (place == WStrView::npos) return {};
    style.remove_prefix(place + label.size());
    return TakeUntil(style, u';');
}

// "72pt" gives 1440 twips. A length that cannot be had counts as 0.
int32_t FindStyleLength(WStrView style, WStrView label) {
    return Truncated(VmlValueToTwips(ParseVmlValue(FindStyleValue(style, label)))).value_or(0);
}

// v:textbox.
class RXmlPrevTextboxHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override {
        return token == tok::w::txbxContent ? Child<RXmlPrevTxbxContentHandler>() : nullptr;
    }

    bool ReadsAttributesAndText() const override { return false; }
};

// The shape elements, and w:ocx, which keeps the wrapping of the shape before it.
class RXmlPrevShapeHandler final : public RXmlPrevDrawingHandler {
public:
    using RXmlPrevDrawingHandler::RXmlPrevDrawingHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        if (token != tok::w::ocx) return RXmlPrevDrawingHandler::StartElement(token, attributes);
        // The base's StartElement is passed over because it would reset in_flow_ and wrap_. A
        // missing width counts as 0, and a huge one stops at the limit instead of overflowing.
        extent_ = SaturatingMul(attributes.FindInt(tok::w::w).value_or(0), kTwipsPerPixel);
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::v::textbox) return Child<RXmlPrevTextboxHandler>();
        return token == tok::w10::wrap || (in_group_ && token == tok::v::shapetype) ? SimpleChild() : nullptr;
    }
};

}  // namespace

XmlAttrHandler* RXmlPrevPictHandler::EnterSubElement(Token token) {
    if (token == tok::v::group) return Child<RXmlPrevGroupHandler>();
    return IsShapeElement(token) || token == tok::w::ocx ? Child<RXmlPrevShapeHandler>() : nullptr;
}

bool RXmlPrevDrawingHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    const WStrView style = attributes.FindText(tok::v::style).value_or(u"");
    const int32_t rotation = ParseVmlFixed(FindStyleValue(style, u"rotation:")).value_or(0);
    // A line has its size from its end points, not from its style.
    const Rect box = token == tok::v::line
                         ? ReadLinePoints(attributes)
                         : Rect{0, 0, FindStyleLength(style, u"width:"), FindStyleLength(style, u"height:")};
    // Integer division drops the fraction of a degree, so 45.9 turns the box by 45.
    extent_ = RotatedExtent(rotation / kFixedOne, box.Width(), box.Height());
    in_flow_ = style.find(u"position:absolute") == WStrView::npos;
    // The handler may serve several shapes in turn, and one without w10:wrap must not take over
    // the wrapping of the last.
    wrap_.reset();
    return true;
}

void RXmlPrevDrawingHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::v::shapetype) return context_.GetDrawing().GetShapeTypes().DeclareInGroup(attributes);
    wrap_ = FindEnumValue(vml::kWrapTypes, attributes.FindText(tok::w10::type).value_or(u""));
}

void RXmlPrevDrawingHandler::EndElement(Token) {
    RXmlPrevTable* table = context_.GetPrevTableContext().GetCurrentTable();
    // A shape that is positioned absolutely and has no wrapping lies over or under the text, so it
    // does not widen its cell. Outside a table there is nobody to tell.
    if (table && !in_group_ && (wrap_ || in_flow_)) table->ShapeExtent(extent_);
}

bool RXmlPrevGroupHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    // Kept for EndElement, since the elements within the group have ordinals of their own.
    ordinal_ = context_.GetElementOrdinal();
    // Inner groups open no scope, so the types declared in them belong to the outermost group.
    if (!in_group_) context_.GetDrawing().GetShapeTypes().BeginGroup(ordinal_);
    return RXmlPrevDrawingHandler::StartElement(token, attributes);
}

XmlAttrHandler* RXmlPrevGroupHandler::EnterSubElement(Token token) {
    if (token == tok::v::group) return Child<RXmlPrevGroupHandler>(/*in_group=*/true);
    if (IsShapeElement(token)) return Child<RXmlPrevShapeHandler>(/*in_group=*/true);
    return token == tok::w10::wrap || token == tok::v::shapetype ? SimpleChild() : nullptr;
}

void RXmlPrevGroupHandler::EndElement(Token token) {
    RXmlPrevDrawingHandler::EndElement(token);
    // Without a w10:wrap child wrap_ is empty, which does not equal None, so such a group is not
    // recorded as standing in the line.
    if (!in_group_) context_.GetSections().AddGroupRecord(ordinal_, in_flow_ && wrap_ == AnchorWrapType::None);
}

}  // namespace wordml
