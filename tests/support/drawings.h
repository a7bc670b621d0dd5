// The markup that the tests of drawings share.
#pragma once

#include "runtime/compound_storage.h"
#include "support/fixture.h"

namespace wordml::test {

inline constexpr const char* kOnePixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

// A paragraph whose only run holds a w:pict with this content.
std::string Pict(const std::string& content);

std::string BinData(const std::string& name, const std::string& base64);

// The base64 text of an "oledata.mso" that holds the object in a stream of that name.
std::string MakeOleData(WStrView stream, const Storage& object);

}  // namespace wordml::test
