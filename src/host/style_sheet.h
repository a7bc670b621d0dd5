// The styles of the in-memory document.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "hostapi/style_sheet.h"

namespace wordml::host {

// A new one holds the default style of each type.
class StyleSheet final : public IRStyleSheet {
public:
    StyleSheet();
    ~StyleSheet() override;

    IRStyle* FindStyle(WStrView name) const override;
    IRStyle* GetBuiltinStyle(int32_t builtin_index) const override;
    std::vector<IRStyle*> EnumStyles() const override;
    IRStyle* CreateStyle(int32_t builtin_index, WStrView name, StyleType type, StyleFlags flags,
                         int32_t companion_key) override;

private:
    // Finds a style by its name, which the style holds: a document may have many thousands of them.
    struct ByName {
        using is_transparent = void;
        size_t operator()(WStrView name) const noexcept { return std::hash<WStrView>()(name); }
        size_t operator()(const IRStyle* style) const noexcept { return (*this)(style->GetName()); }
        bool operator()(const IRStyle* a, const IRStyle* b) const noexcept { return a == b; }
        bool operator()(WStrView name, const IRStyle* style) const noexcept { return name == style->GetName(); }
        bool operator()(const IRStyle* style, WStrView name) const noexcept { return name == style->GetName(); }
    };

    std::vector<RefPtr<IRStyle>> styles_;
    std::unordered_set<IRStyle*, ByName, ByName> by_name_;
    std::unordered_map<int32_t, IRStyle*> by_builtin_index_;
};

// This host's built-in styles are those of a new document.
class AppStyleDefaults final : public IRAppStyleDefaults {
public:
    const IRStyleSheet& GetDefaultStyleSheet() const override { return sheet_; }

private:
    StyleSheet sheet_;
};

}  // namespace wordml::host
