/*
 * Gathers what a shape's attributes and its w10:wrap say of the anchor, and hands it to the host's
 * anchor item in one go. The readers only fill two property maps and a list of numbers, and
 * nothing reaches the host before ApplyTo. The bases of the w10:wrap have a map of their own,
 * since they count only where the item has none by then.
 */
#include "import/drawing/attributes/anchor_settings.h"

#include "hostapi/anchor_item.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/shapes/anchor.h"
#include "vml/anchor_words.h"

namespace wordml {
namespace {

constexpr AttributeRule kWrapRules[] = {
    {tok::w10::type, AnchorProp_WrapType, SetEnumProperty<vml::kWrapTypes>},
    {tok::w10::side, AnchorProp_WrapSide, SetEnumProperty<vml::kWrapSides>},
};

// What the position is measured from, where the style does not say.
constexpr AttributeRule kBaseRules[] = {
    {tok::w10::anchorx, AnchorProp_HorzBase, SetEnumProperty<vml::kHorzBases>},
    {tok::w10::anchory, AnchorProp_VertBase, SetEnumProperty<vml::kVertBases>},
};

}  // namespace

// Only white space separates the numbers: a comma ends the list.
void RXmlAnchorSettings::ReadWrapCoords(const XmlRoAttr& shape) {
    WStrView text = shape.FindText(tok::v::wrapcoords).value_or(u"");
    while (const std::optional<int32_t> number = TakeInt32(text)) wrap_coords_.push_back(*number);
}

void RXmlAnchorSettings::ReadOverlap(const XmlRoAttr& shape) {
    properties_.SetPropertyIfPresent(AnchorProp_AllowOverlap, shape.FindBool(tok::o::allowoverlap));
    // Without the attribute this is written as true, while the overlap flag above is then left
    // unset.
    properties_.SetProperty(AnchorProp_AllowInCell, shape.FindBool(tok::o::allowincell).value_or(true));
}

void RXmlAnchorSettings::ReadWrap(const XmlRoAttr& wrap, const RXmlAnchor& anchor) {
    ReadAttributes(wrap, kWrapRules, properties_);
    ReadAttributes(wrap, kBaseRules, bases_);
    // The type must have been read by now. A w10:wrap that gave none leaves the optional empty,
    // which equals no type, so nothing is changed.
    if (anchor.IsInlineByStyle() && properties_.FindProperty(AnchorProp_WrapType) == AnchorWrapType::None) {
        properties_.SetProperty(AnchorProp_WrapType, AnchorWrapType::Inline);
    }
}

void RXmlAnchorSettings::LockAnchor() {
    properties_.SetProperty(AnchorProp_AnchorLock, true);
}

bool RXmlAnchorSettings::IsWrappedInLine() const {
    return properties_.FindProperty(AnchorProp_WrapType) == AnchorWrapType::Inline;
}

void RXmlAnchorSettings::ApplyTo(RXmlAnchor& anchor) const {
    IRAnchorItem* item = anchor.GetHostItem();
    if (!item) return;
    properties_.ApplyTo(*item);
    // Asked of the item after the other properties are in, so that a base it has already wins over
    // that of the w10:wrap.
    if (!item->FindProperty(AnchorProp_HorzBase))
        item->SetPropertyIfPresent(AnchorProp_HorzBase, bases_.FindProperty(AnchorProp_HorzBase));
    if (!item->FindProperty(AnchorProp_VertBase))
        item->SetPropertyIfPresent(AnchorProp_VertBase, bases_.FindProperty(AnchorProp_VertBase));
    if (wrap_coords_.empty()) return;

    // Two numbers make a point, and an odd last one is dropped: five numbers give two points.
    std::vector<Point> polygon(wrap_coords_.size() / 2);
    for (size_t i = 0; i < polygon.size(); ++i) polygon[i] = {wrap_coords_[2 * i], wrap_coords_[2 * i + 1]};
    item->SetWrapPolygon(std::move(polygon));
}

}  // namespace wordml
