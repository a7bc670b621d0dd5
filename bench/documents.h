// The documents that the benchmark converts, written much as Word would write them.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>

namespace wordml::bench {

struct DocumentKind {
    const char* name;
    int item_count;  // at full size
    void (*write_body)(std::ostream& out, int item_count);
};

std::span<const DocumentKind> GetDocumentKinds();

void WriteDocument(const std::filesystem::path& file, const DocumentKind& kind, int item_count);

}  // namespace wordml::bench
