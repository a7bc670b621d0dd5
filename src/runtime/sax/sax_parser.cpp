#include "runtime/sax/sax_parser.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>
#include <vector>

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include "runtime/sax/entity_table.h"
#include "runtime/sax/name_table.h"
#include "runtime/sax/source_decoder.h"

namespace wordml {
namespace {

constexpr size_t kChunkSize = size_t{64} << 10;
constexpr size_t kLargestChunk = size_t{256} << 20;

// How libxml2 lists an attribute.
struct RawAttribute {
    const xmlChar* local;
    const xmlChar* prefix;
    const xmlChar* uri;
    const xmlChar* value;
    const xmlChar* value_end;
};

std::string_view View(const xmlChar* text, size_t length) {
    return {reinterpret_cast<const char*>(text), length};
}

WStr Widen(const xmlChar* text) {
    return text ? FromUtf8(reinterpret_cast<const char*>(text)) : WStr();
}

// A place of 0 is filled in from the parser's.
void CheckAttributeCount(size_t count, int line = 0, int column = 0) {
    if (count > kMaxAttributesOfElement) throw SaxError{"an element has too many attributes", line, column};
}

// Counts the attributes of tags that libxml2 has yet to see. It compares each with all others before it reports any.
// It starts where libxml2 stands, and keeps count of the place itself.
class TagScanner {
public:
    TagScanner(int line, int column) : line_(line), column_(column) {}

    void Scan(std::string_view text) {
        for (const char letter : text) {
            Advance(letter);
            if (letter == '<') {
                attributes_ = 0;
                state_ = State::Opened;
            } else if (state_ == State::Opened) {
                state_ = letter == '!' || letter == '?' ? State::Outside : State::InTag;
            } else if (state_ == State::InValue && letter == quote_) {
                state_ = State::InTag;
            } else if (state_ == State::InTag && letter == '>') {
                state_ = State::Outside;
            } else if (state_ == State::InTag && (letter == '"' || letter == '\'')) {
                CheckAttributeCount(++attributes_, line_, column_);
                quote_ = letter;
                state_ = State::InValue;
            }
        }
    }

private:
    enum class State { Outside, Opened, InTag, InValue };

    void Advance(char letter) {
        if (letter == '\n') {
            ++line_;
            column_ = 0;
        } else {
            ++column_;
        }
    }

    int line_;
    int column_;
    State state_ = State::Outside;
    char quote_ = 0;
    size_t attributes_ = 0;
};

struct FreeParser {
    void operator()(xmlParserCtxt* parser) const {
        xmlFreeDoc(parser->myDoc);  // made for a DTD even when no tree is built
        xmlFreeParserCtxt(parser);
    }
};

class Parser final : AttributeReader {
public:
    explicit Parser(ContentHandler& handler);

    std::optional<SaxError> Parse(SourceDecoder& source);

private:
    // Calls a member for libxml2. No exception may cross its frames, so one is kept until the chunk is through, and
    // after it nothing more is passed on.
    template <auto Member, class Return, class... Args>
    static Return Callback(void* user_data, Args... args) noexcept {
        auto& self = *static_cast<Parser*>(user_data);
        if (self.failure_) return Return();
        try {
            return (self.*Member)(args...);
        } catch (SaxError& error) {
            if (error.line == 0) error.line = xmlSAX2GetLineNumber(self.parser_.get());
            if (error.column == 0) error.column = xmlSAX2GetColumnNumber(self.parser_.get());
            self.failure_ = std::current_exception();
        } catch (...) {
            self.failure_ = std::current_exception();
        }
        // The parser now leaves its chunk, as after an error of its own. xmlStopParser would free the input under it.
        self.parser_->errNo = XML_ERR_USER_STOP;
        self.parser_->disableSAX = 1;
        return Return();
    }

    void Feed(std::string_view utf8, bool last);
    std::string_view GetUnparsed() const;
    SaxError ErrorHere(std::string message) const;

    void OnStartElement(const xmlChar* local, const xmlChar* prefix, const xmlChar* uri, int namespace_count,
                        const xmlChar** namespaces, int attribute_count, int defaulted, const xmlChar** attributes);
    Attributes Read() override;
    std::string_view ValueOf(const RawAttribute& attribute);
    void OnEndElement(const xmlChar*, const xmlChar*, const xmlChar*) {
        --depth_;
        handler_.EndElement();
    }
    void OnCharacters(const xmlChar* text, int length) { handler_.Characters(View(text, length)); }
    void OnEntityDeclaration(const xmlChar* name, int type, const xmlChar*, const xmlChar*, xmlChar* content) {
        entities_.Declare(name, type, content);
    }
    xmlEntity* OnEntity(const xmlChar* name) { return entities_.Use(name, false); }
    xmlEntity* OnParameterEntity(const xmlChar* name) { return entities_.Use(name, true); }
    void OnError(const xmlError* error);

