// Base64, in which the format carries pictures, objects and the settings of form fields.
#pragma once

#include <string>

#include "runtime/bytes.h"
#include "runtime/wstr.h"

namespace wordml {

// Never fails: whatever is not of the alphabet is passed over, and bits that fill no whole byte are dropped.
Bytes DecodeBase64(WStrView text);

// Padded, and on one line.
std::string EncodeBase64(ByteView bytes);

}  // namespace wordml
