// Keeping one object for all that are equal.
#pragma once

#include <unordered_set>

#include "model/prop_value.h"

namespace wordml {

// A document has few formats and many places that use them. What the pool holds must not be changed in place.
template <std::derived_from<IRPropObject> T>
class ContentPool {
public:
    // The first object that was given and equals this one, which is not null.
    const RefPtr<T>& Share(const RefPtr<T>& object) { return *objects_.insert(object).first; }

private:
    struct ByContent {
        size_t operator()(const RefPtr<T>& object) const { return object->Hash(); }
        bool operator()(const RefPtr<T>& a, const RefPtr<T>& b) const { return a == b || a->Equals(*b); }
    };

    std::unordered_set<RefPtr<T>, ByContent, ByContent> objects_;
};

}  // namespace wordml
