/*
 * Implements streams on file descriptors and on memory, and carries paths between UTF-16 and the
 * bytes of a Linux file name. System calls that move data go through Transfer, which retries and
 * turns errno into a Result. A FileStream may hold small writes back in gathered_; reads, seeks,
 * commits and kernel copies write them out first, because all of them depend on the descriptor's
 * one file position. The factories decide the buffering: only a temporary stream gathers, while
 * the others pass each write straight on.
 */
#include "runtime/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace wordml {
namespace {

// A raw byte b travels as 0xDC00 + b, so 0xFF becomes 0xDCFF. Well-formed UTF-8 never decodes to a
// lone surrogate, so the two cannot be confused.
constexpr char16_t kRawByteBase = 0xDC00;

// A temporary file is written in pieces of this size, rather than in those of its writer.
constexpr size_t kTemporaryWriteBuffer = size_t{256} << 10;

// Reads errno, so it has to run before any other call that may overwrite it. The caller's
// `otherwise` covers the codes not listed, which lets a read and a write fail with different
// results.
Result ResultOfErrno(Result otherwise) {
    switch (errno) {
        case ENOENT:
        case ENOTDIR: return Result::FileNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return Result::StorageAccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Result::MediumFull;
        default: return otherwise;
    }
}

template <class Call>
Result Transfer(const Call& call, size_t& moved, Result fault) {
    // A signal may interrupt the call before anything has moved; EINTR then only means that it
    // should be made again.
    ssize_t count = call();
    while (count < 0 && errno == EINTR) count = call();
    moved = count < 0 ? 0 : count;
    return count < 0 ? ResultOfErrno(fault) : Result::Ok;
}

// Owns the descriptor and closes it in the destructor.
class FileStream final : public IStream {
public:
    // Writes of less than `write_buffer` bytes are gathered to that many, and reach the file before anything else is
    // done with it. Those still gathered when the stream goes are dropped, so it suits only a file that nobody else
    // reads.
    explicit FileStream(int descriptor, size_t write_buffer = 0) : descriptor_(descriptor) {
        // The reserved capacity is also the threshold that Write compares with. With 0 no write is
        // small enough to be gathered, and the stream is unbuffered.
        gathered_.reserve(write_buffer);
    }
    // A copy would close the same descriptor a second time.
    FileStream(const FileStream&) = delete;
    ~FileStream() override { close(descriptor_); }

    Result Read(std::span<uint8_t> buffer, size_t& count) override {
        count = 0;
        if (const Result result = WriteGathered(); Failed(result)) return result;
        return Transfer([&] { return read(descriptor_, buffer.data(), buffer.size()); }, count, Result::ReadFault);
    }

    Result Write(ByteView bytes, size_t& written) override {
        // The strict comparison means that the insert never needs to reallocate, which would
        // change the threshold. With a capacity of 262144 and 262000 bytes gathered, 100 more are
        // kept, but 144 more cause a flush.
        if (bytes.size() < gathered_.capacity() - gathered_.size()) {
            gathered_.insert(gathered_.end(), bytes.begin(), bytes.end());
            written = bytes.size();
            return Result::Ok;
        }
        written = 0;
        if (const Result result = WriteGathered(); Failed(result)) return result;
        // The flush has emptied gathered_ and left its capacity, so the second call takes the
        // gathering branch and goes no deeper. Larger pieces skip the buffer and its copy.
        if (bytes.size() < gathered_.capacity()) return Write(bytes, written);
        return WriteThrough(bytes, written);
    }

    Result Seek(uint64_t offset) override {
        // The gathered bytes belong at the old position, so they must be written before it moves.
        if (const Result result = WriteGathered(); Failed(result)) return result;
        return lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0 ? Result::Fail : Result::Ok;
    }

