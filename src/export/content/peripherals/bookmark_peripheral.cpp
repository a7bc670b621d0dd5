#include "export/content/peripherals/bookmark_peripheral.h"

#include "export/content/peripherals/annotation_marker.h"
#include "model/annotation_props.h"

namespace wordml {

void RPeripheralBookmark::ExportAt(Cp position, BoundarySide side) {
    RXmlWriter& writer = GetContext().GetWriter();
    ExportMarkers(
        position, side,
        [&](const Entry& bookmark) {
            WriteAnnotationMarker(writer, bookmark.id, "Word.Bookmark.Start", bookmark.info.name);
        },
        [&](const Entry& bookmark) { WriteAnnotationMarker(writer, bookmark.id, "Word.Bookmark.End"); });
}

RXmlBmkInfo RPeripheralBookmark::ReadInfo(const IRRangeObject& item) {
    const WStr* name = PropBagFind(item.GetDataAs<RPropertyBag>(), BookmarkProp_Name);
    return {name ? *name : WStrView()};
}

}  // namespace wordml
