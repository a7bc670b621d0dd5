// The five entries of libwordml_filter.so. Each runs to its end on the calling thread and lets no exception out.
#pragma once

#include <cstdint>

#include "wordml/medium.h"
#include "wordml/result.h"

#define WORDML_EXPORT __attribute__((visibility("default")))

namespace wordml {

class IRFilterDocumentObject;
class IRFilterExportHost;
class IRFilterImportHost;

inline constexpr uint32_t kFilterInterfaceVersion = 0x3010000F;

extern "C" {

// Called once each, around all other use of the library.
WORDML_EXPORT Result filterpluginInitialize(uint32_t reserved) noexcept;
WORDML_EXPORT Result filterpluginTerminate() noexcept;

// Ok when the medium holds a Word 2003 XML document, judged by its first kilobyte.
WORDML_EXPORT Result filterpluginFormatCorrect(const FilterMedium* medium, uint32_t reserved,
                                               const uint32_t* version) noexcept;

// Reads the medium into the host's document.
WORDML_EXPORT Result filterpluginBuiltinImport(uint32_t version, IRFilterDocumentObject* document,
                                               const FilterMedium* medium, IRFilterImportHost* host) noexcept;

// Writes the host's document, or one equation of it, to the medium.
WORDML_EXPORT Result filterpluginBuiltinExport(uint32_t version, IRFilterDocumentObject* document,
                                               const FilterMedium* medium, IRFilterExportHost* host) noexcept;

}  // extern "C"

}  // namespace wordml
