#include "import/text/annotations/bookmark_store.h"

#include "hostapi/range_objects.h"
#include "import/core/import_context.h"
#include "model/annotation_props.h"

namespace wordml {

void RXmlBookmarkStore::LoadExistingNames() {
    auto* tables = Query<IRRangeObjectTables>(context_.GetDocument());
    if (!tables) return;
    for (auto* bookmark = tables->GetTable(RangeKind::Bookmark).GetFirst(); bookmark; bookmark = bookmark->GetNext()) {
        KeepNameOf(*bookmark);
    }
}

void RXmlBookmarkStore::BeginBookmark(int32_t id, WStrView name, std::optional<int32_t> first_column,
                                      std::optional<int32_t> last_column) {
    open_[id] = {WStr(name), context_.GetCurrentStory().OpenRangeMark(RangeKind::Bookmark), first_column, last_column};
}

void RXmlBookmarkStore::EndBookmark(int32_t id) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    const auto entry = open_.find(id);
    if (entry == open_.end() || entry->second.start.story != story.GetKind()) return;

    auto [name, start, first_column, last_column] = std::move(open_.extract(entry).mapped());
    IRRangeObject* bookmark = HasBookmark(name) ? nullptr : story.CloseRangeMark(start);
    if (!bookmark) return;
    BagPtr data = PropBagCreate(BookmarkPropSchema);
    PropBagSet(data, BookmarkProp_Name, std::move(name));
    PropBagSet(data, BookmarkProp_Id, 0);
    PropBagSetIfPresent(data, BookmarkProp_FirstColumn, first_column);
    PropBagSetIfPresent(data, BookmarkProp_LastColumn, last_column);
    bookmark->SetData(std::move(data));
    KeepNameOf(*bookmark);
}

void RXmlBookmarkStore::KeepNameOf(const IRRangeObject& bookmark) {
    if (const WStr* name = PropBagFind(bookmark.GetDataAs<RPropertyBag>(), BookmarkProp_Name)) names_.insert(*name);
}

}  // namespace wordml
