#include "export/content/tables/table_grid.h"

#include <algorithm>

#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr double kMaxGridWidth = 31674;

// Sorts the items from `first` on, and drops those that repeat.
void SortUnique(std::vector<int32_t>& items, size_t first) {
    const auto begin = items.begin() + static_cast<ptrdiff_t>(first);
    std::sort(begin, items.end());
    items.erase(std::unique(begin, items.end()), items.end());
}

}  // namespace

void RXmlTableGrid::AddRow(std::span<const int32_t> boundaries, int32_t indent) {
    for (const int32_t boundary : boundaries) boundaries_.push_back(SaturatingAdd(boundary, indent));
    SortUnique(boundaries_, row_starts_.back());
    row_starts_.push_back(boundaries_.size());
}

void RXmlTableGrid::ScaleGrid() {
    if (boundaries_.empty()) return;
    std::vector<int32_t> lines = boundaries_;
    SortUnique(lines, 0);

    const double scale = kMaxGridWidth / std::max(static_cast<double>(lines.back()) - lines.front(), kMaxGridWidth);
    positions_ = unscaled_ = {lines.front()};
    for (size_t i = 1; i < lines.size(); ++i) {
        const double width = (static_cast<double>(lines[i]) - lines[i - 1]) * scale;
        const int32_t position = SaturateTruncated(positions_.back() + width);
        if (position == positions_.back()) continue;
        positions_.push_back(position);
        unscaled_.push_back(lines[i]);
    }
}

std::optional<int32_t> RXmlTableGrid::FindLine(int32_t boundary) const {
    const auto found = std::ranges::lower_bound(unscaled_, boundary);
    if (found == unscaled_.end() || *found != boundary) return std::nullopt;
    return static_cast<int32_t>(found - unscaled_.begin());
}

RXmlRowSpans RXmlTableGrid::RowSpans(size_t row) const {
    RXmlRowSpans spans;
    std::optional<int32_t> first;
    int32_t last = 0;
    for (size_t i = row_starts_[row]; i < row_starts_[row + 1]; ++i) {
        const auto line = FindLine(boundaries_[i]);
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
