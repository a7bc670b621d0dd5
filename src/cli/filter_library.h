// The filter, loaded as a word processor would load it.
#pragma once

#include <memory>

#include "wordml/filter.h"

namespace wordml::cli {

class FilterLibrary {
public:
    // Loads and initialises the library that was built or installed with the program. Throws Failure.
    FilterLibrary();
    FilterLibrary(const FilterLibrary&) = delete;
    FilterLibrary& operator=(const FilterLibrary&) = delete;
    ~FilterLibrary();

    Result Detect(const FilterMedium& medium) const;
    Result Import(const FilterMedium& medium, IRFilterImportHost& host) const;
    Result Export(const FilterMedium& medium, IRFilterExportHost& host) const;

private:
    template <class Entry>
    Entry* Find(const char* name) const;

    std::unique_ptr<void, int (*)(void*)> handle_;
    decltype(filterpluginTerminate)* terminate_ = nullptr;
};

}  // namespace wordml::cli
