// The settings of a document or of its view.
#pragma once

#include "hostapi/document.h"
#include "model/doc_settings.h"

namespace wordml {

class IRSettings : public IRService<ServiceId::Settings> {
public:
    // A setting that was never set has its schema's default.
    virtual PropValue GetValue(PropId id) const = 0;
    virtual void SetValue(PropId id, PropValue value) = 0;

    // A block or object that is returned lives until its setting is set again.
    template <TypedProp P>
    auto Get(P setting) const {
        return P::Unwrap(GetValue(setting));
    }

    // Whether the switch is on in the sense of its name.
    bool IsOn(SwitchSetting setting) const { return setting.Translate(Get(setting)); }

    template <TypedProp P>
    void Set(P setting, typename P::Argument value) {
        SetValue(setting, P::Wrap(std::move(value)));
    }
};

}  // namespace wordml
