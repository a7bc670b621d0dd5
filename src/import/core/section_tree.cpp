#include "import/core/section_tree.h"

#include <algorithm>

namespace wordml {

void RXmlSectionTree::AddRoot() {
    roots_.push_back(nodes_.size());
    OpenNode(std::nullopt);
}

void RXmlSectionTree::AddChild() {
    if (!open_) return;
    nodes_[*open_].children.push_back(nodes_.size());
    OpenNode(open_);
}

void RXmlSectionTree::OpenNode(NodeIndex parent) {
    open_ = nodes_.size();
    nodes_.push_back({.parent = parent, .measured_before = measured_.size()});
}

void RXmlSectionTree::CloseNode() {
    if (!open_) return;
    Node& node = nodes_[*open_];
    if (node.width != 0) measured_.push_back(*open_);
    node.measured_after = measured_.size();
    open_ = node.parent;
}

void RXmlSectionTree::RecordWidth(int32_t width) {
    default_width_ = width;
    if (open_) nodes_[*open_].width = width;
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

void RXmlSectionTree::EnterSection() {
    Enter(roots_, top_cursor_);
}

// Between two sections the one that has ended stays current, and nothing behind it is looked at.
void RXmlSectionTree::LeaveSection() {
    ++top_cursor_;
    next_measured_ = measured_.size();
}

void RXmlSectionTree::EnterSubSection() {
    if (current_) Enter(nodes_[*current_].children, nodes_[*current_].cursor);
}

void RXmlSectionTree::LeaveSubSection() {
    if (!current_) return;
    next_measured_ = nodes_[*current_].measured_after;
    current_ = nodes_[*current_].parent;
    if (current_) ++nodes_[*current_].cursor;
}

void RXmlSectionTree::Enter(const std::vector<size_t>& siblings, size_t index) {
    current_ = index < siblings.size() ? NodeIndex(siblings[index]) : std::nullopt;
    if (current_) next_measured_ = nodes_[*current_].measured_before;
}

int32_t RXmlSectionTree::CurrentWidth() const {
    if (!current_) return default_width_;
    if (const int32_t width = nodes_[*current_].width) return width;
    return next_measured_ < measured_.size() ? nodes_[measured_[next_measured_]].width : default_width_;
}

}  // namespace wordml
