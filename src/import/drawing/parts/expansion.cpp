/*
 * Unpacks gzip members and the size-prefixed zlib streams of OLE data. Both entry points strip
 * their own framing, read the stated size and hand the rest to one common step, which checks that
 * size against the budget before inflating and against the result afterwards. The caller's budget
 * is passed through by reference, so one allowance can cover many parts.
 */
#include "import/drawing/parts/expansion.h"

#include <algorithm>

#include "runtime/compression.h"

namespace wordml {
namespace {

constexpr size_t kSizeFieldLength = 4;

constexpr size_t kGzipFlagsOffset = 3;
constexpr size_t kGzipHeaderLength = 10;
constexpr size_t kGzipTrailerLength = 8;
constexpr size_t kGzipShortFieldLength = 2;

// The optional fields of the header, in their order.
constexpr uint8_t kHasExtra = 0x04;
constexpr uint8_t kHasName = 0x08;
constexpr uint8_t kHasComment = 0x10;
constexpr uint8_t kHasHeaderChecksum = 0x02;

// Cuts up to count bytes off the front of data and moves data past them. A count that is too large
// takes what is left, so a damaged length cannot lead out of the view.
ByteView Take(ByteView& data, size_t count) {
    const ByteView taken = data.first(std::min(count, data.size()));
    data = data.subspan(taken.size());
    return taken;
}

ByteView SkipOptionalFields(ByteView data, uint8_t flags) {
    // The inner call takes the two length bytes off first, and the outer one then skips as many
    // bytes as they state.
    if (flags & kHasExtra) Take(data, ReadLittleEndian(Take(data, kGzipShortFieldLength)));
    for (const uint8_t text_field : {kHasName, kHasComment}) {
        // The 1 covers the closing zero. Where there is none, the count is one more than what is
        // left, and Take leaves nothing.
        if (flags & text_field) Take(data, static_cast<size_t>(std::ranges::find(data, 0) - data.begin()) + 1);
    }
    if (flags & kHasHeaderChecksum) Take(data, kGzipShortFieldLength);
    return data;
}

// A part that is too large by its own word is not tried, so that it leaves the budget to the others.
std::optional<Bytes> Expand(ByteView data, DeflateFormat format, size_t stated_size, size_t& budget) {
    if (stated_size == 0 || stated_size > budget) return std::nullopt;
    std::optional<Bytes> expanded = ZlibInflate(data, format, stated_size, budget);
    if (expanded && expanded->size() != stated_size) return std::nullopt;
    return expanded;
}

}  // namespace

std::optional<Bytes> ExpandGzip(ByteView member, size_t& budget) {
    constexpr size_t kFrameLength = kGzipHeaderLength + kGzipTrailerLength;
    // At least one byte must lie between header and trailer, which also makes the fixed offsets
    // below valid.
    if (member.size() <= kFrameLength || !IsGzipData(member)) return std::nullopt;
    const ByteView body = member.subspan(kGzipHeaderLength, member.size() - kFrameLength);
    return Expand(SkipOptionalFields(body, member[kGzipFlagsOffset]), DeflateFormat::Raw,
                  ReadLittleEndian(member.last(kSizeFieldLength)), budget);
}

std::optional<Bytes> ExpandOleStream(ByteView stream, size_t& budget) {
    // Take moves stream past the size field, so it must run before stream is handed on.
    const size_t stated_size = ReadLittleEndian(Take(stream, kSizeFieldLength));
    return Expand(stream, DeflateFormat::Zlib, stated_size, budget);
}

}  // namespace wordml
