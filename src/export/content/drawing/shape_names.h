// The names under which an export writes the document's shapes, and by which it refers to them.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "hostapi/shape.h"

namespace wordml {

class RXmlShapeNames {
public:
    // A shape keeps a name that it was given, unless an earlier one has it too.
    void NameShapes(IRDocument& document);

    // The host's own name for a shape that lies in no layer.
    WStr GetName(IRShape& shape) const;

    // "_x0000_s1025" for the shape of that number, unless its name is just that: the import reads the number from
    // there when the name has none of the floating form.
    WStr GetNumberName(IRShape& shape) const;

private:
    // The names that earlier shapes have: those of the generated form by their number, to keep the set small.
    struct UsedNames {
        std::unordered_set<WStr> named;
        std::unordered_set<ShapeId> numbered;

        // False when an earlier shape has the name.
        bool Insert(WStr name);
    };

    void NameGroupShapes(const IRShapeContainer& group, IRDocument& document, UsedNames& used);

    std::unordered_map<ShapeId, WStr> names_;  // those that differ from the host's own
};

}  // namespace wordml
