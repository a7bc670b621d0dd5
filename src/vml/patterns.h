// The standard fill patterns. A document holds each as a GIF of 8 by 8 pixels; a host knows it by its number.
#pragma once

#include <optional>
#include <string>

#include "runtime/bytes.h"
#include "runtime/wstr.h"

namespace wordml::vml {

using PatternNumber = int32_t;

// The pattern whose picture has the base64 text that is added, in pieces of UTF-8 that may be broken into lines of any
// length. No more of it is kept than a pattern's picture may have.
class PatternImageText {
public:
    void Add(std::string_view utf8);
    std::optional<PatternNumber> Find() const;

private:
    std::string text_;  // without its line breaks
    bool is_pattern_ = true;
};

// That text in one line, or "". Write it as it is: encoding the picture's bytes anew does not always give it.
std::string GetPatternImage(PatternNumber number);

// The path by which a host's picture store is asked for the pattern's picture, or "". No such file exists.
WStr GetPatternBitmapPath(PatternNumber number);

// The GIF that such a path stands for; empty for any other path.
Bytes LoadPatternBitmap(WStrView path);

}  // namespace wordml::vml
