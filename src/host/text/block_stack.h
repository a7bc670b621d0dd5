// A stack that grows in blocks of fixed size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace wordml::host {

// A vector that doubles holds its old items and their new copies at once, for a moment three times what it needs. This
// one never moves what it holds, keeps at most one block spare, and finds an item with a shift and a mask.
template <class T>
class BlockStack {
public:
    BlockStack() = default;
    BlockStack(const BlockStack& other) : size_(other.size_) {
        for (size_t start = 0; start < size_; start += kBlockSize) {
            auto& block = blocks_.emplace_back(std::make_unique<T[]>(kBlockSize));
            std::copy_n(other.blocks_[start >> kBlockBits].get(), std::min(kBlockSize, size_ - start), block.get());
        }
    }
    BlockStack(BlockStack&&) noexcept = default;
    BlockStack& operator=(BlockStack other) noexcept {
        std::swap(blocks_, other.blocks_);
        std::swap(size_, other.size_);
        return *this;
    }

    size_t size() const { return size_; }

    const T& operator[](size_t index) const { return blocks_[index >> kBlockBits][index & kIndexMask]; }
    T& operator[](size_t index) { return blocks_[index >> kBlockBits][index & kIndexMask]; }
    T& back() { return (*this)[size_ - 1]; }

    void push_back(T item) {
        if (size_ == blocks_.size() << kBlockBits) blocks_.push_back(std::make_unique<T[]>(kBlockSize));
        (*this)[size_++] = std::move(item);
    }

    void pop_back() {
        back() = T();
        --size_;
        // One block is kept spare, so that pushes and pops at a block's edge do not allocate each time.
        if (blocks_.size() > (size_ >> kBlockBits) + 2) blocks_.pop_back();
    }

private:
    static constexpr size_t kBlockBits = 8;
    static constexpr size_t kBlockSize = size_t{1} << kBlockBits;
    static constexpr size_t kIndexMask = kBlockSize - 1;

    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t size_ = 0;
};

}  // namespace wordml::host
