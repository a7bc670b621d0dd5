#include "import/drawing/handlers/background_handler.h"

#include "hostapi/drawing.h"
#include "import/core/import_context.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/handlers/bin_data_handler.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

// Of w:background and of v:background.
constexpr AttributeRule kBackgroundRules[] = {
    {tok::w::bgcolor, ShapeProp_FillColor, SetColorProperty},
    {tok::v::fillcolor, ShapeProp_FillColor, SetColorProperty},
};

}  // namespace

bool RXmlBkpictHandler::StartElement(Token, const XmlRoAttr&) {
    RXmlDrawingContext& drawing = context_.GetDrawing();
    if (!drawing.GetDocDrawing()) return false;
    if (!background_) {
        background_ = &drawing.GetDocDrawing()->EnsureBackgroundShape();
        drawing.AddCreatedShape(*background_);
    }
    background_->SetProperty(ShapeProp_Filled, true);
    return true;
}

XmlAttrHandler* RXmlBkpictHandler::EnterSubElement(Token token) {
    if (token == tok::w::binData) return Child<RXmlBinDataHandler>();
    return token == tok::w::background || token == tok::v::background ? SimpleChild() : nullptr;
}

void RXmlBkpictHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    ReadAttributes(attributes, kBackgroundRules, *background_);
    if (token != tok::v::background) return;
    // How the page prints in black and white, which Word states for every background it saves. A word that the format
    // lacks states nothing.
    const auto mode = attributes.FindText(tok::o::bwmode);
    if (const auto known = mode ? FindEnumValue(vml::kBlackWhiteModes, *mode) : std::nullopt) {
        background_->SetProperty(ShapeProp_BlackWhiteMode, *known);
    }
    if (const XmlRoAttr* fill = FindChildElement(attributes, tok::v::fill)) fill_.ReadVmlFillAttributes(*fill);
}

void RXmlBkpictHandler::EndElement(Token) {
    fill_.Apply(context_.GetDrawing(), *background_);
}

}  // namespace wordml
