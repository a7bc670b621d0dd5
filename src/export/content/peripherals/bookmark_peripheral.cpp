/*
 * Writes the two markers of a bookmark, which share the id of their entry. ReadInfo stores just
 * the item, and ExportAt looks up the name and the columns when it reaches the start.
 */
#include "export/content/peripherals/bookmark_peripheral.h"

#include "export/content/peripherals/annotation_marker.h"
#include "model/annotation_props.h"

namespace wordml {

void RPeripheralBookmark::ExportAt(Cp position, BoundarySide side) {
    RXmlWriter& writer = GetContext().GetWriter();
    ExportMarkers(
        position, side,
        [&](const Entry& bookmark) {
            const BagPtr data(bookmark.info.item->GetDataAs<RPropertyBag>());
            const WStr* name = PropBagFind(data, BookmarkProp_Name);
            const auto first_column = PropBagFind(data, BookmarkProp_FirstColumn);
            const auto last_column = PropBagFind(data, BookmarkProp_LastColumn);
            // A bookmark without a name still gets w:name, with an empty value, while the end
            // marker passes no name and has no such attribute. The two column attributes are
            // tested separately, so one can appear without the other.
            WriteAnnotationMarker(writer, bookmark.id, "Word.Bookmark.Start", name ? WStrView(*name) : WStrView(), [&] {
                if (first_column) writer.WriteIntAttr("w:col-first", *first_column);
                if (last_column) writer.WriteIntAttr("w:col-last", *last_column);
            });
        },
        [&](const Entry& bookmark) { WriteAnnotationMarker(writer, bookmark.id, "Word.Bookmark.End"); });
}

RXmlBmkInfo RPeripheralBookmark::ReadInfo(const IRRangeObject& item) {
    return {&item};
}

}  // namespace wordml
