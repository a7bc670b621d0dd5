/*
 * Parses saved text with libxml2 and answers XPath questions about the tree. The constructor keeps
 * the tree only if the text is well-formed, namespaces included. Each query runs its expression
 * through one helper, which binds the prefixes in a fresh context, and turns the result into a
 * count, strings or markup. Without a tree, or with an expression that cannot be evaluated, a
 * query throws, so a broken document cannot pass for one without matches.
 */
#include "support/saved_xml.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

namespace wordml::test {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;
using Answer = Owned<xmlXPathObject, xmlXPathFreeObject>;

const xmlChar* AsXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership: libxml2 allocated the text, so it is released with xmlFree once it is copied.
std::string Take(xmlChar* text) {
    std::string copy(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return copy;
}

Answer Evaluate(xmlDoc* tree, const std::string& xpath) {
    const Owned<xmlXPathContext, xmlXPathFreeContext> context(xmlXPathNewContext(tree));
    for (const auto& [prefix, uri] : kPrefixes) xmlXPathRegisterNs(context.get(), AsXml(prefix), AsXml(uri));
    Answer answer(tree ? xmlXPathEvalExpression(AsXml(xpath.c_str()), context.get()) : nullptr);
    if (!answer) throw std::runtime_error("cannot evaluate " + xpath);
    return answer;
}

// The span points into the answer, which must outlive it. A number or a string has no node set and
// gives an empty span.
std::span<xmlNode*> Nodes(const Answer& answer) {
    const xmlNodeSet* nodes = answer->nodesetval;
    return nodes ? std::span(nodes->nodeTab, nodes->nodeNr) : std::span<xmlNode*>();
}

}  // namespace

SavedXml::SavedXml(std::string text) : text_(std::move(text)) {
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    tree_.reset(xmlCtxtReadMemory(parser.get(), text_.data(), static_cast<int>(text_.size()), nullptr, nullptr,
                                  XML_PARSE_HUGE | XML_PARSE_NONET),
                xmlFreeDoc);
    // An undeclared prefix clears only this flag and still leaves a tree, so it has to be tested
    // apart.
    if (!parser->nsWellFormed) tree_.reset();
}

int SavedXml::Count(const std::string& xpath) const {
    return static_cast<int>(Nodes(Evaluate(tree_.get(), xpath)).size());
}

std::string SavedXml::Value(const std::string& xpath) const {
    return Take(xmlXPathCastToString(Evaluate(tree_.get(), xpath).get()));
}

std::vector<std::string> SavedXml::Values(const std::string& xpath) const {
    const Answer answer = Evaluate(tree_.get(), xpath);
    std::vector<std::string> values;
    for (xmlNode* node : Nodes(answer)) values.push_back(Take(xmlXPathCastNodeToString(node)));
    return values;
}

std::string SavedXml::Markup(const std::string& xpath) const {
    const Answer answer = Evaluate(tree_.get(), xpath);
    const Owned<xmlBuffer, xmlBufferFree> buffer(xmlBufferCreate());
    for (xmlNode* node : Nodes(answer)) xmlNodeDump(buffer.get(), tree_.get(), node, 0, 0);
    std::string markup(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())));
    // Double quotes in text change too, not only those around attributes.
    std::replace(markup.begin(), markup.end(), '"', '\'');
    return markup;
}

}  // namespace wordml::test
