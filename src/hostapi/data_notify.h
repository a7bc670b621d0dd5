// Being told when a document's text moves.
#pragma once

#include <string_view>

#include "hostapi/document.h"
#include "model/text.h"

namespace wordml {

class IRZorDataNotifyReceiver : public IRBorrowed {
public:
    // The text behind the position has moved by delta, which is negative for a deletion.
    virtual void ShiftRanges(Cp position, Cp delta) = 0;
};

class IRDataNotifyRegistry : public IRService<ServiceId::DataNotifyRegistry> {
public:
    // The receiver must stay until it is unregistered. The name is for the host's diagnostics.
    virtual void Advise(std::string_view name, IRZorDataNotifyReceiver& receiver) = 0;
    virtual void Unadvise(IRZorDataNotifyReceiver& receiver) = 0;
};

}  // namespace wordml
