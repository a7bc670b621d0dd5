#include "common/doc_property_names.h"

#include "runtime/numbers.h"
#include "runtime/xml_name.h"

namespace wordml {
namespace {

constexpr size_t kClosingUnderscore = std::string_view("_xHHHH").size();

// Whether the text is an escape but for its closing underscore, and has a character in that place.
bool BeginsLikeEscape(WStrView text) {
    return text.size() > kClosingUnderscore && text.starts_with(u"_x") &&
           text.substr(2, 4).find_first_not_of(u"0123456789ABCDEFabcdef") == WStrView::npos;
}

// An underscore is escaped where it would be read as the start of an escape, also one that the next escape would close.
bool NeedsEscape(WStrView name, size_t index) {
    if (const WStrView rest = name.substr(index); BeginsLikeEscape(rest)) {
        return rest[kClosingUnderscore] == u'_' || !IsXmlNameChar(rest[kClosingUnderscore]);
    }
    return index == 0 ? !IsXmlNameStart(name[index]) : !IsXmlNameChar(name[index]);
}

}  // namespace

std::string EscapePropertyName(WStrView name) {
    std::string escaped;
    for (size_t i = 0; i < name.size(); ++i) {
        escaped += NeedsEscape(name, i) ? "_x" + FormatHex(name[i], 4) + "_" : ToUtf8(name.substr(i, 1));
    }
    return escaped;
}

WStr UnescapePropertyName(WStrView local_name) {
    WStr name;
    while (!local_name.empty()) {
        const bool is_escape = BeginsLikeEscape(local_name) && local_name[kClosingUnderscore] == u'_';
        name += is_escape ? static_cast<char16_t>(ParseHex32(local_name.substr(2, 4))) : local_name.front();
        local_name.remove_prefix(is_escape ? kClosingUnderscore + 1 : 1);
    }
    return name;
}

}  // namespace wordml
