#include "cli/output.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <unistd.h>

#include "cli/failure.h"

namespace wordml::cli {
namespace {

constexpr const char* kTemporaryPattern = ".wordml-XXXXXX";
constexpr int kMaxLinksFollowed = 40;  // as the kernel

std::atomic<const char*> file_to_remove;

void RemoveFileAndDie(int signal) {
    if (const char* file = file_to_remove) unlink(file);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// For the time that a file is written under a temporary name: the signals that end a process by default take it with
// them. A SIGKILL cannot be caught, which is why a file without a name is preferred.
void RemoveOnInterruption(const char* file) {
    file_to_remove = file;
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGABRT}) {
        if (std::signal(signal, RemoveFileAndDie) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
}

mode_t ModeOfNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The path that a chain of symbolic links ends in, where no file is yet. A loop is left to fail later.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int links = 0; links < kMaxLinksFollowed; ++links) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// The replacement takes over what the process may set of the old file: a user's file stays the user's.
void TakeOver(int descriptor, const std::optional<struct stat>& old) {
    if (!old) return;
    if (fchown(descriptor, old->st_uid, old->st_gid) != 0) {
        // Only the superuser may give a file away, and a user may give it only a group of their own: no failure.
    }
    fchmod(descriptor, old->st_mode & 07777);
}

std::string ProcessPath(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// A name for a sibling that does not exist yet.
std::string PickTemporaryName(const std::string& folder) {
    static std::mt19937 random(std::random_device{}());
    std::string name = folder + "/" + kTemporaryPattern;
    const std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (size_t i = name.size() - 6; i < name.size(); ++i) name[i] = letters[random() % letters.size()];
    return name;
}

}  // namespace

Output::Output(const std::string& argument) : name_(argument) {
    int descriptor = -1;
    if (argument == "-") {
        name_ = "standard output";
        descriptor = dup(STDOUT_FILENO);
        if (descriptor < 0) throw Failure(name_);
        stream_ = CreateStreamOnDescriptor(descriptor);
        return;
    }
    struct stat status {};
    if (stat(argument.c_str(), &status) != 0) {
        // Nothing is there, or a link that leads nowhere yet, whose target is created. Where the folder is the trouble,
        // it is named when the file cannot be made in it.
        if (errno != ENOENT && errno != ENOTDIR && errno != EACCES) throw Failure(name_);
        SetTarget(FollowLinks(argument));
        descriptor = CreateUnnamed(std::nullopt);
    } else if (!S_ISREG(status.st_mode)) {
        descriptor = open(argument.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) throw Failure(name_);
    } else if (access(argument.c_str(), W_OK) != 0) {
        throw Failure(name_);
    } else {
        SetTarget(std::filesystem::canonical(argument));  // a link stays a link
        descriptor = CreateUnnamed(status);
    }
    stream_ = CreateStreamOnDescriptor(descriptor);
}

void Output::SetTarget(const std::filesystem::path& target) {
    target_ = target;
    folder_ = target.has_parent_path() ? target.parent_path().string() : ".";
}

Output::~Output() {
    if (!temporary_.empty()) unlink(temporary_.c_str());
    file_to_remove = nullptr;
}

// Nothing is left behind when the process is killed, since the file has no name until it is complete.
int Output::CreateUnnamed(const std::optional<struct stat>& old) {
    const int descriptor = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) throw Failure(folder_);
    // The name is given through the process's folder of descriptors, which a chroot may lack.
    if (descriptor >= 0 && access(ProcessPath(descriptor).c_str(), F_OK) == 0) {
        unnamed_ = descriptor;
        TakeOver(descriptor, old);
        return descriptor;
    }
    if (descriptor >= 0) close(descriptor);
    return CreateTemporary(old);
}

int Output::CreateTemporary(const std::optional<struct stat>& old) {
    std::string name = folder_ + "/" + kTemporaryPattern;
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) throw Failure(folder_);
    temporary_ = std::move(name);
    RemoveOnInterruption(temporary_.c_str());
    if (old) {
        TakeOver(descriptor, old);
    } else {
        fchmod(descriptor, ModeOfNewFile());
    }
    return descriptor;
}

// A new target gets its name at once. An old one is replaced by a rename, which needs a name to rename from.
void Output::LinkUnnamed() {
    const std::string source = ProcessPath(unnamed_);
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
    if (errno != EEXIST) throw Failure(name_);
    for (;;) {
        std::string name = PickTemporaryName(folder_);
        if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = std::move(name);
            RemoveOnInterruption(temporary_.c_str());
            break;
        }
        if (errno != EEXIST) throw Failure(folder_);
    }
    if (rename(temporary_.c_str(), target_.c_str()) != 0) throw Failure(name_);
}

void Output::Publish() {
    if (unnamed_ >= 0) {
        LinkUnnamed();
    } else if (!temporary_.empty() && rename(temporary_.c_str(), target_.c_str()) != 0) {
        throw Failure(name_);
    }
    file_to_remove = nullptr;
    temporary_.clear();
    unnamed_ = -1;
}

}  // namespace wordml::cli
