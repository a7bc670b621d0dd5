#include "cli/input.h"

#include <sys/stat.h>
#include <unistd.h>

#include "cli/failure.h"

namespace wordml::cli {

Input::Input(const std::string& argument) : name_(argument), path_(PathFromNative(argument)) {
    if (argument == "-") {
        name_ = "standard input";
        Copy(*CreateStreamOnDescriptor(dup(STDIN_FILENO)));
        return;
    }
    struct stat status {};
    if (stat(argument.c_str(), &status) != 0) throw Failure(name_);
    if (S_ISDIR(status.st_mode)) throw Failure(name_, std::strerror(EISDIR));
    if (!S_ISFIFO(status.st_mode)) return;

    RefPtr<IStream> pipe;
    const Result result = CreateStreamOnFile(path_, FileMode::Read, pipe);
    if (Failed(result)) throw Failure(name_, DescribeResult(result));
    Copy(*pipe);
}

void Input::Copy(IStream& source) {
    copy_ = MakeRef<MemoryStream>();
    Bytes piece(size_t{64} << 10);
    for (size_t count = piece.size(); count > 0;) {
        if (const Result result = source.Read(piece, count); Failed(result)) {
            throw Failure(name_, DescribeResult(result));
        }
        copy_->Write(ByteView(piece).first(count), count);
    }
}

}  // namespace wordml::cli
