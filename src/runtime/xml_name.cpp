/*
 * Single UTF-16 units are tested against libxml2's character classes, so a colon or half a
 * surrogate pair is refused.
 */
#include "runtime/xml_name.h"

#include <libxml/chvalid.h>

namespace wordml {

bool IsXmlNameStart(char16_t unit) {
    return unit == u'_' || xmlIsBaseChar(unit) || xmlIsIdeographic(unit);
}

bool IsXmlNameChar(char16_t unit) {
    return IsXmlNameStart(unit) || unit == u'-' || unit == u'.' || xmlIsDigit(unit) || xmlIsCombining(unit) ||
           xmlIsExtender(unit);
}

}  // namespace wordml