    ContentHandler& handler_;
    EntityTable entities_;
    std::unique_ptr<xmlParserCtxt, FreeParser> parser_;
    std::unique_ptr<SaxNameTable> names_ = std::make_unique<SaxNameTable>();
    std::span<const xmlChar*> unread_;  // those of the element that started last, five pointers each
    bool attributes_read_ = false;
    std::vector<SaxAttribute> attributes_;
    std::deque<std::string> expanded_values_;
    size_t depth_ = 0;
    std::exception_ptr failure_;
};

Parser::Parser(ContentHandler& handler) : handler_(handler) {
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = Callback<&Parser::OnStartElement>;
    sax.endElementNs = Callback<&Parser::OnEndElement>;
    sax.characters = sax.ignorableWhitespace = sax.cdataBlock = Callback<&Parser::OnCharacters>;
    sax.entityDecl = Callback<&Parser::OnEntityDeclaration>;
    sax.getEntity = Callback<&Parser::OnEntity>;
    sax.getParameterEntity = Callback<&Parser::OnParameterEntity>;
    sax.serror = Callback<&Parser::OnError>;

    parser_.reset(xmlCreatePushParserCtxt(&sax, this, nullptr, 0, nullptr));
    if (!parser_) throw std::bad_alloc();
    // Our own limits stand in for libxml2's, which refuse a large picture in a CDATA section.
    xmlCtxtUseOptions(parser_.get(), XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_HUGE);
}

std::optional<SaxError> Parser::Parse(SourceDecoder& source) {
    try {
        // libxml2 searches an unfinished tag, comment or CDATA section anew with each chunk, so the chunks grow with
        // it.
        while (!source.IsAtEnd()) Feed(source.Read(std::clamp(GetUnparsed().size(), kChunkSize, kLargestChunk)), false);
        Feed({}, true);
        return std::nullopt;
    } catch (const SaxError& error) {
        return error;
    }
}

void Parser::Feed(std::string_view utf8, bool last) {
    if (const std::string_view unparsed = GetUnparsed(); unparsed.size() > kChunkSize) {
        const xmlParserInput& input = *parser_->input;
        TagScanner scanner(input.line, input.col - 1);
        scanner.Scan(unparsed);
        scanner.Scan(utf8);
    }
    xmlParseChunk(parser_.get(), utf8.data(), static_cast<int>(utf8.size()), last);
    if (failure_) std::rethrow_exception(failure_);
    if (!parser_->wellFormed || parser_->disableSAX) throw ErrorHere("the document is not well-formed");
    if (std::cmp_greater(xmlDictSize(parser_->dict), kMaxDistinctNames)) throw ErrorHere("there are too many names");

    // A DTD stays unparsed until it is whole. So does a comment before it, which would let it pass in one large chunk.
    const bool in_prolog = parser_->instate == XML_PARSER_MISC || parser_->instate == XML_PARSER_DTD;
    if (in_prolog && GetUnparsed().size() > kMaxDtdBytes) throw ErrorHere("the document's prolog is too long");
}

// Where libxml2 has got to, which is as near as a check between chunks can come.
SaxError Parser::ErrorHere(std::string message) const {
    return {std::move(message), xmlSAX2GetLineNumber(parser_.get()), xmlSAX2GetColumnNumber(parser_.get())};
}

std::string_view Parser::GetUnparsed() const {
    const xmlParserInput* input = parser_->input;
    return input ? View(input->cur, input->end - input->cur) : std::string_view();
}

void Parser::OnStartElement(const xmlChar* local, const xmlChar*, const xmlChar* uri, int namespace_count,
                            const xmlChar** namespaces, int attribute_count, int defaulted,
                            const xmlChar** attributes) {
    if (++depth_ > kMaxElementDepth) throw SaxError{"the elements are nested too deeply"};
    CheckAttributeCount(attribute_count);
    if (std::cmp_greater(parser_->nsNr / 2, kMaxNamespacesInScope)) throw SaxError{"there are too many namespaces"};
    for (int i = 0; i < namespace_count; ++i) {
        handler_.StartPrefixMapping(Widen(namespaces[2 * i]), Widen(namespaces[2 * i + 1]));
    }

    unread_ = std::span(attributes, static_cast<size_t>(5 * attribute_count));
    attributes_read_ = false;
    for (int i = attribute_count - defaulted; i < attribute_count; ++i) {
        entities_.Charge(unread_[5 * i + 4] - unread_[5 * i + 3]);  // read or not, the DTD's text counts
    }
    handler_.StartElement(names_->Get(uri, local), *this);
}

Attributes Parser::Read() {
    if (std::exchange(attributes_read_, true)) return attributes_;
    attributes_.clear();
    if (!expanded_values_.empty()) expanded_values_.clear();
    for (size_t i = 0; i < unread_.size(); i += 5) {
        const RawAttribute raw{unread_[i], unread_[i + 1], unread_[i + 2], unread_[i + 3], unread_[i + 4]};
        attributes_.push_back({&names_->Get(raw.uri, raw.local), ValueOf(raw)});
    }
    return attributes_;
}

std::string_view Parser::ValueOf(const RawAttribute& attribute) {
    const std::string_view value = View(attribute.value, attribute.value_end - attribute.value);
    if (value.find('&') == std::string_view::npos) return value;
    entities_.AppendExpanded(expanded_values_.emplace_back(), value);
    return expanded_values_.back();
}

// libxml2 goes on after an undeclared prefix, but the element would then be skipped with all its text.
void Parser::OnError(const xmlError* error) {
    if (error->level != XML_ERR_FATAL && error->code != XML_NS_ERR_UNDEFINED_NAMESPACE) return;
    const std::string_view text = error->message ? error->message : "the document is not well-formed";
    const bool cut_off = error->code == XML_ERR_DOCUMENT_END && parser_->instate != XML_PARSER_EPILOG;
    throw SaxError{std::string(cut_off ? "the document is cut off" : text.substr(0, text.find('\n'))), error->line,
                   error->int2};
}

}  // namespace

std::string SaxError::Describe() const {
    return line == 0 ? message : "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

void XmlInitialize() {
    xmlInitParser();
}

// Not xmlCleanupParser: the host may use libxml2 too. The last error is all that a parse leaves behind.
void XmlTerminate() {
    xmlResetLastError();
}

std::optional<SaxError> SaxParse(IStream& stream, ContentHandler& handler, SaxFeatures features) {
    SourceDecoder source(stream, features.skip_bad_src_seq);
    return Parser(handler).Parse(source);
}

}  // namespace wordml
