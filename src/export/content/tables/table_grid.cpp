#include "export/content/tables/table_grid.h"

#include <algorithm>
#include <limits>
#include <map>

#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr double kMaxGridWidth = 31674;

// How often each boundary stands in the row that has it most often: a cell of no width has a column of none. A row's
// boundaries are sorted, so that its repetitions of one stand together.
std::map<int32_t, size_t> CountLines(const std::vector<int32_t>& boundaries, const std::vector<size_t>& row_starts) {
    std::map<int32_t, size_t> lines;
    for (size_t row = 0; row + 1 < row_starts.size(); ++row) {
        for (size_t i = row_starts[row], end = row_starts[row + 1], next = i; i < end; i = next) {
            while (next < end && boundaries[next] == boundaries[i]) ++next;
            size_t& count = lines[boundaries[i]];
            count = std::max(count, next - i);
        }
    }
    return lines;
}

}  // namespace

// An indent that would carry the row's boundaries past what 32 bits hold is the nearest one that keeps them all, so
// that the row keeps its columns.
void RXmlTableGrid::AddRow(std::span<const int32_t> boundaries, int32_t indent) {
    if (!boundaries.empty()) {
        const auto [least, most] = std::ranges::minmax(boundaries);
        const int64_t room_above = int64_t{std::numeric_limits<int32_t>::max()} - most;
        const int64_t room_below = int64_t{std::numeric_limits<int32_t>::min()} - least;
        indent = static_cast<int32_t>(std::clamp<int64_t>(indent, std::min(room_below, room_above), room_above));
    }
    for (const int32_t boundary : boundaries) boundaries_.push_back(SaturatingAdd(boundary, indent));
    std::sort(boundaries_.begin() + static_cast<ptrdiff_t>(row_starts_.back()), boundaries_.end());
    row_starts_.push_back(boundaries_.size());
}

void RXmlTableGrid::ScaleGrid() {
    if (boundaries_.empty()) return;
    std::map<int32_t, size_t> lines = CountLines(boundaries_, row_starts_);
    if (lines.size() == 1) lines.begin()->second = 1;  // a table of no width has no columns
    const double total = static_cast<double>(lines.rbegin()->first) - lines.begin()->first;
    const double scale = kMaxGridWidth / std::max(total, kMaxGridWidth);

    positions_.clear();
    unscaled_.clear();
    for (const auto& [boundary, count] : lines) {
        if (!positions_.empty()) {
            const double width = (static_cast<double>(boundary) - unscaled_.back()) * scale;
            const int32_t position = SaturateTruncated(positions_.back() + width);
            if (position == positions_.back()) continue;
            positions_.push_back(position);
        } else {
            positions_.push_back(boundary);
        }
        unscaled_.push_back(boundary);
        positions_.insert(positions_.end(), count - 1, positions_.back());
        unscaled_.insert(unscaled_.end(), count - 1, boundary);
    }
}

std::optional<int32_t> RXmlTableGrid::FindLine(int32_t boundary, size_t repeat) const {
    const auto found = std::ranges::lower_bound(unscaled_, boundary);
    const auto index = static_cast<size_t>(found - unscaled_.begin()) + repeat;
    if (index >= unscaled_.size() || unscaled_[index] != boundary) return std::nullopt;
    return static_cast<int32_t>(index);
}

RXmlRowSpans RXmlTableGrid::RowSpans(size_t row) const {
    RXmlRowSpans spans;
    const size_t boundaries = row_starts_[row + 1] - row_starts_[row];
    spans.cells.reserve(boundaries);
    spans.widths.reserve(boundaries);
    std::optional<int32_t> first;
    int32_t last = 0;
    size_t repeat = 0;
    for (size_t i = row_starts_[row]; i < row_starts_[row + 1]; ++i) {
        repeat = i > row_starts_[row] && boundaries_[i] == boundaries_[i - 1] ? repeat + 1 : 0;
        const auto line = FindLine(boundaries_[i], repeat);
        if (!line) continue;
        if (first) {
            spans.cells.push_back(*line - last);
            spans.widths.push_back(positions_[*line] - positions_[last]);
        }
        first = first.value_or(*line);
        last = *line;
    }
    if (spans.cells.empty()) return spans;

    const auto final_line = static_cast<int32_t>(positions_.size() - 1);
    if (*first > 0) spans.before = {*first, positions_[*first] - positions_.front()};
    if (last < final_line) spans.after = {final_line - last, positions_.back() - positions_[last]};
    return spans;
}

}  // namespace wordml
