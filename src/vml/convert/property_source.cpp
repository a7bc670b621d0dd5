/*
 * Reads a shape's property bag for the VML converters. The constructor maps the colours through
 * the client and notes which properties are present, so that later reads get mapped colours and
 * can skip what is not set. Rules become attributes by way of Format, while the picture methods
 * return a src text and record the part they name in the caller's list, which must outlive the
 * source.
 */
#include "vml/convert/property_source.h"

#include "hostapi/pictures.h"
#include "vml/media_pool.h"

namespace wordml::vml {
namespace {

constexpr ShapeColorProp kColors[] = {
    ShapeProp_FillColor,   ShapeProp_FillColor2,   ShapeProp_LineColor,      ShapeProp_LineColor2,
    ShapeProp_ShadowColor, ShapeProp_ShadowColor2, ShapeProp_ExtrusionColor,
};

}  // namespace

// Given a, an empty text, c and another empty text, the result is a,,c.
std::string JoinValues(std::span<const std::string> values) {
    while (!values.empty() && values.back().empty()) values = values.first(values.size() - 1);
    std::string text;
    for (const std::string& value : values) {
        if (&value != values.data()) text += ',';
        text += value;
    }
    return text;
}

PropertySource::PropertySource(BagPtr properties, IRDgDomClientIntepret& client, RIOMediaPool& pool,
                               std::vector<const RVMLBlipData*>& blips)
    : properties_(std::move(properties)), pool_(pool), blips_(blips) {
    for (const ShapeColorProp prop : kColors) {
        // A colour is set back only where one was found, so mapping adds no property that the
        // shape lacks.
        if (const auto color = Find(prop)) PropBagSet(properties_, prop, client.MapColor(*color));
    }
    for (const PropEntry& entry : PropBagEntries(properties_)) present_.Add(entry.id.Index());
    present_.AddAllBeyond();  // not told apart, and so tried
}

// False is certain, but for an index from 512 on true is only a hint, so callers still look the
// value up.
bool PropertySource::HasAny(PropId first, uint32_t count) const {
    for (uint32_t index = first.Index(); index < first.Index() + count; ++index) {
        if (present_.Has(index)) return true;
    }
    return false;
}

WStr PropertySource::GetText(BlockProp<WStr> prop) const {
    const WStr* text = Find(prop);
    return text ? *text : WStr();
}

std::string PropertySource::Format(PropId prop, ValueFormat format) const {
    if (!HasAny(prop, 1)) return {};
    const auto value = Find(IntProp{prop});
    return value ? format(*value) : std::string();
}

void PropertySource::AddAttribute(RVmlElement& element, const AttributeRule& rule) const {
    if (!HasAny(rule.first, rule.count)) return;
    if (rule.count == 1) return element.Add(rule.name, Format(rule.first, rule.format));
    std::vector<std::string> values;
    for (uint32_t i = 0; i < rule.count; ++i) {
        std::string value = Format(PropId{rule.first.value + i}, rule.format);
        if (value.empty()) continue;
        // Pads for the unset properties before this one: if the third of four alone is set, the
        // text is ,,x.
        values.resize(i);
        values.push_back(std::move(value));
    }
    if (!values.empty()) element.Add(rule.name, JoinValues(values));
}

void PropertySource::AddAttributes(RVmlElement& element, std::span<const AttributeRule> rules) const {
    for (const AttributeRule& rule : rules) AddAttribute(element, rule);
}

WStr PropertySource::UsePicture(ShapePictureProp picture) {
    const IRPictureObject* object = Find(picture);
    if (!object) return {};
    // Each call for a picture with data adds its part again, even if the list has it already.
    return object->HasData() ? blips_.emplace_back(&pool_.GetPicturePart(*object))->name : object->GetSourceName();
}

WStr PropertySource::UsePatternOrPicture(IntProp pattern, ShapePictureProp picture) {
    const auto number = Find(pattern);
    // A pattern number for which the pool gives no part falls back to the picture.
    const RVMLBlipData* part = number ? pool_.GetPatternPart(*number) : nullptr;
    return part ? blips_.emplace_back(part)->name : UsePicture(picture);
}

}  // namespace wordml::vml
