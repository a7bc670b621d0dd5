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

}  // namespace wordml
