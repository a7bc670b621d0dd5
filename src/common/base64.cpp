#include "common/base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace wordml {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative for a character that is no digit, a byte of a longer UTF-8 sequence among them.
constexpr auto kDigitValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}();

// The two characters of each 12 bits as they lie in memory, so that a group of three bytes takes two look-ups.
constexpr auto kDigitPairs = [] {
    std::array<uint16_t, 4096> pairs{};
    for (size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = std::bit_cast<uint16_t>(std::array<char, 2>{kAlphabet[i >> 6], kAlphabet[i & 63]});
    }
    return pairs;
}();

int32_t DigitValue(char16_t unit) {
    return unit < kDigitValues.size() ? kDigitValues[unit] : -1;
}

int32_t DigitValue(char unit) {
    return kDigitValues[static_cast<uint8_t>(unit)];
}

// The bits of a digit at each of the four places of a group, laid out as the three bytes that the group gives, first
// byte lowest. A character that is no digit sets kNoDigit instead, above the 24 bits.
constexpr uint32_t kNoDigit = uint32_t{1} << 24;

constexpr auto kPlacedDigits = [] {
    std::array<std::array<uint32_t, 256>, 4> placed{};
    for (auto& place : placed) place.fill(kNoDigit);
    for (uint32_t i = 0; i < kAlphabet.size(); ++i) {
        const auto unit = static_cast<uint8_t>(kAlphabet[i]);
        placed[0][unit] = i << 2;
        placed[1][unit] = i >> 4 | (i & 15) << 12;
        placed[2][unit] = i >> 2 << 8 | (i & 3) << 22;
        placed[3][unit] = i << 16;
    }
    return placed;
}();

uint32_t PlacedDigit(size_t place, char16_t unit) {
    return unit < 256 ? kPlacedDigits[place][unit] : kNoDigit;
}

uint32_t PlacedDigit(size_t place, char unit) {
    return kPlacedDigits[place][static_cast<uint8_t>(unit)];
}

// The three bytes of four digits, or a value with kNoDigit when any of the four is none.
template <class Char>
uint32_t GroupBytes(const Char* units) {
    return PlacedDigit(0, units[0]) | PlacedDigit(1, units[1]) | PlacedDigit(2, units[2]) | PlacedDigit(3, units[3]);
}

void StoreGroup(uint32_t bytes, uint8_t* out) {
    out[0] = static_cast<uint8_t>(bytes);
    out[1] = static_cast<uint8_t>(bytes >> 8);
    out[2] = static_cast<uint8_t>(bytes >> 16);
}

// StoreGroups may write so many bytes beyond the six of its two groups.
constexpr size_t kStoreOverrun = 2;

// Stores the six bytes of two groups, and may write kStoreOverrun more after them.
void StoreGroups(uint32_t first, uint32_t second, uint8_t* out) {
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t bytes = first | uint64_t{second} << 24;
        std::memcpy(out, &bytes, sizeof bytes);
    } else {
        StoreGroup(first, out);
        StoreGroup(second, out + 3);
    }
}

void EncodeGroup(uint32_t group, char* out) {
    std::memcpy(out, &kDigitPairs[group >> 12], 2);
    std::memcpy(out + 2, &kDigitPairs[group & 4095], 2);
}

// The most bytes that so many characters give, with the bits of up to three digits before them, and the room that
// StoreGroups may write beyond them.
constexpr size_t RoomFor(size_t digit_count) {
    return digit_count / 4 * 3 + 3 + kStoreOverrun;
}

// Gives the end of what it wrote: at most RoomFor(text.size()) bytes. `bits` holds the `bit_count` bits, fewer than 8,
// of the digits that filled no byte yet.

template <class Char>
uint8_t* DecodeInto(std::basic_string_view<Char> text, uint8_t* out, uint32_t& held_bits, int& held_bit_count) {
    const Char* in = text.data();
    const Char* const end = in + text.size();
    uint32_t bits = held_bits;
    int bit_count = held_bit_count;
    while (in != end) {
        // Whole groups are taken at once; only the characters around a line break go one by one.
        if (bit_count == 0) {
            for (; end - in >= 8; in += 8, out += 6) {
                const uint32_t first = GroupBytes(in);
                const uint32_t second = GroupBytes(in + 4);
                if ((first | second) & kNoDigit) break;
                StoreGroups(first, second, out);
            }
            for (uint32_t group = 0; end - in >= 4 && !((group = GroupBytes(in)) & kNoDigit); in += 4, out += 3) {
                StoreGroup(group, out);
            }
            if (in == end) break;
        }
        if (const int32_t digit = DigitValue(*in++); digit >= 0) {
            bits = bits << 6 | digit;
            bit_count += 6;
            if (bit_count < 8) continue;
            bit_count -= 8;
            *out++ = static_cast<uint8_t>(bits >> bit_count);
        }
    }
    held_bits = bits;
    held_bit_count = bit_count;
    return out;
}

}  // namespace

Bytes DecodeBase64(WStrView text) {
    Bytes bytes(RoomFor(text.size()));
    uint32_t bits = 0;
    int bit_count = 0;
    bytes.resize(DecodeInto(text, bytes.data(), bits, bit_count) - bytes.data());
    return bytes;
}

void Base64Decoder::Add(std::string_view text) {
    const size_t size = bytes_.size();
    bytes_.resize(size + RoomFor(text.size()));
    bytes_.resize(DecodeInto(text, bytes_.data() + size, bits_, bit_count_) - bytes_.data());
}

// A part stays in memory as long as the document, so it keeps no room to grow beyond the few bytes that decoding may
// write past its end, which are not worth a copy.
Bytes Base64Decoder::Take() {
    if (bytes_.capacity() - bytes_.size() > RoomFor(0)) bytes_.shrink_to_fit();
    bits_ = 0;
    bit_count_ = 0;
    return std::exchange(bytes_, {});
}

char* EncodeBase64(ByteView bytes, char* out) {
    const uint8_t* in = bytes.data();
    const uint8_t* const end = in + bytes.size() / 3 * 3;
    // Two groups at a time from one load of eight bytes, of which the last two are only read.
    if constexpr (std::endian::native == std::endian::little) {
        for (; bytes.data() + bytes.size() - in >= 8; in += 6, out += 8) {
            uint64_t word = 0;
            std::memcpy(&word, in, sizeof word);
            word = __builtin_bswap64(word);
            const auto first = static_cast<uint32_t>(word >> 40);
            const auto second = static_cast<uint32_t>(word >> 16) & 0xFFFFFF;
            const uint64_t chars = uint64_t{kDigitPairs[first >> 12]} | uint64_t{kDigitPairs[first & 4095]} << 16 |
                                   uint64_t{kDigitPairs[second >> 12]} << 32 |
                                   uint64_t{kDigitPairs[second & 4095]} << 48;
            std::memcpy(out, &chars, sizeof chars);
        }
    }
    for (; in != end; in += 3, out += 4) {
        EncodeGroup(in[0] << 16 | in[1] << 8 | in[2], out);
    }
    const size_t rest = bytes.size() % 3;
    if (rest == 0) return out;
    EncodeGroup(in[0] << 16 | (rest == 2 ? in[1] << 8 : 0), out);
    std::fill(out + rest + 1, out + 4, '=');
    return out + 4;
}

std::string EncodeBase64(ByteView bytes) {
    std::string text(Base64Size(bytes.size()), '\0');
    EncodeBase64(bytes, text.data());
    return text;
}

}  // namespace wordml
