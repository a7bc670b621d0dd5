#include "export/content/peripherals/bookmark_peripheral.h"

#include "export/content/peripherals/annotation_marker.h"
#include "model/annotation_props.h"

namespace wordml {

void RPeripheralBookmark::ExportAt(Cp position, BoundarySide side) {
    RXmlWriter& writer = GetContext().GetWriter();
    ExportMarkers(
        position, side,
        [&](const Entry& bookmark) {
            WriteAnnotationMarker(writer, bookmark.id, "Word.Bookmark.Start", bookmark.info.name, [&] {
                if (bookmark.info.first_column) writer.WriteIntAttr("w:col-first", *bookmark.info.first_column);
                if (bookmark.info.last_column) writer.WriteIntAttr("w:col-last", *bookmark.info.last_column);
            });
        },
        [&](const Entry& bookmark) { WriteAnnotationMarker(writer, bookmark.id, "Word.Bookmark.End"); });
}

RXmlBmkInfo RPeripheralBookmark::ReadInfo(const IRRangeObject& item) {
    const BagPtr data(item.GetDataAs<RPropertyBag>());
    const WStr* name = PropBagFind(data, BookmarkProp_Name);
    return {name ? *name : WStrView(), PropBagFind(data, BookmarkProp_FirstColumn),
            PropBagFind(data, BookmarkProp_LastColumn)};
}

}  // namespace wordml
