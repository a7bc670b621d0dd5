// The settings of the in-memory document or of its view.
#pragma once

#include "hostapi/settings.h"
#include "model/property_bag.h"

namespace wordml::host {

class Settings final : public IRSettings {
public:
    explicit Settings(const PropBagSchema& schema) : values_(PropBagCreate(schema)) {}

    PropValue GetValue(PropId id) const override { return PropBagGetValue(values_, id); }
    void SetValue(PropId id, PropValue value) override { PropBagSet(values_, id, std::move(value)); }

private:
    BagPtr values_;
};

}  // namespace wordml::host
