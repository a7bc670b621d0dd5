// The fields that are open at the place being read. Each writes its marks into the story, and becomes a field of the
// host when it ends.
#pragma once

#include <optional>
#include <vector>

#include "common/field_types.h"
#include "model/text.h"
#include "runtime/bytes.h"

namespace wordml {

class IRField;
class RXmlImportContext;

// "The field" is the innermost one, and only if it was begun in the current story. Without one, nothing happens.
class RXmlFieldContext {
public:
    explicit RXmlFieldContext(RXmlImportContext& context) : context_(context) {}

    void BeginField(FieldType type, bool locked = false);

    // A field has one separator: a second call does nothing. The fields of w:fldChar elements that were begun within
    // the field and are left open end before either mark.
    void SeparateField();
    void EndField();
    void EndComplexFieldsWithin();

    bool IsEmpty() const { return !FindField(); }
    FieldType GetCurrentFieldType() const;

    // That of the field in which the innermost one lies, Unknown without one in the current story.
    FieldType GetEnclosingFieldType() const;

    // ---- A field of w:fldChar elements, whose type shows only in the instruction that follows its begin mark

    void BeginComplexField(bool locked);

    // Where the field is that of an element, which ends with it, the mark belongs to no field.
    void SeparateComplexField();
    void EndComplexField();

    // Deleted code counts only where the live code names no field: a field that was deleted whole has no other.
    void AppendInstruction(WStrView text, bool is_deleted);
    void SetFieldData(Bytes data);

    // ---- A field of one w:fldSimple element, whose type its instruction gave at once

    // Its data stands among its results.
    void SetSimpleFieldData(Bytes data);

    // Gives the field its type by the instruction so far. What is appended later no longer counts.
    void SettleInstruction();

    // For the story that is about to close: the fields that it leaves open are dropped.
    void DropOpenFields();

    // The end of the import.
    void Finish();

private:
    struct OpenField {
        StoryKind story = StoryKind::Main;
        FieldType type = FieldType::Unknown;
        bool locked = false;
        bool is_settled = true;
        bool is_complex = false;
        Cp begin = 0;
        std::optional<Cp> separator;
        WStr instruction;
        WStr deleted_instruction;
        Bytes data;
    };

    const OpenField* FindField() const;
    OpenField* FindField();
    OpenField* FindUnsettledField();
    bool IsComplexFieldOpen() const;
    void WriteSeparator();
    void CloseField();
    void CreateField(const OpenField& field, Cp end);
    void AttachData(const OpenField& field, IRField& created);

    RXmlImportContext& context_;
    std::vector<OpenField> open_;
    std::vector<IRField*> inserted_pictures_;
};

}  // namespace wordml
