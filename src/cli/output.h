// The file that a command writes, which appears whole or not at all.
#pragma once

#include <string>

#include "runtime/stream.h"
#include "wordml/medium.h"

namespace wordml::cli {

// Writes a temporary file beside the target. Standard output ("-"), devices and pipes cannot be replaced and are
// written directly. There is one at a time.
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
    int CreateTemporary(mode_t mode);

    std::string name_;
    std::string target_;
    std::string temporary_;  // empty when there is none
    RefPtr<IStream> stream_;
};

}  // namespace wordml::cli
