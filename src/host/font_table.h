// The fonts of the in-memory document.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "hostapi/font_table.h"

namespace wordml::host {

class FontTable final : public IRFontTable, public IRDefaultFonts {
public:
    // A face name that is already present gives back its index, and the record stored first stays
    // as it was.
    FontIndex AddFont(const FontRecord& font) override;
    int32_t GetCount() const override { return static_cast<int32_t>(fonts_.size()); }
    const FontRecord* GetFont(FontIndex index) const override;
    const FontMetrics& GetFontMetrics(FontIndex index, FontStyle style) const override;

    void SetDefaultFont(FontScript script, FontIndex index) override { defaults_[script] = index; }
    std::optional<FontIndex> GetDefaultFont(FontScript script) const override;

private:
    // Only appended to, and a deque does not move its elements then, so pointers from GetFont
    // outlast later additions.
    std::deque<FontRecord> fonts_;
    std::unordered_map<WStr, FontIndex> index_by_name_;
    std::map<FontScript, FontIndex> defaults_;
};

}  // namespace wordml::host
