// A tracked change of formatting is kept as the former properties, in a sub-bag, and what must be laid over them.
#pragma once

#include "import/text/annotations/annotation_stack.h"

namespace wordml {

// Whether the bag is that of the former properties in such a change.
inline bool IsFormerProps(const BagPtr& bag, const RXmlAnnotationRecord& change, AnnotationKind kind) {
    return change.kind == kind && change.bag && *change.bag && bag && &(*change.bag)->GetSchema() == &bag->GetSchema();
}

// A property that the change took away must be undone explicitly: it gets the value in force in `unformatted`.
inline void UndoDroppedProps(const BagPtr& former, const BagPtr& unformatted, BagPtr& changed) {
    for (const PropEntry& entry : PropBagEntries(former)) {
        if (PropBagHas(changed, entry.id)) continue;
        PropBagSet(changed, entry.id, entry.id == PropParent ? PropValue() : PropBagGetValue(unformatted, entry.id));
    }
}

// Leaves in `changed` what must be laid over the former properties. A value that the file states stays unless they hold
// it themselves: what they merely inherit may no longer be in force, with another style or list.
inline void RemoveUnchangedProps(const BagPtr& former, const BagPtr& stated, BagPtr& changed) {
    PropBagRemoveEqual(changed, former);
    for (const PropEntry& entry : PropBagEntries(stated)) {
        if (!PropBagHas(former, entry.id)) PropBagSet(changed, entry.id, entry.value);
    }
}

}  // namespace wordml
