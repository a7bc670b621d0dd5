// An element of the VML model that is ready to be written: its attributes are text.
#pragma once

#include <vector>

#include "runtime/wstr.h"

namespace wordml::vml {

struct RVmlAttribute {
    std::string_view name;
    WStr value;
};

struct RVmlElement {
    std::string_view name;
    std::vector<RVmlAttribute> attributes{};
    std::vector<RVmlElement> children{};

    bool IsEmpty() const { return attributes.empty() && children.empty(); }

    // An empty value adds no attribute.
    void Add(std::string_view attribute, WStr value) {
        if (!value.empty()) attributes.push_back({attribute, std::move(value)});
    }
    void Add(std::string_view attribute, std::string_view ascii) { Add(attribute, FromUtf8(ascii)); }

    // An empty element is left out.
    void AddChild(RVmlElement child) {
        if (!child.IsEmpty()) children.push_back(std::move(child));
    }
};

// The text of a `style` attribute.
class RVmlStyleText {
public:
    // An empty value adds no declaration.
    void Add(std::string_view property, WStrView value) {
        if (value.empty()) return;
        if (!text_.empty()) text_ += u';';
        AppendFromUtf8(text_, property);
        text_ += u':';
        text_ += value;
    }
    void Add(std::string_view property, std::string_view ascii) { Add(property, FromUtf8(ascii)); }

    WStr Take() { return std::move(text_); }

private:
    WStr text_;
};

}  // namespace wordml::vml
