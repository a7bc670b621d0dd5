// The entities that a document declares, and the bound on what they expand to.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <libxml/entities.h>

#include "runtime/limits.h"

namespace wordml {

class EntityTable {
public:
    // An external entity is declared as an internal one without text, so that nothing is ever fetched for it.
    void Declare(const xmlChar* name, int type, const xmlChar* content);

    // Null when there is none. Each use counts against the limit, and throws SaxError beyond it.
    xmlEntity* Use(const xmlChar* name, bool parameter);

    // libxml2 leaves references in attribute values, "&amp;" as "&#38;": the option that would replace them
    // (XML_PARSE_NOENT) is also the one that reads external entities.
    void AppendExpanded(std::string& target, std::string_view value, size_t depth = 0);

    // Counts text that the DTD adds to the document. Throws SaxError at the limit.
    void Charge(size_t length);

private:
    struct FreeDocument {
        void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
    };

    std::unique_ptr<xmlDoc, FreeDocument> holder_;
    size_t expanded_ = 0;
};

}  // namespace wordml
