#include "xmlfx/attr_set.h"

#include <QString>

namespace wordml {

bool IsTrueWord(WStrView text) {
    return text == u"on" || text == u"true" || text == u"True" || text == u"1" || text == u"t";
}

double XmlAttrValue::ToDouble(bool remove_commas) const {
    if (!remove_commas) return ParseDouble(value_);
    const double number = QString::fromStdU16String(value_).remove(u',').toDouble();
    return qIsFinite(number) ? number : 0;
}

}  // namespace wordml
