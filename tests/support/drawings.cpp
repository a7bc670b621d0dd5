/*
 * Builds the markup and the packed OLE data that drawing tests put into their documents.
 */
#include "support/drawings.h"

#include "common/base64.h"
#include "runtime/compression.h"

namespace wordml::test {

std::string Pict(const std::string& content) {
    return "<w:p><w:r><w:pict>" + content + "</w:pict></w:r></w:p>";
}

std::string BinData(const std::string& name, const std::string& base64) {
    return "<w:binData w:name='" + name + "'>" + base64 + "</w:binData>";
}

std::string MakeOleData(WStrView stream, const Storage& object) {
    const Bytes file = WriteCompoundFile(object);
    Bytes packed = ZlibCompress(file, DeflateFormat::Zlib);
    // Each byte goes in at the front, so the last one inserted comes first and the unpacked size
    // stands in little-endian order: 0x1234 gives 34 12 00 00.
    for (const int shift : {24, 16, 8, 0}) packed.insert(packed.begin(), static_cast<uint8_t>(file.size() >> shift));
    return EncodeBase64(WriteCompoundFile({.streams = {{WStr(stream), std::make_shared<const Bytes>(packed)}}}));
}

}  // namespace wordml::test
