// The file that a command writes, which appears whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "runtime/stream.h"
#include "wordml/medium.h"

namespace wordml::cli {

// Writes a file without a name in the target's folder, which is given the target's name once it is complete; where
// the file system has no such files, a temporary beside the target. Standard output ("-"), devices and pipes cannot
// be replaced and are written directly. A symbolic link is followed, whether its target exists or not. There is one at
// a time.
class Output {
public:
    // Throws Failure.
    explicit Output(const std::string& argument);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    const std::string& GetName() const { return name_; }
    FilterMedium GetMedium() const { return FilterMedium(stream_.get()); }

    // Puts what the filter has written and committed in the target's place. Throws Failure.
    void Publish();

private:
    void SetTarget(const std::filesystem::path& target);
    // `old` is the target's status, when there is one.
    int CreateUnnamed(const std::optional<struct stat>& old);
    int CreateTemporary(const std::optional<struct stat>& old);
    void LinkUnnamed();

    std::string name_;
    std::string target_;
    std::string folder_;
    int unnamed_ = -1;       // the descriptor of a file that has no name yet
    std::string temporary_;  // the name of one that has, empty when there is none
    RefPtr<IStream> stream_;
};

}  // namespace wordml::cli
