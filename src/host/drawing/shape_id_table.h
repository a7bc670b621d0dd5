// The ids that the shapes of the in-memory document have taken.
#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "hostapi/drawing.h"

namespace wordml::host {

class ShapeIdTable final : public IRShapeIdTable {
public:
    bool AcceptsId(ShapeId id) const override { return id > 0 && !IsUsed(id); }

    // The lowest that is free, so that no id in a file, however high, can use the fresh ones up.
    ShapeId NewId() override {
        while (IsUsed(lowest_free_)) ++lowest_free_;
        return lowest_free_;
    }

    void Use(ShapeId id) {
        if (!IsDense(id)) {
            sparse_.insert(id);
            return;
        }
        const auto index = static_cast<size_t>(id);
        if (index >= dense_.size()) dense_.resize(std::max(index + 1, dense_.size() * 2));
        dense_[index] = true;
    }

private:
    static constexpr ShapeId kFirstId = 1025;
    // The ids below are marked in a bitmap: those of a document are mostly low and close together.
    static constexpr ShapeId kDenseEnd = 1 << 20;

    static bool IsDense(ShapeId id) { return id >= 0 && id < kDenseEnd; }
    bool IsUsed(ShapeId id) const {
        if (!IsDense(id)) return sparse_.contains(id);
        return static_cast<size_t>(id) < dense_.size() && dense_[static_cast<size_t>(id)];
    }

    std::vector<bool> dense_;
    std::unordered_set<ShapeId> sparse_;
    ShapeId lowest_free_ = kFirstId;
};

}  // namespace wordml::host
