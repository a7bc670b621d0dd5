// The text update switch of the in-memory document, which has no layout to hold back.
#pragma once

#include "hostapi/text_update_switch.h"

namespace wordml::host {

class TextUpdateSwitch final : public IRTextUpdateSwitch {
public:
    void Set(bool) override {}
};

}  // namespace wordml::host
