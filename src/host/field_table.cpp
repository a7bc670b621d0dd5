/*
 * Stores a field as the data of a range object that covers it from begin mark through end mark,
 * with a second range object through the separator if it has one. The marks are read back from
 * these ranges rather than stored. Type names are kept once and referred to by index, while form
 * field data and other data lie in the table under the field's address.
 */
#include "host/field_table.h"

namespace wordml::host {
namespace {

// From a field's begin mark through its separator, which follows the text in this way. No filter knows this kind.
constexpr RangeKind kFieldCodeKind{0x8000000C};

Cp LastPositionOf(const IRRangeObject& object) {
    return object.GetRange().End() - 1;
}

class Field final : public IRPropObject, public IRField {
public:
    Field(FieldTable& table, const IRRangeObject& whole, const IRRangeObject* code, uint32_t type_name, bool locked)
        : table_(table), whole_(whole), code_(code), type_name_(type_name), locked_(locked) {}

    FieldMarks GetMarks() const override {
        return {.begin = whole_.GetRange().start,
                .separator = code_ ? std::optional(LastPositionOf(*code_)) : std::nullopt,
                .end = LastPositionOf(whole_)};
    }

    WStrView GetTypeName() const override { return table_.GetTypeName(type_name_); }
    bool IsLocked() const override { return locked_; }

    const FormFieldData* GetFormFieldData() const override { return table_.FindFormFieldData(*this); }
    void SetFormFieldData(FormFieldData data) override { table_.SetFormFieldData(*this, std::move(data)); }
    ByteView GetData() const override { return table_.FindData(*this); }
    void SetData(Bytes data) override { table_.SetData(*this, std::move(data)); }

    // Instructions are inert text to this host: it computes no result, and fetches nothing that one names.
    void Update() override {}

private:
    FieldTable& table_;
    const IRRangeObject& whole_;
    // Null without a separator, or when its range object was not created; GetMarks then reports no
    // separator.
    const IRRangeObject* code_;
    uint32_t type_name_;
    bool locked_;
};

}  // namespace

IRField* FieldTable::CreateField(const FieldMarks& marks, std::string_view type_name, bool locked) {
    const auto create = [&](RangeKind kind, Cp last) {
        // Ranges end one past their last mark: marks at 5, 8 and 12 give 5 to 13 for the field and
        // 5 to 9 for its code. LastPositionOf takes the one off again.
        return tables_.GetTable(kind).CreateObject(Range::Between(marks.begin, last + 1));
    };
    IRRangeObject* whole = create(RangeKind::Field, marks.end);
    if (!whole) return nullptr;
    const IRRangeObject* code = marks.separator ? create(kFieldCodeKind, *marks.separator) : nullptr;
    const auto field = MakeRef<Field>(*this, *whole, code, InternTypeName(type_name), locked);
    // The local reference ends with this call, so the returned pointer relies on the range
    // object's hold on the field.
    whole->SetData(field);
    return field.get();
}

IRField* FieldTable::GetFieldAt(Cp position) const {
    const IRRangeObject* object = tables_.GetTable(RangeKind::Field).GetObjectAt(position);
    return object ? object->GetDataAs<Field>() : nullptr;
}

const FormFieldData* FieldTable::FindFormFieldData(const IRField& field) const {
    const auto found = form_data_.find(&field);
    return found != form_data_.end() ? &found->second : nullptr;
}

ByteView FieldTable::FindData(const IRField& field) const {
    const auto found = data_.find(&field);
    return found != data_.end() ? ByteView(found->second) : ByteView();
}

uint32_t FieldTable::InternTypeName(std::string_view name) {
    if (const auto known = type_indexes_.find(name); known != type_indexes_.end()) return known->second;
    type_names_.push_back(FromUtf8(name));
    // The name has just been appended, so its index is the size less one: 0 for the first, 1 for
    // the second. Names are never removed, which keeps the indexes held by fields valid.
    return type_indexes_.emplace(name, static_cast<uint32_t>(type_names_.size() - 1)).first->second;
}

}  // namespace wordml::host
