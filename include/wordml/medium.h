// What a host hands to the filter to read from or to write to.
#pragma once

#include <cstdint>

namespace wordml {

class IStream;

enum class MediumKind : uint32_t { File = 2, Stream = 4 };

struct FilterMedium {
    explicit FilterMedium(const char16_t* file_path) : kind(MediumKind::File), path(file_path) {}
    explicit FilterMedium(IStream* host_stream) : kind(MediumKind::Stream), stream(host_stream) {}

    MediumKind kind;
    union {
        const char16_t* path;  // null-terminated, and taken literally
        IStream* stream;       // the host owns it and keeps it open
    };
};

}  // namespace wordml
