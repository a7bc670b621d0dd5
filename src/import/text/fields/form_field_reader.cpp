/*
 * Decodes a form field's binary record in one forward pass, so the order of the reads is the
 * record's layout, and even values of no use must be read to get past them. The head comes first
 * because its flags and sizes are needed by the part that follows, which differs for text, check
 * box and drop-down. Reads past the end give zeros and empty strings, so a short record still
 * yields a result.
 */
#include "import/text/fields/form_field_reader.h"

#include <algorithm>

#include "common/form_field_record.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

using namespace form_record;

// Beyond the end it reads zeros and empty strings.
class RecordReader {
public:
    explicit RecordReader(ByteView bytes) : rest_(bytes) {}

    // A single byte left over counts as the end, since the record is read in words.
    bool IsAtEnd() const { return rest_.size() < sizeof(uint16_t); }

    uint16_t ReadWord() {
        if (IsAtEnd()) return 0;
        // Low byte first: the bytes 34 12 give 0x1234.
        const auto word = static_cast<uint16_t>(rest_[0] | rest_[1] << 8);
        rest_ = rest_.subspan(sizeof word);
        return word;
    }

    uint32_t ReadDword() {
        // The low word is read in a statement of its own, because C++ does not fix the order in
        // which arguments are evaluated.
        const uint16_t low = ReadWord();
        return MakeDword(low, ReadWord());
    }

    WStr ReadCountedUnits() {
        const size_t count = ReadWord();
        // The count is capped by what is left: a count of 65535 with ten bytes to go makes five
        // units.
        WStr text(std::min(count, rest_.size() / sizeof(char16_t)), u'\0');
        for (char16_t& unit : text) unit = ReadWord();
        return text;
    }

    WStr ReadString() {
        WStr text = ReadCountedUnits();
        ReadWord();  // the terminator
        return text;
    }

private:
    ByteView rest_;
};

class FormFieldReader {
public:
    explicit FormFieldReader(ByteView record) : in_(record) {}

    FormFieldData Read(FieldType type) {
        ReadHead();
        if (type == FieldType::FormText) {
            data_.control = ReadText();
        } else if (type == FieldType::FormCheckBox) {
            data_.control = ReadCheckBox();
        } else {
            data_.control = ReadDropDown();
        }
        // Moves the result out, so a reader is good for one call of Read.
        return std::move(data_);
    }

private:
    void ReadHead() {
        in_.ReadDword();  // the version
        flags_ = in_.ReadWord();
        max_length_ = in_.ReadWord();
        half_points_ = in_.ReadWord();
        data_.name = in_.ReadString();
        data_.enabled = !(flags_ & kProtected);
        data_.calc_on_exit = flags_ & kCalcOnExit;
        data_.own_help = flags_ & kOwnHelp;
        data_.own_status = flags_ & kOwnStatus;
    }

    void ReadHelpAndMacros() {
        data_.help_text = in_.ReadString();
        data_.status_text = in_.ReadString();
        data_.entry_macro = in_.ReadString();
        data_.exit_macro = in_.ReadString();
    }

    FormFieldText ReadText() {
        FormFieldText text{.type = GetTextType(), .max_length = max_length_};
        text.default_text = in_.ReadString();
        text.format = in_.ReadString();
        ReadHelpAndMacros();
        text.further_text = in_.ReadString();
        return text;
    }

    FormFieldCheckBox ReadCheckBox() {
        FormFieldCheckBox box{.exact_size = (flags_ & kExactSize) != 0, .half_points = half_points_};
        // A result above 1 leaves `checked` as it was initialised.
        if (GetResult() <= 1) box.checked = GetResult() == 1;
        box.default_state = in_.ReadWord();
        in_.ReadDword();  // an empty format
        ReadHelpAndMacros();
        return box;
    }

    FormFieldDropDown ReadDropDown() {
        // A default of 2 is stored as 02 00 and the format's zero count as 00 00, so the dword
        // comes to 2.
        FormFieldDropDown list{.selected = GetResult(), .default_entry = in_.ReadDword()};
        in_.ReadWord();  // the terminator of an empty format, whose count is the upper half of the default
        ReadHelpAndMacros();
        in_.ReadWord();  // kWideEntries
        // The end of the record stops the loop too, or a huge count in a short record would add a
        // flood of empty entries.
        for (uint32_t count = in_.ReadDword(); count > 0 && !in_.IsAtEnd(); --count) {
            list.entries.push_back(in_.ReadCountedUnits());
        }
        return list;
    }

    uint32_t GetResult() const { return flags_ >> kResultShift & kResultMask; }

    // The bit below the type counts as a part of it: a type with that bit is not known.
    FormTextType GetTextType() const {
        const auto type = static_cast<FormTextType>(flags_ >> kTextTypeShift & kTextTypeMask);
        return !(flags_ & kExactSize) && type <= FormTextType::Calculation ? type : FormTextType::Regular;
    }

    RecordReader in_;
    FormFieldData data_;
    uint16_t flags_ = 0;
    uint16_t max_length_ = 0;
    uint16_t half_points_ = 0;
};

}  // namespace

std::optional<FormFieldData> ReadFormFieldData(FieldType type, ByteView record) {
    if (!IsFormField(type) || record.size() <= sizeof kVersion) return std::nullopt;
    return FormFieldReader(record).Read(type);
}

}  // namespace wordml
