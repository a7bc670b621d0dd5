// The SAX parser: namespace-aware, without validation, and within the limits of runtime/limits.h. It reads nothing but
// its stream: no external DTD is loaded, and a reference to an external entity yields no text.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "runtime/stream.h"

namespace wordml {

// One parse has one SaxName for each pair of URI and local name, and one string for each URI, so a handler may cache by
// `index` and by the address of `uri`.
struct SaxName {
    const WStr* uri;  // empty for no namespace
    WStr local;
    size_t index;  // counted from 0
};

// Values and text stay UTF-8 until a handler wants them: most of a pass is skipped.
struct SaxAttribute {
    const SaxName* name;
    std::string_view value;
};

// Namespace declarations are not among them.
using Attributes = std::span<const SaxAttribute>;

// The attributes of the element that has just started. They are looked up and decoded only when a handler reads them,
// before any other event, since most of a pass never does.
class AttributeReader {
public:
    virtual Attributes Read() = 0;

protected:
    ~AttributeReader() = default;
};

// An exception from a handler ends the parse and leaves SaxParse.
class ContentHandler {
public:
    virtual ~ContentHandler() = default;

    virtual void StartPrefixMapping(WStrView prefix, WStrView uri) = 0;
    virtual void StartElement(const SaxName& name, AttributeReader& attributes) = 0;
    virtual void EndElement() = 0;

    // Any piece of text, white space included, that ends between two characters.
    virtual void Characters(std::string_view utf8) = 0;
};

struct SaxFeatures {
    bool skip_bad_src_seq = false;  // pass over bytes that are no character of the document's encoding
};

struct SaxError {
    std::string message;
    int line = 0;  // 0 when the error has no place
    int column = 0;

    std::string Describe() const;
};

// Once each, around all parsing.
void XmlInitialize();
void XmlTerminate();

// Parses from the stream's position to its end, or to the first fatal error.
std::optional<SaxError> SaxParse(IStream& stream, ContentHandler& handler, SaxFeatures features = {});

}  // namespace wordml
