#include "import/text/annotations/bookmark_store.h"

#include <algorithm>
#include <utility>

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
    if (const WStr* name = PropBagFind(bookmark.GetDataAs<RPropertyBag>(), BookmarkProp_Name)) names_.Insert(*name);
}

void RXmlBookmarkStore::NameSet::Insert(const WStr& name) {
    constexpr size_t kFirstSize = 16;
    if (4 * (count_ + 1) > 3 * slots_.size()) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max(kFirstSize, 2 * slots_.size())));
        for (const Slot& slot : old) {
            if (slot.name) slots_[Find(*slot.name, slot.hash)] = slot;
        }
    }
    const size_t hash = Hash(name);
    Slot& slot = slots_[Find(name, hash)];
    if (slot.name) return;
    slot = {&name, hash};
    ++count_;
}

// Probes one slot after the other from the hash on: a free slot is always left.
size_t RXmlBookmarkStore::NameSet::Find(WStrView name, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (!slot.name || (slot.hash == hash && *slot.name == name)) return index;
    }
}

}  // namespace wordml
