/*
 * Passes each event to the first handler and writes it, packed, into a chain of blocks that Replay
 * later decodes from front to back. Events are measured first, then Reserve hands out exactly that
 * many bytes, so the sizes computed and the bytes written must agree. Text gathers in `text_` and
 * has to be flushed before an event of another kind is written, or the order would change. Names
 * are stored as indexes into `names_`. Once the limit is hit, GiveUp drops everything kept and
 * later events are only passed on.
 */
#include "runtime/sax/sax_recording.h"

#include <algorithm>
#include <cstring>

namespace wordml {
namespace {

// A block is given up as soon as it is replayed, so that the memory of the recording passes to what the second pass
// builds as it goes.
constexpr size_t kBlockBytes = size_t{256} << 10;

// Text that is longer is kept as it comes, without waiting for the rest.
constexpr size_t kLongText = size_t{16} << 10;

// Numbers take seven bits a byte, so that most take one.
size_t SizeOf(size_t value) {
    // Must agree with Put below: 0 to 127 take one byte, 128 to 16383 take two.
    size_t size = 1;
    while (value >>= 7) ++size;
    return size;
}

char* Put(char* out, size_t value) {
    // The low seven bits go first, and a set top bit says that more follow: 300 becomes 0xAC,
    // 0x02.
    for (; value >= 0x80; value >>= 7) *out++ = static_cast<char>(value | 0x80);
    *out++ = static_cast<char>(value);
    return out;
}

char* Put(char* out, const void* data, size_t size) {
    // An empty view may have a null pointer, which memcpy must not be given even for no bytes.
    if (size > 0) std::memcpy(out, data, size);
    return out + size;
}

// Reads what Put wrote.
class Reader {
public:
    // Nothing here checks for the end of the block, so the calls must follow the order in which
    // the event was written.
    explicit Reader(const char* at) : at_(at) {}

    const char* At() const { return at_; }

    char Byte() { return *at_++; }

    size_t Number() {
        size_t value = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<uint8_t>(*at_++);
            // Widened before the shift, since later groups pass bit 31. For 0xAC, 0x02 this gives
            // 44 + (2 << 7) = 300.
            value |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return value;
        }
    }

    // The view points into the block and is good only until Replay lets go of that block.
    std::string_view Utf8(size_t size) {
        const std::string_view text(at_, size);
        at_ += size;
        return text;
    }

    // Copied rather than viewed, because the units may lie at an odd address.
    WStr Utf16(size_t size) {
        WStr text(size, u'\0');
        if (size > 0) std::memcpy(text.data(), at_, size * sizeof(char16_t));
        at_ += size * sizeof(char16_t);
        return text;
    }

private:
    const char* at_;
};

class ReplayedAttributes final : public AttributeReader {
public:
    std::vector<SaxAttribute> list;

    Attributes Read() override { return list; }
};

}  // namespace

void SaxRecording::StartPrefixMapping(WStrView prefix, WStrView uri) {
    first_pass_.StartPrefixMapping(prefix, uri);
    FlushText();
    // Both sizes stand before both texts. A prefix of 1 unit and a URI of 10 take 1 + 1 + 1 + 22 =
    // 25 bytes.
    char* out =
        Reserve(1 + SizeOf(prefix.size()) + SizeOf(uri.size()) + (prefix.size() + uri.size()) * sizeof(char16_t));
    if (!out) return;
    *out++ = static_cast<char>(Event::PrefixMapping);
    out = Put(out, prefix.size());
    out = Put(out, uri.size());
    out = Put(out, prefix.data(), prefix.size() * sizeof(char16_t));
    Put(out, uri.data(), uri.size() * sizeof(char16_t));
}

// Every attribute is read, for the second pass may want any of them.
void SaxRecording::StartElement(const SaxName& name, AttributeReader& attributes) {
    // Once given up, the attributes are not read here, so the parser decodes them only if the
    // first handler asks.
    if (given_up_) return first_pass_.StartElement(name, attributes);
    FlushText();
    const Attributes list = attributes.Read();
    size_t size = 1 + SizeOf(name.index) + SizeOf(list.size());
    for (const SaxAttribute& attribute : list) {
        size += SizeOf(attribute.name->index) + SizeOf(attribute.value.size()) + attribute.value.size();
    }
    if (char* out = Reserve(size)) {
        *out++ = static_cast<char>(Event::StartElement);
        out = Put(out, Keep(name));
        out = Put(out, list.size());
        for (const SaxAttribute& attribute : list) {
            out = Put(out, Keep(*attribute.name));
            out = Put(out, attribute.value.size());
            out = Put(out, attribute.value.data(), attribute.value.size());
        }
    }
    first_pass_.StartElement(name, attributes);
}

void SaxRecording::EndElement() {
    first_pass_.EndElement();
    FlushText();
    if (char* out = Reserve(1)) *out = static_cast<char>(Event::EndElement);
}

