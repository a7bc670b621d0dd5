// A top-level shape or group while it is read: its place in the text, and the shapes that are open in it.
#pragma once

#include <list>

#include "hostapi/drawing.h"
#include "import/drawing/shapes/shape_record.h"

namespace wordml {

class RXmlAnchor {
public:
    RXmlAnchor(RXmlImportContext& context, const XmlRoAttr& attributes, ShapeKind kind);

    // Whether the style leaves the drawing in the flow of the text.
    bool IsInlineByStyle() const { return inline_by_style_; }

    // A type declared after the shape may give it another kind before its character is written.
    void TakeKind(ShapeKind kind);

    // Writes the drawing's character into the current story.
    void CreateHostItem();

    // Null before that, and when the host has made none.
    IRAnchorItem* GetHostItem() const { return item_; }
    ShapeLayer GetLayer() const { return layer_; }

    // In twips. The host gets them when the anchor is finished.
    void SetBounds(Rect bounds) { bounds_ = bounds; }
    void SetSize(std::optional<int32_t> width, std::optional<int32_t> height);
    // A side keeps its length in twips where that comes to the same whole pixels, as a control's shape and its w:ocx
    // say the one size.
    void SetPixelSize(std::optional<int32_t> width, std::optional<int32_t> height);

    void Finish();

    // The new shape lies in the current one, if there is any.
    RXmlShape& PushShape(const XmlRoAttr& attributes, ShapeKind kind, const XmlRoAttr* shape_type = nullptr);
    void PopShape() { shapes_.pop_back(); }
    RXmlShape& CurrentShape() { return shapes_.back(); }

private:
    RXmlImportContext& context_;
    const bool inline_by_style_;
    const bool bullet_;
    const bool rule_;
    bool inline_ = false;  // among the host's inline drawings

    IRAnchorItem* item_ = nullptr;
    ShapeLayer layer_ = ShapeLayer::Body;
    bool takes_horz_offset_ = false;
    bool takes_vert_offset_ = false;
    Rect bounds_;
    std::list<RXmlShape> shapes_;
};

// Turns the box of a top-level shape that lies on its side by a quarter. Turning it twice gives the very same box.
Rect RotatedBounds(const IRShape& shape, Rect bounds);

}  // namespace wordml
