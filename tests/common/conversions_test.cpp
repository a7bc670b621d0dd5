/*
 * Holds the shared conversions to fixed results: Base64 both ways, XML dates, field instructions,
 * number format names and fixed-point units. The Base64 tests compare two decoders, DecodeBase64
 * for a whole UTF-16 text and Base64Decoder for UTF-8 text that arrives in pieces by Add until
 * Take hands over the bytes. Longer texts are checked against bytes worked out in the test itself,
 * so an error shared by the encoder and the decoder still shows.
 */
#include <gtest/gtest.h>

#include "common/base64.h"
#include "common/field_types.h"
#include "common/number_format_words.h"
#include "common/unit_conversions.h"
#include "common/xml_date.h"

namespace wordml::test {
namespace {

// The tails are none, one and two bytes over a multiple of three. The last case has the bits
// 111110 111111 111111 111110, digits 62, 63, 63 and 62, which brings both + and / into the text.
TEST(Base64, EncodesAndDecodesEveryLengthOfTail) {
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xFE", "+//+"},
    };
    for (const auto& [bytes, text] : kCases) {
        EXPECT_EQ(EncodeBase64(AsBytes(bytes)), text);
        EXPECT_EQ(AsChars(DecodeBase64(FromUtf8(text))), bytes);
    }
}

TEST(Base64, DecodingPassesOverWhatIsNoDigit) {
    // Missing, doubled or inner padding changes nothing. U+015A has the low byte 0x5A, which is Z,
    // so narrowing a character to a byte before looking it up would add a digit. In the last text
    // F leaves two spare bits, 01, and they are dropped.
    for (const WStrView text : {u"Zm9vYmE", u"Zm\r\n9vY mE=", u"\u015AZm9v*YmE==\n", u"Zm9vYmF="}) {
        EXPECT_EQ(AsChars(DecodeBase64(text)), "fooba") << ToUtf8(text);
    }
}

// The parser may break a text anywhere, within a group of digits or a character of several bytes.
TEST(Base64, TextInPiecesDecodesAsWhole) {
    const std::string text = "Zm\r\n9vY \xC5\x9AmE=Zm9v*YmE==\nAAEC/+/+";
    const Bytes whole = DecodeBase64(FromUtf8(text));
    // The text has 7 + 7 + 8 = 22 digits, or 132 bits: 16 bytes and 4 spare bits. A "=" in the
    // middle neither ends the text nor starts a new group.
    ASSERT_EQ(whole.size(), 16u);
    for (size_t first = 0; first <= text.size(); ++first) {
        // The second cut starts at the first, so empty pieces occur in all three positions.
        for (size_t second = first; second <= text.size(); ++second) {
            Base64Decoder decoder;
            decoder.Add(std::string_view(text).substr(0, first));
            decoder.Add(std::string_view(text).substr(first, second - first));
            decoder.Add(std::string_view(text).substr(second));
            EXPECT_EQ(decoder.Take(), whole) << first << ' ' << second;
        }
    }
}

// Groups of digits are decoded several at a time: a character that is no digit may stand at any place among them.
TEST(Base64, ANonDigitAnywhereInALongTextIsPassedOver) {
    std::string bytes;
    // Sixty bytes encode to 80 digits with no padding, so the inserted character is the only one
    // that is no digit.
    for (int i = 0; i < 60; ++i) bytes += static_cast<char>(i * 37 + 11);
    const std::string text = EncodeBase64(AsBytes(bytes));
    for (size_t place = 0; place <= text.size(); ++place) {
        // The accented letter is one unit for DecodeBase64 but two bytes for Base64Decoder, and
        // both must pass over it.
        for (const std::string_view other : {"\n", "\xC3\xA9", "="}) {
            const std::string spoilt = text.substr(0, place) + std::string(other) + text.substr(place);
            EXPECT_EQ(AsChars(DecodeBase64(FromUtf8(spoilt))), bytes) << place;
            Base64Decoder decoder;
            decoder.Add(spoilt);
            EXPECT_EQ(AsChars(decoder.Take()), bytes) << place;
        }
    }
}

// Long texts are taken many digits at a time. Every digit at every place, and every other byte among them, against
// the bits read one at a time.
TEST(Base64, LongTextsGiveEveryDigitAtEveryPlace) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // As 7 is odd, a run of 64 holds each digit once. The shift of one per run moves a digit to
    // another place in its group of four, so the four runs cover all four places.
    for (size_t i = 0; i < 4 * 64; ++i) text += kAlphabet[(i * 7 + i / 64) % 64];
    std::string bytes;
    for (size_t bit = 0; bit + 8 <= text.size() * 6; bit += 8) {
        int byte = 0;
        // Bit i lies in digit i / 6, highest bit first: bit 8 is in digit 1, shifted down by 5 - 2
        // = 3.
        for (size_t i = bit; i < bit + 8; ++i) byte = byte << 1 | (kAlphabet.find(text[i / 6]) >> (5 - i % 6) & 1);
        bytes += static_cast<char>(byte);
    }
    for (size_t size = 0; size <= bytes.size(); ++size) {
        // Only digits made wholly of the first size bytes can be compared: 4 bytes fill 5 digits,
        // and the sixth is filled up with zero bits that the longer text does not have.
        const std::string encoded = text.substr(0, size * 4 / 3);
        EXPECT_EQ(EncodeBase64(AsBytes(std::string_view(bytes).substr(0, size))).substr(0, encoded.size()), encoded);
    }
    Base64Decoder decoder;
    decoder.Add(text);
    EXPECT_EQ(AsChars(decoder.Take()), bytes);
    for (int other = 0; other < 256; ++other) {
        if (kAlphabet.find(static_cast<char>(other)) != std::string_view::npos) continue;
        for (const size_t place : {0, 5, 15, 16, 47}) {
            // The same decoder takes all these texts, so Take must also leave nothing behind for
            // the next one.
            decoder.Add(text.substr(0, place) + static_cast<char>(other) + text.substr(place));
            EXPECT_EQ(AsChars(decoder.Take()), bytes) << other << ' ' << place;
        }
    }
}

