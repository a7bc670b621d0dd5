#include "import/core/section_tree.h"

#include <algorithm>
#include <utility>

namespace wordml {

void RXmlSectionTree::AddRoot(size_t ordinal) {
    roots_.push_back(nodes_.size());
    OpenNode(ordinal, std::nullopt);
}

void RXmlSectionTree::AddChild(size_t ordinal) {
    if (!open_) return;
    nodes_[*open_].children.push_back(nodes_.size());
    OpenNode(ordinal, open_);
}

void RXmlSectionTree::OpenNode(size_t ordinal, NodeIndex parent) {
    open_ = nodes_.size();
    nodes_.push_back({.ordinal = ordinal, .parent = parent, .measured_before = measured_.size()});
}

void RXmlSectionTree::CloseNode() {
    if (!open_) return;
    Node& node = nodes_[*open_];
    if (node.width != 0) measured_.push_back(*open_);
    node.measured_after = measured_.size();
    open_ = node.parent;
}

void RXmlSectionTree::RecordWidth(int32_t width, std::optional<size_t> section_break_end) {
    default_width_ = width;
    if (open_) {
        nodes_[*open_].width = width;
    } else if (section_break_end) {
        break_widths_.push_back({*section_break_end, width});
    }
}

void RXmlSectionTree::AddGroupRecord(size_t ordinal, bool in_line) {
    if (in_line) in_line_groups_.insert(ordinal);
}

void RXmlSectionTree::SetLastRecordedWidth(int32_t width) {
    default_width_ = width;
    if (!roots_.empty()) ReplaceLastWidth(nodes_[roots_.back()], width);
}

bool RXmlSectionTree::ReplaceLastWidth(Node& node, int32_t width) {
    if (node.width != 0) {
        node.width = width;
        return true;
    }
    return std::any_of(node.children.rbegin(), node.children.rend(),
                       [&](size_t child) { return ReplaceLastWidth(nodes_[child], width); });
}

// Nodes are made in the order of their start tags.
RXmlSectionTree::NodeIndex RXmlSectionTree::Find(size_t ordinal) const {
    const auto node = std::ranges::lower_bound(nodes_, ordinal, {}, &Node::ordinal);
    return node != nodes_.end() && node->ordinal == ordinal ? NodeIndex(node - nodes_.begin()) : std::nullopt;
}

void RXmlSectionTree::EnterSection(size_t ordinal) {
    current_ = Find(ordinal);
    if (current_) Enter(*current_);
}

// Between two sections the one that has ended stays current, and nothing behind it is looked at.
void RXmlSectionTree::LeaveSection() {
    next_measured_ = measured_.size();
}

// A sub-section that the first pass did not see keeps the width of the place that holds it.
void RXmlSectionTree::EnterSubSection(size_t ordinal) {
    entered_.push_back(current_);
    if (!current_) return;
    if (const NodeIndex node = Find(ordinal)) Enter(*node);
}

void RXmlSectionTree::LeaveSubSection() {
    if (entered_.empty()) return;
    const NodeIndex left = std::exchange(current_, entered_.back());
    entered_.pop_back();
    if (left != current_) next_measured_ = nodes_[*left].measured_after;
}

void RXmlSectionTree::Enter(size_t node) {
    current_ = node;
    next_measured_ = nodes_[node].measured_before;
}

// A file without the hints of wx:sect still has sections: those that end in a paragraph, and then the last one.
int32_t RXmlSectionTree::CurrentWidth(size_t ordinal) const {
    if (!current_) {
        const auto behind = std::ranges::lower_bound(break_widths_, ordinal, {}, &BreakWidth::end);
        return behind != break_widths_.end() ? behind->width : default_width_;
    }
    if (const int32_t width = nodes_[*current_].width) return width;
    return next_measured_ < measured_.size() ? nodes_[measured_[next_measured_]].width : default_width_;
}

}  // namespace wordml
