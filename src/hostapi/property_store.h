// Where the host keeps a document's properties. It stamps and recounts nothing on the filter's account.
#pragma once

#include "hostapi/document.h"
#include "model/doc_properties.h"

namespace wordml {

class IRPropertyStore : public IRService<ServiceId::PropertyStore> {
public:
    // A property that the document already has keeps its value.
    virtual void LoadBuiltinProperties(const BuiltinProperties& properties) = 0;
    virtual void LoadCustomProperty(const CustomProperty& property) = 0;

    virtual DocProperties SaveProperties() const = 0;
};

}  // namespace wordml
