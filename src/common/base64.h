// Base64, in which the format carries pictures, objects and the settings of form fields.
#pragma once

#include <string>

#include "runtime/bytes.h"
#include "runtime/wstr.h"

namespace wordml {

// Never fails: whatever is not of the alphabet is passed over, and bits that fill no whole byte are dropped.
Bytes DecodeBase64(WStrView text);

// The same for UTF-8 text that comes in pieces, such as the parser gives: no piece is copied or widened.
class Base64Decoder {
public:
    void Add(std::string_view text);

    // What was decoded so far, after which it starts anew.
    Bytes Take();

private:
    Bytes bytes_;
    uint32_t bits_ = 0;
    int bit_count_ = 0;
};

// Padded, and on one line.
std::string EncodeBase64(ByteView bytes);

// The same into `out`, which has room for Base64Size(bytes.size()) characters. Gives the end of what was written.
inline constexpr size_t Base64Size(size_t byte_count) {
    return (byte_count + 2) / 3 * 4;
}
char* EncodeBase64(ByteView bytes, char* out);

// In lines of 76 digits, as the format's schema wants a binary part's text, each line ended by CRLF, the last too.
inline constexpr size_t kBase64LineLength = 76;
inline constexpr size_t kBytesInBase64Line = kBase64LineLength / 4 * 3;
inline constexpr size_t Base64LinesSize(size_t byte_count) {
    return Base64Size(byte_count) + (byte_count + kBytesInBase64Line - 1) / kBytesInBase64Line * 2;
}
char* EncodeBase64Lines(ByteView bytes, char* out);

}  // namespace wordml
