// UTF-16 strings, and their way to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace wordml {

using WStr = std::u16string;
using WStrView = std::u16string_view;

constexpr bool IsHighSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

constexpr bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

constexpr char32_t JoinSurrogates(char16_t high, char16_t low) {
    return 0x10000 + ((high & 0x3FF) << 10) + (low & 0x3FF);
}

// White space as the C locale has it.
constexpr bool IsSpace(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

constexpr bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

constexpr WStrView SkipSpaces(WStrView text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    return text;
}

constexpr WStrView TrimSpaces(WStrView text) {
    text = SkipSpaces(text);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes what stands before the first separator, or the whole text, and removes the separator with it.
constexpr WStrView TakeUntil(WStrView& text, char16_t separator) {
    const WStrView part = text.substr(0, text.find(separator));
    text.remove_prefix(part.size() < text.size() ? part.size() + 1 : part.size());
    return part;
}

// The format's words are ASCII and are kept narrow, so that one table serves the reader and the writer.
constexpr bool Equals(WStrView text, std::string_view ascii) {
    if (text.size() != ascii.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != static_cast<char16_t>(ascii[i])) return false;
    }
    return true;
}

// For these two, only ASCII letters have a case.
WStr ToLowerAscii(WStrView text);
bool EqualsIgnoreCase(WStrView text, std::string_view ascii);

// Bytes that are not UTF-8 are dropped.
void AppendFromUtf8(WStr& target, std::string_view utf8);
WStr FromUtf8(std::string_view utf8);

// Lone surrogates, U+FFFE and U+FFFF are dropped: no XML document may hold them.
std::string ToUtf8(WStrView text);

// Writes the character at `index` as at most four bytes, steps over it and returns the new end of the output.
char* EncodeUtf8(WStrView text, size_t& index, char* out);

// The length of the well-formed UTF-8 sequence that the text begins with, or 0.
size_t Utf8SequenceLength(std::string_view text);

}  // namespace wordml
