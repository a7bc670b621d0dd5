// Libraries of ours that stand on large ones which few documents need. Each is loaded at its first use and stays:
// loading them all when the program starts would take longer than converting a small document.
#pragma once

namespace wordml {

// The address of `symbol` in our library `file`, which lies in the folder of this one. Throws std::runtime_error when
// either cannot be found.
void* FindOnDemand(const char* file, const char* symbol);

// What a library exports as `symbol`, a table of its entries.
template <class Entries>
const Entries& LoadOnDemand(const char* file, const char* symbol) {
    return *static_cast<const Entries*>(FindOnDemand(file, symbol));
}

}  // namespace wordml
