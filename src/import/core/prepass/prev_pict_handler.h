// The first pass through drawings: how wide they are, for the table cell that holds them; whether a group stands in
// the line of text; and the tables in their text boxes.
#pragma once

#include "import/core/element_handler.h"
#include "model/anchor_props.h"

namespace wordml {

// w:pict.
class RXmlPrevPictHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
    bool ReadsAttributesAndText() const override { return false; }
};

// What a shape and a group have in common. One that lies in a group counts only through that group's extent.
class RXmlPrevDrawingHandler : public RXmlElementHandler {
public:
    explicit RXmlPrevDrawingHandler(RXmlImportContext& context, bool in_group = false)
        : RXmlElementHandler(context), in_group_(in_group) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

protected:
    const bool in_group_;
    bool in_flow_ = true;
    std::optional<AnchorWrapType> wrap_;
    int32_t extent_ = 0;  // in twips
};

// v:group.
class RXmlPrevGroupHandler final : public RXmlPrevDrawingHandler {
public:
    using RXmlPrevDrawingHandler::RXmlPrevDrawingHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

private:
    size_t ordinal_ = 0;
};

}  // namespace wordml
