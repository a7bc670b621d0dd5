/*
 * Keeps formatting as arrays of entries sorted by index, and resolves a value from the bag, then
 * its chain of parents, then the schema. The members of RPropertyBag change a bag in place, while
 * the PropBag functions first copy a bag that is shared. Lookups, the merge count and the search
 * for the parent all rely on the sorted order, which Put and Erase preserve.
 */
#include "model/property_bag.h"

#include <algorithm>
#include <memory>

namespace wordml {
namespace {

// PropParent has index 0, so in sorted entries it can only stand first, and no search is needed.
// The cast is unchecked: nothing but an IRPropParent may be stored under that id.
IRPropParent* ParentOf(const RPropertyBag& bag) {
    const auto entries = bag.GetEntries();
    if (entries.empty() || entries.front().id != PropParent) return nullptr;
    return static_cast<IRPropParent*>(entries.front().value.object.get());
}

// A style's own bag may name that same style as its parent. Returning null then ends the walk up
// the chain, which would otherwise never leave this bag.
const RPropertyBag* InheritedBag(const RPropertyBag& bag) {
    const IRPropParent* parent = ParentOf(bag);
    const RPropertyBag* inherited = parent ? parent->GetProperties().get() : nullptr;
    return inherited == &bag ? nullptr : inherited;
}

// Whether the other bag has each of this one's own values, a missing one counting as 0.
bool HasValuesOf(const RPropertyBag& bag, const RPropertyBag& other) {
    return std::all_of(bag.GetEntries().begin(), bag.GetEntries().end(), [&](const PropEntry& entry) {
        // Parents are left to PropBagEquals, which compares the bags they lead to.
        if (entry.id == PropParent) return true;
        const PropValue* theirs = other.Find(entry.id);
        return theirs ? PropValueEquals(entry.value, *theirs) : entry.value.IsZero();
    });
}

// How many of the source's entries that `merged` takes the destination lacks. Both are in the order of their indexes.
template <class Merged>
uint32_t CountMissing(const BagPtr& source, const BagPtr& destination, const Merged& merged) {
    const std::span<const PropEntry> present = PropBagEntries(destination);
    // Both lists are walked once, side by side. With source indexes 8, 12 and 15 and a destination
    // that has only 12, the count is 2.
    auto next = present.begin();
    uint32_t count = 0;
    for (const PropEntry& entry : PropBagEntries(source)) {
        while (next != present.end() && next->id.Index() < entry.id.Index()) ++next;
        if (merged(entry) && (next == present.end() || next->id.Index() != entry.id.Index())) ++count;
    }
    return count;
}

// A bag of its holder's own with room for `room` more entries: a copy is made with it, so that a write that follows
// the copy does not move the entries again.
void MakeWritableWithRoom(BagPtr& bag, uint32_t room) {
    // With no room needed, a shared bag is left as it is; PropBagSet copies it if a write does
    // come.
    if (!bag || room == 0) return;
    if (bag->IsShared()) {
        bag = MakeRef<RPropertyBag>(*bag, room);
    } else {
        bag->Reserve(room);
    }
}

}  // namespace

PropValue PropBagSchema::GetDefault(PropId id) const {
    // An index past the laid-out words has the default 0. If an index is listed twice, the first
    // entry wins here as in the search below, since the words are filled from the back.
    if (!words.empty()) return {id.Index() < words.size() ? words[id.Index()] : 0, nullptr};
    for (const PropDefault& entry : defaults) {
        if (entry.index == id.Index()) return {entry.word, nullptr};
    }
    return {};
}

// Members are initialised in the order of their declaration, so capacity_ is known when entries_
// is allocated. An empty copy without room allocates nothing. Objects held by the entries are
// shared with the other bag, not cloned.
RPropertyBag::RPropertyBag(const RPropertyBag& other, uint32_t room)
    : IRPropObject(other),
      size_(other.size_),
      capacity_(other.size_ + room),
      schema_(other.schema_),
      entries_(capacity_ ? std::allocator<PropEntry>().allocate(capacity_) : nullptr) {
    std::uninitialized_copy_n(other.entries_, size_, entries_);
}

RPropertyBag::~RPropertyBag() {
    // Only the first size_ slots hold constructed entries; the rest is raw memory. Deallocation
    // needs the allocated capacity, not the size.
    std::destroy_n(entries_, size_);
    if (entries_) std::allocator<PropEntry>().deallocate(entries_, capacity_);
}

// Searches from the back, so that properties set in ascending order are appended without moving
// others. The value is taken by value, so it stays intact while the entries move, even if it was
// copied from one of them.
Result RPropertyBag::Put(PropId id, PropValue value) {
    if (id.Kind() == PropKind::Refused) return Result::InvalidArgument;
    PropEntry* const begin = entries_;
    PropEntry* const end = begin + size_;
    PropEntry* place = end;
    while (place != begin && place[-1].id.Index() >= id.Index()) --place;
    // The match is by index alone, so the id is replaced along with the value: its type bits may
    // differ.
    if (place != end && place->id.Index() == id.Index()) {
        *place = {id, std::move(value)};
        return Result::Ok;
    }
    // Filled one by one, the capacity runs 1, 2, 4, 6, 8, 12, 18.
    if (size_ == capacity_) {
        // Most bags hold a few properties, and keep them as long as their document: they grow by two at first, and
        // then by half, not to twice their size.
        const uint32_t capacity = size_ < 2 ? size_ + 1 : size_ < 8 ? size_ + 2 : size_ + size_ / 2;
        PropEntry* const grown = std::allocator<PropEntry>().allocate(capacity);
        // The entries before and after the insertion point move separately, leaving one raw slot
        // between them for the new entry.
        PropEntry* const slot = std::uninitialized_move(begin, place, grown);
        std::uninitialized_move(place, end, slot + 1);
        std::destroy(begin, end);
        if (begin) std::allocator<PropEntry>().deallocate(begin, capacity_);
        entries_ = grown;
        capacity_ = capacity;
        std::construct_at(slot, PropEntry{id, std::move(value)});
    } else if (place == end) {
        std::construct_at(end, PropEntry{id, std::move(value)});
    } else {
        // The slot at the end is raw, so the last entry is constructed there, and the others can
        // then shift by assignment. Inserting 12 into 8, 15 constructs 15 in the third slot and
        // assigns 12 to the second.
        std::construct_at(end, std::move(end[-1]));
        std::move_backward(place, end - 1, end);
        *place = {id, std::move(value)};
    }
    ++size_;
    return Result::Ok;
}

void RPropertyBag::Reserve(uint32_t room) {
    if (capacity_ - size_ >= room) return;
    // Grows to exactly what is asked for, without the slack that Put adds.
    const uint32_t capacity = size_ + room;
    PropEntry* const grown = std::allocator<PropEntry>().allocate(capacity);
    std::uninitialized_move(entries_, entries_ + size_, grown);
    std::destroy_n(entries_, size_);
    if (entries_) std::allocator<PropEntry>().deallocate(entries_, capacity_);
    entries_ = grown;
    capacity_ = capacity;
}

void RPropertyBag::Erase(PropId id) {
    PropEntry* const end = entries_ + size_;
    PropEntry* const kept_end =
        std::remove_if(entries_, end, [id](const PropEntry& entry) { return entry.id.Index() == id.Index(); });
    // The entries kept have moved down in their order. Destroying the leftover tail makes those
    // slots raw again, as Put and the destructor expect; the capacity stays.
    std::destroy(kept_end, end);
    size_ = static_cast<uint32_t>(kept_end - entries_);
}

bool RPropertyBag::Equals(const IRPropObject& other) const {
    if (typeid(other) != typeid(RPropertyBag)) return false;
    const auto& bag = static_cast<const RPropertyBag&>(other);
    const auto same = [](const PropEntry& a, const PropEntry& b) {
        return a.id == b.id && PropValueEquals(a.value, b.value);
    };
    // Schemas are compared by count, not by address.
    return schema_->count == bag.schema_->count && std::ranges::equal(GetEntries(), bag.GetEntries(), same);
}

size_t RPropertyBag::Hash() const {
    // Built from just what Equals compares, in the same order, so equal bags hash alike.
    size_t hash = schema_->count;
    for (const PropEntry& entry : GetEntries())
        hash = HashCombine(HashCombine(hash, entry.id.value), entry.value.Hash());
    return hash;
}

BagPtr PropBagCreate(const PropBagSchema& schema) {
    return MakeRef<RPropertyBag>(schema);
}

IRPropParent* PropBagGetParent(const BagPtr& bag) {
    return bag ? ParentOf(*bag) : nullptr;
}

BagPtr PropBagGetSubBag(const BagPtr& bag) {
    return PropBagFind(bag, PropSubBag);
}

// The first level that has the property ends the search, even if it stores 0 or null; that is how
// a null ParaProp_ListObject overrides a style's list. The pointer leads into that level's
// entries, so it must not be used after that bag is written to.
const PropValue* PropBagFindInherited(const BagPtr& bag, PropId id) {
    for (const RPropertyBag* level = bag.get(); level; level = InheritedBag(*level)) {
        if (const PropValue* value = level->Find(id)) return value;
    }
    return nullptr;
}

PropValue PropBagGetValue(const BagPtr& bag, PropId id) {
    if (const PropValue* value = PropBagFindInherited(bag, id)) return *value;
    // The default comes from the schema of the bag itself, not from that of a parent.
    return bag ? bag->GetSchema().GetDefault(id) : PropValue();
}

bool PropBagEquals(const BagPtr& a, const BagPtr& b) {
    const RPropertyBag* left = a.get();
    const RPropertyBag* right = b.get();
    // Climbs both chains in step and stops as soon as they meet in the same bag or both end.
    // Different styles with the same formatting therefore compare equal.
    for (; left != right; left = InheritedBag(*left), right = InheritedBag(*right)) {
        if (!left || !right || left->GetSchema().count != right->GetSchema().count) return false;
        if (!HasValuesOf(*left, *right) || !HasValuesOf(*right, *left)) return false;
        // A parent without properties ends the chain just as a missing parent does, so its
        // presence is compared separately.
        if (!ParentOf(*left) != !ParentOf(*right)) return false;
    }
    return true;
}

void PropBagMakeWritable(BagPtr& bag) {
    if (bag && bag->IsShared()) bag = MakeRef<RPropertyBag>(*bag);
}

Result PropBagSet(BagPtr& bag, PropId id, PropValue value) {
    if (!bag) return Result::InvalidArgument;
    // The copy gets a spare slot only when the property is new, so Put never has to reallocate it.
    if (bag->IsShared()) bag = MakeRef<RPropertyBag>(*bag, bag->Find(id) ? 0 : 1);
    return bag->Put(id, std::move(value));
}

void PropBagRemove(BagPtr& bag, PropId id) {
    // Checked first, so that a shared bag is not copied when there is nothing to remove. It also
    // stops a null bag before the call to Erase.
    if (!PropBagHas(bag, id)) return;
    PropBagMakeWritable(bag);
    bag->Erase(id);
}

void PropBagSetParent(BagPtr& bag, IRPropParent* parent) {
    parent ? PropBagSet(bag, PropParent, parent) : PropBagRemove(bag, PropParent);
}

void PropBagSetSubBag(BagPtr& bag, BagPtr sub_bag) {
    sub_bag ? PropBagSet(bag, PropSubBag, std::move(sub_bag)) : PropBagRemove(bag, PropSubBag);
}

void PropBagMergeInto(const BagPtr& source, BagPtr& destination) {
    if (source == destination) return;
    // The parent, index 0, passes this test, so the destination takes over the source's style as
    // well.
    const auto merged = [](const PropEntry& entry) { return entry.id.Index() != PropSubBag.Index(); };
    MakeWritableWithRoom(destination, CountMissing(source, destination, merged));
    for (const PropEntry& entry : PropBagEntries(source)) {
        if (merged(entry)) PropBagSet(destination, entry.id, entry.value);
    }
}

void PropBagMergeMissing(const BagPtr& source, BagPtr& destination) {
    MakeWritableWithRoom(destination, CountMissing(source, destination, [](const PropEntry&) { return true; }));
    for (const PropEntry& entry : PropBagEntries(source)) {
        // A 0 or null stored in the destination counts as present and is kept.
        if (!PropBagHas(destination, entry.id)) PropBagSet(destination, entry.id, entry.value);
    }
}

void PropBagRemoveEqual(BagPtr& bag, const BagPtr& other) {
    // This second reference makes the first removal copy the bag, so the entries being looped over
    // stay unchanged.
    const BagPtr original = bag;
    for (const PropEntry& entry : PropBagEntries(original)) {
        if (entry.id.Index() <= PropSubBag.Index()) continue;
        // The other bag's parents and defaults count too: a stored ParaProp_Kinsoku of true goes
        // when the other paragraph bag has none anywhere in its chain, as the default is true.
        // Against a null bag, stored zeros go.
        if (PropValueEquals(entry.value, PropBagGetValue(other, entry.id))) PropBagRemove(bag, entry.id);
    }
}

}  // namespace wordml
