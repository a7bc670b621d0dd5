// The text widths of a document's sections. The format states a page's size at the end of its section, so the first
// pass records the widths in a tree of the wx:sect and wx:sub-section elements, and the second walks that tree again.
// Each node is named by the ordinal of its start tag, so that an element which only one pass enters (a sub-section in
// a table cell or a header, a section within a section) does not shift the nodes of those behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace wordml {

class RXmlSectionTree {
public:
    // ---- First pass

    void AddRoot(size_t ordinal);
    void AddChild(size_t ordinal);  // of the open node; nothing outside a section
    void CloseNode();
    bool HasOpenNode() const { return open_.has_value(); }

    // For the open node, and as the default. Outside a section, a w:sectPr in a paragraph's properties ends a part of
    // the text: it gives the width of what starts before the element of the ordinal `section_break_end`.
    void RecordWidth(int32_t width, std::optional<size_t> section_break_end);

    // Whether a top-level shape group, named by the ordinal of its start tag, stands in the line of text.
    void AddGroupRecord(size_t ordinal, bool in_line);

    // ---- Second pass

    // The width of the place that the document is pasted into replaces the default and the last recorded one.
    void SetLastRecordedWidth(int32_t width);

    void EnterSection(size_t ordinal);
    void LeaveSection();
    void EnterSubSection(size_t ordinal);
    void LeaveSubSection();

    // In twips, for the element of the ordinal: the current node's width, else the next one that is recorded behind
    // it; outside a section, that of the next section break; else the default, else 0.
    int32_t CurrentWidth(size_t ordinal) const;

    bool GetGroupRecord(size_t ordinal) const { return in_line_groups_.contains(ordinal); }

private:
    using NodeIndex = std::optional<size_t>;

    struct Node {
        size_t ordinal = 0;
        NodeIndex parent;
        std::vector<size_t> children;
        int32_t width = 0;
        size_t measured_before = 0;  // the size of measured_ at the node's start
        size_t measured_after = 0;   // and at its end
    };

    struct BreakWidth {
        size_t end = 0;  // the ordinal of the last element in the w:sectPr
        int32_t width = 0;
    };

    void OpenNode(size_t ordinal, NodeIndex parent);
    NodeIndex Find(size_t ordinal) const;
    void Enter(size_t node);
    bool ReplaceLastWidth(Node& node, int32_t width);

    std::vector<Node> nodes_;
    std::vector<size_t> roots_;
    std::vector<size_t> measured_;  // the nodes that have a width, in the order in which they end
    std::vector<BreakWidth> break_widths_;
    int32_t default_width_ = 0;
    NodeIndex open_;

    NodeIndex current_;
    std::vector<NodeIndex> entered_;  // what was current before each open sub-section
    size_t next_measured_ = 0;

    std::set<size_t> in_line_groups_;
};

}  // namespace wordml
