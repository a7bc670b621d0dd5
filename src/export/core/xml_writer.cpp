/*
 * Writes XML piece by piece into out_ as UTF-8, with no tree and no list of open elements.
 * StartElement leaves its tag open for attributes, and start_tag_open_ tells the next content,
 * child or end that the tag still needs closing. Attributes therefore have to come before content,
 * and the caller has to pair StartElement and EndElement with the same name. Attribute values and
 * text meet in the Put overloads, which escape and encode. Shared binary parts can be noted with
 * their output position instead of being written.
 */
#include "export/core/xml_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/encoding.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// Float and double attributes closer than this to skip_if are left out.
constexpr double kSameNumber = 1e-9;
// Seven characters, the most that one unit can turn into: the quote entity takes six and a UTF-8
// sequence at most four. Put sizes its room by this, so a longer escape has to raise it.
constexpr size_t kLongestEscape = std::string_view("_x001F_").size();

// ASCII that is written as it stands, in text and in attribute values.
constexpr auto kIsPlain = [] {
    // Entries from 0x80 up stay false, so looking up a byte also rejects what is not ASCII. Tabs,
    // line ends and the other controls below the blank are false too.
    std::array<bool, 256> plain{};
    for (int code = ' '; code < 0x80; ++code) plain[code] = code != '"' && code != '&' && code != '<' && code != '>';
    return plain;
}();

// Most text is ASCII that needs no escape: such a block is checked at once and narrowed as it stands.
constexpr size_t kPlainBlock = 8;

// Writes the block and moves past it when it is plain.
bool PutPlainBlock(const char16_t*& in, char*& out) {
#if defined(__SSE2__)
    // Units from 0x8000 compare as negative, below the blank.
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    __m128i odd =
        _mm_or_si128(_mm_cmplt_epi16(units, _mm_set1_epi16(' ')), _mm_cmpgt_epi16(units, _mm_set1_epi16(0x7F)));
    for (const char special : {'"', '&', '<', '>'})
        odd = _mm_or_si128(odd, _mm_cmpeq_epi16(units, _mm_set1_epi16(special)));
    // One unfit unit rejects the block and neither pointer moves, so Put can go over the same
    // units one by one.
    if (_mm_movemask_epi8(odd) != 0) return false;
    // Packing fills the low eight bytes with the block and the high eight with a copy that is not
    // stored. No unit is above 0x7F by now, so the saturation changes nothing.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
#else
    // The range test has to come first: kIsPlain has 256 entries, while a unit can be as large as
    // 0xFFFF.
    if (!std::all_of(in, in + kPlainBlock, [](char16_t unit) { return unit < 0x80 && kIsPlain[unit]; })) return false;
    std::transform(in, in + kPlainBlock, out, [](char16_t unit) { return static_cast<char>(unit); });
#endif
    in += kPlainBlock;
    out += kPlainBlock;
    return true;
}

char* Append(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// XML has no way to write a control character; _xHHHH_ is the format's. A parser would read a tab in an attribute
// value as a blank, and a line end anywhere as it pleases.
char* AppendEscaped(char* out, char character, bool in_attribute) {
    switch (character) {
        // A null character is dropped without a trace.
        case '\0': return out;
        case '\t': return Append(out, in_attribute ? "&#9;" : "\t");
        case '\n': return Append(out, "&#10;");
        case '\r': return Append(out, "&#13;");
        case '"': return Append(out, "&quot;");
        case '&': return Append(out, "&amp;");
        case '<': return Append(out, "&lt;");
        case '>': return Append(out, "&gt;");
        // What arrives here are the remaining controls below the blank, as Put handles plain
        // characters itself: 0x01 becomes _x0001_.
        default: return Append(out, "_x" + FormatHex(character, 4) + "_");
    }
}

// Decimal text of a number without an allocation. end_ points into text_, so a view is valid only
// while the object lives, and a copy would point into the original. The callers use it as a
// temporary within one expression.
class Digits {
public:
    explicit Digits(int64_t value) : end_(std::to_chars(text_, std::end(text_), value).ptr) {}
    std::string_view View() const { return {text_, end_}; }

private:
    // The longest value, -9223372036854775808, takes exactly 20 characters; no closing null is
    // stored.
    char text_[20];
    const char* end_;
};

std::string FormatNumber(uint32_t value, NumberMode mode) {
    switch (mode) {
        // The top byte is masked off: 0x12345678 gives 345678.
        case NumberMode::Rgb: return FormatHex(value & 0xFFFFFF, 6);
        case NumberMode::HashRgb: return '#' + FormatHex(value & 0xFFFFFF, 6);
        case NumberMode::Decimal: return std::to_string(value);
        case NumberMode::Hex8: return FormatHex(value, 8);
        // Keeps the low 16 bits: 0x10420 gives 0420.
        case NumberMode::Hex4: return FormatHex(LoWord(value), 4);
    }
    return {};
}

}  // namespace

