#include "cli/filter_library.h"

#include <filesystem>

#include <dlfcn.h>

#include "cli/failure.h"
#include "hostapi/filter_host.h"

namespace wordml::cli {
namespace {

constexpr const char* kLibraryName = "libwordml_filter.so";

// The filter is linked to bind its own symbols at once, so that a library that lacks one fails here. Those of the
// libraries that it brings along are bound as they are first called, unless a library asks otherwise: most never are.
void* Open() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / WORDML_BIN_TO_LIB;
    void* handle = dlopen((folder / kLibraryName).c_str(), RTLD_LAZY | RTLD_NODELETE);
    if (!handle) throw Failure(kLibraryName, dlerror());
    return handle;
}

}  // namespace

template <class Entry>
Entry* FilterLibrary::Find(const char* name) const {
    void* entry = dlsym(handle_.get(), name);
    if (!entry) throw Failure(kLibraryName, dlerror());
    return reinterpret_cast<Entry*>(entry);
}

#define ENTRY(name) Find<decltype(name)>(#name)

FilterLibrary::FilterLibrary() : handle_(Open(), dlclose), terminate_(ENTRY(filterpluginTerminate)) {
    ENTRY(filterpluginInitialize)(0);
}

FilterLibrary::~FilterLibrary() {
    terminate_();
}

Result FilterLibrary::Detect(const FilterMedium& medium) const {
    return ENTRY(filterpluginFormatCorrect)(&medium, 0, &kFilterInterfaceVersion);
}

Result FilterLibrary::Import(const FilterMedium& medium, IRFilterImportHost& host) const {
    IRFilterDocumentObject object;
    return ENTRY(filterpluginBuiltinImport)(kFilterInterfaceVersion, &object, &medium, &host);
}

Result FilterLibrary::Export(const FilterMedium& medium, IRFilterExportHost& host) const {
    IRFilterDocumentObject object;
    return ENTRY(filterpluginBuiltinExport)(kFilterInterfaceVersion, &object, &medium, &host);
}

}  // namespace wordml::cli
