/*
 * Keeps the decoded binary parts by their exact names and finds them again for the drawings. A
 * part is first built from its bytes, with its type read off the name, and then added. A lookup
 * tries the exact name first. Only a miss turns to the second index, which leads from a file name
 * in lower case to a stored name and from there back to the part.
 */
#include "import/drawing/parts/bin_data_map.h"

#include <algorithm>

#include "import/drawing/parts/expansion.h"

namespace wordml {
namespace {

constexpr WStrView kScheme = u"wordml:/";
constexpr WStrView kPartPrefix = u"wordml://";

struct PartKind {
    WStrView extension;
    PictureType type = PictureType::Png;
    bool compressed = false;
};

// In lower case, which a name need not be in. Any other name is taken for that of a PNG.
constexpr PartKind kPartKinds[] = {
    {u"jpg", PictureType::Jpeg},      {u"jpeg", PictureType::Jpeg},  {u"wmf", PictureType::Wmf},
    {u"wmz", PictureType::Wmf, true}, {u"emf", PictureType::Emf},    {u"emz", PictureType::Emf, true},
    {u"gif", PictureType::Gif},       {u"bmp", PictureType::Bitmap}, {u"tif", PictureType::Tiff},
    {u"tiff", PictureType::Tiff},     {u"pct", PictureType::Pict},   {u"pict", PictureType::Pict},
};

PartKind KindOfPart(WStrView name) {
    // Without a dot, find_last_of gives npos and adding 1 wraps to 0, so the whole name is
    // compared as the extension.
    const WStr extension = ToLowerAscii(name.substr(name.find_last_of(u'.') + 1));
    for (const PartKind& kind : kPartKinds) {
        if (extension == kind.extension) return kind;
    }
    return {};
}

}  // namespace

RXmlBinData MakeBinData(WStrView name, Bytes bytes, std::optional<vml::PatternNumber> pattern,
                        size_t& expansion_budget) {
    const PartKind kind = KindOfPart(name);
    if (kind.compressed) {
        if (std::optional<Bytes> expanded = ExpandGzip(bytes, expansion_budget)) bytes = std::move(*expanded);
    }
    // Read after the expansion, so that it describes the bytes that are kept, and before they are
    // moved away.
    const PictureInfo picture = ReadPictureInfo(bytes);
    return {kind.type, std::make_shared<const Bytes>(std::move(bytes)), picture, pattern};
}

void RXmlBinDataMap::Add(WStrView name, RXmlBinData part) {
    // A replaced part keeps its name, so only a new name has to go into the index.
    const bool is_new = parts_.insert_or_assign(WStr(name), std::move(part)).second;
    if (is_new && names_by_file_name_) IndexFileName(name);
}

void RXmlBinDataMap::IndexFileName(WStrView name) const {
    const WStr lower_case = ToLowerAscii(name);
    if (!lower_case.starts_with(kPartPrefix)) return;
    WStr& first_name = (*names_by_file_name_)[lower_case.substr(kPartPrefix.size())];
    // Of several names that fold to one, the smallest wins, so the result does not depend on the
    // order in which the parts are visited. An empty entry is one just made, since a name that
    // gets here has the prefix.
    if (first_name.empty() || name < first_name) first_name = name;
}

const RXmlBinData* RXmlBinDataMap::Find(WStrView name) const {
    if (const auto part = parts_.find(name); part != parts_.end()) return &part->second;

    WStr file_name = ToLowerAscii(name);
    if (!file_name.starts_with(kScheme)) return nullptr;
    file_name.erase(0, file_name.find_first_not_of(u'/', kScheme.size()));
    if (!names_by_file_name_) {
        // The index must exist before the loop, as IndexFileName writes into it.
        names_by_file_name_.emplace();
        for (const auto& [part_name, part] : parts_) IndexFileName(part_name);
    }
    const auto stored = names_by_file_name_->find(file_name);
    return stored == names_by_file_name_->end() ? nullptr : &parts_.at(stored->second);
}

}  // namespace wordml