// Lines are encoded several blocks at a time, which write past a line's end before its line break: every length up to
// a few lines, so that the blocks stop at each place of the last, and nothing is written past the end.
TEST(Base64, LinesAreThoseOfTheTextCutEvery76Digits) {
    Bytes bytes(4 * kBytesInBase64Line + 20);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 151 + 7);
    for (size_t size = 0; size <= bytes.size(); ++size) {
        const ByteView part = ByteView(bytes).first(size);
        const std::string text = EncodeBase64(part);
        std::string lines;
        for (size_t start = 0; start < text.size(); start += kBase64LineLength) {
            // The last line gets its break too, even when it is short, and an empty text has no
            // line at all.
            lines += text.substr(start, kBase64LineLength) + "\r\n";
        }
        // The four # characters after the expected size are a guard: a block written too far would
        // overwrite them.
        std::string encoded(Base64LinesSize(size) + 4, '#');
        EXPECT_EQ(EncodeBase64Lines(part, encoded.data()) - encoded.data(), Base64LinesSize(size));
        EXPECT_EQ(encoded, lines + "####") << size;
    }
}

TEST(XmlDate, KeepsTheSecondAndConvertsNoZone) {
    // The two serials differ by 45292, but the dates lie 45291 calendar days apart, so the
    // conversion cannot be a plain count of days from one start.
    EXPECT_EQ(FormatXmlDateTime(45292.5), "2024-01-01T12:00:00Z");
    EXPECT_EQ(FormatXmlDateTime(0.0), "1899-12-31T00:00:00Z");
    // With AsWritten the offset of eight hours is dropped, not applied, and so is the quarter of a
    // second.
    for (const WStrView text : {u"2003-10-05T10:20:30Z", u"2003-10-05T10:20:30+08:00", u"2003-10-05T10:20:30.25Z"}) {
        EXPECT_EQ(FormatXmlDateTime(ParseXmlDateTime(text, TimeZone::AsWritten).value()), "2003-10-05T10:20:30Z");
    }
}

TEST(XmlDate, TextThatIsNoDateGivesNothing) {
    // A day or an hour out of range is refused; it does not roll over into the next month or day.
    for (const WStrView text : {u"", u"soon", u"2003-02-30T10:20:30Z", u"2003-10-05T25:00:00Z"}) {
        EXPECT_FALSE(ParseXmlDateTime(text, TimeZone::Local)) << ToUtf8(text);
    }
}

TEST(FieldTypes, AnInstructionIsKnownByItsFirstWord) {
    // Case is ignored and the whole word must match, so PAGES is unknown, with code 0. A leading =
    // is a word by itself and needs no space after it, yet in PAGE= it does not end the word
    // before it.
    const std::pair<WStrView, int> kCases[] = {
        {u" PAGE \\* Arabic", 33},
        {u"=1+2", 34},
        {u"ref here", 3},
        {u"DATABASE", 40},
        {u"HtmlCtro", 91},
        {u"SHAPE", 95},
        {u"PAGE=", 0},
        {u"PAGES", 0},
        {u"  ", 0},
    };
    for (const auto& [instruction, code] : kCases) {
        EXPECT_EQ(FieldTypeFromInstruction(instruction), FieldType{code}) << ToUtf8(instruction);
    }
    EXPECT_EQ(FieldTypeName(FieldType::Embed), "EMBED");
    EXPECT_EQ(FieldTypeName(FieldType{96}), "");
}

TEST(NumberFormats, AnUnknownNameIsDecimalAndAnEmptyOneIsNone) {
    EXPECT_EQ(NumberFormatFromName(u"none"), NumberFormat{60});
    EXPECT_EQ(NumberFormatFromName(u"sexagesimal"), NumberFormat::Decimal);
    EXPECT_FALSE(NumberFormatFromName(u""));
}

TEST(UnitConversions, FixedPointValuesLoseTheirLowBitsTowardZero) {
    EXPECT_EQ(Fixed16ToFloat(65536), 1.0F);
    // The result is -64 / 65536: the lost bits bring -65 nearer to zero, where rounding down would
    // move it away.
    EXPECT_EQ(Fixed16ToFloat(-65), -0.0009765625F);
    EXPECT_EQ(TwipsToEmu(20), 12700.0F);
}

}  // namespace
}  // namespace wordml::test
