// The standard fill patterns. A document holds each as a GIF of 8 by 8 pixels; a host knows it by its number.
#pragma once

#include <optional>
#include <string>

#include "runtime/bytes.h"
#include "runtime/wstr.h"

namespace wordml::vml {

using PatternNumber = int32_t;

// The pattern whose picture has this base64 text, which may be broken into lines of any length.
std::optional<PatternNumber> ParsePatternImage(WStrView base64);

// That text in one line, or "". Write it as it is: encoding the picture's bytes anew does not always give it.
std::string GetPatternImage(PatternNumber number);

// The path by which a host's picture store is asked for the pattern's picture, or "". No such file exists.
WStr GetPatternBitmapPath(PatternNumber number);

// The GIF that such a path stands for; empty for any other path.
Bytes LoadPatternBitmap(WStrView path);

}  // namespace wordml::vml