    // Some file systems report a failed write only at a close, and closing a duplicate is enough for that.
    Result Commit() override {
        if (const Result result = WriteGathered(); Failed(result)) return result;
        const int duplicate = dup(descriptor_);
        // Only the duplicate is closed, so the stream can still be used after a commit.
        return duplicate < 0 || close(duplicate) != 0 ? ResultOfErrno(Result::WriteFault) : Result::Ok;
    }

private:
    // Goes on after a short write, since only the next one tells why it was short.
    Result WriteThrough(ByteView bytes, size_t& written) {
        // `written` grows with each piece, so it is right on failure too: if 6 of 10 bytes go out
        // and the next call finds the disk full, the result is MediumFull and `written` is 6.
        for (written = 0; written < bytes.size();) {
            const ByteView rest = bytes.subspan(written);
            size_t count = 0;
            const Result result =
                Transfer([&] { return write(descriptor_, rest.data(), rest.size()); }, count, Result::WriteFault);
            // A count of 0 without an error would otherwise loop for ever. The result is then Ok
            // with `written` short, which the caller has to check.
            if (Failed(result) || count == 0) return result;
            written += count;
        }
        return Result::Ok;
    }

    // A failure keeps what was not written, for no later write may pass it.
    Result WriteGathered() {
        if (gathered_.empty()) return Result::Ok;
        size_t written = 0;
        const Result result = WriteThrough(gathered_, written);
        // Has to be worked out before the erase, which changes the size it compares with.
        const bool whole = written == gathered_.size();
        gathered_.erase(gathered_.begin(), gathered_.begin() + static_cast<ptrdiff_t>(written));
        // Callers take Ok to mean that nothing is left, so a write that stopped short without an
        // error becomes WriteFault.
        return Failed(result) || whole ? result : Result::WriteFault;
    }

    friend Result wordml::CopyBetweenFiles(IStream& from, IStream& to, bool& copied);

    int descriptor_;
    // Accepted but not yet written, in order; they belong at the descriptor's current position.
    Bytes gathered_;
};

// What tells that the kernel cannot copy between these two files, such as a pipe, a file opened to append, another
// file system on an older kernel or a kernel without the call.
bool CannotCopyInKernel(int error) {
    return error == EINVAL || error == EXDEV || error == EBADF || error == ENOSYS || error == EOPNOTSUPP ||
           error == ETXTBSY;
}

// Undoes PathFromNative. EncodeUtf8 steps over whole pairs, so a low surrogate met at the top of
// the loop is a lone one and stands for a raw byte.
std::string PathToNative(WStrView path) {
    std::string native;
    for (size_t i = 0; i < path.size();) {
        char sequence[4];
        if (IsLowSurrogate(path[i])) {
            native += static_cast<char>(path[i++] - kRawByteBase);
        } else {
            native.append(sequence, EncodeUtf8(path, i, sequence));
        }
    }
    return native;
}

}  // namespace

// Ok with `read` below the buffer's size means that the stream has ended. After a failure `read`
// still counts what arrived before it.
Result ReadFully(IStream& stream, std::span<uint8_t> buffer, size_t& read) {
    for (read = 0; read < buffer.size();) {
        size_t count = 0;
        if (const Result result = stream.Read(buffer.subspan(read), count); Failed(result)) return result;
        if (count == 0) break;
        read += count;
    }
    return Result::Ok;
}

Result CopyBetweenFiles(IStream& from, IStream& to, bool& copied) {
    copied = false;
    auto* source = dynamic_cast<FileStream*>(&from);
    auto* target = dynamic_cast<FileStream*>(&to);
    if (!source || !target) return Result::Ok;
    if (const Result result = source->WriteGathered(); Failed(result)) return result;
    if (const Result result = target->WriteGathered(); Failed(result)) return result;

    // Each call moves at most this much, and the file positions follow.
    constexpr size_t kLargestCopy = size_t{1} << 30;
    // Starts at 1 only to enter the loop; a copy of 0 bytes is the end of the source.
    for (size_t count = 1; count > 0;) {
        const Result result = Transfer(
            [&] {
                // With null offsets the kernel uses and advances both descriptors' own positions,
                // so a copy that stops halfway can be continued by ordinary reads and writes.
                return copy_file_range(source->descriptor_, nullptr, target->descriptor_, nullptr, kLargestCopy, 0);
            },
            count, Result::WriteFault);
        // errno is still that of the failed call here. It is tested instead of the result, in
        // which several causes have become one code.
        if (Failed(result)) return CannotCopyInKernel(errno) ? Result::Ok : result;
    }
    copied = true;
    return Result::Ok;
}

