/*
 * Lazily makes one attribute builder per handler, which its simple children share.
 */
#include "import/core/element_handler.h"

#include "xmlfx/attr_builder.h"

namespace wordml {

XmlAttrHandler* RXmlElementHandler::SimpleChild() {
    if (!builder_) builder_ = XmlAttrBuilder::New(*this);
    return builder_.get();
}

}  // namespace wordml
