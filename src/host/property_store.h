// The properties of the in-memory document.
#pragma once

#include "hostapi/property_store.h"

namespace wordml::host {

// Gathers built-in and custom properties as they are loaded and returns a copy of them all on
// saving.
class PropertyStore final : public IRPropertyStore {
public:
    void LoadBuiltinProperties(const BuiltinProperties& properties) override {
        properties_.builtin.insert(properties.begin(), properties.end());
    }
    // Appends without a lookup, so a property loaded twice is kept twice.
    void LoadCustomProperty(const CustomProperty& property) override { properties_.custom.push_back(property); }
    DocProperties SaveProperties() const override { return properties_; }

private:
    DocProperties properties_;
};

}  // namespace wordml::host
