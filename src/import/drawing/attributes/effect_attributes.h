// The simple children of a shape that hold nothing but properties.
#pragma once

#include "hostapi/property_holder.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// v:stroke and v:imagedata, without the pictures that they name.
void ReadVmlStrokeAttributes(const XmlRoAttr& stroke, IRPropertyHolder& target);
void ReadVmlImageData(const XmlRoAttr& image_data, IRPropertyHolder& target);

void ReadVmlShadowAttributes(const XmlRoAttr& shadow, IRPropertyHolder& target);
void ReadVmlExtrusionAttributes(const XmlRoAttr& extrusion, IRPropertyHolder& target);
void ReadVmlLockAttributes(const XmlRoAttr& lock, IRPropertyHolder& target);

}  // namespace wordml
