// The host's picture objects for the names that a document's shapes give. A name is only ever looked up among the
// document's own parts: it never reaches the host as a path.
#pragma once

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
    RefPtr<IRPictureObject>& GetPictureObject(WStrView name, WStrView title);
    SharedBytes FindBytes(WStrView name) const;

    IRPictureStore& store_;
    const RXmlBinDataMap& parts_;
    std::map<std::pair<WStr, WStr>, RefPtr<IRPictureObject>> pictures_;  // by name and title
};

}  // namespace wordml
