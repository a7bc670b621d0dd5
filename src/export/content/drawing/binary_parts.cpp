#include "export/content/drawing/binary_parts.h"

#include <algorithm>
#include <array>

#include "common/base64.h"
#include "export/core/export_context.h"
#include "vml/media_pool.h"

namespace wordml {
namespace {

constexpr size_t kLineLength = 76;
constexpr size_t kBytesInLine = kLineLength / 4 * 3;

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

// The same, encoded some lines at a time, which the encoder takes faster than one.
void WriteBytesInLines(WStrView name, ByteView bytes, RXmlWriter& writer) {
    constexpr size_t kLinesAtOnce = 32;
    constexpr size_t kBytesAtOnce = kBytesInLine * kLinesAtOnce;
    writer.WriteElement("w:binData", [&] {
        writer.WriteStringAttr("w:name", name);
        std::array<char, kLineLength * kLinesAtOnce> digits;
        std::array<char, (kLineLength + 2) * kLinesAtOnce> lines;
        for (size_t start = 0; start < bytes.size(); start += kBytesAtOnce) {
            const std::string_view text(
                digits.data(),
                EncodeBase64(bytes.subspan(start, std::min(kBytesAtOnce, bytes.size() - start)), digits.data()));
            char* out = lines.data();
            for (size_t line = 0; line < text.size(); line += kLineLength) {
                out = std::ranges::copy(text.substr(line, kLineLength), out).out;
                *out++ = '\r';
                *out++ = '\n';
            }
            writer.WriteRawBytes(AsBytes({lines.data(), out}));
        }
    });
}

}  // namespace

void WriteBinaryPart(WStrView name, ByteView bytes, RXmlWriter& writer) {
    WriteBytesInLines(name, bytes, writer);
}

void WritePictureParts(std::span<const vml::RVMLBlipData> parts, RXmlExportContext& context) {
    for (const auto& [name, bytes, base64] : parts) {
        if (!context.GetMediaPool().ClaimPart(name)) continue;
        if (bytes) {
            WriteBytesInLines(name, *bytes, context.GetWriter());
        } else {
            WriteBase64Lines(name, base64, context.GetWriter());
        }
    }
}

}  // namespace wordml
