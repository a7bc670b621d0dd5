// What the VML model asks of the export: names, anchors, text boxes, objects and binary parts.
#pragma once

#include "vml/client.h"

namespace wordml {

class RXmlExportContext;

// It has no state but the context, and lives on its caller's stack.
class RXmlDgClientInterpret final : public vml::IRDgDomClientIntepret, public vml::IShapeClientExporter {
public:
    explicit RXmlDgClientInterpret(RXmlExportContext& context) : context_(context) {}

    WStr GetShapeInfo(IRShape& shape) override;
    void PrepareShape(IRShape& shape, vml::RVmlShape& vml_shape) override;
    void InterpretAnchor(IRShape& shape, vml::RVmlShape& vml_shape) override;
    ShapeColor MapColor(ShapeColor color) override { return color; }
    BagPtr GetDefaultShapeProperties() override;

    void StartElement(std::string_view name) override;
    void WriteAttribute(std::string_view name, WStrView value) override;
    void EndElement(std::string_view name) override;
    void WriteBinData(const vml::RVmlShape& shape) override;
    void WriteTextbox(const vml::RVmlShape& shape) override;

private:
    void SetupTextBox(IRShape& shape, vml::RVmlShape& vml_shape);

    RXmlExportContext& context_;
};

}  // namespace wordml
