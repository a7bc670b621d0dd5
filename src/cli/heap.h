// How the program's heap is set up.
#pragma once

namespace wordml::cli {

// A large document takes some ten thousand fresh pages, and faulting them in one by one is a fifth of a conversion.
// This asks the kernel for huge pages. Where that cannot be had, nothing changes.
void PreferHugePages();

}  // namespace wordml::cli
