// The formatting of the document's table styles, and the part of it that applies at the place being read.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "model/property_bag.h"
#include "model/table_condition.h"

namespace wordml {

// What a bag of a table style formats, and also what a level stands for.
enum class TablePart { Table, Row, Cell, Paragraph, Run };

inline constexpr size_t kTablePartCount = 5;

// A table style cannot set a size of 10 points: that is what a producer writes into one that has no size.
void RemoveUnstatedRunSize(BagPtr& run);

// The bags of one table style. A bag that the style lacks is null.
class RXmlTableStyle {
public:
    // With what the condition inherits, as it applies to a table.
    const BagPtr& GetCondProps(TableCondition condition, TablePart part) const {
        return bags_[static_cast<size_t>(condition)][static_cast<size_t>(part)];
    }
    // What the style itself says of the condition, as the host keeps it.
    const BagPtr& GetOwnCondProps(TableCondition condition, TablePart part) const {
        return own_bags_[static_cast<size_t>(condition)][static_cast<size_t>(part)];
    }
    void SetCondProps(TableCondition condition, TablePart part, BagPtr bag, BagPtr own) {
        bags_[static_cast<size_t>(condition)][static_cast<size_t>(part)] = std::move(bag);
        own_bags_[static_cast<size_t>(condition)][static_cast<size_t>(part)] = std::move(own);
    }

private:
    using Bags = std::array<std::array<BagPtr, kTablePartCount>, kTableConditionCount>;
    Bags bags_;
    Bags own_bags_;
};

// Each pass has a store of its own, and its own numbers for the styles. A negative number is no style.
class RXmlTableStyles {
public:
    // The first pass lays a table out with the widths that its style gives its cells. What the second writes takes
    // only those that the table states: the style keeps its own.
    enum class Widths { Given, KeptByStyle };
    explicit RXmlTableStyles(Widths widths = Widths::Given) : widths_(widths) {}

    // ---- Definition

    // The bag first inherits from the base style's bag of that condition, then from the style's own whole-table bag:
    // but only from those that have been stored already.
    void SetConditionProps(int32_t style, int32_t base, TableCondition condition, TablePart part, BagPtr bag);

    // Null for a style without any bag.
    const RXmlTableStyle* GetStyle(int32_t style) const;

    // ---- The open tables. All that follows concerns the innermost, and leaves those around it as they are.

    // A table begins without style and look.
    void PushTableStyle() { tables_.emplace_back(); }
    void PopTableStyle();

    // Gives the table its style and opens the table level.
    void SetCurrentStyle(int32_t style);
    const RXmlTableStyle* GetCurrentStyle() const { return tables_.empty() ? nullptr : tables_.back().style; }

    // Those of the first and last row and column that the table's w:tblLook switches on.
    void SetCurrentTblLook(ConditionMask edges);
    ConditionMask GetCurrentTblLook() const { return tables_.empty() ? 0 : tables_.back().look; }

    bool IsInTable() const { return !tables_.empty(); }

    // Whether the table names a known style, even one without any bag.
    bool IsInStyledTable() const { return !tables_.empty() && tables_.back().styled; }

    // ---- Levels: the conditions of the row, cell and paragraph being read, which add up

    // False when no level was opened, since the table's style has no bags.
    bool EnterLevel(TablePart level, ConditionMask conditions);

    // Leaves whatever is open of that level and within it.
    void LeaveLevelsFrom(TablePart level);

    // Puts the style's formatting for this place under the bag's own. A null bag becomes the style's.
    void GetStyleProps(TablePart part, BagPtr& bag) const;

private:
    struct Level {
        TablePart kind;
        ConditionMask conditions;
        std::array<BagPtr, kTablePartCount> bags;  // the outer level's where the conditions give none
    };

    struct OpenTable {
        bool styled = false;
        const RXmlTableStyle* style = nullptr;
        ConditionMask look = 0;
        bool first_column_seen = false;
        std::vector<Level> levels;
    };

    static void ApplyCondition(OpenTable& table, TableCondition condition, Level& level);

    Widths widths_;
    std::map<int32_t, RXmlTableStyle> styles_;
    std::vector<OpenTable> tables_;
};

}  // namespace wordml
