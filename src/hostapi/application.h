// The word processor that a document belongs to.
#pragma once

#include "hostapi/document.h"
#include "runtime/wstr.h"

namespace wordml {

class IRAppStyleDefaults;

class IRApplication : public IRBorrowed {
public:
    virtual int32_t GetVersion() const = 0;

    // The text in the user's language; `source` itself when the host has no translation.
    virtual WStr Translate(std::string_view context, std::string_view key, std::string_view source) const = 0;

    virtual void ShowInformation(WStrView text) = 0;

    // Null when the host has none.
    virtual const IRAppStyleDefaults* GetStyleDefaults() const = 0;
};

}  // namespace wordml
