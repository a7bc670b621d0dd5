// A document's fields. In the text a field is a begin mark, its instruction, a separator, its result and an end mark.
#pragma once

#include <optional>

#include "hostapi/document.h"
#include "model/form_field.h"
#include "model/text.h"
#include "runtime/bytes.h"

namespace wordml {

// The positions of a field's marks.
struct FieldMarks {
    Cp begin = 0;
    std::optional<Cp> separator;
    Cp end = 0;
};

// A field lives as long as its document.
class IRField : public IRBorrowed {
public:
    // They move with the text.
    virtual FieldMarks GetMarks() const = 0;

    // As it was given when the field was created.
    virtual WStrView GetTypeName() const = 0;
    virtual bool IsLocked() const = 0;

    // Null unless it was set.
    virtual const FormFieldData* GetFormFieldData() const = 0;
    virtual void SetFormFieldData(FormFieldData data) = 0;

    // What another field keeps beside its code, such as the data of an add-in's field, as the file gave it. Empty
    // unless it was set.
    virtual ByteView GetData() const = 0;
    virtual void SetData(Bytes data) = 0;

    // Asks the host to bring the result up to date.
    virtual void Update() = 0;
};

class IRFieldTable : public IRService<ServiceId::FieldTable> {
public:
    // The marks are in the text already. Any name will do, also the empty one. The field is entered in the table of
    // RangeKind::Field, from its begin mark through its end mark. Null when the marks do not lie in one story.
    virtual IRField* CreateField(const FieldMarks& marks, std::string_view type_name, bool locked) = 0;

    // The field whose begin mark is at the position, or null.
    virtual IRField* GetFieldAt(Cp position) const = 0;
};

}  // namespace wordml
