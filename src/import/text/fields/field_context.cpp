#include "import/text/fields/field_context.h"

#include <utility>

#include "hostapi/field_table.h"
#include "import/core/import_context.h"
#include "import/text/annotations/bookmark_store.h"
#include "import/text/fields/form_field_reader.h"

namespace wordml {

void RXmlFieldContext::BeginField(FieldType type, bool locked) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    open_.push_back({.story = story.GetKind(), .type = type, .locked = locked, .begin = story.GetCp()});
    story.InsertChar(ch::kFieldBegin);
}

void RXmlFieldContext::SeparateField() {
    EndComplexFieldsWithin();
    WriteSeparator();
}

void RXmlFieldContext::WriteSeparator() {
    OpenField* field = FindField();
    if (!field || field->separator) return;
    SettleInstruction();
    field->separator = context_.GetCurrentCp();
    context_.GetCurrentStory().InsertChar(ch::kFieldSeparator);
}

void RXmlFieldContext::EndField() {
    EndComplexFieldsWithin();
    CloseField();
}

void RXmlFieldContext::EndComplexFieldsWithin() {
    while (IsComplexFieldOpen()) EndComplexField();
}

void RXmlFieldContext::CloseField() {
    if (IsEmpty()) return;
    const Cp end = context_.GetCurrentCp();
    context_.GetCurrentStory().InsertChar(ch::kFieldEnd);
    CreateField(open_.back(), end);
    open_.pop_back();
}

FieldType RXmlFieldContext::GetCurrentFieldType() const {
    const OpenField* field = FindField();
    return field ? field->type : FieldType::Unknown;
}

FieldType RXmlFieldContext::GetEnclosingFieldType() const {
    if (!FindField() || open_.size() < 2) return FieldType::Unknown;
    const OpenField& field = open_[open_.size() - 2];
    return field.story == context_.GetCurrentStory().GetKind() ? field.type : FieldType::Unknown;
}

void RXmlFieldContext::BeginComplexField(bool locked) {
    constexpr FieldType kUninterpreted = FieldType::AutoTextList;  // it stays so when the keyword is not known
    SettleInstruction();
    BeginField(kUninterpreted, locked);
    open_.back().is_settled = false;
    open_.back().is_complex = true;
}

void RXmlFieldContext::SeparateComplexField() {
    if (IsComplexFieldOpen()) WriteSeparator();
}

void RXmlFieldContext::EndComplexField() {
    if (!IsComplexFieldOpen()) return;
    WriteSeparator();  // a field without a result gets an empty one
    CloseField();
}

void RXmlFieldContext::AppendInstruction(WStrView text, bool is_deleted) {
    if (OpenField* field = FindUnsettledField()) (is_deleted ? field->deleted_instruction : field->instruction) += text;
}

void RXmlFieldContext::SetFieldData(Bytes data) {
    if (OpenField* field = FindUnsettledField()) field->data = std::move(data);
}

void RXmlFieldContext::SetSimpleFieldData(Bytes data) {
    if (OpenField* field = FindField()) field->data = std::move(data);
}

void RXmlFieldContext::SettleInstruction() {
    OpenField* field = FindUnsettledField();
    if (!field) return;
    FieldType type = FieldTypeFromInstruction(field->instruction);
    if (type == FieldType::Unknown) type = FieldTypeFromInstruction(field->deleted_instruction);
    if (type != FieldType::Unknown) field->type = type;
    field->is_settled = true;
}

void RXmlFieldContext::DropOpenFields() {
    while (!IsEmpty()) open_.pop_back();
}

void RXmlFieldContext::Finish() {
    for (IRField* field : std::exchange(inserted_pictures_, {})) field->Update();
}

const RXmlFieldContext::OpenField* RXmlFieldContext::FindField() const {
    return !open_.empty() && open_.back().story == context_.GetCurrentStory().GetKind() ? &open_.back() : nullptr;
}

RXmlFieldContext::OpenField* RXmlFieldContext::FindField() {
    return IsEmpty() ? nullptr : &open_.back();
}

RXmlFieldContext::OpenField* RXmlFieldContext::FindUnsettledField() {
    OpenField* field = FindField();
    return field && !field->is_settled ? field : nullptr;
}

bool RXmlFieldContext::IsComplexFieldOpen() const {
    const OpenField* field = FindField();
    return field && field->is_complex;
}

void RXmlFieldContext::CreateField(const OpenField& field, Cp end) {
    auto* table = Query<IRFieldTable>(context_.GetDocument());
    if (!table) return;
    IRField* created = table->CreateField({field.begin, field.separator, end}, FieldTypeName(field.type), field.locked);
    if (!created) return;
    AttachData(field, *created);
    if (field.type == FieldType::IncludePicture && context_.GetImportFlags().Mode() != ImportMode::WholeDocument) {
        inserted_pictures_.push_back(created);
    }
}

// A form field's name is that of a bookmark, and so is not free when the document has such a bookmark. Another field
// keeps its data as it stands.
void RXmlFieldContext::AttachData(const OpenField& field, IRField& created) {
    if (!IsFormField(field.type)) {
        if (!field.data.empty()) created.SetData(field.data);
        return;
    }
    auto data = ReadFormFieldData(field.type, field.data);
    if (!data) return;
    const bool guards_names = context_.GetImportFlags().Mode() == ImportMode::Insert1;
    if (guards_names && context_.GetBookmarkStore().HasBookmark(data->name)) data->name.clear();
    created.SetFormFieldData(std::move(*data));
}

}  // namespace wordml
