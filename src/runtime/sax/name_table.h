// The UTF-16 forms of the names that libxml2 has interned.
#pragma once

#include <array>
#include <map>

#include "runtime/sax/sax_parser.h"

namespace wordml {

// libxml2 gives equal names the same address throughout a parse, so a name is found without reading it.
class SaxNameTable {
public:
    const SaxName& Get(const unsigned char* uri, const unsigned char* local) {
        const Key key{reinterpret_cast<const char*>(uri), reinterpret_cast<const char*>(local)};
        const size_t hash = reinterpret_cast<size_t>(local) + reinterpret_cast<size_t>(uri) * 31;
        Recent& recent = recent_[hash % recent_.size()];
        if (recent.key != key) recent = {key, &Find(key)};
        return *recent.name;
    }

private:
    using Key = std::pair<const char*, const char*>;

    struct Recent {
        Key key;
        const SaxName* name = nullptr;
    };

    const SaxName& Find(Key key) {
        const auto [name, is_new] = names_.try_emplace(key);
        if (is_new) {
            const auto [uri, is_new_uri] = uris_.try_emplace(key.first);
            if (is_new_uri && key.first) uri->second = FromUtf8(key.first);
            name->second = {&uri->second, FromUtf8(key.second), names_.size() - 1};
        }
        return name->second;
    }

    std::array<Recent, 2048> recent_;
    std::map<Key, SaxName> names_;
    std::map<const char*, WStr> uris_;
};

}  // namespace wordml
