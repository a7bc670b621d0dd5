/*
 * Turns a namespace URI and a local name into a token. The URI is sought one by one in
 * kNamespaces, and the address of the entry found serves as the handle. The token of that entry
 * then seeds the search of a hash table over kKeywords, which is built at compile time and not
 * changed after.
 */
#include "xmlfx/keyword_lookup.h"

#include "runtime/environment.h"

namespace wordml {
namespace {

struct Keyword {
    WStrView name;
    Token token;
};

#include "xmlfx/keyword_table.inc"

constexpr size_t kSlotCount = 4096;
constexpr int16_t kEmptySlot = -1;
// Fewer than half of the slots are taken, so a probe for an unlisted name is sure to reach an
// empty slot and stop. It also keeps each index within int16_t.
static_assert(std::size(kKeywords) < kSlotCount / 2);

constexpr size_t FirstSlot(Token name_space, WStrView name) {
    uint32_t hash = name_space;
    for (const char16_t unit : name) hash = (hash ^ unit) * 16777619;  // FNV-1a
    return (hash ^ (hash >> 16)) % kSlotCount;
}

// An open-addressed table of indexes into kKeywords.
constexpr auto kSlots = [] {
    std::array<int16_t, kSlotCount> slots{};
    slots.fill(kEmptySlot);
    for (size_t i = 0; i < std::size(kKeywords); ++i) {
        size_t slot = FirstSlot(NamespaceOf(kKeywords[i].token), kKeywords[i].name);
        while (slots[slot] != kEmptySlot) slot = (slot + 1) % kSlotCount;
        slots[slot] = static_cast<int16_t>(i);
    }
    return slots;
}();

WStrView Measure(const char16_t* text, unsigned length) {
    // A length of 0 has the terminator looked for, so an empty name must still point to a null
    // character.
    return !text ? WStrView() : length == 0 ? WStrView(text) : WStrView(text, length);
}

const Keyword* LookupNamespace(WStrView uri) {
    for (const Keyword& entry : kNamespaces) {
        if (entry.name == uri) return &entry;
    }
    return nullptr;
}

Token LookupKeyword(Token name_space, WStrView name) {
    for (size_t slot = FirstSlot(name_space, name); kSlots[slot] != kEmptySlot; slot = (slot + 1) % kSlotCount) {
        const Keyword& keyword = kKeywords[kSlots[slot]];
        // Neighbours in a run of slots may have another name or namespace, so both are compared.
        if (NamespaceOf(keyword.token) == name_space && keyword.name == name) return keyword.token;
    }
    // Anybody may define a smart tag, and the text inside one must not be lost with it.
    const bool is_smart_tag = name_space == tok::st::kNamespace || name_space == tok::contacts::kNamespace;
    return is_smart_tag ? name_space : kUnmappedToken;
}

}  // namespace

Token GlobalMapName(const char16_t* uri, const char16_t* name, unsigned uri_length, unsigned name_length) {
    const Token token = GlobalMapNameInNs(GlobalMapUri(uri, uri_length), name, name_length);
    if (token == kUnmappedToken) {
        OutputDebugString(
            WStr(Measure(uri, uri_length)).append(u"\n").append(Measure(name, name_length)).append(u"\n"));
    }
    return token;
}

NamespaceHandle GlobalMapUri(const char16_t* uri, unsigned length) {
    return LookupNamespace(Measure(uri, length));
}

Token GlobalMapNameInNs(NamespaceHandle handle, const char16_t* name, unsigned length) {
    // The handle must come from GlobalMapUri, since it is read as a Keyword. Null stands for an
    // unknown URI.
    return handle ? LookupKeyword(static_cast<const Keyword*>(handle)->token, Measure(name, length)) : kUnmappedToken;
}

}  // namespace wordml
