// The OLE objects and controls of the in-memory document.
#pragma once

#include <memory>
#include <vector>

#include "hostapi/embedded_objects.h"

namespace wordml::host {

class ObjectStore final : public IRObjectStore {
public:
    IREmbeddedObject* CreateEmbeddedObject(IRShape& shape) override;
    std::span<IREmbeddedObject* const> GetEmbeddedObjects() const override { return objects_; }

private:
    std::vector<std::unique_ptr<IREmbeddedObject>> owned_;
    std::vector<IREmbeddedObject*> objects_;
};

}  // namespace wordml::host
