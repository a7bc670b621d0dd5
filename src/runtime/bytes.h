// Binary data: owned, borrowed, or shared between a document and the filter without a copy.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace wordml {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
using SharedBytes = std::shared_ptr<const Bytes>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsChars(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline size_t ReadLittleEndian(ByteView field) {
    size_t value = 0;
    for (size_t i = 0; i < field.size(); ++i) value |= size_t{field[i]} << 8 * i;
    return value;
}

}  // namespace wordml
