/*
 * Splits a difference of width over the cells of a row, then spreads what the division leaves, one
 * twip at a time, from one end.
 */
#include "import/text/tables/layout/width_sharing.h"

namespace wordml {
namespace {

// With an odd count the middle cell is in neither half. Equal halves start at the first cell.
bool StartsAtLastCell(std::span<const GridCell> cells, Sharing mode) {
    const Twips first_half = SumOfWidths(cells.first(cells.size() / 2));
    const Twips second_half = SumOfWidths(cells.last(cells.size() / 2));
    return mode == Sharing::Adding ? first_half > second_half : first_half < second_half;
}

}  // namespace

Twips SumOfWidths(std::span<const GridCell> cells) {
    Twips sum = 0;
    for (const GridCell& cell : cells) sum += cell.width;
    return sum;
}

std::vector<Twips> ShareOut(int32_t difference, std::span<const GridCell> cells, Sharing mode, WidthType table_type) {
    const Twips weight = SumOfWidths(cells);
    std::vector<Twips> shares;
    Twips rest = difference;
    for (const GridCell& cell : cells) {
        // Sharing 10 over three cells of 100 gives 3 each and leaves 1. The halves are equal, so
        // the shares end as 4, 3 and 3.
        shares.push_back(weight != 0 ? Twips{cell.width} * difference / weight : difference / std::ssize(cells));
        rest -= shares.back();
    }

    const bool backwards = table_type != WidthType::Percent && StartsAtLastCell(cells, mode);
    const Twips unit = rest < 0 ? -1 : 1;
    for (size_t i = 0; i < shares.size() && rest != 0; ++i, rest -= unit) {
        shares[backwards ? shares.size() - 1 - i : i] += unit;
    }
    return shares;
}

}  // namespace wordml
