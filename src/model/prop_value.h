// The values that property bags and settings hold, and the typed ids that name them.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "runtime/ref_ptr.h"

namespace wordml {

// Whatever a bag or a range object can hold by reference. Objects are equal when they are the same, unless their class
// compares by content; equal objects must hash alike.
class IRPropObject : public RefCounted {
public:
    virtual bool Equals(const IRPropObject& other) const { return this == &other; }
    virtual size_t Hash() const { return reinterpret_cast<size_t>(this); }
};

constexpr size_t HashCombine(size_t seed, size_t value) {
    return std::rotl((seed ^ value) * 0x9E3779B97F4A7C15, 29);
}

template <class T>
size_t HashBytes(const T* items, size_t count) {
    static_assert(std::has_unique_object_representations_v<T>, "this type needs a Hash() member");
    const auto bytes = std::as_bytes(std::span(items, count));
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// A block: an immutable, shared value that compares by content. T is a struct with operator==, a WStr or a vector. One
// that has padding, a double or a member that owns memory also needs `size_t Hash() const`.
template <class T>
class RefBlock final : public IRPropObject {
public:
    explicit RefBlock(T value) : value_(std::move(value)) {}

    static const T* From(const IRPropObject* object) {
        return object && typeid(*object) == typeid(RefBlock) ? &static_cast<const RefBlock*>(object)->value_ : nullptr;
    }

    bool Equals(const IRPropObject& other) const override {
        const T* theirs = From(&other);
        return theirs && *theirs == value_;
    }

    size_t Hash() const override {
        if constexpr (requires { value_.Hash(); }) {
            return value_.Hash();
        } else if constexpr (requires { value_.data(); }) {
            return HashBytes(value_.data(), value_.size());
        } else {
            return HashBytes(&value_, 1);
        }
    }

private:
    const T value_;
};

// A value of any kind: a plain word, wide enough for a pointer, or a reference. The default is 0 and null at once.
struct PropValue {
    uintptr_t word = 0;
    RefPtr<IRPropObject> object;

    bool IsZero() const { return word == 0 && !object; }
    size_t Hash() const { return object ? object->Hash() : word; }
};

inline bool PropValueEquals(const PropValue& a, const PropValue& b) {
    return a.word == b.word && (a.object == b.object || (a.object && b.object && a.object->Equals(*b.object)));
}

enum class PropKind { Refused, Plain, Block, Object };

// A document-model id: bits 28-31 are the value's type, bits 16-27 the group and bits 0-15 the index. The same index
// names another property in each kind of bag, so every id carries its bag's prefix (SpanProp_, ParaProp_ and so on).
struct PropId {
    uint32_t value = 0;

    constexpr uint32_t Index() const { return value & 0x0FFFFFFF; }
    constexpr PropKind Kind() const {
        using enum PropKind;
        constexpr PropKind kByType[] = {Block,   Refused, Refused, Refused, Refused, Plain, Refused, Refused,
                                        Refused, Plain,   Object,  Object,  Plain,   Plain, Plain,   Block};
        return kByType[value >> 28];
    }
    bool operator==(const PropId&) const = default;
    auto operator<=>(const PropId&) const = default;
};

// The typed ids. Each knows how to Wrap its C++ type into a PropValue and to Unwrap it again; Found is what a lookup
// gives, which is false when there is no value.

// An integer, bool, enumeration, float or small struct, or a pointer that the bag does not own.
template <class T>
struct PlainProp : PropId {
    using Argument = T;
    using Found = std::optional<T>;

    static constexpr uintptr_t ToWord(T plain) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<uintptr_t>(plain);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            static_assert(sizeof(T) <= sizeof(uint32_t));
            return static_cast<uint32_t>(plain);
        } else {
            return std::bit_cast<uint32_t>(plain);
        }
    }
    static PropValue Wrap(T plain) { return {ToWord(plain), nullptr}; }
    static T Unwrap(const PropValue& stored) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<T>(stored.word);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(static_cast<int32_t>(stored.word));
        } else {
            return std::bit_cast<T>(static_cast<uint32_t>(stored.word));
        }
    }
};

using IntProp = PlainProp<int32_t>;
using BoolProp = PlainProp<bool>;

template <class T>
struct BlockProp : PropId {
    using Argument = T;
    using Found = const T*;

    static PropValue Wrap(T block) { return {0, MakeRef<RefBlock<T>>(std::move(block))}; }
    static const T* Unwrap(const PropValue& stored) { return RefBlock<T>::From(stored.object.get()); }
};

template <class T>
struct ObjectProp : PropId {
    using Argument = RefPtr<T>;
    using Found = T*;

    static PropValue Wrap(RefPtr<T> object) { return {0, std::move(object)}; }
    static T* Unwrap(const PropValue& stored) { return dynamic_cast<T*>(stored.object.get()); }
};

template <class P>
concept TypedProp = std::derived_from<P, PropId> && requires {
    typename P::Found;
};

}  // namespace wordml
