/*
 * Writes named w:binData elements whose base64 text is broken into lines. Bytes are encoded by the
 * writer as they go out, while text that is base64 already is only cut up.
 */
#include "export/content/drawing/binary_parts.h"

#include "common/base64.h"
#include "export/core/export_context.h"
#include "vml/media_pool.h"

namespace wordml {
namespace {

// Base64 is ASCII and has nothing to escape.
void WriteBase64Lines(WStrView name, std::string_view base64, RXmlWriter& writer) {
    writer.WriteElement("w:binData", [&] {
        writer.WriteStringAttr("w:name", name);
        // The last line may be shorter, and it ends in a line break too: with lines of 76, 100
        // characters give one of 76 and one of 24.
        for (size_t start = 0; start < base64.size(); start += kBase64LineLength) {
            writer.WriteRawBytes(AsBytes(base64.substr(start, kBase64LineLength)));
            writer.WriteRawBytes(AsBytes("\r\n"));
        }
    });
}

// A ByteView or SharedBytes.
template <class Data>
void WriteBytesInLines(WStrView name, const Data& bytes, RXmlWriter& writer) {
    writer.WriteElement("w:binData", [&] {
        writer.WriteStringAttr("w:name", name);
        writer.WriteBase64Lines(bytes);
    });
}

}  // namespace

void WriteBinaryPart(WStrView name, ByteView bytes, RXmlWriter& writer) {
    WriteBytesInLines(name, bytes, writer);
}

void WritePictureParts(std::span<const vml::RVMLBlipData* const> parts, RXmlExportContext& context) {
    for (const vml::RVMLBlipData* part : parts) {
        // The pool grants a claim once per export, so a picture that several shapes share is
        // written with the first of them.
        if (!context.GetMediaPool().ClaimPart(*part)) continue;
        const auto& [name, bytes, base64] = *part;
        if (bytes) {
            WriteBytesInLines(name, bytes, context.GetWriter());
        } else {
            WriteBase64Lines(name, base64, context.GetWriter());
        }
    }
}

}  // namespace wordml
