// What a table's style gives all its rows and cells alike. The import puts it into each row's and cell's bag, where
// the host shows it, but a file says it once, in the style: a table that repeated it would hide a later change of the
// style.
#pragma once

#include <array>

#include "model/property_bag.h"

namespace wordml {

class IRStyle;

class RXmlStyleDefaults {
public:
    // From the style that the bag of the table's first row names; none without one.
    explicit RXmlStyleDefaults(const BagPtr& first_row);

    // The bag without what the style gives, and so its formatting before a change. Rows and cells formatted alike
    // share a bag, and the last one's answer is kept.
    BagPtr WithoutRowDefaults(const BagPtr& row) { return row_.Without(row); }
    BagPtr WithoutCellDefaults(const BagPtr& cell) { return cell_.Without(cell); }

    // Of the paragraphs and runs in the table's cells; the paragraph's bag names its style.
    BagPtr WithoutParagraphDefaults(const BagPtr& paragraph) const;
    BagPtr WithoutRunDefaults(const BagPtr& run, const BagPtr& paragraph);

    // Whether the style gives anything at all.
    bool IsEmpty() const;

    // What it gives every row, with its table's properties, and every cell.
    const BagPtr& GetRowDefaults() const { return row_.defaults; }
    const BagPtr& GetCellDefaults() const { return cell_.defaults; }

private:
    struct Part {
        BagPtr defaults;  // of the whole table and its bases, less what any of their conditions changes
        BagPtr last;
        BagPtr last_rest;

        BagPtr Without(const BagPtr& bag);
    };

    // A cell's runs take few formats, each of which keeps the same bag without the style's, and so its record.
    struct RunSlot {
        BagPtr run;
        const IRStyle* paragraph_style = nullptr;
        BagPtr rest;
    };

    Part row_;
    Part cell_;
    BagPtr paragraph_defaults_;
    BagPtr run_defaults_;
    std::array<RunSlot, 64> runs_;
};

}  // namespace wordml
