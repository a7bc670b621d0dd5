// The protection of a document, and the ranges that may be edited in spite of it.
#pragma once

#include "hostapi/document.h"
#include "model/author.h"
#include "model/prop_value.h"
#include "model/text.h"

namespace wordml {

// What may still be done in a protected document.
enum class EditMode { None = 0, ReadOnly = 1, TrackedChanges = 2, Forms = 4, Comments = 5 };

// Tells the host that what is being written comes from a filter, not from a user.
enum class LoadState { Loaded = 0, LoadingDocument = 1, LoadingInsertion = 2 };

// The data of an object in the table of RangeKind::EditPermission.
class IRPermissionData : public IRPropObject {
public:
    virtual Editor GetEditor() const = 0;
};

// Each getter answers what its setter was given. The edit mode alone restricts nothing.
class IRDocProtection : public IRService<ServiceId::DocProtection> {
public:
    virtual void SetLoadState(LoadState state) = 0;
    virtual LoadState GetLoadState() const = 0;

    virtual void SetEditMode(EditMode mode) = 0;
    virtual EditMode GetEditMode() const = 0;

    virtual void SetPasswordHash(uint32_t hash) = 0;
    virtual uint32_t GetPasswordHash() const = 0;

    virtual void SetEditRestricted(bool restricted) = 0;
    virtual bool IsEditRestricted() const = 0;

    virtual void SetEnforced(bool enforced) = 0;
    virtual bool IsEnforced() const = 0;

    virtual void SetFormattingRestricted(bool restricted) = 0;
    virtual bool IsFormattingRestricted() const = 0;

    virtual void SetFormattingEnforced(bool enforced) = 0;
    virtual bool IsProtected() const = 0;

    // Whether or not the document is protected. Ranges are not merged; one that leaves its story is refused.
    virtual void AddEditException(Editor editor, Range range) = 0;
};

}  // namespace wordml
