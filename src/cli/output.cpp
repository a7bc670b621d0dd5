#include "cli/output.h"

#include <atomic>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/failure.h"

namespace wordml::cli {
namespace {

std::atomic<const char*> file_to_remove;

void RemoveFileAndDie(int signal) {
    if (const char* file = file_to_remove) unlink(file);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveOnInterruption(const char* file) {
    file_to_remove = file;
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        if (std::signal(signal, RemoveFileAndDie) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
}

mode_t ModeOfNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

Output::Output(const std::string& argument) : name_(argument), target_(argument) {
    int descriptor = -1;
    struct stat status {};
    if (argument == "-") {
        name_ = "standard output";
        descriptor = dup(STDOUT_FILENO);
    } else if (stat(argument.c_str(), &status) != 0) {
        descriptor = CreateTemporary(ModeOfNewFile());
    } else if (!S_ISREG(status.st_mode)) {
        descriptor = open(argument.c_str(), O_WRONLY | O_CLOEXEC);
    } else if (access(argument.c_str(), W_OK) == 0) {
        target_ = std::filesystem::canonical(argument);  // a link stays a link
        descriptor = CreateTemporary(status.st_mode & 0777);
    }
    if (descriptor < 0) throw Failure(name_);
    stream_ = CreateStreamOnDescriptor(descriptor);
}

Output::~Output() {
    if (!temporary_.empty()) unlink(temporary_.c_str());
    file_to_remove = nullptr;
}

int Output::CreateTemporary(mode_t mode) {
    std::string name = std::filesystem::path(target_).replace_filename(".wordml-XXXXXX");
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return descriptor;
    temporary_ = std::move(name);
    RemoveOnInterruption(temporary_.c_str());
    fchmod(descriptor, mode);
    return descriptor;
}

void Output::Publish() {
    if (temporary_.empty()) return;
    if (rename(temporary_.c_str(), target_.c_str()) != 0) throw Failure(name_);
    file_to_remove = nullptr;
    temporary_.clear();
}

}  // namespace wordml::cli
