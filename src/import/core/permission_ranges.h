// w:permStart and w:permEnd: the ranges of a protected document that someone may edit. They reach the host only at the
// end of the import, and follow the text until then.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "hostapi/data_notify.h"
#include "model/author.h"

namespace wordml {

class RXmlImportContext;
class XmlRoAttr;

// Keeps the finished ranges at their text. The document tells it of every insertion and deletion, so it moves the
// ranges of a story as one wherever it can.
class RXmlExceptionNotifier final : public IRZorDataNotifyReceiver {
public:
    struct EditException {
        Editor editor{};
        Range range;
    };

    // Registered with the document from the first range on, for as long as it lives.
    explicit RXmlExceptionNotifier(IRDocument& document);
    ~RXmlExceptionNotifier() override;

    void Add(StoryKind story, EditException exception);
    std::vector<EditException> GetExceptions() const;

    void ShiftRanges(Cp position, Cp delta) override;

private:
    struct StoryRanges {
        std::vector<EditException> exceptions;  // their starts, like the two below, are yet to be moved by `shift`
        Cp first_start = 0;
        Cp last_end = 0;
        Cp shift = 0;

        void Add(EditException exception);
        void Shift(Cp position, Cp delta);
    };

    IRDataNotifyRegistry* registry_;
    bool is_advised_ = false;
    std::array<StoryRanges, kStoryCount> stories_;
};

class RXmlPermRanges {
public:
    explicit RXmlPermRanges(RXmlImportContext& context);

    void BeginPermRange(const XmlRoAttr& attributes);
    void EndPermRange(const XmlRoAttr& attributes);

    // A range that names columns takes its edges from the cells instead of from its tags, in each row from that of its
    // start to that of its end. Cells count from 1, and the end of a row is one more. The first call is for a cell's
    // start, the second for its end.
    void SetCellStart(int32_t column, Cp position);
    void ResolveColumnPermRanges(int32_t column, Cp position);
    // A range that goes on from row to row ends with its table.
    void EndTable();

    // Hands the ranges whose start and end are both known to the host.
    void AddEditExceptions(bool edit_restricted);

private:
    struct Edge {
        StoryKind story = StoryKind::Main;
        Cp position = 0;
    };

    struct PermRange {
        Editor editor{};
        std::optional<Edge> start;
        std::optional<Edge> end;
    };

    // A table by its story and depth, since a cell can hold a table of its own, or a note with one.
    struct TablePlace {
        StoryKind story = StoryKind::Main;
        int32_t depth = 0;
        auto operator<=>(const TablePlace&) const = default;
    };

    struct Cell {
        int32_t column = 0;
        Edge start;
    };

    // A table's column, from 0, and the place of a range among the column-bound ones.
    using PendingEdges = std::multimap<std::pair<TablePlace, int32_t>, size_t>;

    // Its cells in one row after the other, until its end tag.
    struct ColumnRange {
        PermRange cells;  // those of the present row
        TablePlace table;
        std::optional<int32_t> first_column;
        std::optional<int32_t> last_column;
        bool ends = false;     // in the present row
        bool has_row = false;  // the cells of a row were taken
    };

    Editor ReadEditor(const XmlRoAttr& attributes) const;
    Edge EdgeAt(Cp position) const;
    TablePlace CurrentTable() const;
    void ResolveEdges(PendingEdges& pending, std::pair<TablePlace, int32_t> column,
                      std::optional<Edge> PermRange::*which, Edge edge, std::vector<size_t>& resolved);
    void Arm(size_t index);
    void Disarm(size_t index);
    void EndColumnRange(size_t index);
    void AddIfComplete(const PermRange& range);

    RXmlImportContext& context_;
    RXmlExceptionNotifier notifier_;
    std::unordered_map<int32_t, PermRange> open_;  // by w:id

    std::vector<ColumnRange> column_bound_;
    std::unordered_map<int32_t, size_t> column_ids_;  // by w:id, until the end tag
    std::vector<size_t> continued_;                   // those that went on into another row, until their table ends
    PendingEdges pending_starts_;
    PendingEdges pending_ends_;
    std::map<TablePlace, Cell> cells_;  // the present cell of each table
};

}  // namespace wordml
