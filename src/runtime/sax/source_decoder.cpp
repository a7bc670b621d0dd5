#include "runtime/sax/source_decoder.h"

#include <algorithm>
#include <cstring>

namespace wordml {
namespace {

using namespace std::string_view_literals;

constexpr size_t kLongestUtf8Sequence = 4;

struct WideEncoding {
    std::string_view start;
    const char* name;
    size_t unit_size;
};

constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, "UTF-32LE", 4}, {"\0\0\xFE\xFF"sv, "UTF-32BE", 4}, {"\xFF\xFE"sv, "UTF-16LE", 2},
    {"\xFE\xFF"sv, "UTF-16BE", 2},     {"<\0"sv, "UTF-16LE", 2},          {"\0<"sv, "UTF-16BE", 2},
};

constexpr std::string_view kLatin1Names[] = {"ISO-8859-1", "ISO_8859-1", "ISO8859-1", "LATIN1", "L1"};

// Empty when the XML declaration names none.
std::string DeclaredEncoding(std::string_view start) {
    if (!start.starts_with("<?xml")) return {};
    const std::string_view declaration = start.substr(0, start.find("?>"));
    const size_t quote = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (quote == std::string_view::npos) return {};
    std::string name;
    for (const char letter : declaration.substr(quote + 1)) {
        const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
        if (!(upper >= 'A' && upper <= 'Z') && !IsDigit(upper) && upper != '-' && upper != '_' && upper != '.') break;
        name += upper;
    }
    return name;
}

// Whether so many bytes from `text` are all ASCII. `text` holds at least that many.
template <size_t kWords>
bool IsAscii(const char* text) {
    uint64_t words[kWords];
    std::memcpy(words, text, sizeof words);
    uint64_t any = 0;
    for (const uint64_t word : words) any |= word;
    return (any & 0x8080808080808080) == 0;
}

// ASCII is passed over 32 or 8 bytes at a time, and only the rest sequence by sequence.
size_t MeasureValidUtf8(std::string_view text) {
    size_t size = 0;
    while (size < text.size()) {
        const size_t rest = text.size() - size;
        if (rest >= 32 && IsAscii<4>(text.data() + size)) {
            size += 32;
        } else if (rest >= 8 && IsAscii<1>(text.data() + size)) {
            size += 8;
        } else if (const size_t length = Utf8SequenceLength(text.substr(size)); length > 0) {
            size += length;
        } else {
            break;
        }
    }
    return size;
}

// Whether the encoding reads the start of a declaration as the single bytes that it is.
bool KeepsDeclaration(const std::string& encoding) {
    constexpr std::string_view kStart = "<?xml";
    const auto probe = Transcoder::Open(encoding);
    std::string_view input = kStart;
    std::string utf8;
    return probe->Convert(input, utf8) && utf8 == kStart;
}

}  // namespace

std::string_view SourceDecoder::Read(size_t size) {
    Refill(size);
    if (!std::exchange(started_, true)) ChooseEncoding();
    return transcoder_ ? Transcode() : PassUtf8();
}

// An unfinished sequence that the last piece ended with goes to the front.
void SourceDecoder::Refill(size_t size) {
    const std::string rest(unread_);
    buffer_.resize(rest.size() + size);
    rest.copy(buffer_.data(), rest.size());

    size_t read = 0;
    const Result result = ReadFully(stream_, {reinterpret_cast<uint8_t*>(buffer_.data()) + rest.size(), size}, read);
    if (Failed(result)) throw SaxError{std::string(DescribeResult(result))};
    at_end_ = read < size;
    unread_ = {buffer_.data(), rest.size() + read};
}

void SourceDecoder::ChooseEncoding() {
    const auto* wide =
        std::find_if(std::begin(kWideEncodings), std::end(kWideEncodings),
                     [this](const WideEncoding& encoding) { return unread_.starts_with(encoding.start); });
    std::string name;
    if (wide != std::end(kWideEncodings)) {
        name = wide->name;
        unit_size_ = wide->unit_size;
    } else {
        name = DeclaredEncoding(unread_);
        // A declaration that can be read as single bytes is not UTF-16, whatever it says.
        if (name.empty() || name.starts_with("UTF-") || name == "UTF8") return;
        // Windows calls its code page 936 so, and writes all of that.
        if (name == "GB2312") name = "CP936";
        // What is declared as Latin-1 is read as Windows reads it, whose code page 1252 puts letters and marks such as
        // the euro and curved quotes where Latin-1 has control characters.
        latin1_ = std::ranges::find(kLatin1Names, name) != std::end(kLatin1Names);
        if (latin1_) name = "CP1252";
    }
    transcoder_ = Transcoder::Open(name);
    if (!transcoder_) throw SaxError{"unsupported encoding " + name};
    // Nor is it UCS-2, EBCDIC or any encoding that gives those bytes other characters: they are read as UTF-8.
    if (wide == std::end(kWideEncodings) && !KeepsDeclaration(name)) transcoder_.reset();
}

// Without skipping, a bad sequence is left for the parser, which knows its line and column.
std::string_view SourceDecoder::PassUtf8() {
    if (!skip_bad_ || MeasureValidUtf8(unread_) == unread_.size()) return std::exchange(unread_, {});
    utf8_.clear();
    for (;;) {
        const size_t valid = MeasureValidUtf8(unread_);
        utf8_.append(unread_.substr(0, valid));
        unread_.remove_prefix(valid);
        if (unread_.size() < (at_end_ ? 1 : kLongestUtf8Sequence)) return utf8_;
        unread_.remove_prefix(1);
    }
}

std::string_view SourceDecoder::Transcode() {
    utf8_.clear();
    while (!transcoder_->Convert(unread_, utf8_)) {
        // The few bytes that code page 1252 leaves out are the control characters of Latin-1 still.
        if (latin1_) {
            const auto byte = static_cast<uint8_t>(unread_.front());
            utf8_ += static_cast<char>(0xC0 | byte >> 6);
            utf8_ += static_cast<char>(0x80 | (byte & 0x3F));
            unread_.remove_prefix(1);
            continue;
        }
        if (!skip_bad_) throw SaxError{"a byte sequence is no character of the document's encoding"};
        unread_.remove_prefix(std::min(unit_size_, unread_.size()));
    }
    return utf8_;
}

}  // namespace wordml
