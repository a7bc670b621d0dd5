// The result codes with which the filter, the runtime and a host report an outcome.
#pragma once

#include <cstdint>

namespace wordml {

// A COM-style code: the top bit marks a failure. A host's stream may return codes that are not listed here.
enum class Result : uint32_t {
    Ok = 0,
    Fail = 0x80004005,
    Unexpected = 0x8000FFFF,
    FileNotFound = 0x80030002,
    StorageAccessDenied = 0x80030005,
    WriteFault = 0x8003001D,
    ReadFault = 0x8003001E,
    MediumFull = 0x80030070,
    AccessDenied = 0x80070005,
    OutOfMemory = 0x8007000E,
    InvalidArgument = 0x80070057,
};

constexpr bool Failed(Result result) {
    return static_cast<int32_t>(result) < 0;
}

constexpr bool Succeeded(Result result) {
    return !Failed(result);
}

}  // namespace wordml
