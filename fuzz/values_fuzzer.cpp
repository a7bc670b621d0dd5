// libFuzzer's entry for the binary and VML value parsers.
#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wordml::fuzz::CheckValues({data, size});
    return 0;
}