void RXmlWriter::WriteProlog(std::string_view prolog) {
    out_.Write(prolog);
}

// ---- Elements

void RXmlWriter::CloseStartTag() {
    // The flag is read and cleared in one step, so a call with no open tag writes nothing and
    // content methods can call this freely.
    if (std::exchange(start_tag_open_, false)) out_.PutByte('>');
}

void RXmlWriter::StartElement(Name name) {
    CloseStartTag();
    out_.PutByte('<');
    out_.Write(name);
    start_tag_open_ = true;
}

void RXmlWriter::EndElement(Name name) {
    // A tag that is still open means there was no content, so the short form ends the element and
    // name goes unused.
    if (std::exchange(start_tag_open_, false)) return out_.Write("/>");
    out_.Write("</");
    out_.Write(name);
    out_.PutByte('>');
}

void RXmlWriter::WriteEmptyElement(Name name) {
    WriteElement(name, [] {});
}

void RXmlWriter::WriteValElement(Name name, WStrView value) {
    WriteElement(name, [&] { WriteStringAttr("w:val", value); });
}

void RXmlWriter::WriteValElement(Name name, std::string_view value) {
    WriteElement(name, [&] { WriteNarrowAttr("w:val", value); });
}

void RXmlWriter::WriteValElement(Name name, int32_t value) {
    WriteElement(name, [&] { WriteIntAttr("w:val", value); });
}

void RXmlWriter::WriteOnOffElement(Name name, bool on) {
    on ? WriteEmptyElement(name) : WriteValElement(name, "off");
}

// ---- Attributes

template <class Text>
bool RXmlWriter::WriteAttribute(Name name, Text value, Escape escape) {
    // Does not look at start_tag_open_, so it must run before any content of the element. It
    // returns true so that the public methods can chain it after their skip_if test and report
    // whether the attribute was written.
    out_.PutByte(' ');
    out_.Write(name);
    out_.Write("=\"");
    Put(value, escape);
    out_.PutByte('"');
    return true;
}

bool RXmlWriter::WriteStringAttr(Name name, WStrView value, Default<WStrView> skip_if) {
    return value != skip_if && WriteAttribute(name, value, Escape::Attribute);
}

bool RXmlWriter::WriteNarrowAttr(Name name, std::string_view value, Default<std::string_view> skip_if) {
    return value != skip_if && WriteAttribute(name, value, Escape::Attribute);
}

bool RXmlWriter::WriteRawStringAttr(Name name, WStrView value, Default<WStrView> skip_if) {
    // Nothing is escaped, so the value must already be fit to stand between double quotes.
    return value != skip_if && WriteAttribute(name, value, Escape::None);
}

bool RXmlWriter::WriteBoolAttr(Name name, bool value, Default<bool> skip_if) {
    return value != skip_if && WriteNarrowAttr(name, value ? "1" : "0");
}

bool RXmlWriter::WriteIntAttr(Name name, int32_t value, Default<int32_t> skip_if) {
    return value != skip_if && WriteInt64Attr(name, value);
}

bool RXmlWriter::WriteInt64Attr(Name name, int64_t value, Default<int64_t> skip_if) {
    return value != skip_if && WriteNarrowAttr(name, Digits(value).View());
}

bool RXmlWriter::WriteUIntAttr(Name name, uint32_t value, NumberMode mode, Default<uint32_t> skip_if) {
    return value != skip_if && WriteNarrowAttr(name, FormatNumber(value, mode));
}

bool RXmlWriter::WriteFloatAttr(Name name, float value, Default<float> skip_if) {
    return !(skip_if && std::abs(value - *skip_if) < kSameNumber) && WriteNarrowAttr(name, FormatFloat(value));
}

bool RXmlWriter::WriteDoubleAttr(Name name, double value, Default<double> skip_if) {
    // With a skip_if of 1.0, a value of 1.0000000001 is left out and 1.00001 is written.
    return !(skip_if && std::abs(value - *skip_if) < kSameNumber) && WriteNarrowAttr(name, FormatDouble(value));
}

void RXmlWriter::WriteDateAttr(Name name, OleDate date) {
    constexpr DateFields kEpoch{1899, 12, 30};
    // A date that TmFromDate cannot convert is written as 1899-12-30, not left out.
    const auto [year, month, day, hour, minute, second] = TmFromDate(date).value_or(kEpoch);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    WriteNarrowAttr(name, text);
}

// ---- Text

