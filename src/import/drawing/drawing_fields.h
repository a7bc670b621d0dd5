// The fields that the import puts round a drawing, which becomes their result.
#pragma once

#include "common/field_types.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlImportContext;

// The marks and the instruction take the properties of the run that holds the drawing.
class RXmlDrawingFields {
public:
    RXmlDrawingFields(RXmlImportContext& context, BagPtr run_props)
        : context_(context), run_props_(std::move(run_props)) {}

    // Each writes the field up to its separator.
    void BeginField(FieldType type, WStrView instruction);
    void BeginShapeField();
    void BeginPictureField(WStrView path, bool data_not_stored);

    // Ends every field that was begun.
    void EndFields();

private:
    void UseRunProps();

    RXmlImportContext& context_;
    BagPtr run_props_;
    int open_count_ = 0;
};

// A path as one argument of an instruction: no character of it can end the argument or pass for a switch.
WStr QuoteFieldArgument(WStrView path);

// The same without the quotes, unless it needs them.
WStr EscapeFieldArgument(WStrView path);

}  // namespace wordml
