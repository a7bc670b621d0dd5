/*
 * Walks a table of rules over an element's attributes and lets the setter of each rule turn the
 * value into a property of the target. An absent attribute calls no setter, so what the target
 * holds stays. Where two rules write the same property, the later one that sets something wins.
 */
#include "import/drawing/attributes/attribute_rules.h"

#include "common/vml_color.h"

namespace wordml {

void ReadAttributes(const XmlRoAttr& attributes, std::span<const AttributeRule> rules, IRPropertyHolder& target) {
    for (const AttributeRule& rule : rules) {
        if (const XmlAttrValue* value = attributes.Find(rule.attribute)) rule.set(*value, rule.id, target);
    }
}

void SetBoolProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    target.SetProperty(BoolProp{id}, value.ToBool());
}

void SetUIntProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    target.SetProperty(IntProp{id}, value.ToUInt());
}

void SetColorProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    target.SetPropertyIfPresent(ShapeColorProp{id}, ParseVmlColor(value.GetValue()));
}

void SetTextProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    if (!value.GetValue().empty()) target.SetProperty(BlockProp<WStr>{id}, WStr(value.GetValue()));
}

void SetFixedProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    target.SetPropertyIfPresent(IntProp{id}, ParseVmlFixed(value.GetValue()));
}

void SetFractionProperty(const XmlAttrValue& value, PropId id, IRPropertyHolder& target) {
    // The value is in fixed point already, so 1.5, which is 98304, is cut to 65536. There is no
    // lower limit here.
    const double fraction = std::min<double>(ParseVmlFraction(value.GetValue()), kFixedOne);
    target.SetPropertyIfPresent(IntProp{id}, TruncateToInt32(fraction));
}

const XmlRoAttr* FindChildElement(const XmlRoAttr& element, Token child) {
    for (const XmlAttrPtr& entry : element) {
        if (entry->GetToken() == child && !entry->IsAttribute()) return entry.get();
    }
    // What is returned still belongs to the element.
    return nullptr;
}

}  // namespace wordml
