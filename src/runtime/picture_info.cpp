/*
 * Recognizes a picture by its first bytes, then takes its extent and resolution from fixed offsets
 * or by walking its chunks or segments. The readers share Header, whose number readers give 0 past
 * the end, so a truncated picture yields a size of 0 or the default resolution instead of a
 * failure. Measure turns what they found into points.
 */
#include "runtime/picture_info.h"

#include <cmath>

namespace wordml {
namespace {

using namespace std::string_view_literals;

constexpr double kPointsPerInch = 72;
constexpr double kDefaultDpi = 96;
constexpr double kMetresPerInch = 0.0254;

struct Extent {
    double x = 0;
    double y = 0;
};

// Bytes beyond the end read as 0.
class Header {
public:
    explicit Header(ByteView bytes) : bytes_(bytes) {}

    size_t Size() const { return bytes_.size(); }
    bool Has(size_t offset, std::string_view text) const {
        // The offset is checked first because subspan is undefined for one beyond the end.
        return offset <= Size() && AsChars(bytes_.subspan(offset)).starts_with(text);
    }

    uint32_t Byte(size_t offset) const { return offset < Size() ? bytes_[offset] : 0; }
    uint32_t Big16(size_t offset) const { return Byte(offset) << 8 | Byte(offset + 1); }
    uint32_t Big32(size_t offset) const { return Big16(offset) << 16 | Big16(offset + 2); }
    uint32_t Little16(size_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
    uint32_t Little32(size_t offset) const { return Little16(offset) | Little16(offset + 2) << 16; }
    // The cast restores the sign. The result is a double so that the difference of two 32-bit
    // bounds cannot overflow.
    double Signed16(size_t offset) const { return static_cast<int16_t>(Little16(offset)); }
    double Signed32(size_t offset) const { return static_cast<int32_t>(Little32(offset)); }

private:
    ByteView bytes_;
};

PictureInfo Measure(PictureFormat format, Extent dots, Extent dpi = {}) {
    const auto points = [](double count, double per_inch) {
        // A resolution below 1, including 0 for none, falls back to the default: 960 dots then
        // make 720 points. The sign is dropped because a bitmap stored from the top down has a
        // negative height.
        return std::abs(count) * kPointsPerInch / (per_inch >= 1 ? per_inch : kDefaultDpi);
    };
    return {format, points(dots.x, dpi.x), points(dots.y, dpi.y)};
}

Extent Pair(double x, double y, double factor = 1) {
    return {x * factor, y * factor};
}

PictureInfo ReadPng(const Header& png) {
    constexpr size_t kChunkFrame = 12;  // length, type and checksum
    Extent dpi;
    // Each step is at least 12 bytes, so the walk ends even when a length is 0. The resolution has
    // to come before the image data, where the walk stops.
    for (size_t chunk = 8; chunk < png.Size() && !png.Has(chunk + 4, "IDAT"); chunk += kChunkFrame + png.Big32(chunk)) {
        const bool in_metres = png.Has(chunk + 4, "pHYs") && png.Byte(chunk + 16) == 1;
        if (in_metres) dpi = Pair(png.Big32(chunk + 8), png.Big32(chunk + 12), kMetresPerInch);
    }
    return Measure(PictureFormat::Png, Pair(png.Big32(16), png.Big32(20)), dpi);
}

bool IsJpegFrame(uint32_t marker) {
    // These three lie in the range but mark Huffman tables, a reserved extension and arithmetic
    // coding conditions, not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureInfo ReadJpeg(const Header& jpeg) {
    constexpr double kFactorOfUnit[] = {0, 1, 100 * kMetresPerInch};  // no unit, per inch, per centimetre
    Extent dpi;
    for (size_t segment = 2; jpeg.Byte(segment) == 0xFF;) {
        const uint32_t marker = jpeg.Byte(segment + 1);
        if (IsJpegFrame(marker)) {
            // A frame stores its height before its width.
            return Measure(PictureFormat::Jpeg, Pair(jpeg.Big16(segment + 7), jpeg.Big16(segment + 5)), dpi);
        }
        if (const uint32_t unit = jpeg.Byte(segment + 11); jpeg.Has(segment + 4, "JFIF\0"sv) && unit <= 2) {
            // A unit of 0 states only an aspect ratio, and its factor of 0 leads Measure to the
            // default. 118 dots per centimetre give 299.72 per inch.
            dpi = Pair(jpeg.Big16(segment + 12), jpeg.Big16(segment + 14), kFactorOfUnit[unit]);
        }
        // A marker may be preceded by fill bytes of 0xFF, which are passed one by one. Otherwise
        // the stored length counts its own two bytes but not the marker's two.
        segment += marker == 0xFF ? 1 : 2 + jpeg.Big16(segment + 2);
    }
    return {PictureFormat::Jpeg};
}

PictureInfo ReadBmp(const Header& bmp) {
    constexpr uint32_t kCoreHeaderSize = 12;
    if (bmp.Little32(14) == kCoreHeaderSize) {
        // This old header has 16-bit dimensions and no resolution.
        return Measure(PictureFormat::Bmp, Pair(bmp.Little16(18), bmp.Little16(20)));
    }
    return Measure(PictureFormat::Bmp, Pair(bmp.Signed32(18), bmp.Signed32(22)),
                   Pair(bmp.Signed32(38), bmp.Signed32(42), kMetresPerInch));
}

PictureInfo ReadPlaceableWmf(const Header& wmf) {
    const Extent bounds{wmf.Signed16(10) - wmf.Signed16(6), wmf.Signed16(12) - wmf.Signed16(8)};
    // The header's units per inch serve both axes: 1440 units at 1440 to the inch make 72 points.
    return Measure(PictureFormat::Wmf, bounds, Pair(wmf.Little16(14), wmf.Little16(14)));
}

PictureInfo ReadEmf(const Header& emf) {
    // The frame is in hundredths of a millimetre.
    constexpr double kFrameUnitsPerInch = 2540;
    const Extent frame{emf.Signed32(32) - emf.Signed32(24), emf.Signed32(36) - emf.Signed32(28)};
    return Measure(PictureFormat::Emf, frame, {kFrameUnitsPerInch, kFrameUnitsPerInch});
}

}  // namespace

PictureInfo ReadPictureInfo(ByteView picture) {
    const Header header(picture);
    if (header.Has(0, "\x89PNG\r\n\x1A\n")) return ReadPng(header);
    if (header.Has(0, "\xFF\xD8\xFF")) return ReadJpeg(header);
    if (header.Has(0, "GIF8")) return Measure(PictureFormat::Gif, Pair(header.Little16(6), header.Little16(8)));
    if (header.Has(0, "BM")) return ReadBmp(header);
    if (header.Has(0, "\xD7\xCD\xC6\x9A")) return ReadPlaceableWmf(header);
    // The sv suffix keeps the zero bytes; a plain literal would end at the first one and match far
    // more.
    if (header.Has(0, "\1\0\x09\0"sv) || header.Has(0, "\2\0\x09\0"sv)) return {PictureFormat::Wmf};
    if (header.Has(0, "\1\0\0\0"sv) && header.Has(40, " EMF")) return ReadEmf(header);
    return {};
}

}  // namespace wordml
