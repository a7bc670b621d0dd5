// Tells a host that text which it already holds is going to be reformatted, so that its own layout can wait.
#pragma once

#include "hostapi/document.h"

namespace wordml {

class IRTextUpdateSwitch : public IRService<ServiceId::TextUpdateSwitch> {
public:
    virtual void Set(bool updating) = 0;
};

}  // namespace wordml
