/*
 * Creates pictures and finds the bitmaps of patterns by path. A created picture belongs to its
 * callers alone, while a found one is also kept in `patterns_`.
 */
#include "host/drawing/picture_store.h"

#include "vml/patterns.h"

namespace wordml::host {
namespace {

class Picture final : public IRPictureObject {
public:
    explicit Picture(WStrView source_name) : source_name_(source_name) {}

    const SharedBytes& GetData() const override { return bytes_; }
    void SetData(SharedBytes bytes) override { bytes_ = std::move(bytes); }
    const WStr& GetSourceName() const override { return source_name_; }
    const WStr& GetName() const override { return name_; }
    void SetName(WStrView name) override { name_ = name; }

private:
    SharedBytes bytes_;
    WStr source_name_;
    WStr name_;
};

}  // namespace

RefPtr<IRPictureObject> PictureStore::CreatePicture(WStrView source_name) {
    return MakeRef<Picture>(source_name);
}

// Later calls with the same path get the same object, so a change made through one reference shows
// in all.
RefPtr<IRPictureObject> PictureStore::FindPicture(WStrView path) {
    if (const auto entry = patterns_.find(path); entry != patterns_.end()) return entry->second;

    Bytes bitmap = vml::LoadPatternBitmap(path);
    // A miss is not remembered, so the next call with this path tries to load it again.
    if (bitmap.empty()) return nullptr;
    RefPtr<IRPictureObject> picture = CreatePicture(path);
    picture->SetData(std::make_shared<const Bytes>(std::move(bitmap)));
    patterns_.emplace(path, picture);
    return picture;
}

}  // namespace wordml::host
