#include "export/content/drawing/picture_bullets.h"

#include "export/content/drawing/binary_parts.h"
#include "export/core/export_context.h"
#include "export/core/lists/list_context.h"
#include "runtime/numbers.h"
#include "runtime/picture_info.h"

namespace wordml {
namespace {

constexpr int kPartNumberDigits = 6;

struct PartNameForm {
    std::string_view kind;
    std::string_view extension;
};

constexpr PartNameForm GetPartNameForm(PictureType type) {
    switch (type) {
        case PictureType::Emf: return {"06", ".emz"};
        case PictureType::Wmf: return {"08", ".wmz"};
        case PictureType::Jpeg: return {"02", ".jpg"};
        case PictureType::Png:
        case PictureType::Bitmap:
        case PictureType::Tiff: return {"03", ".png"};
        case PictureType::Gif: return {"01", ".gif"};
        default: return {"02", ".png"};
    }
}

// The name follows the type, whatever the bytes are: a metafile is not compressed again.
WStr MakeBinaryPartName(PictureType type, int32_t number) {
    const auto [kind, extension] = GetPartNameForm(type);
    std::string digits = FormatHex(number, kPartNumberDigits);
    for (char& digit : digits) digit = digit >= 'A' ? static_cast<char>(digit - 'A' + 'a') : digit;
    return FromUtf8("wordml://" + std::string(kind) + digits + std::string(extension));
}

std::string MakeStyle(ByteView picture) {
    const PictureInfo info = ReadPictureInfo(picture);
    return "width:" + std::to_string(SaturateTruncated(info.width_points)) +
           "pt;height:" + std::to_string(SaturateTruncated(info.height_points)) + "pt";
}

void WritePicture(const RXmlPicBullet& bullet, int32_t shape_number, RXmlWriter& writer) {
    const WStr part = MakeBinaryPartName(bullet.type, shape_number);
    WriteBinaryPart(part, bullet.picture.GetBytes(), writer);
    writer.WriteElement("v:shape", [&] {
        writer.WriteIntAttr("id", shape_number);
        writer.WriteNarrowAttr("style", MakeStyle(bullet.picture.GetBytes()));
        writer.WriteNarrowAttr("o:bullet", "t");
        writer.WriteElement("v:imagedata", [&] {
            writer.WriteStringAttr("src", part);
            writer.WriteNarrowAttr("o:title", "");
        });
    });
}

}  // namespace

void ExportPicBullets(RXmlExportContext& context) {
    RXmlWriter& writer = context.GetWriter();
    int32_t number = 0;
    for (const RXmlPicBullet& bullet : context.GetListContext().GetPicBullets()) {
        writer.WriteElement("w:listPicBullet", [&] {
            writer.WriteIntAttr("w:listPicBulletId", number++);
            writer.WriteElement("w:pict", [&] { WritePicture(bullet, context.GetIdCounters().shapes.Next(), writer); });
        });
    }
}

}  // namespace wordml
