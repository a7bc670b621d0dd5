#include "common/base64.h"

#include <algorithm>
#include <array>

namespace wordml {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative for a character that is no digit.
constexpr auto kDigitValues = [] {
    std::array<int8_t, 128> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[kAlphabet[i]] = static_cast<int8_t>(i);
    return values;
}();

int32_t DigitValue(char16_t unit) {
    return unit < kDigitValues.size() ? kDigitValues[unit] : -1;
}

// The 24 bits of four digits; negative when any of the four is none.
int32_t GroupValue(const char16_t* units) {
    return DigitValue(units[0]) << 18 | DigitValue(units[1]) << 12 | DigitValue(units[2]) << 6 | DigitValue(units[3]);
}

void EncodeGroup(uint32_t group, char* out) {
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[group >> 12 & 63];
    out[2] = kAlphabet[group >> 6 & 63];
    out[3] = kAlphabet[group & 63];
}

}  // namespace

Bytes DecodeBase64(WStrView text) {
    Bytes bytes(text.size() / 4 * 3 + 2);
    uint8_t* out = bytes.data();
    const char16_t* in = text.data();
    const char16_t* const end = in + text.size();
    uint32_t bits = 0;
    int bit_count = 0;
    while (in != end) {
        // Whole groups are taken at once; only the characters around a line break go one by one.
        if (const int32_t group = bit_count == 0 && end - in >= 4 ? GroupValue(in) : -1; group >= 0) {
            *out++ = static_cast<uint8_t>(group >> 16);
            *out++ = static_cast<uint8_t>(group >> 8);
            *out++ = static_cast<uint8_t>(group);
            in += 4;
        } else if (const int32_t digit = DigitValue(*in++); digit >= 0) {
            bits = bits << 6 | digit;
            bit_count += 6;
            if (bit_count < 8) continue;
            bit_count -= 8;
            *out++ = static_cast<uint8_t>(bits >> bit_count);
        }
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

std::string EncodeBase64(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    char* out = text.data();
    for (; bytes.size() >= 3; bytes = bytes.subspan(3), out += 4) {
        EncodeGroup(bytes[0] << 16 | bytes[1] << 8 | bytes[2], out);
    }
    if (!bytes.empty()) {
        EncodeGroup(bytes[0] << 16 | (bytes.size() == 2 ? bytes[1] << 8 : 0), out);
        std::fill(out + bytes.size() + 1, out + 4, '=');
    }
    return text;
}

}  // namespace wordml
