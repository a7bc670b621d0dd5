// The host's picture objects for the names that a document's shapes give. A name is only ever looked up among the
// document's own parts: it never reaches the host as a path.
#pragma once

#include <unordered_map>

#include "hostapi/pictures.h"
#include "hostapi/property_holder.h"
#include "import/drawing/parts/bin_data_map.h"

namespace wordml {

enum class ImageFillKind { Fill, Line };

class RXmlPictureCache {
public:
    RXmlPictureCache(IRPictureStore& store, const RXmlBinDataMap& parts) : store_(store), parts_(parts) {}

    // The picture of that name, with the data of its part if that has been read. Null when the host makes none.
    // A host keeps the title with the picture, so each title gets an object of its own. They share the bytes.
    IRPictureObject* LoadPicture(WStrView name, WStrView title = {});

    // The picture or the standard pattern that fills a shape or its outline. Nothing happens for an empty name.
    void ApplyImageFill(WStrView name, ImageFillKind kind, IRPropertyHolder& shape);

    // Gives the pictures that have no data yet that of their parts, which may stand anywhere in the document.
    void Finish();

private:
    using Key = std::pair<WStr, WStr>;  // name and title
    using KeyView = std::pair<WStrView, WStrView>;

    // Hashes and compares a key without a copy of it.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(KeyView key) const {
            const std::hash<WStrView> hash;
            return hash(key.first) * 31 + hash(key.second);
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(KeyView left, KeyView right) const { return left == right; }
    };

    RefPtr<IRPictureObject>& GetPictureObject(WStrView name, WStrView title);
    SharedBytes FindBytes(WStrView name) const;

    IRPictureStore& store_;
    const RXmlBinDataMap& parts_;
    std::unordered_map<Key, RefPtr<IRPictureObject>, KeyHash, KeyEqual> pictures_;
};

}  // namespace wordml
