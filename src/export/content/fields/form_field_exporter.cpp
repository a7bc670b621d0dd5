/*
 * Packs the settings of a form field into a binary record, low byte first, and writes it as base64
 * text. RecordWriter picks the Write overload for the kind of control; each puts the head, the
 * default, then format, help and macros, and a drop-down adds its entries at the end. The order of
 * the Put calls is the record's layout, so moving one changes the format.
 */
#include "export/content/fields/form_field_exporter.h"

#include <algorithm>

#include "common/base64.h"
#include "common/form_field_record.h"
#include "export/core/export_context.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

using namespace form_record;

constexpr size_t kMaxCount = 0xFFFF;  // of a string's units, and of a list's entries

// Masked before the shift, so that a large value cannot spill into the neighboring flags.
uint32_t ResultBits(uint32_t result) {
    return (result & kResultMask) << kResultShift;
}

class RecordWriter {
public:
    explicit RecordWriter(const FormFieldData& data) : data_(data) {}

    // Good for one call, since the finished record is moved out.
    Bytes Serialize() {
        std::visit([this](const auto& control) { Write(control); }, data_.control);
        return std::move(record_);
    }

private:
    void Write(const FormFieldText& text) {
        WriteHead((static_cast<uint32_t>(text.type) & kTextTypeMask) << kTextTypeShift, text.max_length, 0);
        PutString(text.default_text);
        WriteFormatHelpAndMacros(text.format);
    }

    void Write(const FormFieldCheckBox& box) {
        // A box that was never set says so with a value of its own, which keeps it apart from one
        // explicitly cleared.
        const uint32_t state = box.checked ? *box.checked : kResultAsDefault;
        WriteHead(kCheckBox | ResultBits(state) | (box.exact_size ? kExactSize : 0), 0, box.half_points);
        PutWord(box.default_state);
        // A check box has no format, but the empty string holds its place with four zero bytes:
        // the count and the end mark.
        WriteFormatHelpAndMacros(u"");
    }

    void Write(const FormFieldDropDown& list) {
        WriteHead(kDropDown | ResultBits(list.selected) | kHasEntries, 0, 0);
        PutWord(list.default_entry);
        WriteFormatHelpAndMacros(u"");

        // The limit is applied before the count is written, so the count matches the entries that
        // follow. Entries carry no end mark, unlike the strings before them.
        const size_t count = std::min(list.entries.size(), kMaxCount);
        PutWord(kWideEntries);
        PutDword(static_cast<uint32_t>(count));
        for (const WStr& entry : std::span(list.entries).first(count)) PutCountedUnits(entry);
    }

    void WriteHead(uint32_t flags, uint32_t max_length, uint32_t half_points) {
        if (data_.own_help) flags |= kOwnHelp;
        if (data_.own_status) flags |= kOwnStatus;
        // The flag is the reverse of the setting.
        if (!data_.enabled) flags |= kProtected;
        if (data_.calc_on_exit) flags |= kCalcOnExit;
        PutDword(kVersion);
        PutWord(flags);
        PutWord(max_length);
        PutWord(half_points);
        PutString(data_.name);
    }

    void WriteFormatHelpAndMacros(WStrView format) {
        PutString(format);
        PutString(data_.help_text);
        PutString(data_.status_text);
        PutString(data_.entry_macro);
        PutString(data_.exit_macro);
    }

    // Bits above the lowest 16 are dropped: 0x12345 is stored as 45 23. The flags of the head pass
    // through here too, so they must fit in a word.
    void PutWord(size_t value) {
        record_.push_back(static_cast<uint8_t>(value));
        record_.push_back(static_cast<uint8_t>(value >> 8));
    }

    void PutDword(uint32_t value) {
        PutWord(LoWord(value));
        PutWord(HiWord(value));
    }

    void PutCountedUnits(WStrView text) {
        text = text.substr(0, kMaxCount);
        PutWord(text.size());
        for (const char16_t unit : text) PutWord(unit);
    }

    // The end mark is not counted: "ab" becomes 02 00 61 00 62 00 00 00.
    void PutString(WStrView text) {
        PutCountedUnits(text);
        PutWord(0);
    }

    const FormFieldData& data_;
    Bytes record_;
};

}  // namespace

void RXmlFormFieldDataExporter::Export(const FormFieldData& data) {
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:fldData", [&] { writer.WriteNarrowText(EncodeBase64(RecordWriter(data).Serialize())); });
}

}  // namespace wordml
