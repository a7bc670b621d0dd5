/*
 * Turns a language's text into its id and back, by the table first and in hexadecimal where the
 * table has no row: 1044 is written as "0414" and read back as 1044.
 */
#include "common/language_words.h"

#include "runtime/numbers.h"

namespace wordml {

std::optional<int32_t> FindLanguage(WStrView text) {
    if (const auto language = FindEnumValueIgnoringCase(kLanguages, text)) return language;
    constexpr size_t kIdDigits = 4;
    WStrView digits = text;
    const auto id = text.size() == kIdDigits ? TakeUInt32(digits, 16) : std::nullopt;
    // Characters left in digits mean that the parse stopped early, as at the G of "04G9", so the
    // text is no id.
    return id && digits.empty() ? std::optional(static_cast<int32_t>(*id)) : std::nullopt;
}

std::string GetLanguageText(int32_t language) {
    const std::string_view tag = LookupEnumName(kLanguages, language);
    return tag.empty() ? FormatHex(static_cast<uint32_t>(language), 4) : std::string(tag);
}

}  // namespace wordml
