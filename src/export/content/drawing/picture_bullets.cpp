/*
 * Writes a w:listPicBullet for each picture bullet in the list context, with the picture's bytes
 * as a binary part and a v:shape that shows it. Two numbers run side by side: the bullet id counts
 * from 0 in ExportPicBullets, while the shape id is drawn from the export's shape counter and also
 * goes into the part's name. WritePicture makes that name once and uses it for both the part and
 * the shape's src, which is how the two find each other.
 */
#include "export/content/drawing/picture_bullets.h"

#include "export/content/drawing/binary_parts.h"
#include "export/core/export_context.h"
#include "export/core/lists/list_context.h"
#include "runtime/compression.h"
#include "runtime/numbers.h"
#include "runtime/picture_info.h"

namespace wordml {
namespace {

constexpr int kPartNumberDigits = 6;

struct PartNameForm {
    std::string_view kind;
    std::string_view extension;
    bool compressed = false;  // the name says that the bytes are gzip data
};

// A type that is not listed goes out under a PNG name, so there is a name for whatever type comes
// in.
constexpr PartNameForm GetPartNameForm(PictureType type) {
    switch (type) {
        case PictureType::Emf: return {"06", ".emz", true};
        case PictureType::Wmf: return {"08", ".wmz", true};
        case PictureType::Jpeg: return {"02", ".jpg"};
        case PictureType::Png: return {"03", ".png"};
        case PictureType::Bitmap: return {"03", ".bmp"};
        case PictureType::Tiff: return {"03", ".tif"};
        case PictureType::Gif: return {"01", ".gif"};
        case PictureType::Pict: return {"02", ".pct"};
        default: return {"02", ".png"};
    }
}

// The name follows the type, whatever the bytes are.
WStr MakeBinaryPartName(PictureType type, int32_t number) {
    const auto [kind, extension, compressed] = GetPartNameForm(type);
    std::string digits = FormatHex(number, kPartNumberDigits);
    // Letters move from upper to lower case; '0' to '9' lie below 'A' and stay as they are.
    for (char& digit : digits) digit = digit >= 'A' ? static_cast<char>(digit - 'A' + 'a') : digit;
    return FromUtf8("wordml://" + std::string(kind) + digits + std::string(extension));
}

std::string MakeStyle(ByteView picture) {
    const PictureInfo info = ReadPictureInfo(picture);
    // Whole points only: a width of 12.75 is written as 12pt.
    return "width:" + std::to_string(SaturateTruncated(info.width_points)) +
           "pt;height:" + std::to_string(SaturateTruncated(info.height_points)) + "pt";
}

// A metafile was expanded as it was read, and is compressed again as its name says; unless it could not be expanded.
Bytes GetPartBytes(const RXmlPicBullet& bullet) {
    const ByteView bytes = bullet.picture.GetBytes();
    // Bytes that are still gzip data are copied as they stand, since a second pass would wrap them
    // twice.
    if (!GetPartNameForm(bullet.type).compressed || IsGzipData(bytes)) return {bytes.begin(), bytes.end()};
    return ZlibCompress(bytes, DeflateFormat::Gzip);
}

void WritePicture(const RXmlPicBullet& bullet, int32_t shape_number, RXmlWriter& writer) {
    const WStr part = MakeBinaryPartName(bullet.type, shape_number);
    WriteBinaryPart(part, GetPartBytes(bullet), writer);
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
            // The id is the bullet's place in the list context, so leaving one out here would
            // shift the ids of all that follow.
            writer.WriteIntAttr("w:listPicBulletId", number++);
            // The counter also numbers other shapes of the export, which keeps the ids apart.
            writer.WriteElement("w:pict", [&] { WritePicture(bullet, context.GetIdCounters().shapes.Next(), writer); });
        });
    }
}

}  // namespace wordml
