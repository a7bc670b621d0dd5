#include "export/content/genko/genko_layout.h"

#include <cstdlib>

namespace wordml {
namespace {

// Of lines, and of cells in a line. More would not be legible on any paper, and each is a shape in the file.
constexpr int32_t kMaxCount = 255;

constexpr bool IsUsableCount(int32_t count) {
    return count > 0 && count <= kMaxCount;
}

// Square cells, each line of them in the middle of its share of the height.
void AddCells(GenkoLayout& layout, int32_t lines, int32_t cells_per_line) {
    GenkoRect& frame = layout.frame;
    const int64_t side = frame.width / cells_per_line;
    const int64_t pitch = frame.height / lines;
    const int64_t first = frame.top + (frame.height - pitch * (lines - 1) - side) / 2;
    frame.width = side * cells_per_line;
    for (int32_t line = 0; line < lines; ++line) {
        for (int32_t cell = 0; cell < cells_per_line; ++cell) {
            layout.cells.push_back({frame.left + cell * side, first + line * pitch, side, side});
        }
    }
}

void AddRules(GenkoLayout& layout, int32_t lines) {
    const GenkoRect& frame = layout.frame;
    for (int32_t line = 1; line <= lines; ++line) {
        layout.rules.push_back({frame.left, frame.top + line * (frame.height / lines), frame.width, 0});
    }
}

void Transpose(GenkoRect& rect) {
    rect = {rect.top, rect.left, rect.height, rect.width};
}

void Transpose(GenkoLayout& layout) {
    Transpose(layout.frame);
    for (GenkoRect& cell : layout.cells) Transpose(cell);
    for (GenkoRect& rule : layout.rules) Transpose(rule);
}

}  // namespace

// The sign of the top or bottom margin says only that it is exact.
GenkoRect GetGenkoTextArea(const msxml2003::RXmlGenkoGrid& grid, const msxml2003::RXmlPgMar& margins) {
    const int64_t top = std::abs(int64_t{margins.top});
    const int64_t bottom = std::abs(int64_t{margins.bottom});
    return {margins.left, top, int64_t{grid.GetPageWidth()} - margins.left - margins.right,
            int64_t{grid.GetPageHeight()} - top - bottom};
}

// On a landscape page the lines stand upright: the same layout, mirrored at the diagonal.
GenkoLayout LayOutGenkoGrid(const msxml2003::RXmlGenkoGrid& grid, const msxml2003::RXmlPgMar& margins) {
    GenkoLayout layout{GetGenkoTextArea(grid, margins)};
    if (!grid.IsLandscape() && grid.orientation != PageOrientation::Portrait)
        return {{layout.frame.left, layout.frame.top}};
    if (!IsUsableCount(grid.lines)) return layout;

    if (grid.IsLandscape()) Transpose(layout);
    if (grid.kind == GenkoKind::Cells && IsUsableCount(grid.cells_per_line)) {
        AddCells(layout, grid.lines, grid.cells_per_line);
    }
    if (grid.kind == GenkoKind::Lines) AddRules(layout, grid.lines);
    if (grid.IsLandscape()) Transpose(layout);
    return layout;
}

}  // namespace wordml
