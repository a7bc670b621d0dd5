/*
 * Gathers fill, effect, colour and text box settings in separate records while the children are
 * read, and merges them into one property map at the end tag. The outer handler lets only
 * o:shapedefaults through, and that only when there is a host drawing. The merged map then goes to
 * the drawing context in a single call.
 */
#include "import/drawing/handlers/shape_defaults_handler.h"

#include "import/core/import_context.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/attributes/effect_attributes.h"
#include "import/drawing/attributes/fill_record.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/handlers/textbox_handler.h"

namespace wordml {
namespace {

constexpr AttributeRule kColorRules[] = {
    {tok::o::fillcolor, ShapeProp_FillColor, SetColorProperty},
    {tok::o::strokecolor, ShapeProp_LineColor, SetColorProperty},
};

// o:shapedefaults. Its own two colours hold over those of its children.
class RXmlOShapeDefaultsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        // Kept apart from effects_, since the child elements come later and their stroke would
        // overwrite a line colour held in the same map.
        ReadAttributes(attributes, kColorRules, colors_);
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        // The text box handler writes straight into text_box_, which EndElement merges with the
        // rest.
        return token == tok::v::textbox ? Child<RXmlTextboxHandler>(text_box_) : SimpleChild();
    }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        switch (token) {
            case tok::v::fill: fill_.ReadVmlFillAttributes(attributes); break;
            case tok::v::stroke: ReadVmlStrokeAttributes(attributes, effects_); break;
            case tok::v::shadow: ReadVmlShadowAttributes(attributes, effects_); break;
            case tok::o::extrusion: ReadVmlExtrusionAttributes(attributes, effects_); break;
            default: break;
        }
    }

    void EndElement(Token) override {
        ShapePropertyMap defaults;
        fill_.Apply(context_.GetDrawing(), defaults);
        effects_.ApplyTo(defaults);
        // Must follow the fill and the effects, because the later of two values for one property
        // stays.
        colors_.ApplyTo(defaults);
        text_box_.properties.ApplyTo(defaults);
        context_.GetDrawing().AddShapeDefaults(defaults.GetProperties());
    }

private:
    RXmlFillRecord fill_;
    ShapePropertyMap effects_;
    ShapePropertyMap colors_;
    RXmlTextbox text_box_;
};

}  // namespace

XmlAttrHandler* RXmlWShapeDefaultsHandler::EnterSubElement(Token token) {
    const bool is_read = token == tok::o::shapedefaults && context_.GetDrawing().GetDocDrawing();
    return is_read ? Child<RXmlOShapeDefaultsHandler>() : nullptr;
}

}  // namespace wordml
