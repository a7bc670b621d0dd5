#include "common/base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// StoreGroups, and the decoding of sixteen digits at once, may write so many bytes beyond those that they give.
constexpr size_t kStoreOverrun = 4;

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

#if defined(__x86_64__)
// Sixteen digits at a time, in the vector registers that nearly every x86-64 processor has, by a nibble's table of
// which characters are digits and of what is added to each kind to give its value.
bool HasShuffles() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// Decodes blocks of sixteen digits, as many as stand at the front, and moves past them. Writes four bytes beyond the
// twelve of each block.
__attribute__((target("ssse3"))) void DecodeBlocks(const char*& in, const char* end, uint8_t*& out) {
    const __m128i nibble_mask = _mm_set1_epi8(0x2F);  // also clears the top bit, which would zero a shuffled byte
    // A digit's bit in the table of its high nibble is clear in that of its low nibble.
    const __m128i by_low =
        _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i by_high =
        _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    // What is added to a digit, by its high nibble, '/' by a place of its own.
    const __m128i offsets = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i to_front = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    for (; end - in >= 16; in += 16, out += 12) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(text, 4), nibble_mask);
        const __m128i low = _mm_and_si128(text, nibble_mask);
        const __m128i clash = _mm_and_si128(_mm_shuffle_epi8(by_low, low), _mm_shuffle_epi8(by_high, high));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(clash, _mm_setzero_si128())) != 0xFFFF) return;
        const __m128i slash = _mm_cmpeq_epi8(text, _mm_set1_epi8('/'));
        const __m128i values = _mm_add_epi8(text, _mm_shuffle_epi8(offsets, _mm_add_epi8(slash, high)));
        // Six bits a byte become twelve a pair and 24 a group, whose three bytes go to the front, first byte first.
        const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
        const __m128i groups = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(groups, to_front));
    }
}

// Encodes twelve bytes at a time to sixteen digits while sixteen can be read, and moves past them.
__attribute__((target("ssse3"))) void EncodeBlocks(const uint8_t*& in, const uint8_t* end, char*& out) {
    // Each group of three bytes as the words (1, 0) and (2, 1), so that each digit's bits lie within one word.
    const __m128i to_words = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    // The alphabet in five ranges, told apart by how far a value is past 51, and those below 26 by a place of their
    // own.
    const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                          '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    for (; end - in >= 16; in += 12, out += 16) {
        const __m128i words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), to_words);
        // The first and third digit shifted down, the second and fourth up, each into a byte of its own.
        const __m128i first_third =
            _mm_mulhi_epu16(_mm_and_si128(words, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
        const __m128i second_fourth =
            _mm_mullo_epi16(_mm_and_si128(words, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
        const __m128i values = _mm_or_si128(first_third, second_fourth);
        const __m128i capitals = _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13));
        const __m128i range = _mm_or_si128(_mm_subs_epu8(values, _mm_set1_epi8(51)), capitals);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(values, _mm_shuffle_epi8(offsets, range)));
    }
}

// The same two blocks at a time, one in each half of the wider registers that most newer processors have.
bool HasWideShuffles() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

__attribute__((target("avx2"))) __m256i Twice(__m128i half) {
    return _mm256_broadcastsi128_si256(half);
}

__attribute__((target("avx2"))) void DecodeWideBlocks(const char*& in, const char* end, uint8_t*& out) {
    const __m256i nibble_mask = _mm256_set1_epi8(0x2F);
    const __m256i by_low = Twice(
        _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A));
    const __m256i by_high = Twice(
        _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10));
    const __m256i offsets = Twice(_mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0));
    const __m256i to_front = Twice(_mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    for (; end - in >= 32; in += 32, out += 24) {
        const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), nibble_mask);
        const __m256i low = _mm256_and_si256(text, nibble_mask);
        const __m256i clash = _mm256_and_si256(_mm256_shuffle_epi8(by_low, low), _mm256_shuffle_epi8(by_high, high));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(clash, _mm256_setzero_si256())) != -1) return;
        const __m256i slash = _mm256_cmpeq_epi8(text, _mm256_set1_epi8('/'));
        const __m256i values = _mm256_add_epi8(text, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(slash, high)));
        const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
        const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
        const __m256i bytes = _mm256_shuffle_epi8(groups, to_front);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm256_extracti128_si256(bytes, 1));
    }
}

// The second half of each 24 bytes is loaded from twelve bytes on, so that 28 must be readable.
__attribute__((target("avx2"))) void EncodeWideBlocks(const uint8_t*& in, const uint8_t* end, char*& out) {
    const __m256i to_words = Twice(_mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
    const __m256i offsets = Twice(_mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                                '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0));
    for (; end - in >= 28; in += 24, out += 32) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12));
        const __m256i words =
            _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1), to_words);
        const __m256i first_third =
            _mm256_mulhi_epu16(_mm256_and_si256(words, _mm256_set1_epi32(0x0FC0FC00)), _mm256_set1_epi32(0x04000040));
        const __m256i second_fourth =
            _mm256_mullo_epi16(_mm256_and_si256(words, _mm256_set1_epi32(0x003F03F0)), _mm256_set1_epi32(0x01000010));
        const __m256i values = _mm256_or_si256(first_third, second_fourth);
        const __m256i capitals =
            _mm256_and_si256(_mm256_cmpgt_epi8(_mm256_set1_epi8(26), values), _mm256_set1_epi8(13));
        const __m256i range = _mm256_or_si256(_mm256_subs_epu8(values, _mm256_set1_epi8(51)), capitals);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                            _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range)));
    }
}
#endif

// Encodes whole blocks of twelve bytes while sixteen can be read, in vector registers where the processor has them.
void EncodeVectorBlocks(const uint8_t*& in, const uint8_t* end, char*& out) {
#if defined(__x86_64__)
    if (HasWideShuffles()) EncodeWideBlocks(in, end, out);
    if (HasShuffles()) EncodeBlocks(in, end, out);
#endif
}

// The most bytes that so many characters give, with the bits of up to three digits before them, and the room that
// the stores of several groups at once may write beyond them.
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
#if defined(__x86_64__)
            if constexpr (std::is_same_v<Char, char>) {
                if (HasWideShuffles()) DecodeWideBlocks(in, end, out);
                if (HasShuffles()) DecodeBlocks(in, end, out);
            }
#endif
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
    EncodeVectorBlocks(in, bytes.data() + bytes.size(), out);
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

char* EncodeBase64Lines(ByteView bytes, char* out) {
    size_t start = 0;
#if defined(__x86_64__)
    // A line's 57 bytes take five blocks, which read 64 bytes and write 80 digits, four past the line's end: its line
    // break overwrites two of them, and the next line, of at least seven bytes, the other two.
    constexpr size_t kBlockLineBytes = 64;
    constexpr size_t kBlockLineDigits = 80;
    if (HasShuffles()) {
        for (; bytes.size() - start >= kBlockLineBytes; start += kBytesInBase64Line) {
            const uint8_t* in = bytes.data() + start;
            EncodeVectorBlocks(in, in + kBlockLineBytes, out);
            out -= kBlockLineDigits - kBase64LineLength;
            *out++ = '\r';
            *out++ = '\n';
        }
    }
#endif
    for (; start < bytes.size(); start += kBytesInBase64Line) {
        out = EncodeBase64(bytes.subspan(start, std::min(kBytesInBase64Line, bytes.size() - start)), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return out;
}

std::string EncodeBase64(ByteView bytes) {
    std::string text(Base64Size(bytes.size()), '\0');
    EncodeBase64(bytes, text.data());
    return text;
}

}  // namespace wordml
