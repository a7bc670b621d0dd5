// Byte streams: the interface that a host implements, and streams on files and on memory.
#pragma once

#include "runtime/bytes.h"
#include "runtime/ref_ptr.h"
#include "runtime/wstr.h"
#include "wordml/result.h"

namespace wordml {

class IStream : public RefCounted {
public:
    // Either may move fewer bytes than asked. A read of 0 bytes is the end of the stream.
    virtual Result Read(std::span<uint8_t> buffer, size_t& read) = 0;
    virtual Result Write(ByteView bytes, size_t& written) = 0;

    virtual Result Seek(uint64_t offset_from_start) = 0;

    // The last word on whether what was written has arrived.
    virtual Result Commit() = 0;
};

// Reads until the buffer is full or the stream ends.
Result ReadFully(IStream& stream, std::span<uint8_t> buffer, size_t& read);

// Moves the rest of `from` to `to` in the kernel, where both are files on which it can, and says whether the rest has
// moved. Where it has not, what is left stands at the streams' positions for the caller to move, and the result is Ok.
Result CopyBetweenFiles(IStream& from, IStream& to, bool& copied);

class MemoryStream : public IStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}

    Result Read(std::span<uint8_t> buffer, size_t& read) override;
    Result Write(ByteView bytes, size_t& written) override;
    Result Seek(uint64_t offset_from_start) override;
    Result Commit() override { return Result::Ok; }

    const Bytes& GetBytes() const { return bytes_; }

private:
    Bytes bytes_;
    size_t position_ = 0;
};

enum class FileMode { Read, Create };

// The path is taken literally. Create truncates a file that exists.
Result CreateStreamOnFile(WStrView path, FileMode mode, RefPtr<IStream>& stream);

// Takes the open file descriptor over.
RefPtr<IStream> CreateStreamOnDescriptor(int descriptor);

// TMPDIR, or /tmp where that is not set.
std::string GetTemporaryFolder();

// A stream on a new file in the user's temporary folder, or null. The file is the owner's alone and loses its name at
// once, so that nothing is left on disk however the process ends. Small writes are gathered, and reach the file before
// it is read, sought or committed; a failure to write them is told then.
RefPtr<IStream> CreateTemporaryStream(std::string_view name_prefix);

// Paths are UTF-16 at the boundary, but a Linux file name may be any bytes: those that are not UTF-8 travel as lone
// surrogates.
WStr PathFromNative(std::string_view native);

// A stream's result code in a few words, for a message.
std::string_view DescribeResult(Result result);

}  // namespace wordml
