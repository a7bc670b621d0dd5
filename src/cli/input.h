// The file that a command reads.
#pragma once

#include <string>

#include "runtime/stream.h"
#include "wordml/medium.h"

namespace wordml::cli {

// The filter reads its medium more than once, so standard input ("-") and pipes are taken into memory. Only their
// first bytes are read at first, which are enough to recognise a document: what does not begin as one is not read to
// its end.
class Input {
public:
    // Throws Failure.
    explicit Input(const std::string& argument);

    const std::string& GetName() const { return name_; }
    FilterMedium GetMedium() const { return copy_ ? FilterMedium(copy_.get()) : FilterMedium(path_.c_str()); }

    // Reads what is left of a pipe. Throws Failure, also for more than a document may hold in memory.
    void ReadToEnd();

private:
    void Copy(size_t limit);

    std::string name_;
    WStr path_;
    RefPtr<IStream> pipe_;  // null once it has been read to its end
    RefPtr<MemoryStream> copy_;
};

}  // namespace wordml::cli
