// What a table's style gives all its rows and cells alike. The import puts it into each row's and cell's bag, where
// the host shows it, but a file says it once, in the style: a table that repeated it would hide a later change of the
// style.
#pragma once

#include <array>
#include <vector>

#include "model/property_bag.h"
#include "model/table_condition.h"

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

    // The bag without what the style's conditional formats give it too, as its w:cnfStyle and those around it say:
    // the row's alone for a row, and with the cell's for a cell.
    BagPtr WithoutRowConditions(const BagPtr& row);
    // What the conditions give the row; none without them.
    BagPtr GetRowConditionFormat(const BagPtr& row);
    BagPtr WithoutCellConditions(const BagPtr& cell, const BagPtr& row);

    // The conditions of the cell whose paragraphs are written next.
    void SetCellConditions(const BagPtr& cell, const BagPtr& row);

    // Of the paragraphs and runs in the table's cells; the paragraph's bag names its style.
    BagPtr WithoutParagraphDefaults(const BagPtr& paragraph);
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
        ConditionMask conditions = 0;
        BagPtr rest;
    };

    // What the conditional formats give a place that takes `conditions`, by the parts of Given: built once for each
    // set of conditions that the table's places take.
    enum class GivenPart { Row, Cell, Paragraph, Run };
    struct Given {
        ConditionMask conditions;
        std::array<BagPtr, 4> parts;
    };
    const BagPtr& GetGiven(ConditionMask conditions, GivenPart part);
    ConditionMask GetParagraphConditions(const BagPtr& paragraph) const;
    static ConditionMask GetCellConditions(const BagPtr& cell, const BagPtr& row);

    struct LastConditional {
        BagPtr bag;
        BagPtr given;
        BagPtr rest;
        bool later_first_column = false;
    };

    const IRStyle* style_ = nullptr;
    std::vector<Given> given_;
    LastConditional last_row_;
    LastConditional last_cell_;
    ConditionMask cell_conditions_ = 0;
    bool first_column_seen_ = false;  // whether a cell of the table's first column has been written
    Part row_;
    Part cell_;
    BagPtr paragraph_defaults_;
    BagPtr run_defaults_;
    std::array<RunSlot, 64> runs_;
};

}  // namespace wordml
