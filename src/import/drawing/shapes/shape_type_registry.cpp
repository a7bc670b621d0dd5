#include "import/drawing/shapes/shape_type_registry.h"

#include <algorithm>

namespace wordml {
namespace {

ShapeKind KindOfElement(Token element) {
    switch (element) {
        case tok::v::rect: return ShapeKind::Rectangle;
        case tok::v::roundrect: return ShapeKind::RoundRectangle;
        case tok::v::oval: return ShapeKind::Oval;
        case tok::v::line: return ShapeKind::Line;
        case tok::w::ocx:
        case tok::v::image: return ShapeKind::PictureFrame;
        default: return ShapeKind::Custom;
    }
}

constexpr int32_t kLastPreset = 958;

std::optional<ShapeKind> ParsePresetReference(WStrView reference) {
    constexpr WStrView kPrefix = u"#_x0000_t";
    const int32_t number = reference.starts_with(kPrefix) ? ParseInt32(reference.substr(kPrefix.size())) : 0;
    return number >= 1 && number <= kLastPreset ? std::optional(ShapeKind{number}) : std::nullopt;
}

// Word numbers a shape type that it has no preset for 100, and gives it a path.
constexpr ShapeKind kWordCustomKind{100};

// The o:spt of an element; a number beyond the presets, and Word's number for none, give a custom shape.
ShapeKind ParsePresetNumber(const XmlRoAttr& element) {
    const int32_t number = element.FindInt(tok::o::spt).value_or(0);
    const bool preset = number >= 1 && number <= kLastPreset && ShapeKind{number} != kWordCustomKind;
    return preset ? ShapeKind{number} : ShapeKind::Custom;
}

}  // namespace

std::optional<WStrView> FindAttributeText(const XmlRoAttr& element, Token attribute) {
    for (const XmlAttrPtr& entry : element) {
        if (entry->GetToken() == attribute && entry->IsAttribute()) return entry->GetValue();
    }
    return std::nullopt;
}

void RXmlShapeTypeRegistry::Register(const XmlRoAttr& shape_type) {
    const std::optional<WStrView> id = shape_type.FindText(tok::v::id);
    if (!id) return;
    RXmlShapeType& type = types_[WStr(*id)];
    const bool has_path = FindAttributeText(shape_type, tok::v::path).has_value();
    const ShapeKind kind{shape_type.FindInt(tok::o::spt).value_or(0)};
    type.kind = kind == kWordCustomKind && has_path ? ShapeKind::Custom : kind;
    type.filled = shape_type.FindBool(tok::v::filled).value_or(true);
    type.stroked = shape_type.FindBool(tok::v::stroked).value_or(true);
    type.declared = true;
    type.element = type.kind == ShapeKind::Custom ? XmlAttrPtr(&shape_type) : nullptr;
}

const RXmlShapeType* RXmlShapeTypeRegistry::Find(WStrView reference) const {
    const auto declared = types_.find(reference.substr(reference.starts_with(u'#') ? 1 : 0));
    return declared == types_.end() ? nullptr : &declared->second;
}

void RXmlShapeTypeRegistry::DeclareInGroup(const XmlRoAttr& shape_type) {
    if (group_types_.empty() || group_types_.back().ordinal != group_) group_types_.push_back({group_, {}});
    group_types_.back().types.emplace_back(&shape_type);
}

void RXmlShapeTypeRegistry::RegisterGroupTypes(size_t ordinal) {
    const auto group = std::ranges::lower_bound(group_types_, ordinal, {}, &GroupTypes::ordinal);
    if (group == group_types_.end() || group->ordinal != ordinal) return;
    for (const XmlAttrPtr& type : group->types) Register(*type);
    group->types = {};
}

RXmlShapeType RXmlShapeTypeRegistry::GetTypeOf(Token element, const XmlRoAttr& attributes) const {
    // A picture of its own shows neither a fill nor a line.
    const bool picture = element == tok::v::image;
    RXmlShapeType type{
        .kind = KindOfElement(element), .filled = !picture, .stroked = !picture && element != tok::w::ocx};
    const std::optional<WStrView> reference = attributes.FindText(tok::v::type);
    if (reference) {
        if (const RXmlShapeType* declared = Find(*reference)) return *declared;
        type.kind = ParsePresetReference(*reference).value_or(type.kind);
    }
    // A v:shape may name its preset itself, as a v:shapetype does.
    if (type.kind == ShapeKind::Custom && element == tok::v::shape) type.kind = ParsePresetNumber(attributes);
    // A picture frame's preset shows neither, as its declaration says when one is written.
    if (type.kind == ShapeKind::PictureFrame) type.filled = type.stroked = false;
    return type;
}

}  // namespace wordml
