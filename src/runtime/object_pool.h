// A pool for small objects that are made and dropped by the million.
#pragma once

#include <memory>
#include <vector>

namespace wordml {

// Objects are kept constructed, so that the memory that they own is reused with them.
template <class T, size_t Capacity>
class ObjectPool {
public:
    ObjectPool() { idle_.reserve(Capacity); }

    std::unique_ptr<T> Take() {
        if (idle_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(idle_.back());
        idle_.pop_back();
        return object;
    }

    void Return(std::unique_ptr<T> object) noexcept {
        if (idle_.size() < Capacity) idle_.push_back(std::move(object));
    }

private:
    std::vector<std::unique_ptr<T>> idle_;
};

}  // namespace wordml
