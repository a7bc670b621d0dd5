// The styles of the in-memory document.
#pragma once

#include <array>
#include <cstdint>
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
    void SetDefaultStyle(IRStyle& style) override;
    IRStyle* CreateStyle(int32_t builtin_index, WStrView name, StyleType type, StyleFlags flags,
                         int32_t companion_key) override;
    bool AreLatentStylesLocked() const override { return latent_styles_locked_; }
    void SetLatentStylesLocked(bool locked) override { latent_styles_locked_ = locked; }
    std::optional<bool> FindLatentStyleLock(int32_t builtin_index) const override;
    void SetLatentStyleLock(int32_t builtin_index, bool locked) override { latent_locks_[builtin_index] = locked; }

private:
    // Where the style of this name is, or the free place where it would go.
    size_t FindPlace(WStrView name, size_t hash) const;
    void Grow();

    std::vector<RefPtr<IRStyle>> styles_;
    // An open table of the styles by name, at most half full, which a document of many thousands of styles needs:
    // each place holds the style's number in styles_ and the low half of its name's hash.
    struct NamePlace {
        uint32_t style = kFree;
        uint32_t hash = 0;
    };
    static constexpr uint32_t kFree = UINT32_MAX;
    std::vector<NamePlace> by_name_;
    std::unordered_map<int32_t, IRStyle*> by_builtin_index_;
    std::array<IRStyle*, 4> defaults_{};  // by StyleType, from Paragraph on
    bool latent_styles_locked_ = false;
    std::unordered_map<int32_t, bool> latent_locks_;
};

// This host's built-in styles are those of a new document.
class AppStyleDefaults final : public IRAppStyleDefaults {
public:
    const IRStyleSheet& GetDefaultStyleSheet() const override { return sheet_; }

private:
    StyleSheet sheet_;
};

}  // namespace wordml::host
