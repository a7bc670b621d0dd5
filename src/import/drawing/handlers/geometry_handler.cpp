#include "import/drawing/handlers/geometry_handler.h"

#include "import/drawing/geometry/guides.h"
#include "import/drawing/geometry/path.h"
#include "model/shape_props.h"

namespace wordml {
namespace {

template <class T>
void SetUnlessEmpty(IRPropertyHolder& shape, BlockProp<std::vector<T>> prop, std::vector<T> list) {
    if (!list.empty()) shape.SetProperty(prop, std::move(list));
}

}  // namespace

bool RXmlGeometryHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    element_ = token;
    if (const auto text = attributes.FindText(tok::v::textboxrect); text && token == tok::v::path) {
        if (const std::optional<ShapeTextRect> rect = ParseVmlTextRect(*text)) text_rects_.push_back(*rect);
    }
    return true;
}

XmlAttrHandler* RXmlGeometryHandler::EnterSubElement(Token token) {
    const bool belongs =
        (element_ == tok::v::formulas && token == tok::v::f) || (element_ == tok::v::handles && token == tok::v::h);
    return belongs ? SimpleChild() : nullptr;
}

void RXmlGeometryHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::v::h) {
        handles_.push_back(ReadVmlHandle(attributes));
    } else if (const auto formula = ParseVmlFormula(attributes.FindText(tok::v::eqn).value_or(u""))) {
        formulas_.push_back(*formula);
    }
}

void RXmlGeometryHandler::Transfer(WStrView path, IRPropertyHolder& shape) const {
    auto [segments, vertices] = ConvertVmlPath(path);
    SetUnlessEmpty(shape, ShapeProp_SegmentInfo, std::move(segments));
    SetUnlessEmpty(shape, ShapeProp_Vertices, std::move(vertices));
    if (text_rects_.size() == 1) shape.SetProperty(ShapeProp_TextRect, text_rects_.front());
    SetUnlessEmpty(shape, ShapeProp_Formulas, formulas_);
    SetUnlessEmpty(shape, ShapeProp_Handles, handles_);
}

void RXmlGeometryHandler::Reset() {
    formulas_.clear();
    handles_.clear();
    text_rects_.clear();
}

}  // namespace wordml
