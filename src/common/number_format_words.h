// The words with which the format names a way of numbering.
#pragma once

#include "model/enum_name_map.h"
#include "model/number_format.h"

namespace wordml {

// No word and no format stands here twice, so a listed word that is read and written again comes
// out unchanged. The words can't be built from the enumerators by a rule: "hebrew-1" has a hyphen
// before its digit, while "korean-digital2" and "decimal-full-width2" have none. The table names
// no fallback of its own, yet NumberFormatFromName counts on Decimal for an unlisted word, so
// check that this still holds after changing the first row or the enum's values.
inline constexpr auto kNumberFormats = LoadEnumTable<NumberFormat>({
    {"decimal", NumberFormat::Decimal},
    {"upper-roman", NumberFormat::UpperRoman},
    {"lower-roman", NumberFormat::LowerRoman},
    {"upper-letter", NumberFormat::UpperLetter},
    {"lower-letter", NumberFormat::LowerLetter},
    {"ordinal", NumberFormat::Ordinal},
    {"cardinal-text", NumberFormat::CardinalText},
    {"ordinal-text", NumberFormat::OrdinalText},
    {"hex", NumberFormat::Hex},
    {"chicago", NumberFormat::Chicago},
    {"ideograph-digital", NumberFormat::IdeographDigital},
    {"japanese-counting", NumberFormat::JapaneseCounting},
    {"aiueo", NumberFormat::Aiueo},
    {"iroha", NumberFormat::Iroha},
    {"decimal-full-width", NumberFormat::DecimalFullWidth},
    {"decimal-half-width", NumberFormat::DecimalHalfWidth},
    {"japanese-legal", NumberFormat::JapaneseLegal},
    {"japanese-digital-ten-thousand", NumberFormat::JapaneseDigitalTenThousand},
    {"decimal-enclosed-circle", NumberFormat::DecimalEnclosedCircle},
    {"decimal-full-width2", NumberFormat::DecimalFullWidth2},
    {"aiueo-full-width", NumberFormat::AiueoFullWidth},
    {"iroha-full-width", NumberFormat::IrohaFullWidth},
    {"decimal-zero", NumberFormat::DecimalZero},
    {"bullet", NumberFormat::Bullet},
    {"ganada", NumberFormat::Ganada},
    {"chosung", NumberFormat::Chosung},
    {"decimal-enclosed-fullstop", NumberFormat::DecimalEnclosedFullstop},
    {"decimal-enclosed-paren", NumberFormat::DecimalEnclosedParen},
    {"decimal-enclosed-circle-chinese", NumberFormat::DecimalEnclosedCircleChinese},
    {"ideograph-enclosed-circle", NumberFormat::IdeographEnclosedCircle},
    {"ideograph-traditional", NumberFormat::IdeographTraditional},
    {"ideograph-zodiac", NumberFormat::IdeographZodiac},
    {"ideograph-zodiac-traditional", NumberFormat::IdeographZodiacTraditional},
    {"taiwanese-counting", NumberFormat::TaiwaneseCounting},
    {"ideograph-legal-traditional", NumberFormat::IdeographLegalTraditional},
    {"taiwanese-counting-thousand", NumberFormat::TaiwaneseCountingThousand},
    {"taiwanese-digital", NumberFormat::TaiwaneseDigital},
    {"chinese-counting", NumberFormat::ChineseCounting},
    {"chinese-legal-simplified", NumberFormat::ChineseLegalSimplified},
    {"chinese-counting-thousand", NumberFormat::ChineseCountingThousand},
    {"chinese-not-impl", NumberFormat::ChineseNotImpl},
    {"korean-digital", NumberFormat::KoreanDigital},
    {"korean-counting", NumberFormat::KoreanCounting},
    {"korean-legal", NumberFormat::KoreanLegal},
    {"korean-digital2", NumberFormat::KoreanDigital2},
    {"hebrew-1", NumberFormat::Hebrew1},
    {"arabic-alpha", NumberFormat::ArabicAlpha},
    {"hebrew-2", NumberFormat::Hebrew2},
    {"arabic-abjad", NumberFormat::ArabicAbjad},
    {"hindi-vowels", NumberFormat::HindiVowels},
    {"hindi-consonants", NumberFormat::HindiConsonants},
    {"hindi-numbers", NumberFormat::HindiNumbers},
    {"hindi-counting", NumberFormat::HindiCounting},
    {"thai-letters", NumberFormat::ThaiLetters},
    {"thai-numbers", NumberFormat::ThaiNumbers},
    {"thai-counting", NumberFormat::ThaiCounting},
    {"vietnamese-counting", NumberFormat::VietnameseCounting},
    {"number-in-dash", NumberFormat::NumberInDash},
    {"russian-lower", NumberFormat::RussianLower},
    {"russian-upper", NumberFormat::RussianUpper},
    {"none", NumberFormat::None},
});

// Nothing for an empty name; any other that is not listed is decimal.
constexpr std::optional<NumberFormat> NumberFormatFromName(WStrView name) {
    // The test for an empty name has to come before the lookup, which would make it Decimal like
    // any unlisted word; a caller could then not tell a missing format from a decimal one. So ""
    // gives nullopt, "none" gives an optional that holds NumberFormat::None, and an unlisted word
    // such as "roman" gives Decimal. A caller must not take None for nullopt: the first is a
    // format that was stated. The explicit std::optional gives both branches a common type,
    // without which the conditional would not compile.
    return name.empty() ? std::nullopt : std::optional(LookupEnumValue(kNumberFormats, name));
}

}  // namespace wordml
