/*
 * Hands out one host picture for each pair of name and title, and connects it with the bytes of
 * the part of that name. A picture may be asked for before its part has been read; it is then kept
 * without data, and the final pass supplies it. That pass must therefore come after the last part
 * has been added.
 */
#include "import/drawing/parts/picture_cache.h"

#include "model/shape_props.h"

namespace wordml {

IRPictureObject* RXmlPictureCache::LoadPicture(WStrView name, WStrView title) {
    // A reference to the cache entry itself, so that a picture made below takes the old one's
    // place for later calls.
    RefPtr<IRPictureObject>& picture = GetPictureObject(name, title);
    const SharedBytes bytes = FindBytes(name);
    // Compares the shared pointers, not the contents, so the usual repeated call is cheap.
    if (!picture || !bytes || picture->GetData() == bytes) return picture.get();

    // A later part has taken the name over. The shapes that show the earlier one keep it.
    if (picture->HasData() && *picture->GetData() != *bytes) picture = store_.CreatePicture(name);
    if (picture) picture->SetData(bytes);
    return picture.get();
}

void RXmlPictureCache::ApplyImageFill(WStrView name, ImageFillKind kind, IRPropertyHolder& shape) {
    if (name.empty()) return;
    const bool is_line = kind == ImageFillKind::Line;
    const RXmlBinData* part = parts_.Find(name);
    const std::optional<vml::PatternNumber> pattern = part ? part->pattern : std::nullopt;
    // The pattern is set even if the host has no bitmap for it.
    shape.SetPropertyIfPresent(is_line ? ShapeProp_LinePattern : ShapeProp_FillPattern, pattern);

    const RefPtr<IRPictureObject> picture =
        pattern ? store_.FindPicture(vml::GetPatternBitmapPath(*pattern)) : RefPtr(LoadPicture(name));
    if (!picture) return;
    shape.SetProperty(is_line ? ShapeProp_LinePicture : ShapeProp_FillPicture, picture);
    picture->SetShared(!pattern);
}

void RXmlPictureCache::Finish() {
    for (const auto& [key, picture] : pictures_) {
        if (!picture || picture->HasData()) continue;
        if (SharedBytes bytes = FindBytes(key.first)) picture->SetData(std::move(bytes));
    }
    // Drops the cache's references; a later LoadPicture would start with new host pictures.
    pictures_.clear();
}

RefPtr<IRPictureObject>& RXmlPictureCache::GetPictureObject(WStrView name, WStrView title) {
    if (const auto entry = pictures_.find(KeyView(name, title)); entry != pictures_.end()) return entry->second;
    // A null from the host is stored too, so it is not asked again for the same key.
    return pictures_.try_emplace({WStr(name), WStr(title)}, store_.CreatePicture(name)).first->second;
}

// Null both for a missing part and for one without bytes, so that callers treat the two alike.
SharedBytes RXmlPictureCache::FindBytes(WStrView name) const {
    const RXmlBinData* part = parts_.Find(name);
    return part && !part->bytes->empty() ? part->bytes : nullptr;
}

}  // namespace wordml