void SaxRecording::Characters(std::string_view utf8) {
    first_pass_.Characters(utf8);
    if (given_up_) return;
    // Only with no text waiting, or this piece would be stored ahead of an earlier one.
    if (text_.empty() && utf8.size() >= kLongText) return KeepText(utf8);
    // Waiting text counts as well, which keeps the subtraction from wrapping. With a limit of 100,
    // 60 bytes stored and 30 waiting, a piece of 11 gives up.
    if (utf8.size() > limit_ - size_ - text_.size()) return GiveUp();
    text_.append(utf8);
    if (text_.size() >= kLongText) FlushText();
}

void SaxRecording::FlushText() {
    if (text_.empty()) return;
    KeepText(text_);
    text_.clear();
}

void SaxRecording::KeepText(std::string_view utf8) {
    // When `utf8` views `text_`, giving up inside Reserve empties that string, so the view must
    // not be read after a null.
    char* out = Reserve(1 + SizeOf(utf8.size()) + utf8.size());
    if (!out) return;
    *out++ = static_cast<char>(Event::Characters);
    out = Put(out, utf8.size());
    Put(out, utf8.data(), utf8.size());
}

// The size never passes the limit, for the recording is given up first.
char* SaxRecording::Reserve(size_t size) {
    if (given_up_) return nullptr;
    if (size > limit_ - size_) {
        GiveUp();
        return nullptr;
    }
    // An event is never split between blocks, which lets ReplayBlock decode each block by itself.
    if (!last_block_ || last_block_->capacity - last_block_->size < size) AddBlock(size);
    char* const start = last_block_->bytes.get() + last_block_->size;
    last_block_->size += size;
    size_ += size;
    return start;
}

void SaxRecording::AddBlock(size_t size) {
    // Events of more than half a block would each leave nearly half of one unused, and the limit would bound only half
    // of what is held: a block that is left over a quarter empty gives the rest back.
    if (last_block_ && last_block_->capacity - last_block_->size > last_block_->capacity / 4) {
        last_block_->ShrinkToFit();
    }
    // An event larger than a usual block gets one of exactly its own size.
    const size_t capacity = std::max(kBlockBytes, size);
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
    // A deque does not move its elements when one is added at the back, so this pointer holds
    // until blocks are removed.
    last_block_ = &blocks_.back();
}

void SaxRecording::Block::ShrinkToFit() {
    auto kept = std::make_unique_for_overwrite<char[]>(size);
    Put(kept.get(), bytes.get(), size);
    bytes = std::move(kept);
    capacity = size;
}

void SaxRecording::GiveUp() {
    given_up_ = true;
    text_ = {};
    last_block_ = nullptr;
    blocks_.clear();
    names_.clear();
    uris_.clear();
    kept_uris_.clear();
}

size_t SaxRecording::Keep(const SaxName& name) {
    // Slots can be empty: if index 7 comes first, 0 to 6 are null until their names are seen.
    if (name.index >= names_.size() || !names_[name.index]) KeepNew(name);
    return name.index;
}

void SaxRecording::KeepNew(const SaxName& name) {
    if (name.index >= names_.size()) names_.resize(name.index + 1);
    // Comparing addresses is enough, as the parser has one string for each URI. The copies sit in
    // a deque, so the pointers to them stay good as it grows.
    auto uri = std::ranges::find(kept_uris_, name.uri, &std::pair<const WStr*, const WStr*>::first);
    if (uri == kept_uris_.end()) uri = kept_uris_.insert(uri, {name.uri, &uris_.emplace_back(*name.uri)});
    names_[name.index] = std::make_unique<SaxName>(SaxName{uri->second, name.local, name.index});
}

void SaxRecording::Replay(ContentHandler& handler) {
    FlushText();
    // It would dangle once its block is popped.
    last_block_ = nullptr;
    while (!blocks_.empty()) {
        ReplayBlock(blocks_.front().View(), handler);
        blocks_.pop_front();
    }
}

void SaxRecording::ReplayBlock(std::string_view block, ContentHandler& handler) {
    ReplayedAttributes attributes;
    Reader in(block.data());
    while (in.At() != block.data() + block.size()) {
        switch (static_cast<Event>(in.Byte())) {
            case Event::PrefixMapping: {
                const size_t prefix_size = in.Number();
                const size_t uri_size = in.Number();
                // Read into a variable first, for the order in which two arguments are evaluated
                // is unspecified.
                const WStr prefix = in.Utf16(prefix_size);
                handler.StartPrefixMapping(prefix, in.Utf16(uri_size));
                break;
            }
            case Event::StartElement: {
                const SaxName& name = *names_[in.Number()];
                // The list is reused between elements, and the loop overwrites both fields of each
                // entry.
                attributes.list.resize(in.Number());
                for (SaxAttribute& attribute : attributes.list) {
                    attribute.name = names_[in.Number()].get();
                    attribute.value = in.Utf8(in.Number());
                }
                handler.StartElement(name, attributes);
                break;
            }
            case Event::EndElement: handler.EndElement(); break;
            case Event::Characters: handler.Characters(in.Utf8(in.Number())); break;
        }
    }
}

}  // namespace wordml
