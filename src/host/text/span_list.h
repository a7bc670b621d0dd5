// A story cut into consecutive spans (runs, paragraphs or sections), each with a value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

#include "host/text/block_stack.h"
#include "model/text.h"

namespace wordml::host {

// A gap buffer. Spans before the gap count their ends from the story's start and those behind it from its end, so text
// that is inserted at the gap renumbers nothing, and a series of insertions at one place costs constant time each.
template <class T>
class SpanList {
public:
    SpanList(Cp length, T value) : length_(length) { front_.push_back({length, std::move(value)}); }

    Cp Length() const { return length_; }
    size_t Count() const { return front_.size() + back_.size(); }
    Cp End(size_t index) const { return index < front_.size() ? front_[index].end : length_ + Behind(index).end; }
    Cp Start(size_t index) const { return index == 0 ? 0 : End(index - 1); }
    Range RangeOf(size_t index) const { return Range::Between(Start(index), End(index)); }

    const T& operator[](size_t index) const {
        return index < front_.size() ? front_[index].value : Behind(index).value;
    }
    T& operator[](size_t index) { return const_cast<T&>(std::as_const(*this)[index]); }

    // The last span for an offset beyond the story. The search starts at the span that was found last and looks in
    // steps that double, so that reading in order takes constant time and a jump takes the log of its length.
    size_t IndexAt(Cp offset) const {
        size_t low = 0;             // no span before it ends behind the offset
        size_t high = Count() - 1;  // the span, at the latest
        const size_t hint = std::min(hint_, high);
        // Most often it is the span found last, as when text is appended.
        if ((hint == high || End(hint) > offset) && (hint == 0 || End(hint - 1) <= offset)) return hint;
        if (hint < high && End(hint) <= offset) {
            low = hint + 1;
            for (size_t step = 1; low + step - 1 < high; step *= 2) {
                if (End(low + step - 1) > offset) {
                    high = low + step - 1;
                    break;
                }
                low += step;
            }
        } else {
            high = hint;
            for (size_t step = 1; step <= high - low; step *= 2) {
                if (End(high - step) <= offset) {
                    low = high - step + 1;
                    break;
                }
                high -= step;
            }
        }
        while (low < high) {
            const size_t middle = (low + high) / 2;
            End(middle) <= offset ? low = middle + 1 : high = middle;
        }
        return hint_ = low;
    }

    // Makes a span start at the offset, and gives its index. Both parts keep the value.
    size_t SplitAt(Cp offset) {
        const size_t index = IndexAt(offset);
        if (Start(index) == offset) return index;
        MoveGap(index);
        front_.push_back({offset, back_.back().value});
        return index + 1;
    }

    void Insert(size_t index, Cp length, T value) {
        MoveGap(index);
        front_.push_back({Start(index) + length, std::move(value)});
        length_ += length;
    }

    void Grow(size_t index, Cp length) {
        MoveGap(index + 1);
        front_.back().end += length;
        length_ += length;
    }

    // A span that ends inside the range goes, and what is left of it joins the next. The last span must outlast it.
    void Erase(Range range) {
        MoveGap(IndexAt(range.start));
        while (length_ + back_.back().end <= range.End()) back_.pop_back();
        length_ -= range.length;
    }

private:
    struct Span {
        Cp end;
        T value;
    };

    const Span& Behind(size_t index) const { return back_[Count() - 1 - index]; }

    // Most changes are made where the last one was, and move nothing.
    void MoveGap(size_t index) {
        if (front_.size() != index) ShiftGap(index);
    }

    void ShiftGap(size_t index) {
        for (; front_.size() > index; front_.pop_back()) {
            back_.push_back({front_.back().end - length_, std::move(front_.back().value)});
        }
        for (; front_.size() < index; back_.pop_back()) {
            front_.push_back({back_.back().end + length_, std::move(back_.back().value)});
        }
    }

    BlockStack<Span> front_;
    BlockStack<Span> back_;  // in reverse order
    Cp length_;
    mutable size_t hint_ = 0;
};

}  // namespace wordml::host
