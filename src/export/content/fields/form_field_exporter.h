// Writes w:fldData: the settings of a form field, as a binary record in base64.
#pragma once

#include "model/form_field.h"

namespace wordml {

class RXmlExportContext;

class RXmlFormFieldDataExporter {
public:
    explicit RXmlFormFieldDataExporter(RXmlExportContext& context) : context_(context) {}

    void Export(const FormFieldData& data);

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
