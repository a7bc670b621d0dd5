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
        Begin(property);
        text_ += value;
    }
    void Add(std::string_view property, std::string_view ascii) {
        if (ascii.empty()) return;
        const size_t start = text_.size();
        Begin(property);
        const size_t value_start = text_.size();
        AppendFromUtf8(text_, ascii);
        if (text_.size() == value_start) text_.resize(start);
    }

    WStr Take() { return std::move(text_); }

private:
    // Room for the declarations of most shapes, which are written one after another into the text.
    static constexpr size_t kUsualSize = 128;

    void Begin(std::string_view property) {
        if (text_.empty()) {
            text_.reserve(kUsualSize);
        } else {
            text_ += u';';
        }
        AppendFromUtf8(text_, property);
        text_ += u':';
    }

    WStr text_;
};

}  // namespace wordml::vml
