// One level of a numbered or bulleted list.
#pragma once

#include <array>
#include <optional>

#include "model/picture_data.h"
#include "model/property_bag.h"
#include "runtime/wstr.h"

namespace wordml {

inline constexpr int32_t kListLevelCount = 9;

constexpr bool IsListLevel(int32_t level) {
    return level >= 0 && level < kListLevelCount;
}

enum class LevelSuffix { Tab, Space, Nothing };
enum class LevelJustification {
    Left,
    Center,
    Right,
    Both,
    Distribute,
    MediumKashida,
    HighKashida,
    LowKashida,
    ListTab,
    ThaiDistribute,
};

// What a list changes in a level of its definition.
struct LevelOverride {
    bool start = false;
    bool whole_level = false;
};

// How a level numbers its paragraphs, as w:lvl states it.
struct ListNumbering {
    // The format numbers its formats as the host does, but for this one.
    static constexpr int32_t kNoNumber = 60;
    static constexpr int32_t kNoNumberInXml = 255;

    // The number of level k stands in the text as the character k + 1, at placeholders[k], counted from 1; 0 for none.
    WStr text;
    std::array<uint8_t, kListLevelCount> placeholders{};
    bool null_text = false;  // a level that shows no text at all, not even an empty one

    int32_t start = 0;
    int32_t number_format = 0;
    std::optional<int32_t> restart;
    bool legal = false;
    LevelSuffix suffix = LevelSuffix::Tab;
    LevelJustification justification = LevelJustification::Left;

    bool legacy = false;
    int32_t legacy_space = 0;
    int32_t legacy_indent = 0;

    std::optional<uint32_t> template_code;  // the gallery's picture of the level
    bool tentative = false;                 // a level that has not been used yet, and whose format may still change
};

struct ListLevel : ListNumbering {
    LevelOverride overridden;
    BulletPicture picture;
    BagPtr run;
    BagPtr paragraph;
    WStr style_name;  // the own name of the paragraph style that belongs to the level
};

}  // namespace wordml
