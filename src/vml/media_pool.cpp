/*
 * Gives each picture, fill pattern and embedded object of an export its number, and the first two
 * a named part, when it is first asked for. Later requests find the stored entry by the address of
 * the bytes or of the object, or by the pattern number. One counter serves every kind, so no two
 * of them get the same number. A picture's extension comes from what its bytes are, and from its
 * source name only where the bytes do not tell. Packed controls are merely held here between the
 * one who keeps them and the one who takes them.
 */
#include "vml/media_pool.h"

#include <algorithm>

#include "hostapi/pictures.h"
#include "model/enum_name_map.h"
#include "runtime/compression.h"
#include "runtime/picture_info.h"

namespace wordml::vml {
namespace {

// A format without a row here gets its extension from GetUnknownExtension.
constexpr auto kExtensions = LoadEnumTable<PictureFormat>({
    {"png", PictureFormat::Png},
    {"jpg", PictureFormat::Jpeg},
    {"gif", PictureFormat::Gif},
    {"bmp", PictureFormat::Bmp},
    {"wmf", PictureFormat::Wmf},
    {"emf", PictureFormat::Emf},
});

// The metafiles that a document may hold compressed, which are expanded as they are read.
constexpr auto kCompressedExtensions = LoadEnumTable<PictureFormat>({
    {"wmz", PictureFormat::Wmf},
    {"emz", PictureFormat::Emf},
});

constexpr size_t kMaxExtensionLength = 4;

// The text after the last dot, without the dot; empty if there is no dot or nothing follows it. A
// dot in a folder name counts too: "a.b/c" gives "b/c", which GetUnknownExtension turns down for
// its slash.
WStr GetSourceExtension(const IRPictureObject& picture) {
    const WStr& source = picture.GetSourceName();
    const size_t dot = source.rfind(u'.');
    return dot == WStr::npos ? WStr() : source.substr(dot + 1);
}

// Bytes that do not tell their kind keep the extension that they came under.
WStr GetUnknownExtension(const IRPictureObject& picture) {
    WStr extension = GetSourceExtension(picture);
    const auto is_plain = [](char16_t unit) {
        return IsDigit(unit) || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    };
    // The extension becomes part of a name, so only short ones of ASCII letters and digits pass:
    // "jpeg" is kept, a five-letter one becomes "bin".
    if (extension.empty() || extension.size() > kMaxExtensionLength || !std::ranges::all_of(extension, is_plain)) {
        return u"bin";
    }
    const bool was_compressed = FindEnumValue(kCompressedExtensions, extension).has_value();
    // The name may say compressed while the bytes are already expanded. Then the last letter is
    // changed to match them: "wmz" becomes "wmf".
    if (was_compressed && !IsGzipData(*picture.GetData())) extension.back() = u'f';
    return extension;
}

}  // namespace

const RVMLBlipData& RIOMediaPool::GetPicturePart(const IRPictureObject& picture) {
    // The key is the address of the bytes, so equal bytes held twice make two parts.
    // MakePicturePart does not touch this map, so the entry stays valid while it is filled.
    const auto [entry, is_new] = pictures_.try_emplace(picture.GetData().get());
    if (is_new) entry->second = MakePicturePart(picture);
    return entry->second;
}

// A metafile that came compressed goes out compressed again, so that its part grows no larger than it was.
RVMLBlipData RIOMediaPool::MakePicturePart(const IRPictureObject& picture) {
    const SharedBytes& bytes = picture.GetData();
    const PictureFormat format = ReadPictureInfo(*bytes).format;
    const std::string_view compressed = LookupEnumName(kCompressedExtensions, format);
    // Both must hold: the bytes are a metafile and the source name had a compressed extension. The
    // new extension follows the bytes, so a WMF that came as "a.emz" goes out as "wmz".
    if (!compressed.empty() && FindEnumValue(kCompressedExtensions, GetSourceExtension(picture))) {
        return {MakePartName(FromUtf8(compressed)),
                std::make_shared<const Bytes>(ZlibCompress(*bytes, DeflateFormat::Gzip)),
                {}};
    }
    const std::string_view extension = LookupEnumName(kExtensions, format);
    return {MakePartName(extension.empty() ? GetUnknownExtension(picture) : FromUtf8(extension)), bytes, {}};
}

const RVMLBlipData* RIOMediaPool::GetPatternPart(PatternNumber pattern) {
    if (const auto entry = patterns_.find(pattern); entry != patterns_.end()) return &entry->second;
    std::string base64 = GetPatternImage(pattern);
    // Left before a number is taken or an entry made, so an unknown pattern leaves no gap in the
    // numbering.
    if (base64.empty()) return nullptr;
    return &(patterns_[pattern] = {MakePartName(u"gif"), nullptr, std::move(base64)});
}

int32_t RIOMediaPool::GetObjectId(const IREmbeddedObject& object) {
    const auto [entry, is_new] = object_ids_.try_emplace(&object);
    // A new entry starts at 0 and is numbered at once; numbers start at 1, so 0 is never an
    // object's.
    if (is_new) entry->second = ++part_count_;
    return entry->second;
}

void RIOMediaPool::KeepPackedControl(const IREmbeddedObject& control, SharedBytes packed) {
    packed_controls_[&control] = std::move(packed);
}

SharedBytes RIOMediaPool::TakePackedControl(const IREmbeddedObject& control) {
    // Taking the entry out of the map is what makes a second call return null.
    auto entry = packed_controls_.extract(&control);
    return entry ? std::move(entry.mapped()) : nullptr;
}

// The parts of picture bullets and of controls have names of digits alone.
WStr RIOMediaPool::MakePartName(WStrView extension) {
    constexpr WStrView kPrefix = u"wordml://image";
    const WStr number = ToWStr(++part_count_);
    WStr name;
    name.reserve(kPrefix.size() + number.size() + 1 + extension.size());
    name.append(kPrefix).append(number).append(1, u'.').append(extension);
    return name;
}

}  // namespace wordml::vml
