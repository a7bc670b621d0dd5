#include "host/text/range_table.h"

#include <algorithm>
#include <tuple>

#include "runtime/search.h"

namespace wordml::host {

class RangeObject final : public IRRangeObject {
public:
    RangeObject(RangeTable::Bucket& bucket, uint32_t serial) : serial_(serial), bucket_(bucket) { AddRef(); }

    Range GetRange() const override { return GetStory().ToAbsolute(Offsets()); }
    IRPropObject* GetData() const override { return data_.get(); }
    void SetData(RefPtr<IRPropObject> data) override { data_ = std::move(data); }

    void Resize(Cp length) override {
        Table().Resize(*this, std::clamp(length, 0, GetStory().GetGuardOffset() - Start()));
    }

    IRRangeObject* GetNext() const override {
        const int32_t index = Table().GetIndex(*this);
        return index < 0 ? nullptr : Table().GetItem(index + 1);
    }

    Story& GetStory() const { return *bucket_.story; }
    Cp Start() const { return Decode(start_); }
    Cp End() const { return Decode(end_); }
    Range Offsets() const { return Range::Between(Start(), End()); }
    auto OrderKey() const { return std::tuple(Start(), -End(), serial_); }

    // An object of RangeKind::Story keeps to both ends of its story.
    void Anchor(Range offsets) {
        const bool whole_story = Table().kind_ == RangeKind::Story;
        const Cp point = Table().InsertionPointOf(GetStory());
        const bool end_moves = offsets.End() > point;
        start_ = Encode(offsets.start, end_moves && offsets.start >= point && !whole_story);
        end_ = Encode(offsets.End(), end_moves);
    }

private:
    // An offset that is counted from the story's end is kept as a negative number.
    Cp Encode(Cp offset, bool from_end) const { return from_end ? offset - GetStory().GetSize() - 1 : offset; }
    Cp Decode(Cp edge) const { return edge < 0 ? edge + GetStory().GetSize() + 1 : edge; }

    RangeTable& Table() const { return *bucket_.table; }

