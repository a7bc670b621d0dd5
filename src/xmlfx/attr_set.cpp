#include "xmlfx/attr_set.h"

#include "runtime/qt_core.h"

namespace wordml {
namespace {

// A holder may keep it, and its last one gives nothing back.
class EmptyAttrSet final : public XmlRoAttr {
    void Recycle() const noexcept override {}
};

}  // namespace

bool IsTrueWord(WStrView text) {
    return text == u"on" || text == u"true" || text == u"True" || text == u"1" || text == u"t";
}

const XmlRoAttr& GetEmptyAttrSet() {
    thread_local const EmptyAttrSet empty;  // like the pool, since its count is a plain one
    return empty;
}

double XmlAttrValue::ToDouble(bool remove_commas) const {
    if (!remove_commas) return ParseDouble(value_);
    return QtCore().parse_double_without_commas(value_);
}

}  // namespace wordml
