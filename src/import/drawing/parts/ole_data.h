// A document's "oledata.mso": a compound file with one compressed stream for each embedded object.
#pragma once

#include <map>

#include "runtime/compound_storage.h"

namespace wordml {

class RXmlOleData {
public:
    RXmlOleData() = default;

    // A damaged file holds no object.
    explicit RXmlOleData(ByteView file);

    std::optional<Storage> OpenOleObjectStorage(WStrView object_id, size_t& expansion_budget);

private:
    std::map<WStr, SharedBytes> streams_;  // by their names in lower case
};

}  // namespace wordml
