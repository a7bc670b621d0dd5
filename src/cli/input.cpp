/*
 * Gives the filter a medium it can read again from the start: the path of an ordinary file, or a
 * growing copy in memory of a pipe. The constructor fills the copy with the head alone, so
 * ReadToEnd must come before an import.
 */
#include "cli/input.h"

#include <new>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/failure.h"
#include "runtime/limits.h"

namespace wordml::cli {

Input::Input(const std::string& argument) : name_(argument), path_(PathFromNative(argument)) {
    if (argument == "-") {
        name_ = "standard input";
        pipe_ = CreateStreamOnDescriptor(dup(STDIN_FILENO));
    } else {
        struct stat status {};
        if (stat(argument.c_str(), &status) != 0) throw Failure(name_);
        if (S_ISDIR(status.st_mode)) throw Failure(name_, std::strerror(EISDIR));
        // Both pointers stay null here, which makes GetMedium give the path and ReadToEnd do
        // nothing.
        if (!S_ISFIFO(status.st_mode)) return;
        const Result result = CreateStreamOnFile(path_, FileMode::Read, pipe_);
        if (Failed(result)) throw Failure(name_, DescribeResult(result));
    }
    copy_ = MakeRef<MemoryStream>();
    Copy(kDetectionHeadBytes);
}

void Input::ReadToEnd() {
    if (!pipe_) return;
    // The one byte extra tells a document of just the permitted size, which passes, from a longer
    // one.
    Copy(kMaxPipedDocumentBytes + 1);
    pipe_ = nullptr;
}

// Up to `limit` bytes in all.
void Input::Copy(size_t limit) try {
    Bytes piece(size_t{64} << 10);
    size_t total = copy_->GetBytes().size();
    copy_->Seek(total);  // detection has read the head
    // The count of 1 only lets the loop start; a read that gives 0 bytes ends it.
    for (size_t count = 1; count > 0 && total < limit; total += count) {
        const auto room = std::span(piece).first(std::min(piece.size(), limit - total));
        if (const Result result = ReadFully(*pipe_, room, count); Failed(result)) {
            throw Failure(name_, DescribeResult(result));
        }
        copy_->Write(ByteView(piece).first(count), count);
    }
    if (total > kMaxPipedDocumentBytes) {
        throw Failure(name_, "longer than the " + std::to_string(kMaxPipedDocumentBytes >> 20) +
                                 " MiB that a document read from a pipe may have");
    }
} catch (const std::bad_alloc&) {
    throw Failure(name_, DescribeResult(Result::OutOfMemory));
}

}  // namespace wordml::cli
