// The view in which a document is shown.
#pragma once

#include "hostapi/settings.h"

namespace wordml {

class IRTableLayout;

struct Zoom {
    ZoomKind fit_kind = ZoomKind::None;
    int32_t percentage = 100;
};

class IRDocView : public IRBorrowed {
public:
    virtual IRDocument& GetDocument() = 0;

    // Addressed by the ViewSetting_ ids.
    virtual IRSettings& GetSettings() = 0;

    virtual Zoom GetZoom() const = 0;

    // Null for a view that lays out no tables.
    virtual IRTableLayout* GetTableLayout() { return nullptr; }
};

}  // namespace wordml
