// Range objects: bookmarks, notes, fields, drawings and whatever else is attached to a stretch of text and moves with
// it.
//
// When text is inserted, an object that starts behind the place moves, and so does one that starts there and is not
// empty; one that has the place strictly inside grows; one that ends there, or is empty there, stays.
#pragma once

#include <vector>

#include "hostapi/document.h"
#include "model/prop_value.h"
#include "model/text.h"

namespace wordml {

// Its table keeps an object alive as long as the document, also after its removal, so a bare pointer may be kept.
class IRRangeObject : public IRPropObject {
public:
    virtual Range GetRange() const = 0;
    virtual void Resize(Cp length) = 0;

    virtual IRPropObject* GetData() const = 0;
    virtual void SetData(RefPtr<IRPropObject> data) = 0;

    // The object after this one in its table, or null.
    virtual IRRangeObject* GetNext() const = 0;

    // Null when the data is of another class.
    template <class T>
    T* GetDataAs() const {
        return dynamic_cast<T*>(GetData());
    }
};

// Ordered by start, then the longer first, then by creation.
class IRRangeObjectTable : public IRBorrowed {
public:
    // Null for a range that does not lie within one story.
    virtual IRRangeObject* CreateObject(Range range) = 0;

    virtual int32_t GetCount() const = 0;
    virtual int32_t GetIndex(const IRRangeObject& object) const = 0;

    // Null for an index beyond the table.
    virtual IRRangeObject* GetItem(int32_t index) const = 0;
    IRRangeObject* GetFirst() const { return GetItem(0); }

    // The first object that starts at the position, or null.
    virtual IRRangeObject* GetObjectAt(Cp position) const = 0;

    // That one, or else the innermost object that holds the position, or null.
    virtual IRRangeObject* LookupObjectAt(Cp position) const = 0;

    // The objects that lie within the range, in the table's order. Empty ones at either edge are among them.
    virtual std::vector<IRRangeObject*> LookupObjectsIn(Range range) const = 0;
};

class IRRangeObjectTables : public IRService<ServiceId::RangeObjectTables> {
public:
    // There is a table for every kind, and it lives as long as the document.
    virtual IRRangeObjectTable& GetTable(RangeKind kind) = 0;
};

}  // namespace wordml
