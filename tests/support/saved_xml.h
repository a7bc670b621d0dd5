// A saved document, read by a parser of its own and questioned with XPath. The format's usual prefixes are bound.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;

namespace wordml::test {

class SavedXml {
public:
    explicit SavedXml(std::string text);

    const std::string& Text() const { return text_; }
    bool IsWellFormed() const { return tree_ != nullptr; }

    int Count(const std::string& xpath) const;

    // The string value of the expression: that of its first node, or "".
    std::string Value(const std::string& xpath) const;
    std::vector<std::string> Values(const std::string& xpath) const;

    // The nodes as XML, one after the other, with ' for the quotes of attributes.
    std::string Markup(const std::string& xpath) const;

private:
    std::string text_;
    std::shared_ptr<_xmlDoc> tree_;
};

}  // namespace wordml::test
