/*
 * Parses a document into a libxml2 tree, applies one to three random changes to it and writes it
 * out again. Each change gets a random element below the root, so the root itself is never moved
 * or dropped. The finished tree joins a pool of donors from which Graft copies into later
 * documents, so a result depends on the earlier calls as well as on the seed.
 */
#include "xml_mutator.h"

#include <algorithm>
#include <fstream>

namespace wordml::fuzz {
namespace {

constexpr size_t kMaxChanges = 3;
constexpr size_t kMaxDonors = 64;
constexpr size_t kValueGrowth = 16;

// Mostly the edges of 8, 16 and 32-bit integers and of doubles, with some keywords, broken units
// and characters that XML must escape.
constexpr const char* kExtremeValues[] = {
    "",      "0",          "1",           "-1",         "9",
    "255",   "256",        "32767",       "-32768",     "65535",
    "65536", "2147483647", "-2147483648", "4294967295", "99999999999999999999",
    "1e308", "-1e308",     "1e-320",      "nan",        "FFFFFFFF",
    "on",    "off",        "auto",        "0,0",        "2147483647,-2147483648",
    "1e9in", "-100%",      "#",           "@999",       "\t\n<&>\"",
    "宋😀",
};

// The pointer lasts only as long as the string. A temporary passed here lives to the end of the
// full expression, which covers the libxml2 call that copies it.
const xmlChar* AsXml(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// Takes ownership of text that libxml2 allocated; null gives an empty string.
std::string TakeText(xmlChar* text) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void Collect(xmlNode* parent, std::vector<xmlNode*>& elements) {
    for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
        elements.push_back(child);
        Collect(child, elements);
    }
}

std::vector<xmlNode*> ElementsBelowRoot(xmlDoc* tree) {
    std::vector<xmlNode*> elements;
    Collect(xmlDocGetRootElement(tree), elements);
    return elements;
}

}  // namespace

XmlMutator::XmlMutator(const char* dictionary_path, ByteMutator mutate_bytes) : mutate_bytes_(mutate_bytes) {
    std::ifstream dictionary(dictionary_path);
    for (std::string line; std::getline(dictionary, line);) {
        // Strips the first and last character, the quotes: "w:tbl" in quotes gives w:tbl. Lines
        // with a space are passed over.
        if (line.find(' ') == std::string::npos) names_.push_back(line.substr(1, line.size() - 2));
    }
}

std::string XmlMutator::Mutate(ByteView xml, unsigned seed) {
    static constexpr void (XmlMutator::*kChanges[])(xmlNode*) = {
        &XmlMutator::Insert,     &XmlMutator::Graft, &XmlMutator::Move,         &XmlMutator::Duplicate,
        &XmlMutator::Drop,       &XmlMutator::Nest,  &XmlMutator::AddAttribute, &XmlMutator::ChangeAttribute,
        &XmlMutator::ChangeText,
    };
    XmlTree tree = AsChars(xml).find("<!DOCTYPE") == std::string_view::npos ? ReadXmlTree(xml) : nullptr;
    if (!tree) return {};
    random_.seed(seed);
    for (size_t left = 1 + Below(kMaxChanges); left > 0; --left) {
        // Listed anew for each change, since the one before may have freed elements. A document
        // with only a root goes through unchanged.
        const std::vector<xmlNode*> elements = ElementsBelowRoot(tree.get());
        if (!elements.empty()) (this->*AnyOf(kChanges))(AnyOf(elements));
    }

    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemoryEnc(tree.get(), &text, &length, "UTF-8");
    KeepAsDonor(std::move(tree));
    return TakeText(text);
}

void XmlMutator::Insert(xmlNode* element) {
    // The prefix stays part of the node's name and gets its meaning when the output is parsed
    // again.
    Place(xmlNewDocNode(element->doc, nullptr, AsXml(AnyOf(names_)), nullptr), element);
}

// Where this document has an element named like the graft's parent, the graft goes there: it is then likely read.
void XmlMutator::Graft(xmlNode* element) {
    if (donors_.empty()) return;
    const std::vector<xmlNode*> offered = ElementsBelowRoot(AnyOf(donors_).get());
    if (offered.empty()) return;
    xmlNode* graft = AnyOf(offered);

    std::vector<xmlNode*> homes = ElementsBelowRoot(element->doc);
    // The list leaves the root out, but a graft's parent may well be its own document's root.
    homes.push_back(xmlDocGetRootElement(element->doc));
    std::erase_if(homes, [&](const xmlNode* home) { return !xmlStrEqual(home->name, graft->parent->name); });
    // The donor keeps its element; the copy belongs to this document.
    xmlNode* copy = xmlDocCopyNode(graft, element->doc, true);
    if (homes.empty()) return Place(copy, element);
    xmlNode* home = AnyOf(homes);
    home->children&& Below(2) ? xmlAddPrevSibling(home->children, copy) : xmlAddChild(home, copy);
}

// By way of a copy, which takes its namespace declarations along.
void XmlMutator::Move(xmlNode* element) {
    // The copy must come first, because Drop frees the element. If the copy lands inside the
    // element, both go.
    Duplicate(element);
    Drop(element);
}

void XmlMutator::Duplicate(xmlNode* element) {
    const std::vector<xmlNode*> elements = ElementsBelowRoot(element->doc);
    Place(xmlDocCopyNode(element, element->doc, true), Below(2) ? element : AnyOf(elements));
}

void XmlMutator::Drop(xmlNode* element) {
    // Unlinked first, so that no neighbour still points to it. The whole subtree is freed, and the
    // caller must not use the element again.
    xmlUnlinkNode(element);
    xmlFreeNode(element);
}

// A copy of one of its ancestors goes beside the element: a table into its own cell, a note into its own paragraph.
void XmlMutator::Nest(xmlNode* element) {
    // Climbs one level with a chance of three in four and stops below the root at the latest, so
    // it may also stay at the element itself.
    xmlNode* ancestor = element;
    while (ancestor->parent != xmlDocGetRootElement(element->doc) && Below(4)) ancestor = ancestor->parent;
    Place(xmlDocCopyNode(ancestor, element->doc, true), element);
}

// The attributes of VML have no prefix.
void XmlMutator::AddAttribute(xmlNode* element) {
    const std::string& name = AnyOf(names_);
    // An attribute that already has this name gets the new value.
    xmlSetProp(element, AsXml(name.starts_with("v:") ? name.substr(2) : name), AsXml(AnyOf(kExtremeValues)));
}

void XmlMutator::ChangeAttribute(xmlNode* element) {
    std::vector<xmlNode*> elements{element};
    // Descendants count too, so an element without attributes of its own can still lead to a
    // change.
    Collect(element, elements);
    std::vector<xmlAttr*> attributes;
    for (const xmlNode* owner : elements) {
        for (xmlAttr* attribute = owner->properties; attribute; attribute = attribute->next) {
            attributes.push_back(attribute);
        }
    }
    if (attributes.empty()) return;
    xmlAttr* attribute = AnyOf(attributes);
    // An empty attribute may have no child node. Vary then sees empty text and gives an extreme
    // value.
    xmlSetNsProp(attribute->parent, attribute->ns, attribute->name, AsXml(Vary(attribute->children)));
}

void XmlMutator::ChangeText(xmlNode* element) {
    while (xmlNode* child = xmlLastElementChild(element)) element = child;
    const std::string text = Vary(element);
    xmlNodeSetContent(element, nullptr);
    // This call takes the text literally, whereas xmlNodeSetContent would read an "&" as the start
    // of an entity reference. So the other one only clears the element, after its text has been
    // read.
    xmlNodeAddContent(element, AsXml(text));
}

void XmlMutator::Place(xmlNode* node, xmlNode* element) {
    static constexpr xmlNode* (*kPlaces[])(xmlNode*, xmlNode*) = {xmlAddPrevSibling, xmlAddNextSibling, xmlAddChild};
    // The element is below the root, so even a new sibling stays inside the root.
    AnyOf(kPlaces)(element, node);
}

void XmlMutator::KeepAsDonor(XmlTree tree) {
    (donors_.size() < kMaxDonors ? donors_.emplace_back() : AnyOf(donors_)) = std::move(tree);
}

// An extreme value, the node's text with an extreme value for one of its numbers, or that text with changed bytes.
std::string XmlMutator::Vary(const xmlNode* node) {
    constexpr const char* kDigits = "0123456789";
    std::string text = TakeText(xmlNodeGetContent(node));
    // The test for empty text also guards the next line, where Below would otherwise divide by
    // zero.
    if (text.empty() || Below(3) == 0) return AnyOf(kExtremeValues);
    // The search starts at a random place, so any number can be hit, even from its middle. From
    // the 1 in "width:120pt", 65536 gives "width:65536pt"; from the 2 it gives "width:165536pt". A
    // number at the very end is replaced up to the end of the text.
    if (const size_t start = text.find_first_of(kDigits, Below(text.size())); start != std::string::npos && Below(2)) {
        return text.replace(start, text.find_first_not_of(kDigits, start) - start, AnyOf(kExtremeValues));
    }
    const size_t size = text.size();
    // Gives the byte mutator room to grow the text; what it returns is the new length.
    text.resize(size + kValueGrowth);
    text.resize(mutate_bytes_(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    // Only printable ASCII stays, as control characters or broken UTF-8 could make the document
    // ill-formed.
    std::erase_if(text, [](uint8_t byte) { return byte < ' ' || byte > '~'; });
    return text;
}

}  // namespace wordml::fuzz
