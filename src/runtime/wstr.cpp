/*
 * Converts between UTF-16 and UTF-8 and compares text with ASCII words. Both directions go through
 * a code point: Utf8SequenceLength vets a sequence before DecodeSequence reads it, and EncodeUtf8
 * joins surrogates before PutUtf8 writes them. The converters size their output for the worst
 * case, write through a raw pointer and trim at the end.
 */
#include "runtime/wstr.h"

#include <algorithm>

namespace wordml {
namespace {

constexpr char16_t ToLower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}

constexpr bool IsNonAscii(char byte) {
    return (byte & 0x80) != 0;
}

constexpr bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// `sequence` has two to four bytes.
char32_t DecodeSequence(std::string_view sequence) {
    // The mask strips the length bits from the lead byte. For E2 82 AC it is 0x0F and leaves 2;
    // the other two bytes add six bits each, giving 0x82 and then 0x20AC.
    char32_t code = sequence[0] & (0x7F >> sequence.size());
    for (const char byte : sequence.substr(1)) code = (code << 6) | (byte & 0x3F);
    return code;
}

char16_t* PutUtf16(char32_t code, char16_t* out) {
    if (code >= 0x10000) {
        *out++ = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        // The low ten bits need no subtraction, since 0x10000 has none of them. U+1F600 becomes
        // D83D DE00.
        code = 0xDC00 + (code & 0x3FF);
    }
    *out++ = static_cast<char16_t>(code);
    return out;
}

char* PutUtf8(char32_t code, char* out) {
    constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    // Each limit passed adds a byte: U+20AC passes two, so its lead is 0xE0 | 2 and two
    // continuation bytes follow.
    const int continuations = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    *out++ = static_cast<char>(kLeadBits[continuations] | (code >> (6 * continuations)));
    for (int i = continuations - 1; i >= 0; --i) *out++ = static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    return out;
}

}  // namespace

WStr ToLowerAscii(WStrView text) {
    WStr lower(text);
    std::ranges::transform(lower, lower.begin(), ToLower);
    return lower;
}

bool EqualsIgnoreCase(WStrView text, std::string_view ascii) {
    return std::equal(text.begin(), text.end(), ascii.begin(), ascii.end(),
                      [](char16_t a, char b) { return ToLower(a) == ToLower(b); });
}

size_t Utf8SequenceLength(std::string_view text) {
    // Indexed by length, these reject overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    if (lead < 0xC0 || lead >= 0xF8) return 0;
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length || !std::all_of(text.begin() + 1, text.begin() + length, IsContinuation)) return 0;
    const char32_t code = DecodeSequence(text.substr(0, length));
    return code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? length : 0;
}

void AppendFromUtf8(WStr& target, std::string_view utf8) {
    const size_t start = target.size();
    // One unit per byte is always enough, as even a four-byte sequence gives only two units. The
    // pointer is taken after the resize, which may move the text.
    target.resize(start + utf8.size());
    char16_t* out = target.data() + start;

    // Nearly all text is ASCII: widen first, in a loop that vectorises, and decode only when that proves wrong.
    unsigned char seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // The top bit of `seen` ends up set exactly when some byte is not ASCII.
        seen |= utf8[i];
        out[i] = static_cast<unsigned char>(utf8[i]);
    }
    if (seen < 0x80) return;

    // What comes before the first sequence is right as it stands, and ASCII after it needs no decoding either.
    const auto ascii = static_cast<size_t>(std::ranges::find_if(utf8, IsNonAscii) - utf8.begin());
    out += ascii;
    utf8.remove_prefix(ascii);
    while (!utf8.empty()) {
        if (!IsNonAscii(utf8[0])) {
            *out++ = static_cast<char16_t>(utf8[0]);
            utf8.remove_prefix(1);
            continue;
        }
        const size_t length = Utf8SequenceLength(utf8);  // none for a byte that starts no sequence
        if (length > 1) out = PutUtf16(DecodeSequence(utf8.substr(0, length)), out);
        // Steps over at least one byte, so a bad byte is dropped and the loop still advances: 61
        // FF 62 gives "ab".
        utf8.remove_prefix(std::max<size_t>(length, 1));
    }
    target.resize(out - target.data());
}

WStr FromUtf8(std::string_view utf8) {
    WStr text;
    AppendFromUtf8(text, utf8);
    return text;
}

// `index` must be inside the text. A dropped unit is stepped over too, but `out` comes back
// unchanged.
char* EncodeUtf8(WStrView text, size_t& index, char* out) {
    const char16_t unit = text[index++];
    if (IsHighSurrogate(unit) && index < text.size() && IsLowSurrogate(text[index])) {
        return PutUtf8(JoinSurrogates(unit, text[index++]), out);
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit) || unit >= 0xFFFE) return out;
    return PutUtf8(unit, out);
}

std::string ToUtf8(WStrView text) {
    // A unit needs at most three bytes, and a pair takes four for its two units, so this cannot
    // overflow.
    std::string utf8(text.size() * 3, '\0');
    char* out = utf8.data();
    for (size_t i = 0; i < text.size();) out = EncodeUtf8(text, i, out);
    utf8.resize(out - utf8.data());
    return utf8;
}

}  // namespace wordml
