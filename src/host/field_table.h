// The fields of the in-memory document.
#pragma once

#include <map>
#include <string>

#include "hostapi/field_table.h"
#include "hostapi/range_objects.h"

namespace wordml::host {

// Each field is the data of its range object, so the fields need no index of their own.
class FieldTable final : public IRFieldTable {
public:
    explicit FieldTable(IRRangeObjectTables& tables) : tables_(tables) {}

    IRField* CreateField(const FieldMarks& marks, std::string_view type_name, bool locked) override;
    IRField* GetFieldAt(Cp position) const override;

private:
    const WStr& InternTypeName(std::string_view name);

    IRRangeObjectTables& tables_;
    std::map<std::string, WStr, std::less<>> type_names_;
};

}  // namespace wordml::host
