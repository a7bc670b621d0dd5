// The input of the SAX parser: a stream's bytes, turned from the document's encoding into UTF-8.
#pragma once

#include "runtime/encoding.h"
#include "runtime/sax/sax_parser.h"

namespace wordml {

class SourceDecoder {
public:
    SourceDecoder(IStream& stream, bool skip_bad_sequences) : stream_(stream), skip_bad_(skip_bad_sequences) {}

    bool IsAtEnd() const { return at_end_; }

    // The UTF-8 of about `size` more bytes, valid until the next call. Throws SaxError.
    std::string_view Read(size_t size);

private:
    void Refill(size_t size);
    void ChooseEncoding();
    std::string_view PassUtf8();
    std::string_view Transcode();

    IStream& stream_;
    const bool skip_bad_;
    bool started_ = false;
    bool at_end_ = false;
    std::unique_ptr<Transcoder> transcoder_;  // null for UTF-8
    size_t unit_size_ = 1;
    bool latin1_ = false;  // declared so, and read as code page 1252
    std::string buffer_;
    std::string_view unread_;  // the end of buffer_
    std::string utf8_;
};

}  // namespace wordml
