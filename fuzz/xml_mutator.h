// Changes a document by its elements and attributes, so that it stays well-formed and gets past the parser.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "xml_tree.h"

namespace wordml::fuzz {

class XmlMutator {
public:
    using ByteMutator = size_t (*)(uint8_t* data, size_t size, size_t max_size);

    // New elements and attributes get their names from the dictionary file.
    XmlMutator(const char* dictionary_path, ByteMutator mutate_bytes);

    // Empty for a document that is not well-formed or has a DTD.
    std::string Mutate(ByteView xml, unsigned seed);

private:
    // Each is given an element below the root.
    void Insert(xmlNode* element);
    void Graft(xmlNode* element);
    void Move(xmlNode* element);
    void Duplicate(xmlNode* element);
    void Drop(xmlNode* element);
    void Nest(xmlNode* element);
    void AddAttribute(xmlNode* element);
    void ChangeAttribute(xmlNode* element);
    void ChangeText(xmlNode* element);

    void Place(xmlNode* node, xmlNode* element);
    void KeepAsDonor(XmlTree tree);
    std::string Vary(const xmlNode* node);

    size_t Below(size_t limit) { return random_() % limit; }

    template <class Items>
    auto& AnyOf(Items& items) {
        return items[Below(std::size(items))];
    }

    ByteMutator mutate_bytes_;
    std::vector<std::string> names_;  // with their prefixes
    std::vector<XmlTree> donors_;     // earlier documents, whose elements are grafted into later ones
    std::minstd_rand random_;
};

}  // namespace wordml::fuzz
