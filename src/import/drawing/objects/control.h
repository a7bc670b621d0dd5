// w:ocx: a control, which the shape before it shows. Its data is only ever passed on.
#pragma once

#include "runtime/bytes.h"
#include "xmlfx/attr_set.h"

namespace wordml {

class IREmbeddedObject;
class IRShape;
class RXmlDrawingContext;

class RXmlControl {
public:
    explicit RXmlControl(const XmlRoAttr& ocx);

    // The shape is that of the current anchor. Without a binary part it stays an ordinary shape.
    void Load(RXmlDrawingContext& drawing, IRShape& shape) const;

private:
    void Describe(IREmbeddedObject& object, ByteView data) const;
    WStr GetPropertiesText(ByteView data) const;

    WStr class_id_;
    WStr data_;  // the name of a part, or the data itself
    WStr name_;
    std::optional<int32_t> width_;  // in pixels
    std::optional<int32_t> height_;
};

}  // namespace wordml
