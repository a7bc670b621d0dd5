// The range objects of one kind.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "host/text/gap_vector.h"
#include "host/text/stories.h"
#include "hostapi/range_objects.h"

namespace wordml::host {

class RangeObject;

// For each story, the offset at which text was last inserted. An edge of an object that lies behind it is counted from
// the story's end, so that further text at the same place moves the object without touching it.
using InsertionPoints = std::array<Cp, kStoryCount>;

class RangeTable final : public IRRangeObjectTable {
public:
    RangeTable(RangeKind kind, Stories& stories, const InsertionPoints& insertion_points);
    ~RangeTable() override;

    IRRangeObject* CreateObject(Range range) override;

    // Takes an object that CreateObject would make, with its data, but makes it only when it is needed: when the table
    // is read, or when text changes anywhere but at the end of a story. False for a range that CreateObject refuses.
    // Until then it costs a fraction of an object, and nothing that can be seen tells the two apart.
    bool Defer(Range range, RefPtr<IRPropObject> data);

    // What the object that was created or deferred as the serial'th of the table spans now. Nothing is made for it.
    Range GetRangeOf(uint32_t serial) const;
    uint32_t GetNextSerial() const;

    int32_t GetCount() const override;
    int32_t GetIndex(const IRRangeObject& object) const override;
    IRRangeObject* GetItem(int32_t index) const override;

    IRRangeObject* GetObjectAt(Cp position) const override;
    IRRangeObject* LookupObjectAt(Cp position) const override;
    std::vector<IRRangeObject*> LookupObjectsIn(Range range) const override;

    // Each is called before the story's text changes, and after its insertion point has been moved to the change.
    void Reanchor(const Story& story);
    void PrepareInsertion(const Story& story);
    void PrepareDeletion(const Story& story, Range offsets);

    void ClearData();

private:
    friend class RangeObject;

    // One story's objects, in the table's order.
    struct Bucket {
        RangeTable* table = nullptr;
        Story* story = nullptr;
        GapVector<RangeObject*> objects;

        // For each object the nearest earlier one that ends later, or -1. Made on demand, for the first objects only.
        mutable std::vector<int32_t> enclosing;
        mutable size_t hint = 0;

        size_t FirstFrom(Cp offset) const;
        size_t PlaceFor(const RangeObject& object) const;
        int32_t EnclosingOf(size_t index) const;
        void ChangedFrom(size_t index) { enclosing.resize(std::min(enclosing.size(), index)); }
    };

    // Offsets in the story of the given place, which they fit.
    struct Deferred {
        RefPtr<IRPropObject> data;
        Cp start = 0;
        Cp length = 0;
    };

    // Where a range that the table takes lies: no story for one that it refuses.
    struct Spot {
        Story* story = nullptr;
        Range offsets;
    };
    Spot FindSpot(Range range);

    // Makes the deferred objects. Reading is no change that can be seen, so a const table does it too.
    void Settle();
    void SettleToRead() const;

    Bucket& BucketOf(const Story& story) { return buckets_[stories_.PlaceOf(story)]; }
    const Bucket& BucketOf(const Story& story) const { return buckets_[stories_.PlaceOf(story)]; }
    Cp InsertionPointOf(const Story& story) const { return insertion_points_[stories_.PlaceOf(story)]; }
    void Link(RangeObject& object, Range offsets);
    void Resize(RangeObject& object, Cp length);

    RangeKind kind_;
    Stories& stories_;
    const InsertionPoints& insertion_points_;
    // In the order of creation. The table holds a reference to each that it never gives up, since the objects are its
    // own and not single allocations.
    std::deque<RangeObject> created_;
    std::array<Bucket, kStoryCount> buckets_;
    // In the order of creation, after all of created_, each with the place of its story. Queues, which let go of their
    // blocks as the objects are made.
    std::deque<Deferred> deferred_;
    std::deque<uint8_t> deferred_stories_;
};

}  // namespace wordml::host
