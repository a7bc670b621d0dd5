// The file that a command reads.
#pragma once

#include <string>

#include "runtime/stream.h"
#include "wordml/medium.h"

namespace wordml::cli {

// The filter reads its medium more than once, so standard input ("-") and pipes are taken into memory first.
class Input {
public:
    // Throws Failure.
    explicit Input(const std::string& argument);

    const std::string& GetName() const { return name_; }
    FilterMedium GetMedium() const { return copy_ ? FilterMedium(copy_.get()) : FilterMedium(path_.c_str()); }

private:
    void Copy(IStream& source);

    std::string name_;
    WStr path_;
    RefPtr<IStream> copy_;
};

}  // namespace wordml::cli
