// What shapes and their anchors have in common: properties that are set one by one.
#pragma once

#include "model/property_bag.h"

namespace wordml {

class IRPropertyHolder {
public:
    // Only what was set, with the defaults in the bag's schema. Never null.
    virtual const BagPtr& GetProperties() const = 0;
    virtual void SetValue(PropId id, PropValue value) = 0;

    // The value that was set, or else the default.
    template <TypedProp P>
    auto GetProperty(P prop) const {
        return PropBagGetValue(GetProperties(), prop);
    }

    template <TypedProp P>
    typename P::Found FindProperty(P prop) const {
        return PropBagFind(GetProperties(), prop);
    }

    template <TypedProp P>
    void SetProperty(P prop, typename P::Argument value) {
        SetValue(prop, P::Wrap(std::move(value)));
    }

    template <class T>
    void SetPropertyIfPresent(PlainProp<T> prop, std::type_identity_t<std::optional<T>> value) {
        if (value) SetProperty(prop, *value);
    }

    // Every property of the bag, whatever its index.
    void SetProperties(const BagPtr& bag) {
        for (const PropEntry& entry : PropBagEntries(bag)) SetValue(entry.id, entry.value);
    }

protected:
    ~IRPropertyHolder() = default;
};

}  // namespace wordml
