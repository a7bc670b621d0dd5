/*
 * Keeps one record per face name and hands out its position as the index, while a negative index
 * stands for a script, whose default is looked up when the font is asked for.
 */
#include "host/font_table.h"

#include "runtime/font_metrics.h"

namespace wordml::host {

FontIndex FontTable::AddFont(const FontRecord& font) {
    const auto [entry, is_new] = index_by_name_.try_emplace(font.face_name, GetCount());
    if (is_new) fonts_.push_back(font);
    return entry->second;
}

const FontRecord* FontTable::GetFont(FontIndex index) const {
    // A script without a default keeps its negative index and so fails the range check below,
    // which gives null.
    if (index < 0) index = GetDefaultFont(static_cast<FontScript>(index)).value_or(index);
    return index >= 0 && index < GetCount() ? &fonts_[index] : nullptr;
}

const FontMetrics& FontTable::GetFontMetrics(FontIndex index, FontStyle style) const {
    const FontRecord* font = GetFont(index);
    return MatchFont(font ? font->face_name : WStrView(), style);
}

std::optional<FontIndex> FontTable::GetDefaultFont(FontScript script) const {
    const auto entry = defaults_.find(script);
    return entry == defaults_.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace wordml::host
