// The characters of one story.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <variant>

#include "model/text.h"
#include "runtime/wstr.h"

namespace wordml::host {

// Most text needs no more than a byte a character, so a story keeps one until a character arrives that does not fit,
// and two from then on. The characters before and behind the place of the last change lie in two deques, which grow
// without copying what they hold.
class StoryText {
public:
    explicit StoryText(char16_t last) { std::get<Narrow>(halves_).back.push_back(static_cast<uint8_t>(last)); }

    char16_t At(Cp offset) const {
        return std::visit([&](const auto& halves) { return halves.At(static_cast<size_t>(offset)); }, halves_);
    }

    // Writes the characters of the offsets, which lie within the text.
    void CopyOut(Range offsets, char16_t* out) const {
        std::visit([&](const auto& halves) { halves.CopyOut(offsets, out); }, halves_);
    }

    void Insert(Cp offset, WStrView text) {
        const auto at = static_cast<size_t>(offset);
        if (auto* narrow = std::get_if<Narrow>(&halves_)) {
            if (FitsInBytes(text)) return narrow->Insert(at, text);
            Widen();
        }
        std::get<Wide>(halves_).Insert(at, text);
    }

    void Erase(Range offsets) {
        std::visit(
            [&](auto& halves) {
                halves.MoveGap(static_cast<size_t>(offsets.End()));
                halves.front.resize(static_cast<size_t>(offsets.start));
            },
            halves_);
    }

private:
    template <class Unit>
    struct Halves {
        std::deque<Unit> front;
        std::deque<Unit> back;

        char16_t At(size_t index) const { return index < front.size() ? front[index] : back[index - front.size()]; }

        void CopyOut(Range offsets, char16_t* out) const {
            Cp part_start = 0;
            for (const std::deque<Unit>* part : {&front, &back}) {
                const auto size = static_cast<Cp>(part->size());
                const Range wanted = Intersect({offsets.start - part_start, offsets.length}, {0, size});
                if (!wanted.IsEmpty()) out = std::copy(part->begin() + wanted.start, part->begin() + wanted.End(), out);
                part_start += size;
            }
        }

        // Each character fits a unit: the text is widened first where one would not.
        void Insert(size_t offset, WStrView text) {
            MoveGap(offset);
            // Marks come one at a time, as often as all other text does, and a character alone is cheaper pushed than
            // copied.
            if (text.size() == 1) {
                front.push_back(static_cast<Unit>(text.front()));
            } else {
                front.insert(front.end(), text.begin(), text.end());
            }
        }

        // Most changes are made where the last one was, and move nothing.
        void MoveGap(size_t offset) {
            if (offset != front.size()) ShiftGap(offset);
        }

        void ShiftGap(size_t offset) {
            if (offset > front.size()) {
                const auto moved = back.begin() + static_cast<ptrdiff_t>(offset - front.size());
                front.insert(front.end(), back.begin(), moved);
                back.erase(back.begin(), moved);
            } else if (offset < front.size()) {
                back.insert(back.begin(), front.begin() + static_cast<ptrdiff_t>(offset), front.end());
                front.resize(offset);
            }
        }
    };
    using Narrow = Halves<uint8_t>;
    using Wide = Halves<char16_t>;

    static bool FitsInBytes(WStrView text) {
        char16_t all = 0;
        for (const char16_t c : text) all |= c;
        return all <= 0xFF;
    }

    void Widen() {
        const Narrow& narrow = std::get<Narrow>(halves_);
        Wide wide{{narrow.front.begin(), narrow.front.end()}, {narrow.back.begin(), narrow.back.end()}};
        halves_ = std::move(wide);
    }

    std::variant<Narrow, Wide> halves_;
};

}  // namespace wordml::host
