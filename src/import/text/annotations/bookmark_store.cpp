/*
 * Makes the host's bookmarks from starts and ends that are paired by id, and gives no name twice.
 * The document's existing names have to be loaded first, since new ones are checked against them.
 * A start is held open until its end turns it into a bookmark; starts left over become empty
 * bookmarks when the import ends. The names sit in a hash set that points to the strings in the
 * bookmarks' own data.
 */
#include "import/text/annotations/bookmark_store.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "hostapi/range_objects.h"
#include "hostapi/text_structure.h"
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
    // A second start with the same id replaces the first one, if that is still open.
    open_[id] = {WStr(name), context_.GetCurrentStory().OpenRangeMark(RangeKind::Bookmark), first_column, last_column};
}

void RXmlBookmarkStore::EndBookmark(int32_t id) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    const auto entry = open_.find(id);
    // A start in another story stays open, so an end in its own story can still match it.
    if (entry == open_.end() || entry->second.start.story != story.GetKind()) return;

    // Taken out before the name is checked, so a bookmark dropped for its name does not turn up
    // again in KeepUnended.
    OpenBookmark open = std::move(open_.extract(entry).mapped());
    if (HasBookmark(open.name)) return;
    if (IRRangeObject* bookmark = story.CloseRangeMark(open.start)) Name(*bookmark, std::move(open));
}

void RXmlBookmarkStore::KeepUnended() {
    // In the order of their starts, and of their ids where they start together.
    std::vector<std::pair<int32_t, OpenBookmark>> unended(std::make_move_iterator(open_.begin()),
                                                          std::make_move_iterator(open_.end()));
    open_.clear();
    // The map has no useful order, and of two equal names the first one handled wins, so without
    // the sort the choice would be arbitrary.
    std::ranges::sort(unended, {}, [](const auto& entry) {
        const RangeMark& start = entry.second.start;
        return std::tuple(static_cast<int32_t>(start.story), start.offset, entry.first);
    });
    IRDocument& document = context_.GetDocument();
    const IRStoryTable& stories = Require<IRTextStructure>(document).GetStoryTable();
    IRRangeObjectTable& table = Require<IRRangeObjectTables>(document).GetTable(RangeKind::Bookmark);
    for (auto& entry : unended) {
        OpenBookmark& open = entry.second;
        const Range story = stories.GetStoryRange(open.start.story);
        // A start right at the story's end still counts: in a story of length 40, offset 40 passes
        // and 41 does not. The name is checked in each round, because Name adds to the set as the
        // loop runs.
        if (open.start.offset > story.length || HasBookmark(open.name)) continue;
        // Offsets count from the story's start: offset 7 in a story that starts at 100 gives an
        // empty range at 107.
        if (IRRangeObject* bookmark = table.CreateObject({story.start + open.start.offset, 0})) {
            Name(*bookmark, std::move(open));
        }
    }
}

void RXmlBookmarkStore::Name(IRRangeObject& bookmark, OpenBookmark&& open) {
    BagPtr data = PropBagCreate(BookmarkPropSchema);
    PropBagSet(data, BookmarkProp_Name, std::move(open.name));
    PropBagSet(data, BookmarkProp_Id, 0);
    PropBagSetIfPresent(data, BookmarkProp_FirstColumn, open.first_column);
    PropBagSetIfPresent(data, BookmarkProp_LastColumn, open.last_column);
    bookmark.SetData(std::move(data));
    // Must follow SetData, because the set keeps a pointer to the name inside the bookmark's data
    // and not a copy.
    KeepNameOf(bookmark);
}

void RXmlBookmarkStore::KeepNameOf(const IRRangeObject& bookmark) {
    if (const WStr* name = PropBagFind(bookmark.GetDataAs<RPropertyBag>(), BookmarkProp_Name)) names_.Insert(*name);
}

void RXmlBookmarkStore::NameSet::Insert(const WStr& name) {
    constexpr size_t kFirstSize = 16;
    // Grows before three quarters would be exceeded. The first name makes 16 slots; the twelfth
    // still fits, as 48 is not more than 48, and the thirteenth doubles them to 32.
    if (4 * (count_ + 1) > 3 * slots_.size()) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max(kFirstSize, 2 * slots_.size())));
        for (const Slot& slot : old) {
            // A slot's place depends on the table's size, so each name is placed anew, with its
            // stored hash instead of a fresh one.
            if (slot.name) slots_[Find(*slot.name, slot.hash)] = slot;
        }
    }
    const size_t hash = Hash(name);
    Slot& slot = slots_[Find(name, hash)];
    // A name that is already there keeps its first pointer, and the count stays right.
    if (slot.name) return;
    slot = {&name, hash};
    ++count_;
}

// Probes one slot after the other from the hash on: a free slot is always left.
size_t RXmlBookmarkStore::NameSet::Find(WStrView name, size_t hash) const {
    // Works because the size is a power of two: with 16 slots the mask is 15, and the slot after
    // 15 is 0. The table must not be empty, so Contains tests for that and Insert grows first.
    const size_t mask = slots_.size() - 1;
    for (size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (!slot.name || (slot.hash == hash && *slot.name == name)) return index;
    }
}

}  // namespace wordml
