// The characters of XML names without a prefix, by the strictest edition of XML, so that every parser takes them.
#pragma once

namespace wordml {

bool IsXmlNameStart(char16_t unit);
bool IsXmlNameChar(char16_t unit);

}  // namespace wordml
