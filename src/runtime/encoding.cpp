/*
 * Converts text through iconv in blocks of 4096 bytes. Convert stops at a bad sequence and leaves
 * it at the front of the input, so the caller decides what to do with it; Utf8FromCodePage936
 * drops a byte and goes on.
 */
#include "runtime/encoding.h"

#include <cerrno>

#include <iconv.h>

namespace wordml {

std::unique_ptr<Transcoder> Transcoder::Open(const std::string& encoding) {
    iconv_t descriptor = iconv_open("UTF-8", encoding.c_str());
    return descriptor == reinterpret_cast<iconv_t>(-1) ? nullptr : std::make_unique<Transcoder>(descriptor);
}

Transcoder::~Transcoder() {
    iconv_close(descriptor_);
}

bool Transcoder::Convert(std::string_view& input, std::string& utf8) {
    while (!input.empty()) {
        char converted[4096];
        char* in = const_cast<char*>(input.data());  // iconv only reads it
        size_t in_left = input.size();
        char* out = converted;
        size_t out_left = sizeof converted;
        const int error = iconv(descriptor_, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1) ? errno : 0;
        // Appended before the error is looked at, because iconv may have converted a good part
        // before it stopped.
        utf8.append(converted, out);
        input.remove_prefix(input.size() - in_left);
        // A full buffer asks for another round. An unfinished sequence gives true and stays in the
        // input, where a caller can add the bytes that follow.
        if (error != E2BIG) return error != EILSEQ;
    }
    return true;
}

std::string Utf8FromCodePage936(std::string_view text) {
    std::string utf8;
    // After a failure the bad byte is still in the text, so there is one to remove. An unfinished
    // sequence at the end is dropped, and without the encoding the result is empty.
    const auto transcoder = Transcoder::Open("CP936");
    while (transcoder && !transcoder->Convert(text, utf8)) text.remove_prefix(1);
    return utf8;
}

}  // namespace wordml
