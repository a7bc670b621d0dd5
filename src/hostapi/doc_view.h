// The view in which a document is shown.
#pragma once

#include "hostapi/settings.h"

namespace wordml {

class IRDocView : public IRBorrowed {
public:
    virtual IRDocument& GetDocument() = 0;

    // Addressed by the ViewSetting_ ids.
    virtual IRSettings& GetSettings() = 0;
};

}  // namespace wordml
