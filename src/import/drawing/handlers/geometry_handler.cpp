#include "import/drawing/handlers/geometry_handler.h"

#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/geometry/guides.h"
#include "import/drawing/geometry/path.h"
#include "model/shape_props.h"

namespace wordml {
namespace {

template <class T>
void SetUnlessEmpty(IRPropertyHolder& shape, BlockProp<std::vector<T>> prop, std::vector<T> list) {
    if (!list.empty()) shape.SetProperty(prop, std::move(list));
}

template <class T>
void TakeIfEmpty(std::vector<T>& list, std::vector<T>&& other) {
    if (list.empty()) list = std::move(other);
}

constexpr AttributeRule kPathRules[] = {
    {tok::v::arrowok, ShapeProp_PathArrowsAllowed, SetBoolProperty},
    {tok::v::fillok, ShapeProp_PathFillAllowed, SetBoolProperty},
    {tok::v::strokeok, ShapeProp_PathStrokeAllowed, SetBoolProperty},
    {tok::v::shadowok, ShapeProp_PathShadowAllowed, SetBoolProperty},
};

}  // namespace

RXmlGuides RXmlGuides::FromShapeType(const XmlRoAttr& shape_type) {
    RXmlGuides guides;
    for (const XmlAttrPtr& child : shape_type) {
        if (child->IsAttribute()) continue;
        if (child->GetToken() == tok::v::path) guides.ReadPath(*child);
        const Token entry = child->GetToken() == tok::v::formulas  ? tok::v::f
                            : child->GetToken() == tok::v::handles ? tok::v::h
                                                                   : kUnmappedToken;
        for (const XmlAttrPtr& grandchild : *child) {
            if (grandchild->GetToken() == entry && !grandchild->IsAttribute()) guides.ReadEntry(entry, *grandchild);
        }
    }
    return guides;
}

void RXmlGuides::ReadPath(const XmlRoAttr& element) {
    if (const auto text = element.FindText(tok::v::textboxrect)) {
        if (const std::optional<ShapeTextRect> rect = ParseVmlTextRect(*text)) text_rects.push_back(*rect);
    }
    if (const auto commands = element.FindText(tok::v::v)) path = *commands;
    ReadAttributes(element, kPathRules, allowed);
}

void RXmlGuides::ReadEntry(Token token, const XmlRoAttr& attributes) {
    if (token == tok::v::h) {
        handles.push_back(ReadVmlHandle(attributes));
    } else if (const auto formula = ParseVmlFormula(attributes.FindText(tok::v::eqn).value_or(u""))) {
        formulas.push_back(*formula);
    }
}

void RXmlGuides::TakeMissing(RXmlGuides&& other) {
    TakeIfEmpty(formulas, std::move(other.formulas));
    TakeIfEmpty(handles, std::move(other.handles));
    TakeIfEmpty(text_rects, std::move(other.text_rects));
}

bool RXmlGeometryHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    element_ = token;
    if (token == tok::v::path) guides_.ReadPath(attributes);
    return true;
}

XmlAttrHandler* RXmlGeometryHandler::EnterSubElement(Token token) {
    const bool belongs =
        (element_ == tok::v::formulas && token == tok::v::f) || (element_ == tok::v::handles && token == tok::v::h);
    return belongs ? SimpleChild() : nullptr;
}

void RXmlGeometryHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    guides_.ReadEntry(token, attributes);
}

void RXmlGeometryHandler::Transfer(WStrView path, const XmlRoAttr* shape_type, IRPropertyHolder& shape) const {
    RXmlGuides guides = guides_;
    if (shape_type) guides.TakeMissing(RXmlGuides::FromShapeType(*shape_type));
    auto [segments, vertices] = ConvertVmlPath(path.empty() ? WStrView(guides_.path) : path, guides.formulas);
    SetUnlessEmpty(shape, ShapeProp_SegmentInfo, std::move(segments));
    SetUnlessEmpty(shape, ShapeProp_Vertices, std::move(vertices));
    if (guides.text_rects.size() == 1) shape.SetProperty(ShapeProp_TextRect, guides.text_rects.front());
    SetUnlessEmpty(shape, ShapeProp_Formulas, std::move(guides.formulas));
    SetUnlessEmpty(shape, ShapeProp_Handles, std::move(guides.handles));
    guides_.allowed.ApplyTo(shape);
}

void RXmlGeometryHandler::Reset() {
    guides_ = RXmlGuides();
}

}  // namespace wordml
