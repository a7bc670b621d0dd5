#include "import/drawing/parts/ole_data.h"

#include "import/drawing/parts/expansion.h"

namespace wordml {

RXmlOleData::RXmlOleData(ByteView file) {
    const std::optional<Storage> root = ReadCompoundFile(file);
    if (!root) return;
    for (const auto& [name, bytes] : root->streams) streams_.emplace(ToLowerAscii(name), bytes);
}

std::optional<Storage> RXmlOleData::OpenOleObjectStorage(WStrView object_id, size_t& expansion_budget) {
    const auto stream = streams_.find(ToLowerAscii(object_id));
    if (stream == streams_.end()) return std::nullopt;
    const std::optional<Bytes> file = ExpandOleStream(*stream->second, expansion_budget);
    std::optional<Storage> storage;
    if (const size_t cost = file ? GetDirectoryCost(*file) : 0; file && cost <= expansion_budget) {
        expansion_budget -= cost;
        storage = ReadCompoundFile(*file);
    }
    if (!storage) streams_.erase(stream);  // a damaged object is tried once, however often it is named
    return storage;
}

}  // namespace wordml
