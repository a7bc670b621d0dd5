// A document's "oledata.mso": a compound file with one compressed stream for each embedded object.
#pragma once

#include <map>

#include "runtime/compound_storage.h"
#include "runtime/limits.h"

namespace wordml {

class RXmlOleData {
public:
    // Takes the place of an earlier file. A damaged one holds no object.
    void Load(ByteView file);

    std::optional<Storage> OpenOleObjectStorage(WStrView object_id, size_t& expansion_budget);

private:
    struct Stream {
        SharedBytes bytes;
        bool opened = false;
    };

    std::map<WStr, Stream> streams_;  // by their names in lower case
    size_t repeat_budget_ = kMaxRepeatedObjectBytes;
};

}  // namespace wordml
