// The pictures that shapes show and are filled with.
#pragma once

#include "hostapi/document.h"
#include "model/prop_value.h"
#include "runtime/bytes.h"
#include "runtime/wstr.h"

namespace wordml {

// One object may serve several shapes. It may never get data: the picture is then known by its source alone.
class IRPictureObject : public IRPropObject {
public:
    // Null without data. The bytes are kept exactly; ReadPictureInfo tells their kind and the picture's size.
    virtual const SharedBytes& GetData() const = 0;
    virtual void SetData(SharedBytes bytes) = 0;
    bool HasData() const { return GetData() != nullptr; }

    // What the document called the picture's part or file. It is only ever text.
    virtual const WStr& GetSourceName() const = 0;

    // The title, or the source of a picture that has none.
    virtual const WStr& GetName() const = 0;
    virtual void SetName(WStrView name) = 0;

    // A hint to a host that pools pictures: fills share theirs, picture frames and patterns do not.
    virtual void SetShared(bool /*shared*/) {}
};

class IRPictureStore : public IRBorrowed {
public:
    virtual RefPtr<IRPictureObject> CreatePicture(WStrView source_name) = 0;

    // The host's own picture of that path, which is that of a fill pattern, or null. Nothing is opened or fetched.
    virtual RefPtr<IRPictureObject> FindPicture(WStrView path) = 0;
};

}  // namespace wordml
