// w:pict: one drawing, with the shape types and binary parts that it needs and the object that it may show.
#pragma once

#include "import/core/element_handler.h"
#include "model/property_bag.h"

namespace wordml {

// The drawing goes in at the current story's position.
class RXmlPictHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // From now on no drawing is made: a w:binData becomes the picture of the list bullet with this id.
    void SetListPicBulletId(int32_t id) { bullet_id_ = id; }

    // The properties of the run that holds the next w:pict.
    void SetParentRunProps(BagPtr run) { run_props_ = std::move(run); }

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    template <class Handler>
    Handler* EnterDrawing();

    void InsertOleField(const XmlRoAttr& element);

    // A shape stays open behind its end tag, since a control or an object may follow. False when none was open.
    bool FinishOpenShape();

    std::optional<int32_t> bullet_id_;
    BagPtr run_props_;
};

}  // namespace wordml
