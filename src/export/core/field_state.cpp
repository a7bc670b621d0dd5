/*
 * Keeps a stack of the fields open at the current position and tells whether a mark belongs to an
 * ordinary field. A begin mark pushes what the host's field table knows, a separator ends the
 * code, and an end mark pops. Positions must ascend within a story, since each mark first closes
 * the fields that ended before it.
 */
#include "export/core/field_state.h"

#include <algorithm>
#include <utility>

#include "hostapi/field_table.h"

namespace wordml {

RXmlFieldState::StoryScope::StoryScope(RXmlFieldState& state, StoryKind story)
    : state_(state), outer_story_(std::exchange(state.story_, story)) {
    // Another story starts with a stack of its own, since its positions could otherwise close
    // fields still open outside. The same story goes on with the same stack.
    if (story != outer_story_) outer_fields_.swap(state_.fields_);
}

RXmlFieldState::StoryScope::~StoryScope() {
    if (std::exchange(state_.story_, outer_story_) != outer_story_) outer_fields_.swap(state_.fields_);
}

bool RXmlFieldState::OnFieldBegin(Cp position) {
    CloseFieldsBefore(position);
    std::optional<OpenField> field = ResolveFieldMark(position);
    if (!field) return false;
    // An object's field is pushed although the answer is false, so that its code is collected and
    // its later marks are recognized.
    return !fields_.emplace_back(std::move(*field)).is_object;
}

bool RXmlFieldState::OnFieldSeparate(Cp position) {
    CloseFieldsBefore(position);
    if (fields_.empty() || fields_.back().separator != position) return false;
    fields_.back().is_separated = true;
    return !fields_.back().is_object;
}

bool RXmlFieldState::OnFieldEnd(Cp position) {
    CloseFieldsBefore(position);
    if (fields_.empty() || fields_.back().end != position) return false;
    const bool is_object = fields_.back().is_object;
    fields_.pop_back();
    return !is_object;
}

bool RXmlFieldState::IsStrayMark(char16_t mark, Cp position) const {
    if (mark == ch::kFieldBegin) return !ResolveFieldMark(position);
    const auto is_mark_of = [&](const OpenField& field) {
        return mark == ch::kFieldSeparator ? field.separator == position : field.end == position;
    };
    const auto open = std::ranges::find_if(fields_.rbegin(), fields_.rend(), [&](const OpenField& field) {
        return field.end >= position;  // those before it are closed when the mark is met
    });
    if (open != fields_.rend() && is_mark_of(*open)) return false;
    // A field without code has its next mark right behind its begin mark, which may not have been met yet.
    const auto field = position > 0 ? ResolveFieldMark(position - 1) : std::nullopt;
    // With a begin mark at 10 and a separator at 11, asking about 11 before 10 was met finds the
    // field through position 10.
    return !field || !is_mark_of(*field);
}

std::optional<WStrView> RXmlFieldState::FindObjectFieldCode(WStrView start) const {
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        // The innermost match wins. The view points into the field's code, so it ends when that
        // grows or the field closes.
        if (field->keeps_code && field->code.starts_with(start)) return field->code;
    }
    return std::nullopt;
}

bool RXmlFieldState::IsObjectFieldCode() const {
    const std::optional<size_t> field = FindCodeField();
    return field && fields_[*field].is_object;
}

void RXmlFieldState::AppendFieldCodeText(WStrView text) {
    const std::optional<size_t> field = FindCodeField();
    if (field && fields_[*field].keeps_code) fields_[*field].code += text;
}

std::optional<RXmlFieldState::OpenField> RXmlFieldState::ResolveFieldMark(Cp begin) const {
    const auto* table = Query<IRFieldTable>(document_);
    const IRField* field = table ? table->GetFieldAt(begin) : nullptr;
    if (!field) return std::nullopt;

    const FieldMarks marks = field->GetMarks();
    const WStrView type = field->GetTypeName();
    // LINK keeps its code too but is no object, so its marks are still reported as a field's.
    const bool is_object = EqualsIgnoreCase(type, "EMBED") || EqualsIgnoreCase(type, "SHAPE");
    return OpenField{.separator = marks.separator,
                     .end = marks.end,
                     .is_object = is_object,
                     .keeps_code = is_object || EqualsIgnoreCase(type, "LINK")};
}

// The result of a field that stands in another's code is text of its own, as the file gives it, and is read back so.
std::optional<size_t> RXmlFieldState::FindCodeField() const {
    if (fields_.empty() || fields_.back().is_separated) return std::nullopt;
    return fields_.size() - 1;
}

// With ends at 30 and 20 on the stack, position 25 drops the inner field. Position 20 keeps it,
// for OnFieldEnd to match.
void RXmlFieldState::CloseFieldsBefore(Cp position) {
    while (!fields_.empty() && fields_.back().end < position) fields_.pop_back();
}

}  // namespace wordml
