// The settings of a form field: a text input, a check box or a drop-down list that is filled in a protected form.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/wstr.h"

namespace wordml {

enum class FormTextType : uint8_t { Regular, Number, Date, CurrentDate, CurrentTime, Calculation };

struct FormFieldText {
    FormTextType type = FormTextType::Regular;
    uint16_t max_length = 0;  // 0: no limit
    WStr default_text;
    WStr format;
    WStr further_text;  // what some producers put behind the macros; it is not saved
};

struct FormFieldCheckBox {
    bool exact_size = false;
    uint16_t half_points = 0;  // the size
    uint16_t default_state = 0;
    std::optional<bool> checked;  // nothing: as the default

    bool IsChecked() const { return checked.value_or(default_state != 0); }
};

struct FormFieldDropDown {
    uint32_t selected = 0;
    uint32_t default_entry = 0;
    std::vector<WStr> entries;
};

struct FormFieldData {
    WStr name;
    WStr help_text;
    WStr status_text;
    WStr entry_macro;
    WStr exit_macro;
    bool enabled = true;
    bool calc_on_exit = false;
    bool own_help = false;  // the text is the help itself, not the name of an entry that holds it
    bool own_status = false;
    std::variant<FormFieldText, FormFieldCheckBox, FormFieldDropDown> control;
};

}  // namespace wordml
