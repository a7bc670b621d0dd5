// OLE objects and controls. To the filter they are opaque bytes: none is ever run, resolved or updated.
#pragma once

#include <span>

#include "hostapi/document.h"
#include "runtime/compound_storage.h"

namespace wordml {

class IRShape;

enum class EmbeddedObjectType { Embedded = 7, Link = 10, Control = 12 };
enum class DrawAspect { Content = 1, Icon = 4 };

class IREmbeddedObject : public IRBorrowed {
public:
    virtual EmbeddedObjectType GetObjectType() const = 0;
    virtual void SetObjectType(EmbeddedObjectType type) = 0;

    virtual const WStr& GetProgID() const = 0;
    virtual void SetProgID(WStrView prog_id) = 0;

    virtual DrawAspect GetDrawAspect() const = 0;
    virtual void SetDrawAspect(DrawAspect aspect) = 0;

    virtual const WStr& GetLinkSource() const = 0;
    virtual void SetLinkSource(WStrView source) = 0;

    // The number that names the object's stream in the document's OLE data.
    virtual int32_t GetObjectNumber() const = 0;
    virtual void SetObjectNumber(int32_t number) = 0;

    // Null until one is loaded. A control saves itself as this storage too.
    virtual const Storage* GetStorage() const = 0;
    virtual void Load(Storage storage) = 0;

    // The name of the control's shape; empty when that has none but a generated one.
    virtual WStr GetControlName() const = 0;

    // For a host that runs controls: their properties as text, which may hold anything, and their flags.
    static constexpr uint32_t kNamedControl = 2;
    virtual void LoadProperties(WStrView /*text*/) {}
    virtual void SetControlFlags(uint32_t /*flags*/) {}
};

class IRObjectStore : public IRBorrowed {
public:
    // The shape's object, which is made when it has none: an embedded one that shows its content. A host that cannot
    // hold objects gives null.
    virtual IREmbeddedObject* CreateEmbeddedObject(IRShape& shape) = 0;

    // Links and controls too, in the order in which they were made.
    virtual std::span<IREmbeddedObject* const> GetEmbeddedObjects() const = 0;
};

}  // namespace wordml
