// What the drawings of one export share: the names of the binary parts, and which parts and shape types are written.
#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "vml/patterns.h"
#include "vml/shape.h"

namespace wordml {
class IREmbeddedObject;
class IRPictureObject;
}  // namespace wordml

namespace wordml::vml {

class RIOMediaPool {
public:
    // The picture must have data. Pictures that share their bytes share their part. A part stays where it is as long
    // as the pool.
    const RVMLBlipData& GetPicturePart(const IRPictureObject& picture);

    // Null for a number that is no pattern's.
    const RVMLBlipData* GetPatternPart(PatternNumber pattern);

    // The number in the name of the object's data part.
    int32_t GetObjectId(const IREmbeddedObject& object);

    // A control's compound file as the document's OLE data, which is written first, holds it: compressed, for the
    // control's own part to unpack instead of making it anew.
    void KeepPackedControl(const IREmbeddedObject& control, SharedBytes packed);

    // That kept, once; else null.
    SharedBytes TakePackedControl(const IREmbeddedObject& control);

    // Each is true the first time only. Ask when writing, not when converting: the drawings in a text box are converted
    // later than the shapes that follow the box in its group, but written earlier.
    bool ClaimPart(const RVMLBlipData& part) { return written_parts_.insert(&part).second; }
    bool ClaimShapeType(ShapeKind kind) { return written_types_.insert(kind).second; }

private:
    RVMLBlipData MakePicturePart(const IRPictureObject& picture);
    WStr MakePartName(WStrView extension);

    int32_t part_count_ = 0;
    std::unordered_map<const Bytes*, RVMLBlipData> pictures_;
    std::map<PatternNumber, RVMLBlipData> patterns_;
    std::unordered_map<const IREmbeddedObject*, int32_t> object_ids_;
    std::unordered_map<const IREmbeddedObject*, SharedBytes> packed_controls_;
    std::unordered_set<const RVMLBlipData*> written_parts_;  // each has a name of its own
    std::set<ShapeKind> written_types_;
};

}  // namespace wordml::vml
