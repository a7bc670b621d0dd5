// A sequence whose free room lies where it was last inserted into.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace wordml::host {

// Items that arrive in order, or each just before the one that came before it, as nested ranges do when the inner one
// closes first, cost constant time each. An insertion elsewhere moves only what lies between it and the last one.
template <class T>
class GapVector {
    template <class Owner>
    class Cursor;

public:
    using iterator = Cursor<GapVector>;
    using const_iterator = Cursor<const GapVector>;

    size_t size() const { return items_.size() - gap_length_; }

    const T& operator[](size_t index) const { return items_[index < gap_start_ ? index : index + gap_length_]; }
    T& operator[](size_t index) { return items_[index < gap_start_ ? index : index + gap_length_]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, static_cast<ptrdiff_t>(size())}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, static_cast<ptrdiff_t>(size())}; }

    void Insert(size_t index, T item) {
        if (gap_length_ == 0) Widen();
        MoveGap(index);
        items_[gap_start_++] = std::move(item);
        --gap_length_;
    }

    template <class Predicate>
    void EraseIf(Predicate predicate) {
        MoveGap(size());
        items_.resize(size());
        std::erase_if(items_, predicate);
        gap_start_ = items_.size();
        gap_length_ = 0;
    }

private:
    static constexpr size_t kFirstRoom = 8;

    // The room doubles, so that filling it costs constant time an item.
    void Widen() {
        gap_length_ = std::max(items_.size(), kFirstRoom);
        items_.insert(items_.begin() + static_cast<ptrdiff_t>(gap_start_), gap_length_, T());
    }

    void MoveGap(size_t index) {
        const auto at = [this](size_t place) { return items_.begin() + static_cast<ptrdiff_t>(place); };
        if (index < gap_start_) {
            std::move_backward(at(index), at(gap_start_), at(gap_start_ + gap_length_));
        } else {
            std::move(at(gap_start_ + gap_length_), at(index + gap_length_), at(gap_start_));
        }
        gap_start_ = index;
    }

    std::vector<T> items_;
    size_t gap_start_ = 0;
    size_t gap_length_ = 0;
};

// An index into the items, so that the standard algorithms can sort and search them.
template <class T>
template <class Owner>
class GapVector<T>::Cursor {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = ptrdiff_t;
    using reference = std::conditional_t<std::is_const_v<Owner>, const T&, T&>;
    using pointer = std::remove_reference_t<reference>*;

    Cursor() = default;
    Cursor(Owner* owner, difference_type index) : owner_(owner), index_(index) {}

    reference operator*() const { return (*owner_)[static_cast<size_t>(index_)]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type offset) const { return *(*this + offset); }

    Cursor& operator+=(difference_type offset) {
        index_ += offset;
        return *this;
    }
    Cursor& operator-=(difference_type offset) { return *this += -offset; }
    Cursor& operator++() { return *this += 1; }
    Cursor& operator--() { return *this -= 1; }
    Cursor operator++(int) { return std::exchange(*this, *this + 1); }
    Cursor operator--(int) { return std::exchange(*this, *this - 1); }

    friend Cursor operator+(Cursor cursor, difference_type offset) { return cursor += offset; }
    friend Cursor operator+(difference_type offset, Cursor cursor) { return cursor += offset; }
    friend Cursor operator-(Cursor cursor, difference_type offset) { return cursor -= offset; }
    friend difference_type operator-(const Cursor& a, const Cursor& b) { return a.index_ - b.index_; }
    friend bool operator==(const Cursor& a, const Cursor& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const Cursor& a, const Cursor& b) { return a.index_ <=> b.index_; }

private:
    Owner* owner_ = nullptr;
    difference_type index_ = 0;
};

}  // namespace wordml::host
