// The fields of the in-memory document.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "hostapi/field_table.h"
#include "hostapi/range_objects.h"

namespace wordml::host {

// Each field is the data of its range object, so the fields need no index of their own. What few fields have is kept
// here rather than in each.
class FieldTable final : public IRFieldTable {
public:
    explicit FieldTable(IRRangeObjectTables& tables) : tables_(tables) {}

    IRField* CreateField(const FieldMarks& marks, std::string_view type_name, bool locked) override;
    IRField* GetFieldAt(Cp position) const override;

    WStrView GetTypeName(uint32_t index) const { return type_names_[index]; }
    const FormFieldData* FindFormFieldData(const IRField& field) const;
    void SetFormFieldData(const IRField& field, FormFieldData data) { form_data_[&field] = std::move(data); }
    ByteView FindData(const IRField& field) const;
    void SetData(const IRField& field, Bytes data) { data_[&field] = std::move(data); }

private:
    uint32_t InternTypeName(std::string_view name);

    IRRangeObjectTables& tables_;
    std::map<std::string, uint32_t, std::less<>> type_indexes_;
    std::deque<WStr> type_names_;
    std::unordered_map<const IRField*, FormFieldData> form_data_;
    std::unordered_map<const IRField*, Bytes> data_;
};

}  // namespace wordml::host
