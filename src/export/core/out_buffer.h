// The buffer between the XML writer and a stream.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "runtime/stream.h"

namespace wordml {

// Output that could not be created, written or committed.
class XrbException : public std::runtime_error {
public:
    explicit XrbException(Result result) : std::runtime_error("xrb - disk io error"), result_(result) {}

    Result GetResult() const { return result_; }

private:
    Result result_;
};

[[noreturn]] void ThrowDiskIoError(Result result);

// A binary part whose text a stream left out, to be written in its place where that stream is appended to another: it
// belongs `offset` bytes into the stream, and is the bytes' base64 in lines.
struct RXmlAsidePart {
    uint64_t offset = 0;
    SharedBytes bytes;
};

class RXmlOutBuffer {
public:
    static constexpr size_t kCapacity = 4096;

    explicit RXmlOutBuffer(RefPtr<IStream> stream) : stream_(std::move(stream)) {}
    RXmlOutBuffer(const RXmlOutBuffer&) = delete;
    RXmlOutBuffer& operator=(const RXmlOutBuffer&) = delete;

    // Flushes unless an exception is on its way, and cannot tell of a failure: call Close.
    ~RXmlOutBuffer();

    void PutByte(char byte) {
        if (size_ == kCapacity) Flush();
        block_[size_++] = byte;
    }

    void Write(std::string_view bytes) {
        if (bytes.size() > kCapacity - size_) return WriteBeyondBlock(bytes);
        if (!bytes.empty()) std::memcpy(block_ + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }

    // Room for at least `size` bytes, to be written in place and then committed: the bytes up to `end` are written.
    std::span<char> Room(size_t size) {
        if (kCapacity - size_ < size) Flush();
        return {block_ + size_, kCapacity - size_};
    }
    void Commit(const char* end) { size_ = static_cast<size_t>(end - block_); }

    void Flush();

    // How many bytes the stream has been given, those in the buffer among them.
    uint64_t GetPosition() const { return flushed_ + size_; }

    // The bytes' base64, in lines.
    void WriteBase64Lines(ByteView bytes);

    // Writes the rest of the stream, with each of the parts that it left out in its place. Without parts, in the kernel
    // where both are files.
    void Append(IStream& from, std::span<const RXmlAsidePart> parts = {});

    // Both let go of the stream, after which the buffer is only destroyed.
    void Close();
    void Discard();

private:
    void WriteBeyondBlock(std::string_view bytes);
    void WriteThrough(std::string_view bytes);

    RefPtr<IStream> stream_;
    size_t size_ = 0;
    uint64_t flushed_ = 0;
    char block_[kCapacity];
};

}  // namespace wordml
