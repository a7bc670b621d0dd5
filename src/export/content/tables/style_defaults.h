// What a table's style gives all its rows and cells alike. The import puts it into each row's and cell's bag, where
// the host shows it, but a file says it once, in the style: a table that repeated it would hide a later change of the
// style.
#pragma once

#include "model/property_bag.h"

namespace wordml {

class RXmlStyleDefaults {
public:
    // From the style that the bag of the table's first row names; none without one.
    explicit RXmlStyleDefaults(const BagPtr& first_row);

    // The bag without what the style gives, and so its formatting before a change. Rows and cells formatted alike
    // share a bag, and the last one's answer is kept.
    BagPtr WithoutRowDefaults(const BagPtr& row) { return row_.Without(row); }
    BagPtr WithoutCellDefaults(const BagPtr& cell) { return cell_.Without(cell); }

private:
    struct Part {
        BagPtr defaults;  // of the whole table and its bases, less what any of their conditions changes
        BagPtr last;
        BagPtr last_rest;

        BagPtr Without(const BagPtr& bag);
    };

    Part row_;
    Part cell_;
};

}  // namespace wordml
