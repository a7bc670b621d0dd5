#include "export/core/out_buffer.h"

#include <exception>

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
    WriteToStream(*stream_, {block_, std::exchange(size_, 0)});
}

void RXmlOutBuffer::Append(IStream& from) {
    Flush();
    bool copied = false;
    if (const Result result = CopyBetweenFiles(from, *stream_, copied); Failed(result)) ThrowDiskIoError(result);
    if (copied) return;
    Bytes piece(kAppendPieceBytes);
    for (size_t read = piece.size(); read == piece.size();) {
        if (const Result result = ReadFully(from, piece, read); Failed(result)) ThrowDiskIoError(result);
        WriteToStream(*stream_, AsChars(ByteView(piece).first(read)));
    }
}

void RXmlOutBuffer::WriteBeyondBlock(std::string_view bytes) {
    const size_t room = kCapacity - size_;
    Write(bytes.substr(0, room));
    Flush();
    bytes.remove_prefix(room);

    const size_t whole_blocks = bytes.size() - bytes.size() % kCapacity;
    WriteToStream(*stream_, bytes.substr(0, whole_blocks));
    Write(bytes.substr(whole_blocks));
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
