// What the conversion and the writing of VML ask of their caller: all that depends on the word processor's own model.
#pragma once

#include <span>

#include "vml/shape.h"

namespace wordml {
class IRShape;
}

namespace wordml::vml {

class IRDgDomClientIntepret {
public:
    // The shape's `id`.
    virtual WStr GetShapeInfo(IRShape& shape) = 0;

    // Adds the number, the text box, the OLE or control data and the horizontal rule to a shape that has its id.
    virtual void PrepareShape(IRShape& shape, RVmlShape& vml_shape) = 0;

    // Gives a top-level shape its anchor, its size and its position.
    virtual void InterpretAnchor(IRShape& shape, RVmlShape& vml_shape) = 0;

    virtual ShapeColor MapColor(ShapeColor color) = 0;
    virtual BagPtr GetDefaultShapeProperties() = 0;

protected:
    ~IRDgDomClientIntepret() = default;
};

// Where the VML goes, and the writers of the pieces that are not VML.
class IShapeClientExporter {
public:
    virtual void StartElement(std::string_view name) = 0;
    virtual void WriteAttribute(std::string_view name, WStrView value) = 0;
    virtual void EndElement(std::string_view name) = 0;

    // The parts of the shape's own pictures and control.
    virtual void WriteBinData(const RVmlShape& shape) = 0;

    // The text may hold drawings, which are then written from within this call.
    virtual void WriteTextbox(const RVmlShape& shape) = 0;

protected:
    ~IShapeClientExporter() = default;
};

}  // namespace wordml::vml
