/*
 * Keeps a document's entities in a libxml2 document of its own and expands the references left in
 * attribute values. Lookups by the parser and by AppendExpanded both go through Use, which adds to
 * the same running total as Charge. Nothing here resets that total, so the limit bounds the
 * table's whole life, not one value.
 */
#include "runtime/sax/entity_table.h"

#include <charconv>

#include <libxml/parserInternals.h>

#include "runtime/sax/sax_parser.h"

namespace wordml {
namespace {

// What a reference costs beyond its text: a bomb can be built of empty entities too.
constexpr size_t kCostOfReference = 16;

const xmlChar* AsXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// `number` is what stands between "&#" and ";".
void AppendCharacter(std::string& target, std::string_view number) {
    // The flag doubles as the offset past the 'x': "x41" is read as "41" in base 16 and gives 65,
    // an 'A'.
    const bool hex = number.starts_with('x');
    int code = 0;
    std::from_chars(number.data() + hex, number.data() + number.size(), code, hex ? 16 : 10);
    // Without digits, or when the number overflows an int, `code` is still 0, which is no XML
    // character, so nothing is appended.
    if (!IS_CHAR(code)) return;
    xmlChar utf8[5];
    target.append(reinterpret_cast<const char*>(utf8), xmlCopyCharMultiByte(utf8, code));
}

}  // namespace

void EntityTable::Declare(const xmlChar* name, int type, const xmlChar* content) {
    if (!holder_) {
        holder_.reset(xmlNewDoc(nullptr));
        if (!holder_ || !xmlCreateIntSubset(holder_.get(), AsXml("entities"), nullptr, nullptr)) throw std::bad_alloc();
    }
    const bool parameter = type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY;
    const bool internal = type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_INTERNAL_GENERAL_ENTITY;
    if (!parameter && xmlGetPredefinedEntity(name)) return;
    xmlAddDocEntity(holder_.get(), name, parameter ? XML_INTERNAL_PARAMETER_ENTITY : XML_INTERNAL_GENERAL_ENTITY,
                    nullptr, nullptr, internal ? content : AsXml(""));
}

xmlEntity* EntityTable::Use(const xmlChar* name, bool parameter) {
    xmlEntity* entity = parameter ? xmlGetParameterEntity(holder_.get(), name) : xmlGetDocEntity(holder_.get(), name);
    if (entity) Charge(entity->length);
    return entity;
}

void EntityTable::Charge(size_t length) {
    expanded_ += length + kCostOfReference;
    if (expanded_ > kMaxEntityExpansionBytes) throw SaxError{"the entities expand to too much text"};
}

void EntityTable::AppendExpanded(std::string& target, std::string_view value, size_t depth) {
    if (depth > kMaxElementDepth) throw SaxError{"the entities are nested too deeply"};
    for (;;) {
        const size_t start = value.find('&');
        // Without an '&', `start` is npos and this search fails too, so one test below ends the
        // loop for both.
        const size_t end = value.find(';', start);
        target += value.substr(0, start);
        if (end == std::string_view::npos) return;

        const std::string name(value.substr(start + 1, end - start - 1));
        if (name.starts_with('#')) {
            AppendCharacter(target, std::string_view(name).substr(1));
        } else if (const xmlEntity* entity = Use(AsXml(name.c_str()), false); entity && entity->content) {
            const char* content = reinterpret_cast<const char*>(entity->content);
            // The text of "&amp;" is a bare '&', which a further expansion would take for an
            // unfinished reference and drop.
            entity->etype == XML_INTERNAL_PREDEFINED_ENTITY ? void(target += content)
                                                            : AppendExpanded(target, content, depth + 1);
        }
        value.remove_prefix(end + 1);
    }
}

}  // namespace wordml
