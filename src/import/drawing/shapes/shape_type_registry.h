// The v:shapetype elements of a document. A shape takes its kind and two defaults from its type, and a custom shape its
// geometry too, as far as it gives none of its own.
#pragma once

#include <map>
#include <vector>

#include "model/shape_types.h"
#include "xmlfx/attr_set.h"

namespace wordml {

struct RXmlShapeType {
    ShapeKind kind = ShapeKind::Custom;
    bool filled = true;
    bool stroked = true;
    bool declared = false;  // by a v:shapetype read so far
    XmlAttrPtr element;     // the v:shapetype with its children, for a custom shape; else null
};

// An attribute of the element, and not a child that has the same token, such as path and v:path.
std::optional<WStrView> FindAttributeText(const XmlRoAttr& element, Token attribute);

class RXmlShapeTypeRegistry {
public:
    void Register(const XmlRoAttr& shape_type);

    // By the name of a shape's element and its type attribute, which may name a preset that nothing has declared.
    RXmlShapeType GetTypeOf(Token element, const XmlRoAttr& attributes) const;

    // By the type attribute, once a v:shapetype has declared it.
    const RXmlShapeType* Find(WStrView reference) const;

    // A group's members are finished at their end tags, so that a type declared behind a member in the same group
    // would come too late. The first pass keeps such types for each top-level group, named by the ordinal of its start
    // tag, and the second registers them when the group starts.
    void BeginGroup(size_t ordinal) { group_ = ordinal; }
    void DeclareInGroup(const XmlRoAttr& shape_type);
    void RegisterGroupTypes(size_t ordinal);

private:
    struct GroupTypes {
        size_t ordinal = 0;
        std::vector<XmlAttrPtr> types;
    };

    std::map<WStr, RXmlShapeType, std::less<>> types_;
    size_t group_ = 0;
    std::vector<GroupTypes> group_types_;  // in the order of the groups
};

// The elements that are read as shapes.
constexpr bool IsShapeElement(Token token) {
    return token == tok::v::shape || token == tok::v::line || token == tok::v::polyline || token == tok::v::rect ||
           token == tok::v::roundrect || token == tok::v::oval || token == tok::v::curve || token == tok::v::image ||
           token == tok::v::arc;
}

}  // namespace wordml
