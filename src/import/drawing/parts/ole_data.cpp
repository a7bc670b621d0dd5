/*
 * Splits the OLE file into its streams once, and expands a stream into a storage of its own each
 * time an object is asked for. The streams stay compressed in between. What an object costs is
 * counted against one budget the first time and against another on repeats.
 */
#include "import/drawing/parts/ole_data.h"

#include <utility>

#include "import/drawing/parts/expansion.h"

namespace wordml {

void RXmlOleData::Load(ByteView file) {
    // Cleared before reading, so that a file that cannot be read leaves no objects of an earlier
    // one behind.
    streams_.clear();
    const std::optional<Storage> root = ReadCompoundFile(file);
    if (!root) return;
    for (const auto& [name, bytes] : root->streams) streams_.emplace(ToLowerAscii(name), Stream{bytes});
}

std::optional<Storage> RXmlOleData::OpenOleObjectStorage(WStrView object_id, size_t& expansion_budget) {
    const auto stream = streams_.find(ToLowerAscii(object_id));
    if (stream == streams_.end()) return std::nullopt;
    // The first opening marks the stream and draws on the document's budget; later ones draw on
    // repeat_budget_, so that one object named many times does not use up what the others need.
    size_t& budget = std::exchange(stream->second.opened, true) ? repeat_budget_ : expansion_budget;
    const std::optional<Bytes> file = ExpandOleStream(*stream->second.bytes, budget);
    std::optional<Storage> storage;
    // The cost of the directory is checked and taken off before the file is read.
    if (const size_t cost = file ? GetDirectoryCost(*file) : 0; file && cost <= budget) {
        budget -= cost;
        storage = ReadCompoundFile(*file);
    }
    if (!storage) streams_.erase(stream);  // a damaged object is tried once, however often it is named
    return storage;
}

}  // namespace wordml
