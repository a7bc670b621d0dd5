// A saved document, read by a parser of its own and questioned with XPath. The format's usual prefixes are bound.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;

namespace wordml::test {

// Spelled out apart from the filter's own list, so that a slip in that one shows.
inline constexpr std::pair<const char*, const char*> kPrefixes[] = {
    {"aml", "http://schemas.microsoft.com/aml/2001/core"},
    {"dt", "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"},
    {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {"o", "urn:schemas-microsoft-com:office:office"},
    {"sl", "http://schemas.microsoft.com/schemaLibrary/2003/core"},
    {"st", "urn:schemas-microsoft-com:office:smarttags"},
    {"v", "urn:schemas-microsoft-com:vml"},
    {"w", "http://schemas.microsoft.com/office/word/2003/wordml"},
    {"w10", "urn:schemas-microsoft-com:office:word"},
    {"wsp", "http://schemas.microsoft.com/office/word/2003/wordml/sp2"},
    {"wx", "http://schemas.microsoft.com/office/word/2003/auxHint"},
};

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
