// The styles of the in-memory document.
#pragma once

#include <unordered_map>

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
    std::vector<RefPtr<IRStyle>> styles_;
    std::unordered_map<WStrView, IRStyle*> by_name_;  // the keys are the styles' own names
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
