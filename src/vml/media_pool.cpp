#include "vml/media_pool.h"

#include <algorithm>

#include "hostapi/pictures.h"
#include "model/enum_name_map.h"
#include "runtime/picture_info.h"

namespace wordml::vml {
namespace {

constexpr auto kExtensions = LoadEnumTable<PictureFormat>({
    {"png", PictureFormat::Png},
    {"jpg", PictureFormat::Jpeg},
    {"gif", PictureFormat::Gif},
    {"bmp", PictureFormat::Bmp},
    {"wmf", PictureFormat::Wmf},
    {"emf", PictureFormat::Emf},
});

constexpr std::string_view kGzipSignature = "\x1F\x8B";
constexpr size_t kMaxExtensionLength = 4;

// Bytes that do not tell their kind keep the extension that they came under.
WStr GetSourceExtension(const IRPictureObject& picture) {
    const WStr& source = picture.GetSourceName();
    const size_t dot = source.rfind(u'.');
    WStr extension = dot == WStr::npos ? WStr() : source.substr(dot + 1);
    const auto is_plain = [](char16_t unit) {
        return IsDigit(unit) || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    };
    if (extension.empty() || extension.size() > kMaxExtensionLength || !std::ranges::all_of(extension, is_plain)) {
        return u"bin";
    }
    const bool was_compressed = extension == u"wmz" || extension == u"emz";
    if (was_compressed && !AsChars(*picture.GetData()).starts_with(kGzipSignature)) extension.back() = u'f';
    return extension;
}

WStr GetExtension(const IRPictureObject& picture) {
    const std::string_view extension = LookupEnumName(kExtensions, ReadPictureInfo(*picture.GetData()).format);
    return extension.empty() ? GetSourceExtension(picture) : FromUtf8(extension);
}

}  // namespace

const RVMLBlipData& RIOMediaPool::GetPicturePart(const IRPictureObject& picture) {
    const auto [entry, is_new] = pictures_.try_emplace(picture.GetData().get());
    if (is_new) entry->second = {MakePartName(GetExtension(picture)), picture.GetData(), {}};
    return entry->second;
}

const RVMLBlipData* RIOMediaPool::GetPatternPart(PatternNumber pattern) {
    if (const auto entry = patterns_.find(pattern); entry != patterns_.end()) return &entry->second;
    std::string base64 = GetPatternImage(pattern);
    if (base64.empty()) return nullptr;
    return &(patterns_[pattern] = {MakePartName(u"gif"), nullptr, std::move(base64)});
}

int32_t RIOMediaPool::GetObjectId(const IREmbeddedObject& object) {
    const auto [entry, is_new] = object_ids_.try_emplace(&object);
    if (is_new) entry->second = ++part_count_;
    return entry->second;
}

// The parts of picture bullets and of controls have names of digits alone.
WStr RIOMediaPool::MakePartName(WStrView extension) {
    return u"wordml://image" + ToWStr(++part_count_) + u'.' + WStr(extension);
}

}  // namespace wordml::vml
