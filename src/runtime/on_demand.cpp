#include "runtime/on_demand.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace wordml {
namespace {

// Beside the runtime library, or, where a program has the runtime linked in, in the program's folder of libraries.
std::filesystem::path FindLibrary(const char* file) {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&FindOnDemand), &self) == 0 || !self.dli_fname) {
        throw std::runtime_error("the folder of the runtime library is unknown");
    }
    const std::filesystem::path folder = std::filesystem::path(self.dli_fname).parent_path();
    std::error_code error;
    if (std::filesystem::exists(folder / file, error)) return folder / file;
    return folder / WORDML_BIN_TO_LIB / file;
}

}  // namespace

void* FindOnDemand(const char* file, const char* symbol) {
    void* library = dlopen(FindLibrary(file).c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, symbol) : nullptr;
    if (!entry) {
        const char* error = dlerror();
        throw std::runtime_error(std::string(file) + ": " + (error ? error : "no such entry"));
    }
    return entry;
}

}  // namespace wordml
