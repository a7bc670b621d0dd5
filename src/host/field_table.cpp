#include "host/field_table.h"

#include <memory>

namespace wordml::host {
namespace {

// From a field's begin mark through its separator, which follows the text in this way. No filter knows this kind.
constexpr RangeKind kFieldCodeKind{0x8000000C};

Cp LastPositionOf(const IRRangeObject& object) {
    return object.GetRange().End() - 1;
}

class Field final : public IRPropObject, public IRField {
public:
    Field(const IRRangeObject& whole, const IRRangeObject* code, const WStr& type_name, bool locked)
        : whole_(whole), code_(code), type_name_(type_name), locked_(locked) {}

    FieldMarks GetMarks() const override {
        return {.begin = whole_.GetRange().start,
                .separator = code_ ? std::optional(LastPositionOf(*code_)) : std::nullopt,
                .end = LastPositionOf(whole_)};
    }

    WStrView GetTypeName() const override { return type_name_; }
    bool IsLocked() const override { return locked_; }

    const FormFieldData* GetFormFieldData() const override { return form_data_.get(); }
    void SetFormFieldData(FormFieldData data) override {
        form_data_ = std::make_unique<FormFieldData>(std::move(data));
    }

    // Instructions are inert text to this host: it computes no result, and fetches nothing that one names.
    void Update() override {}

private:
    const IRRangeObject& whole_;
    const IRRangeObject* code_;
    const WStr& type_name_;
    std::unique_ptr<FormFieldData> form_data_;
    bool locked_;
};

}  // namespace

IRField* FieldTable::CreateField(const FieldMarks& marks, std::string_view type_name, bool locked) {
    const auto create = [&](RangeKind kind, Cp last) {
        return tables_.GetTable(kind).CreateObject(Range::Between(marks.begin, last + 1));
    };
    IRRangeObject* whole = create(RangeKind::Field, marks.end);
    if (!whole) return nullptr;
    const IRRangeObject* code = marks.separator ? create(kFieldCodeKind, *marks.separator) : nullptr;
    const auto field = MakeRef<Field>(*whole, code, InternTypeName(type_name), locked);
    whole->SetData(field);
    return field.get();
}

IRField* FieldTable::GetFieldAt(Cp position) const {
    const IRRangeObject* object = tables_.GetTable(RangeKind::Field).GetObjectAt(position);
    return object ? object->GetDataAs<Field>() : nullptr;
}

const WStr& FieldTable::InternTypeName(std::string_view name) {
    const auto known = type_names_.find(name);
    return (known != type_names_.end() ? known : type_names_.emplace(name, FromUtf8(name)).first)->second;
}

}  // namespace wordml::host