Result MemoryStream::Read(std::span<uint8_t> buffer, size_t& read) {
    // position_ never passes the end, since Seek refuses that and Write grows the bytes, so the
    // subtraction cannot wrap.
    read = std::min(buffer.size(), bytes_.size() - position_);
    std::copy_n(bytes_.begin() + position_, read, buffer.begin());
    position_ += read;
    return Result::Ok;
}

Result MemoryStream::Write(ByteView bytes, size_t& written) {
    // Only ever grows: with 10 bytes, writing 5 at position 8 makes 13, while writing 5 at
    // position 2 overwrites and keeps the tail.
    bytes_.resize(std::max(bytes_.size(), position_ + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + position_);
    position_ += bytes.size();
    written = bytes.size();
    return Result::Ok;
}

Result MemoryStream::Seek(uint64_t offset_from_start) {
    if (offset_from_start > bytes_.size()) return Result::InvalidArgument;
    position_ = offset_from_start;
    return Result::Ok;
}

Result CreateStreamOnFile(WStrView path, FileMode mode, RefPtr<IStream>& stream) {
    const int flags = mode == FileMode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    const int descriptor = open(PathToNative(path).c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0) return ResultOfErrno(Result::Fail);
    stream = CreateStreamOnDescriptor(descriptor);
    return Result::Ok;
}

RefPtr<IStream> CreateStreamOnDescriptor(int descriptor) {
    return MakeRef<FileStream>(descriptor);
}

std::string GetTemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, or the file would be made in the root directory.
    return folder && *folder ? folder : "/tmp";
}

RefPtr<IStream> CreateTemporaryStream(std::string_view name_prefix) {
    // mkostemp replaces the six X in place, so the name must be a writable string.
    std::string name = GetTemporaryFolder() + "/" + std::string(name_prefix) + "XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    // The open descriptor keeps the file alive without a name; its space is freed when the stream
    // closes it.
    unlink(name.c_str());
    return MakeRef<FileStream>(descriptor, kTemporaryWriteBuffer);
}

WStr PathFromNative(std::string_view native) {
    WStr path;
    while (!native.empty()) {
        const size_t length = Utf8SequenceLength(native);
        const size_t before = path.size();
        AppendFromUtf8(path, native.substr(0, length));
        // The length is tested first, as the path may still be empty then. U+FFFE and U+FFFF are
        // well-formed, but EncodeUtf8 would drop them, so their bytes travel singly: EF BF BE
        // becomes 0xDCEF, 0xDCBF, 0xDCBE.
        if (length == 0 || path.back() >= 0xFFFE) {
            path.resize(before);
            path += static_cast<char16_t>(kRawByteBase + static_cast<unsigned char>(native[0]));
            native.remove_prefix(1);
        } else {
            native.remove_prefix(length);
        }
    }
    return path;
}

std::string_view DescribeResult(Result result) {
    switch (result) {
        case Result::FileNotFound: return "no such file or directory";
        case Result::StorageAccessDenied:
        case Result::AccessDenied: return "access denied";
        case Result::MediumFull: return "no space left";
        case Result::ReadFault: return "read error";
        case Result::WriteFault: return "write error";
        case Result::OutOfMemory: return "out of memory";
        default: return "input/output error";
    }
}

}  // namespace wordml
