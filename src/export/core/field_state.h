// The fields that are open at the place being written: whether text is a field's code or its result, and which marks
// are written.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/document.h"
#include "model/text.h"
#include "runtime/wstr.h"

namespace wordml {

// An object field (EMBED or SHAPE) is not written as a field: its object stands for it and carries its code. A LINK
// field is written, and its object carries its code as well.
class RXmlFieldState {
    struct OpenField {
        std::optional<Cp> separator;
        Cp end = 0;
        bool is_object = false;
        bool is_separated = false;
        bool keeps_code = false;
        WStr code;  // of a field that keeps it
    };

public:
    // While it lives, the fields of any other story are set aside: a note in a field's code is not code.
    class StoryScope {
    public:
        StoryScope(RXmlFieldState& state, StoryKind story);
        StoryScope(const StoryScope&) = delete;
        StoryScope& operator=(const StoryScope&) = delete;
        ~StoryScope();

    private:
        RXmlFieldState& state_;
        StoryKind outer_story_;
        std::vector<OpenField> outer_fields_;
    };

    explicit RXmlFieldState(IRDocument& document) : document_(document) {}

    // Each tells whether the mark is to be written. One that belongs to no field changes nothing and is not.
    bool OnFieldBegin(Cp position);
    bool OnFieldSeparate(Cp position);
    bool OnFieldEnd(Cp position);

    // Whether the mark at the position belongs to no field, and so would be neither written nor change anything.
    bool IsStrayMark(char16_t mark, Cp position) const;

    bool InFieldCode() const { return FindCodeField().has_value(); }
    bool IsObjectFieldCode() const;

    // A code may come in several runs. Only a field whose object carries its code keeps it.
    void AppendFieldCodeText(WStrView text);

    // The code of the innermost open object or link field whose code starts so. An object's field may hold another.
    std::optional<WStrView> FindObjectFieldCode(WStrView start) const;

private:
    std::optional<OpenField> ResolveFieldMark(Cp begin) const;
    std::optional<size_t> FindCodeField() const;

    // The end mark of a field is not met when it lies in text that is not written.
    void CloseFieldsBefore(Cp position);

    IRDocument& document_;
    StoryKind story_ = StoryKind::Main;
    std::vector<OpenField> fields_;
};

}  // namespace wordml