void RXmlWriter::WriteText(WStrView text) {
    // Runs for empty text too, so the element then gets a separate end tag. The byte methods
    // return early on empty input and leave the short form possible.
    CloseStartTag();
    Put(text, Escape::Text);
}

void RXmlWriter::WriteNarrowText(std::string_view text) {
    CloseStartTag();
    Put(text, Escape::Text);
}

void RXmlWriter::WriteRawNarrowText(std::string_view text) {
    // Only the escaping is off: Put still converts text beyond ASCII, whereas WriteRawBytes passes
    // its bytes on unchanged.
    CloseStartTag();
    Put(text, Escape::None);
}

void RXmlWriter::WriteRawBytes(ByteView bytes) {
    if (bytes.empty()) return;
    CloseStartTag();
    out_.Write(AsChars(bytes));
}

void RXmlWriter::WriteBase64Lines(ByteView bytes) {
    if (bytes.empty()) return;
    CloseStartTag();
    out_.WriteBase64Lines(bytes);
}

void RXmlWriter::WriteBase64Lines(const SharedBytes& bytes) {
    // bytes is dereferenced on either path, so it must not be null.
    if (!parts_aside_) return WriteBase64Lines(*bytes);
    if (bytes->empty()) return;
    // The tag has to be closed before the position is taken, or the part would belong in front of
    // the closing bracket.
    CloseStartTag();
    aside_parts_.push_back({out_.GetPosition(), bytes});
}

void RXmlWriter::WriteRawStream(IStream& from, std::span<const RXmlAsidePart> parts) {
    CloseStartTag();
    out_.Append(from, parts);
}

void RXmlWriter::WriteColorText(uint32_t rgb, NumberMode mode) {
    // Other modes give empty text, which still closes the start tag.
    WriteNarrowText(mode == NumberMode::Rgb || mode == NumberMode::HashRgb ? FormatNumber(rgb, mode) : "");
}

void RXmlWriter::WriteBoolText(bool value) {
    WriteNarrowText(value ? "True" : "False");
}

void RXmlWriter::WriteIntText(int64_t value) {
    WriteNarrowText(Digits(value).View());
}

// ---- Encoding and escaping

void RXmlWriter::Put(WStrView text, Escape escape) {
    const char16_t* in = text.data();
    const char16_t* const end = in + text.size();
    // Writes what stands at in and moves in past it.
    const auto put_one = [&](char* out) {
        const char16_t unit = *in;
        if (unit < 0x80 && kIsPlain[unit]) {
            ++in;
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x80 && escape != Escape::None) {
            ++in;
            out = AppendEscaped(out, static_cast<char>(unit), escape == Escape::Attribute);
        } else {
            // Also the way of special ASCII under Escape::None, which goes out as it stands.
            // EncodeUtf8 moves index on, by two units for a surrogate pair.
            size_t index = static_cast<size_t>(in - text.data());
            out = EncodeUtf8(text, index, out);
            in = text.data() + index;
        }
        return out;
    };
    while (in != end) {
        // Asks for 56 bytes, eight units of up to seven bytes each.
        const std::span<char> room = out_.Room(kPlainBlock * kLongestEscape);
        char* out = room.data();
        const char* const last = room.data() + room.size() - kPlainBlock * kLongestEscape;  // where a block still fits
        // While out is not past last, 56 bytes remain, enough for a block with each unit escaped,
        // so no test is needed per character.
        while (in != end && out <= last) {
            // A tail below eight units goes singly, because PutPlainBlock reads a full block and
            // would run past the end. Plain text of 19 units is two blocks and three single units.
            if (end - in < static_cast<ptrdiff_t>(kPlainBlock)) {
                out = put_one(out);
            } else if (!PutPlainBlock(in, out)) {
                // Less-than and not unequal: a surrogate pair lying across block_end takes in one
                // unit beyond it.
                for (const char16_t* block_end = in + kPlainBlock; in < block_end;) out = put_one(out);
            }
        }
        out_.Commit(out);
    }
}

void RXmlWriter::Put(std::string_view text, Escape escape) {
    // Plain text, the empty one included, needs neither escaping nor conversion and goes out as it
    // is.
    if (std::all_of(text.begin(), text.end(), [](unsigned char byte) { return kIsPlain[byte]; })) {
        return out_.Write(text);
    }
    const bool is_ascii = std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
    if (is_ascii && escape == Escape::None) return out_.Write(text);
    // Narrow text beyond ASCII is read as code page 936, so UTF-8 with such characters has to come
    // in as wide text. ASCII gets here when it needs escaping, and is widened because the other
    // overload does that work.
    Put(is_ascii ? FromUtf8(text) : FromUtf8(Utf8FromCodePage936(text)), escape);
}

}  // namespace wordml
