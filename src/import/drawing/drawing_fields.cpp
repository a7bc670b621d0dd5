/*
 * Writes a field's start, instruction and separator ahead of a drawing, and the matching ends
 * after it. The caller inserts the drawing between a Begin call and EndFields, which closes as
 * many fields as open_count_ says. The helpers at the end escape a path for use in an instruction.
 */
#include "import/drawing/drawing_fields.h"

#include <algorithm>

#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/text/fields/field_context.h"

namespace wordml {
namespace {

// Puts a backslash before each backslash and quote, so C:\a becomes C:\\a.
WStr WithBackslashes(WStrView path) {
    WStr escaped;
    for (const char16_t unit : path) {
        if (unit == u'\\' || unit == u'"') escaped += u'\\';
        escaped += unit;
    }
    return escaped;
}

}  // namespace

void RXmlDrawingFields::BeginField(FieldType type, WStrView instruction) {
    UseRunProps();
    context_.GetFieldContext().BeginField(type);
    // Set again, so that the instruction has the run's properties whatever beginning the field did
    // to the story's current ones.
    UseRunProps();
    context_.GetCurrentStory().InsertText(instruction);
    context_.GetFieldContext().SeparateField();
    ++open_count_;
}

void RXmlDrawingFields::BeginShapeField() {
    BeginField(FieldType::Shape, u" SHAPE  \\* MERGEFORMAT ");
}

void RXmlDrawingFields::BeginPictureField(WStrView path, bool data_not_stored) {
    // The \d switch tells Word not to store the picture's data in the document.
    const WStr head = data_not_stored ? u"INCLUDEPICTURE \\d " : u"INCLUDEPICTURE ";
    BeginField(FieldType::IncludePicture, head + QuoteFieldArgument(path) + u" \\* MERGEFORMATINET ");
}

void RXmlDrawingFields::EndFields() {
    // Counts down to zero, so a second call does nothing.
    for (; open_count_ > 0; --open_count_) {
        UseRunProps();
        context_.GetFieldContext().EndField();
    }
}

void RXmlDrawingFields::UseRunProps() {
    // Without run properties, the story's current ones stay in force.
    if (run_props_) context_.GetCurrentStory().SetRunProps(run_props_);
}

WStr QuoteFieldArgument(WStrView path) {
    return u'"' + WithBackslashes(path) + u'"';
}

WStr EscapeFieldArgument(WStrView path) {
    // C:\My Pics gets quotes for its space, while C:\a.png only has its backslash doubled.
    const bool needs_quotes = std::ranges::any_of(path, [](char16_t unit) { return IsSpace(unit) || unit == u'"'; });
    return needs_quotes ? QuoteFieldArgument(path) : WithBackslashes(path);
}

}  // namespace wordml
