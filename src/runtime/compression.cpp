/*
 * Runs zlib over whole buffers in pieces of at most 64 KiB of output. Both directions set up a
 * stream, give it a guard that frees it on any exit, and call Pump until zlib reports something
 * other than Z_OK. Pump moves the input view forwards and lets the output grow, so the loops hold
 * no positions of their own.
 */
#include "runtime/compression.h"

#include <algorithm>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace wordml {
namespace {

constexpr size_t kPieceSize = size_t{64} << 10;
constexpr size_t kLargestInput = size_t{1} << 30;  // zlib counts in 32 bits
constexpr int kDefaultMemoryLevel = 8;
constexpr std::string_view kGzipMagic = "\x1F\x8B";

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

int WindowBits(DeflateFormat format) {
    // zlib reads the format from this number: negative for no header, 16 more for gzip.
    return format == DeflateFormat::Raw ? -MAX_WBITS : format == DeflateFormat::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

// Runs one step of zlib with more input and with `room` more bytes of output.
template <class Step>
int Pump(z_stream& stream, ByteView& input, Bytes& output, size_t room, const Step& step) {
    const size_t start = output.size();
    const size_t offered = std::min(input.size(), kLargestInput);
    output.resize(start + room);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(offered);
    stream.next_out = output.data() + start;
    stream.avail_out = static_cast<uInt>(room);

    // The step learns whether this is the last of the input, since deflate may finish only then.
    // Input over 1 GiB takes several steps.
    const int status = step(offered == input.size());
    // What zlib left unread stays in the view for the next step, and the unused room is cut off
    // the output.
    input = input.subspan(offered - stream.avail_in);
    output.resize(output.size() - stream.avail_out);
    return status;
}

}  // namespace

Bytes ZlibCompress(ByteView data, DeflateFormat format) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    const auto step = [&](bool last) { return deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH); };

    // The room follows the input that is left: 100 bytes get 356. The 256 spare bytes let the loop
    // go on when the input is used up but output is still pending.
    Bytes output;
    while (Pump(stream, data, output, std::min(data.size() + 256, kPieceSize), step) == Z_OK) continue;
    return output;
}

bool IsGzipData(ByteView data) {
    return AsChars(data).starts_with(kGzipMagic);
}

std::optional<Bytes> ZlibInflate(ByteView data, DeflateFormat format, size_t max_size, size_t& budget) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(format)) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    const auto step = [&](bool) { return inflate(&stream, Z_NO_FLUSH); };

    // One byte beyond the limit tells data that just fits from data that does not.
    const size_t limit = std::min(max_size, budget);
    Bytes output;
    int status = Z_OK;
    while (status == Z_OK && output.size() <= limit) {
        // Small data gets a small buffer: 100 bytes of input ask for 656 of output, not 64 KiB.
        const size_t piece = std::min(4 * data.size() + 256, kPieceSize);
        // With a limit of 10, the output can fill to 10 and then gets room for 1 more. If the
        // stream ends there without using it, the data fits; an eleventh byte ends the loop and
        // fails. Data that is cut off makes no progress, which zlib reports as an error.
        status = Pump(stream, data, output, std::min(piece, limit - output.size()) + (output.size() == limit), step);
    }
    // Taken before the result is judged, so that failures are paid for. The output may be one byte
    // larger than the budget, and the min keeps the subtraction from wrapping.
    budget -= std::min(budget, output.size());
    if (status != Z_STREAM_END || output.size() > limit) return std::nullopt;
    output.shrink_to_fit();
    return output;
}

}  // namespace wordml
