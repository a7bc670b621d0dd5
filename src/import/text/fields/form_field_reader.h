// Reads the settings of a form field from the bytes of its w:fldData.
#pragma once

#include "common/field_types.h"
#include "model/form_field.h"
#include "runtime/bytes.h"

namespace wordml {

// The field's type says how the record is read. Nothing for a type that is no form field's, and for a record that ends
// with its version. Of one that is cut off later, whatever is there is kept.
std::optional<FormFieldData> ReadFormFieldData(FieldType type, ByteView record);

}  // namespace wordml
