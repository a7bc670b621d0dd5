// Text in other encodings than UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace wordml {

// Converts to UTF-8, piece by piece.
class Transcoder {
public:
    // Null for an encoding that the system does not have.
    static std::unique_ptr<Transcoder> Open(const std::string& encoding);

    explicit Transcoder(void* descriptor) : descriptor_(descriptor) {}
    Transcoder(const Transcoder&) = delete;
    Transcoder& operator=(const Transcoder&) = delete;
    ~Transcoder();

    // Converts the input up to its end, to an unfinished sequence there, or to a bad sequence, which gives false. What
    // was converted is removed from the input.
    bool Convert(std::string_view& input, std::string& utf8);

private:
    void* descriptor_;
};

// Bad sequences are dropped.
std::string Utf8FromCodePage936(std::string_view text);

}  // namespace wordml
