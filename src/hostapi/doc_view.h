// The view in which a document is shown.
#pragma once

#include "hostapi/settings.h"

namespace wordml {

class IRTableLayout;

class IRDocView : public IRBorrowed {
public:
    virtual IRDocument& GetDocument() = 0;

    // Addressed by the ViewSetting_ ids.
    virtual IRSettings& GetSettings() = 0;

    // Null for a view that lays out no tables.
    virtual IRTableLayout* GetTableLayout() { return nullptr; }
};

}  // namespace wordml
