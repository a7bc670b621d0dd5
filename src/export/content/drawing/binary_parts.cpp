#include "export/content/drawing/binary_parts.h"

#include "common/base64.h"
#include "export/core/export_context.h"
#include "vml/media_pool.h"

namespace wordml {
namespace {

constexpr size_t kLineLength = 76;

// Base64 is ASCII and has nothing to escape.
void WriteBase64Lines(WStrView name, std::string_view base64, RXmlWriter& writer) {
    writer.WriteElement("w:binData", [&] {
        writer.WriteStringAttr("w:name", name);
        for (size_t start = 0; start < base64.size(); start += kLineLength) {
            writer.WriteRawBytes(AsBytes(base64.substr(start, kLineLength)));
            writer.WriteRawBytes(AsBytes("\r\n"));
        }
    });
}

}  // namespace

void WriteBinaryPart(WStrView name, ByteView bytes, RXmlWriter& writer) {
    WriteBase64Lines(name, EncodeBase64(bytes), writer);
}

void WritePictureParts(std::span<const vml::RVMLBlipData> parts, RXmlExportContext& context) {
    for (const auto& [name, bytes, base64] : parts) {
        if (!context.GetMediaPool().ClaimPart(name)) continue;
        WriteBase64Lines(name, bytes ? EncodeBase64(*bytes) : base64, context.GetWriter());
    }
}

}  // namespace wordml
