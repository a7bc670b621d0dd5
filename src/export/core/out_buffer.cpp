#include "export/core/out_buffer.h"

#include <exception>

#include "common/base64.h"

namespace wordml {
namespace {

constexpr size_t kLargestWrite = 1'024'000;
constexpr int kMaxConsecutiveFailures = 20;
constexpr size_t kAppendPieceBytes = size_t{256} << 10;

void WriteAtOnce(IStream& stream, ByteView bytes) {
    size_t written = 0;
    if (const Result result = stream.Write(bytes, written); Failed(result)) ThrowDiskIoError(result);
    if (written < bytes.size()) ThrowDiskIoError(Result::StorageAccessDenied);
}

// A write that takes nothing counts as a failure too, or such a stream would hold us for ever.
void WriteInChunks(IStream& stream, ByteView bytes) {
    for (int failures = 0; !bytes.empty();) {
        size_t written = 0;
        const Result result = stream.Write(bytes.first(std::min(bytes.size(), kLargestWrite)), written);
        if (Succeeded(result) && written > 0) {
            bytes = bytes.subspan(std::min(written, bytes.size()));
            failures = 0;
        } else if (++failures == kMaxConsecutiveFailures) {
            ThrowDiskIoError(Failed(result) ? result : Result::StorageAccessDenied);
        }
    }
}

void WriteToStream(IStream& stream, std::string_view bytes) {
    if (bytes.empty()) return;
    bytes.size() <= kLargestWrite ? WriteAtOnce(stream, AsBytes(bytes)) : WriteInChunks(stream, AsBytes(bytes));
}

constexpr size_t kLineRoom = kBase64LineLength + 2;

// How many of the bytes left give the whole lines that fit into so much room.
size_t LinesThatFit(size_t byte_count, size_t room) {
    return std::min(byte_count, room / kLineRoom * kBytesInBase64Line);
}

// Gathers what is appended into pieces of kAppendPieceBytes.
class PieceWriter {
public:
    explicit PieceWriter(IStream& stream) : stream_(stream) {}

    void Write(ByteView bytes) {
        while (!bytes.empty()) {
            if (size_ == kAppendPieceBytes) Flush();
            const size_t take = std::min(bytes.size(), kAppendPieceBytes - size_);
            std::memcpy(piece_.get() + size_, bytes.data(), take);
            size_ += take;
            bytes = bytes.subspan(take);
        }
    }

    void WriteBase64Lines(ByteView bytes) {
        while (!bytes.empty()) {
            if (kAppendPieceBytes - size_ < kLineRoom) Flush();
            const ByteView lines = bytes.first(LinesThatFit(bytes.size(), kAppendPieceBytes - size_));
            size_ = EncodeBase64Lines(lines, piece_.get() + size_) - piece_.get();
            bytes = bytes.subspan(lines.size());
        }
    }

    // Writes what is left, and gives the count of all that was written.
    uint64_t Finish() {
        Flush();
        return written_;
    }

private:
    void Flush() {
        WriteToStream(stream_, {piece_.get(), size_});
        written_ += std::exchange(size_, 0);
    }

    IStream& stream_;
    std::unique_ptr<char[]> piece_ = std::make_unique_for_overwrite<char[]>(kAppendPieceBytes);
    size_t size_ = 0;
    uint64_t written_ = 0;
};

}  // namespace

void ThrowDiskIoError(Result result) {
    throw XrbException(result);
}

RXmlOutBuffer::~RXmlOutBuffer() {
    if (!stream_ || std::uncaught_exceptions() > 0) return;
    try {
        Flush();
    } catch (const std::exception&) {
        // There is nobody left to tell.
    }
}

void RXmlOutBuffer::Flush() {
    WriteThrough({block_, std::exchange(size_, 0)});
}

// Whole lines at a time, as many as there is room for.
void RXmlOutBuffer::WriteBase64Lines(ByteView bytes) {
    while (!bytes.empty()) {
        const std::span<char> room = Room(kLineRoom);
        const ByteView lines = bytes.first(LinesThatFit(bytes.size(), room.size()));
        Commit(EncodeBase64Lines(lines, room.data()));
        bytes = bytes.subspan(lines.size());
    }
}

// The stream is read a piece at a time, however little of it stands between two parts, and what is appended is written
// in pieces of that size too, rather than a block at a time.
void RXmlOutBuffer::Append(IStream& from, std::span<const RXmlAsidePart> parts) {
    Flush();
    if (parts.empty()) {
        bool copied = false;
        if (const Result result = CopyBetweenFiles(from, *stream_, copied); Failed(result)) ThrowDiskIoError(result);
        if (copied) return;
    }
    PieceWriter out(*stream_);
    constexpr uint64_t kRest = UINT64_MAX;
    Bytes piece(kAppendPieceBytes);
    ByteView unwritten;
    bool ended = false;
    uint64_t position = 0;
    // Writes the stream up to that position, or to its end. One that ends before a part's place has lost bytes.
    const auto write_until = [&](uint64_t end) {
        while (position < end) {
            if (unwritten.empty()) {
                if (ended && end == kRest) return;
                if (ended) ThrowDiskIoError(Result::ReadFault);
                size_t read = 0;
                if (const Result result = ReadFully(from, piece, read); Failed(result)) ThrowDiskIoError(result);
                unwritten = ByteView(piece).first(read);
                ended = read < piece.size();
                continue;
            }
            const auto take = static_cast<size_t>(std::min<uint64_t>(unwritten.size(), end - position));
            out.Write(unwritten.first(take));
            unwritten = unwritten.subspan(take);
            position += take;
        }
    };
    for (const RXmlAsidePart& part : parts) {
        write_until(part.offset);
        out.WriteBase64Lines(*part.bytes);
    }
    write_until(kRest);
    flushed_ += out.Finish();
}

void RXmlOutBuffer::WriteBeyondBlock(std::string_view bytes) {
    const size_t room = kCapacity - size_;
    Write(bytes.substr(0, room));
    Flush();
    bytes.remove_prefix(room);

    const size_t whole_blocks = bytes.size() - bytes.size() % kCapacity;
    WriteThrough(bytes.substr(0, whole_blocks));
    Write(bytes.substr(whole_blocks));
}

void RXmlOutBuffer::WriteThrough(std::string_view bytes) {
    WriteToStream(*stream_, bytes);
    flushed_ += bytes.size();
}

void RXmlOutBuffer::Close() {
    Flush();
    if (const Result result = stream_->Commit(); Failed(result)) ThrowDiskIoError(result);
    stream_ = nullptr;
}

void RXmlOutBuffer::Discard() {
    size_ = 0;
    stream_ = nullptr;
}

}  // namespace wordml