    uint32_t serial_;             // first, so that it fills what the reference count leaves of its eight bytes
    RangeTable::Bucket& bucket_;  // which knows the table and the story, for all its objects
    RefPtr<IRPropObject> data_;
    Cp start_ = 0;
    Cp end_ = 0;
};

namespace {

bool ComesBefore(const RangeObject* a, const RangeObject* b) {
    return a->OrderKey() < b->OrderKey();
}

}  // namespace

size_t RangeTable::Bucket::FirstFrom(Cp offset) const {
    return PartitionPointNear(objects, hint, [offset](const RangeObject* object) { return object->Start() < offset; });
}

size_t RangeTable::Bucket::PlaceFor(const RangeObject& object) const {
    return PartitionPointNear(objects, hint, [&](const RangeObject* other) { return ComesBefore(other, &object); });
}

// Inserting text never changes which of two objects ends later, so this outlasts it.
int32_t RangeTable::Bucket::EnclosingOf(size_t index) const {
    while (enclosing.size() <= index) {
        const Cp end = objects[enclosing.size()]->End();
        auto earlier = static_cast<int32_t>(enclosing.size()) - 1;
        while (earlier >= 0 && objects[earlier]->End() <= end) earlier = enclosing[earlier];
        enclosing.push_back(earlier);
    }
    return enclosing[index];
}

RangeTable::RangeTable(RangeKind kind, Stories& stories, const InsertionPoints& insertion_points)
    : kind_(kind), stories_(stories), insertion_points_(insertion_points) {
    for (Story& story : stories.All()) {
        Bucket& bucket = BucketOf(story);
        bucket.table = this;
        bucket.story = &story;
    }
}

// Objects may hold each other through their data.
RangeTable::~RangeTable() {
    ClearData();
}

void RangeTable::ClearData() {
    for (RangeObject& object : created_) object.SetData(nullptr);
    for (Deferred& deferred : deferred_) deferred.data = nullptr;
}

RangeTable::Spot RangeTable::FindSpot(Range range) {
    Story* story = stories_.Find(range.start);
    if (!story || range.length < 0) return {};
    const Range offsets{range.start - story->GetStart(), range.length};
    const Cp limit = kind_ == RangeKind::Story ? story->GetSize() : story->GetGuardOffset();
    if (offsets.length > limit - offsets.start) return {};

    // No run crosses the edge of a part of an equation.
    if (kind_ == RangeKind::Math || kind_ == RangeKind::MathFunction) {
        story->runs.SplitAt(offsets.start);
        story->runs.SplitAt(offsets.End());
    }
    return {story, offsets};
}

IRRangeObject* RangeTable::CreateObject(Range range) {
    Settle();
    const Spot spot = FindSpot(range);
    if (!spot.story) return nullptr;
    RangeObject& object = created_.emplace_back(BucketOf(*spot.story), static_cast<uint32_t>(created_.size()));
    Link(object, spot.offsets);
    return &object;
}

bool RangeTable::Defer(Range range, RefPtr<IRPropObject> data) {
    const Spot spot = FindSpot(range);
    if (!spot.story) return false;
    deferred_.push_back({std::move(data), spot.offsets.start, spot.offsets.length});
    deferred_stories_.push_back(static_cast<uint8_t>(stories_.PlaceOf(*spot.story)));
    return true;
}

uint32_t RangeTable::GetNextSerial() const {
    return static_cast<uint32_t>(created_.size() + deferred_.size());
}

// A deferred object keeps its offsets: what could move it makes it first.
Range RangeTable::GetRangeOf(uint32_t serial) const {
    if (serial < created_.size()) return created_[serial].GetRange();
    const size_t index = serial - created_.size();
    const Deferred& deferred = deferred_[index];
    return stories_.All()[deferred_stories_[index]].ToAbsolute({deferred.start, deferred.length});
}

// Nothing has moved a deferred object, so each is linked where it was given, in the order of creation.
void RangeTable::Settle() {
    for (; !deferred_.empty(); deferred_.pop_front(), deferred_stories_.pop_front()) {
        Bucket& bucket = buckets_[deferred_stories_.front()];
        RangeObject& object = created_.emplace_back(bucket, static_cast<uint32_t>(created_.size()));
        object.SetData(std::move(deferred_.front().data));
        Link(object, {deferred_.front().start, deferred_.front().length});
    }
}

// The document owns its tables, none of which is const.
void RangeTable::SettleToRead() const {
    if (!deferred_.empty()) const_cast<RangeTable*>(this)->Settle();
}

void RangeTable::Link(RangeObject& object, Range offsets) {
    object.Anchor(offsets);
    Bucket& bucket = BucketOf(object.GetStory());
    const size_t place = bucket.PlaceFor(object);
    bucket.objects.Insert(place, &object);
    bucket.ChangedFrom(place);
}

// The object can change places only with those of the same start, so the rest of the table is not moved.
void RangeTable::Resize(RangeObject& object, Cp length) {
    if (GetIndex(object) < 0) return;
    Bucket& bucket = BucketOf(object.GetStory());
    const Cp start = object.Start();
    object.Anchor({start, length});
    const size_t first = bucket.FirstFrom(start);
    const auto objects = bucket.objects.begin();
    std::sort(objects + static_cast<ptrdiff_t>(first), objects + static_cast<ptrdiff_t>(bucket.FirstFrom(start + 1)),
              ComesBefore);
    bucket.ChangedFrom(first);
}

int32_t RangeTable::GetCount() const {
    SettleToRead();
    size_t count = 0;
    for (const Bucket& bucket : buckets_) count += bucket.objects.size();
    return static_cast<int32_t>(count);
}

int32_t RangeTable::GetIndex(const IRRangeObject& object) const {
    SettleToRead();
    const auto& own = static_cast<const RangeObject&>(object);
    const Bucket& bucket = BucketOf(own.GetStory());
    size_t index = bucket.PlaceFor(own);
    if (index == bucket.objects.size() || bucket.objects[index] != &own) return -1;
    for (const Bucket* earlier = buckets_.data(); earlier != &bucket; ++earlier) index += earlier->objects.size();
    return static_cast<int32_t>(index);
}

IRRangeObject* RangeTable::GetItem(int32_t index) const {
    SettleToRead();
    auto rest = static_cast<size_t>(index);
    for (const Bucket& bucket : buckets_) {
        if (rest < bucket.objects.size()) return bucket.objects[rest];
        rest -= bucket.objects.size();
    }
    return nullptr;
}

IRRangeObject* RangeTable::GetObjectAt(Cp position) const {
    SettleToRead();
    const Story* story = stories_.Find(position);
    if (!story) return nullptr;
    const Bucket& bucket = BucketOf(*story);
    const Cp offset = position - story->GetStart();
    const size_t place = bucket.FirstFrom(offset);
    return place < bucket.objects.size() && bucket.objects[place]->Start() == offset ? bucket.objects[place] : nullptr;
}

IRRangeObject* RangeTable::LookupObjectAt(Cp position) const {
    SettleToRead();
    if (IRRangeObject* starting = GetObjectAt(position)) return starting;
    const Story* story = stories_.Find(position);
    if (!story) return nullptr;
    const Bucket& bucket = BucketOf(*story);
    const Cp offset = position - story->GetStart();
    auto index = static_cast<int32_t>(bucket.FirstFrom(offset)) - 1;
    while (index >= 0 && bucket.objects[index]->End() <= offset) index = bucket.EnclosingOf(index);
    return index < 0 ? nullptr : bucket.objects[index];
}

std::vector<IRRangeObject*> RangeTable::LookupObjectsIn(Range range) const {
    SettleToRead();
    std::vector<IRRangeObject*> found;
    const Story* story = stories_.Find(range.start);
    if (!story) return found;
    const Bucket& bucket = BucketOf(*story);
    const Range offsets = story->ToOffsets(range);
    for (size_t index = bucket.FirstFrom(offsets.start); index < bucket.objects.size(); ++index) {
        RangeObject* object = bucket.objects[index];
        if (object->Start() > offsets.End()) break;
        if (object->End() <= offsets.End()) found.push_back(object);
    }
    return found;
}

void RangeTable::Reanchor(const Story& story) {
    for (RangeObject* object : BucketOf(story).objects) object->Anchor(object->Offsets());
}

// Of the objects that start at the insertion point the empty ones stay, and so come first from now on.
void RangeTable::PrepareInsertion(const Story& story) {
    Settle();
    Bucket& bucket = BucketOf(story);
    const Cp point = InsertionPointOf(story);
    const size_t first = bucket.FirstFrom(point);
    const auto tied = bucket.objects.begin() + static_cast<ptrdiff_t>(first);
    const auto tied_end = bucket.objects.begin() + static_cast<ptrdiff_t>(bucket.FirstFrom(point + 1));
    const auto empty = std::find_if(tied, tied_end, [&](const RangeObject* o) { return o->End() == point; });
    if (empty == tied || empty == tied_end) return;
    std::rotate(tied, empty, tied_end);
    bucket.ChangedFrom(first);
}

// An edge inside the range goes to its start or its end, whichever it is anchored to: the two are about to meet.
void RangeTable::PrepareDeletion(const Story& story, Range offsets) {
    Settle();
    Bucket& bucket = BucketOf(story);
    bucket.objects.EraseIf([&](const RangeObject* object) {
        const bool within = object->Start() >= offsets.start && object->End() <= offsets.End();
        return within && object->End() > offsets.start && object->Start() < offsets.End();
    });
    for (RangeObject* object : bucket.objects) {
        const Cp end = object->End() > offsets.End() ? object->End() : std::min(object->End(), offsets.start);
        const bool starts_later = object->Start() >= offsets.start && end > offsets.End() && kind_ != RangeKind::Story;
        object->Anchor(Range::Between(
            starts_later ? std::max(object->Start(), offsets.End()) : std::min(object->Start(), end), end));
    }
    // Until the text is gone, an object that starts where the range ends is compared as starting where it starts.
    const auto key = [&](const RangeObject* object) {
        auto order = object->OrderKey();
        if (std::get<0>(order) == offsets.End()) std::get<0>(order) = offsets.start;
        return order;
    };
    std::sort(bucket.objects.begin(), bucket.objects.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    bucket.ChangedFrom(0);
}

}  // namespace wordml::host
