// v:shape and the other shape elements, and w:ocx. Nothing reaches the host until the shape is finished.
#pragma once

#include "import/drawing/attributes/anchor_settings.h"
#include "import/drawing/attributes/fill_record.h"
#include "import/drawing/attributes/text_path.h"
#include "import/drawing/handlers/geometry_handler.h"
#include "import/drawing/handlers/textbox_handler.h"
#include "import/drawing/objects/control.h"

namespace wordml {

class RXmlDrawingFields;
class RXmlShape;

enum class ShapeLevel { TopLevel, InGroup };

// A shape in a group is finished by its end tag, a top-level one by the handler of its w:pict.
class RXmlShapeHandler final : public RXmlElementHandler {
public:
    RXmlShapeHandler(RXmlImportContext& context, ShapeLevel level);

    void SetParentRunProps(BagPtr run) { run_props_ = std::move(run); }

    // While a shape is open, only a w:ocx may start: it makes that shape a control.
    bool IsOpen() const { return shape_ != nullptr; }
    void Finish();

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    struct Gathered {
        ShapePropertyMap properties;
        RXmlAnchorSettings anchor_settings;
        RXmlFillRecord fill;
        RXmlTextPath text_path;
        RXmlTextbox text_box;
        std::optional<RXmlControl> control;
        XmlAttrPtr shape_type;  // of a custom shape
        bool filled_by_default = true;
        WStr late_type;  // the type attribute, while no v:shapetype has declared it
        bool stroked_stated = false;
        XmlAttrPtr own_fill;  // kept while a late type may still come before it
        WStr picture_source;
        WStr picture_title;
        WStr picture_link;
        WStr line_picture;
    };

    void OpenShape(Token element, const XmlRoAttr& attributes);
    void ReadTypeLook(const XmlRoAttr& shape_type);
    void TakeLateType();
    void ReadImageData(const XmlRoAttr& image_data);
    void ReadPictureNames(const XmlRoAttr& image_data);
    void BeginFields(RXmlDrawingFields& fields) const;
    void Transfer(IRShape& shape);
    void TransferPicture(IRShape& shape);
    void TransferTextBox(IRShape& shape) const;

    RXmlDrawingContext& drawing_;
    const ShapeLevel level_;
    BagPtr run_props_;

    RXmlShape* shape_ = nullptr;  // the open one, which its anchor owns
    Gathered gathered_;
    RXmlGeometryHandler geometry_;
};

}  // namespace wordml
