// Property bags: the formatting of a run, paragraph, section, row, cell or shape as a sparse set of values. A bag
// inherits from its parent style and then from its schema, and is copied on write.
//
// A null bag reads as an empty one without defaults, and writing to it does nothing.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "model/prop_value.h"
#include "wordml/result.h"

namespace wordml {

class RPropertyBag;
using BagPtr = RefPtr<RPropertyBag>;

// What a bag can inherit from: a style.
class IRPropParent : public IRPropObject {
public:
    virtual const BagPtr& GetProperties() const = 0;
};

inline constexpr ObjectProp<IRPropParent> PropParent{0xA0000000};
inline constexpr ObjectProp<RPropertyBag> PropSubBag{0xB0000001};  // the formatting before a tracked change

struct PropDefault {
    template <class T>
    constexpr PropDefault(PlainProp<T> prop, std::type_identity_t<T> value)
        : index(prop.Index()), word(PlainProp<T>::ToWord(value)) {}

    uint32_t index;
    uintptr_t word;
};

// A kind of bag. A bag may hold indexes beyond the count: a row's bag is a paragraph's with table properties added.
struct PropBagSchema {
    uint32_t count = 0;
    std::span<const PropDefault> defaults;  // those that are not 0
    std::span<const uintptr_t> words;       // the defaults by index, where they are laid out so; else searched

    PropValue GetDefault(PropId id) const;
};

// The words of a schema's defaults, laid out by index at compile time, for a schema that has many of them.
template <const auto& Defaults>
inline constexpr auto kPropDefaultWords = [] {
    std::array<uintptr_t, std::ranges::max(Defaults, {}, &PropDefault::index).index + 1> words{};
    for (auto entry = std::rbegin(Defaults); entry != std::rend(Defaults); ++entry) words[entry->index] = entry->word;
    return words;
}();

struct PropEntry {
    PropId id;
    PropValue value;
};

class RPropertyBag final : public IRPropObject {
public:
    explicit RPropertyBag(const PropBagSchema& schema) : schema_(&schema) {}
    // A copy holds just its entries, and room for `room` more.
    RPropertyBag(const RPropertyBag& other, uint32_t room = 0);
    RPropertyBag& operator=(const RPropertyBag&) = delete;
    ~RPropertyBag() override;

    const PropBagSchema& GetSchema() const { return *schema_; }
    std::span<const PropEntry> GetEntries() const { return {entries_, size_}; }

    const PropValue* Find(PropId id) const {
        for (const PropEntry& entry : GetEntries()) {
            if (entry.id.Index() >= id.Index()) return entry.id.Index() == id.Index() ? &entry.value : nullptr;
        }
        return nullptr;
    }

    // These two write in place, for every holder of the bag to see.
    Result Put(PropId id, PropValue value);
    void Erase(PropId id);
    // Room for `room` entries more than the bag holds, so that as many insertions allocate nothing.
    void Reserve(uint32_t room);

    // Stricter than PropBagEquals: the very same properties must be set.
    bool Equals(const IRPropObject& other) const override;
    size_t Hash() const override;

private:
    // Every document holds many bags, most of them small: the size lies beside the base's count, and the entries are
    // an array of their own, of which those past the size are not yet made.
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
    const PropBagSchema* schema_;
    PropEntry* entries_ = nullptr;  // by ascending index
};

// The schema must outlive the bag.
BagPtr PropBagCreate(const PropBagSchema& schema);

// ---- Reading

// The bag's own properties, by ascending index.
inline std::span<const PropEntry> PropBagEntries(const BagPtr& bag) {
    return bag ? bag->GetEntries() : std::span<const PropEntry>();
}

inline bool PropBagIsEmpty(const BagPtr& bag) {
    return PropBagEntries(bag).empty();
}

// True also for a stored 0 or null.
inline bool PropBagHas(const BagPtr& bag, PropId id) {
    return bag && bag->Find(id);
}

IRPropParent* PropBagGetParent(const BagPtr& bag);
BagPtr PropBagGetSubBag(const BagPtr& bag);

// The bag's own value.
inline const PropValue* PropBagFind(const BagPtr& bag, PropId id) {
    return bag ? bag->Find(id) : nullptr;
}

template <TypedProp P>
typename P::Found PropBagFind(const BagPtr& bag, P prop) {
    const PropValue* value = bag ? bag->Find(prop) : nullptr;
    return value ? P::Unwrap(*value) : typename P::Found();
}

// The bag's own value, or else that of the nearest parent.
const PropValue* PropBagFindInherited(const BagPtr& bag, PropId id);

template <TypedProp P>
typename P::Found PropBagFindInherited(const BagPtr& bag, P prop) {
    const PropValue* value = PropBagFindInherited(bag, PropId(prop));
    return value ? P::Unwrap(*value) : typename P::Found();
}

// The value in force: own, inherited, or the schema's default.
PropValue PropBagGetValue(const BagPtr& bag, PropId id);

template <TypedProp P>
auto PropBagGetValue(const BagPtr& bag, P prop) {
    const PropValue* value = PropBagFindInherited(bag, PropId(prop));
    return value ? P::Unwrap(*value) : P::Unwrap(bag ? bag->GetSchema().GetDefault(prop) : PropValue());
}

// The same formatting: a property that only one bag has must be 0, and the parents must be equal in this way too.
bool PropBagEquals(const BagPtr& a, const BagPtr& b);

// ---- Writing. Only the holder that is passed sees the change.

void PropBagMakeWritable(BagPtr& bag);

Result PropBagSet(BagPtr& bag, PropId id, PropValue value);

template <TypedProp P>
void PropBagSet(BagPtr& bag, P prop, typename P::Argument value) {
    PropBagSet(bag, PropId(prop), P::Wrap(std::move(value)));
}

// Leaves the bag alone when there is no value.
template <class T>
void PropBagSetIfPresent(BagPtr& bag, PlainProp<T> prop, std::type_identity_t<std::optional<T>> value) {
    if (value) PropBagSet(bag, prop, *value);
}

void PropBagRemove(BagPtr& bag, PropId id);

// Null removes the property.
void PropBagSetParent(BagPtr& bag, IRPropParent* parent);
void PropBagSetSubBag(BagPtr& bag, BagPtr sub_bag);

// Copies every property of the source but index 1, the sub-bag.
void PropBagMergeInto(const BagPtr& source, BagPtr& destination);

// Copies the properties of the source that the destination does not have, the parent and the sub-bag too.
void PropBagMergeMissing(const BagPtr& source, BagPtr& destination);

// Removes each property, but for the parent and the sub-bag, whose value is in force in the other bag too.
void PropBagRemoveEqual(BagPtr& bag, const BagPtr& other);

// ---- Writing in place: every holder sees the change. Meant for the bag that a style keeps.

template <TypedProp P>
void PropBagPut(RPropertyBag& bag, P prop, typename P::Argument value) {
    bag.Put(prop, P::Wrap(std::move(value)));
}

}  // namespace wordml
