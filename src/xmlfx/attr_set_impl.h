// How attribute sets are made and added to.
#pragma once

#include "runtime/object_pool.h"
#include "runtime/sax/sax_parser.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// Sets come from a pool and go back to it with their strings and arrays, so that reading an element allocates nothing.
// A set's attributes are its own, and come back with it.
class XmlRoAttrImpl final : public XmlRoAttr {
public:
    using Pool = ObjectPool<XmlRoAttrImpl, 1024>;

    // The thread's pool. A parse finds it once, and passes it to the overload that takes it.
    static Pool& GetPool();

    // `map_attribute` gives the token of an attribute's SaxName; an attribute without one is dropped.
    template <class MapAttribute>
    static XmlAttrPtr ForElement(Token token, WStrView local_name, Attributes attributes,
                                 const MapAttribute& map_attribute) {
        return ForElement(GetPool(), token, local_name, attributes, map_attribute);
    }

    template <class MapAttribute>
    static XmlAttrPtr ForElement(Pool& pool, Token token, WStrView local_name, Attributes attributes,
                                 const MapAttribute& map_attribute) {
        RefPtr<XmlRoAttrImpl> set = New(pool, token, false);
        set->value_ = local_name;
        for (const SaxAttribute& attribute : attributes) {
            const Token name = map_attribute(*attribute.name);
            if (name != kUnmappedToken) set->AddLeaf(name, attribute.value);
        }
        return set;
    }

    static void AddText(const XmlRoAttr& set, WStrView text);
    static void AddChildSet(const XmlRoAttr& set, const XmlRoAttr& child) { set.entries_.emplace_back(&child); }
    static void Clear(const XmlRoAttr& set) { set.entries_.clear(); }

private:
    static RefPtr<XmlRoAttrImpl> New(Pool& pool, Token token, bool is_attribute);
    void AddLeaf(Token token, std::string_view utf8);
    void Recycle() const noexcept override;

    Pool* pool_ = nullptr;  // finding the thread's pool anew would cost more than using it; null for an attribute
    // The attributes of the set, which it lends to its entries: the first `attribute_count_` are in use.
    std::vector<std::unique_ptr<XmlRoAttrImpl>> attributes_;
    size_t attribute_count_ = 0;
};

}  // namespace wordml
