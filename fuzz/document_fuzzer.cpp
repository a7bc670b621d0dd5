// libFuzzer's entries for whole documents.
#include <algorithm>

#include "checks.h"
#include "xml_mutator.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wordml::fuzz::CheckDocument({data, size});
    return 0;
}

// Changed bytes seldom leave a document well-formed, so they get only a small share of the runs.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    constexpr unsigned kRunsPerByteMutation = 16;
    static wordml::fuzz::XmlMutator mutator(WORDML_DICTIONARY, LLVMFuzzerMutate);

    const std::string xml = seed % kRunsPerByteMutation == 0 ? "" : mutator.Mutate({data, size}, seed);
    if (xml.empty() || xml.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
    std::ranges::copy(xml, data);
    return xml.size();
}
