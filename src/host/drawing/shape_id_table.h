// The ids that the shapes of the in-memory document have taken.
#pragma once

#include <unordered_set>

#include "hostapi/drawing.h"

namespace wordml::host {

class ShapeIdTable final : public IRShapeIdTable {
public:
    bool AcceptsId(ShapeId id) const override { return id > 0 && !used_.contains(id); }

    // The lowest that is free, so that no id in a file, however high, can use the fresh ones up.
    ShapeId NewId() override {
        while (used_.contains(lowest_free_)) ++lowest_free_;
        return lowest_free_;
    }

    void Use(ShapeId id) { used_.insert(id); }

private:
    static constexpr ShapeId kFirstId = 1025;

    std::unordered_set<ShapeId> used_;
    ShapeId lowest_free_ = kFirstId;
};

}  // namespace wordml::host
