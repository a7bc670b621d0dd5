// Attribute sets: an element's attributes by token and, for a simple child that a builder collected, also its text and
// its child elements, in document order.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "model/enum_name_map.h"
#include "runtime/numbers.h"
#include "runtime/ref_ptr.h"
#include "xmlfx/token.h"

namespace wordml {

// True for "true", "True", "on", "1" and "t" alone.
bool IsTrueWord(WStrView text);

class XmlAttrValue {
public:
    Token GetToken() const { return token_; }

    // An attribute's value or a piece of text. For an element: its local name.
    WStrView GetValue() const { return value_; }

    bool IsAttribute() const { return is_attribute_; }

    bool ToBool() const { return IsTrueWord(value_); }

    // Read as an unsigned 32-bit number and given as the same bits: "-360" is -360, an overflow -1, no number 0.
    int32_t ToUInt() const { return static_cast<int32_t>(ParseUInt32(value_)); }

    // Read as a signed 32-bit number that saturates: "4294967295" is the largest, not -1, and no number is 0. For a
    // measure or a count, where the bits of a larger number would stand for another value.
    int32_t ToInt() const { return ParseInt32(value_); }

    // Read as ToUInt reads, but a number past the largest that an int32_t holds is that largest, not a negative one.
    int32_t ToUnsigned() const { return static_cast<int32_t>(std::min<uint32_t>(ParseUInt32(value_), INT32_MAX)); }

    double ToDouble(bool remove_commas = false) const;

protected:
    Token token_ = kUnmappedToken;
    WStr value_;
    bool is_attribute_ = false;
};

class XmlRoAttr;
using XmlAttrPtr = RefPtr<const XmlRoAttr>;

// An entry is itself a set: an attribute or a text is one without entries. A handler is lent its set for one call, and
// keeps it longer in an XmlAttrPtr.
class XmlRoAttr : public XmlAttrValue {
public:
    size_t Count() const { return entries_.size(); }
    const XmlRoAttr* At(size_t index) const { return index < entries_.size() ? entries_[index].get() : nullptr; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The first entry with the token, or null.
    const XmlRoAttr* Find(Token token) const {
        for (const XmlAttrPtr& entry : entries_) {
            if (entry->token_ == token) return entry.get();
        }
        return nullptr;
    }

    // The converted value of the first entry with the token.
    std::optional<WStrView> FindText(Token token) const { return Convert(token, &XmlAttrValue::GetValue); }
    std::optional<int32_t> FindInt(Token token) const { return Convert(token, &XmlAttrValue::ToUInt); }
    std::optional<bool> FindBool(Token token) const { return Convert(token, &XmlAttrValue::ToBool); }
    std::optional<int32_t> FindSigned(Token token) const { return Convert(token, &XmlAttrValue::ToInt); }
    std::optional<int32_t> FindUnsigned(Token token) const { return Convert(token, &XmlAttrValue::ToUnsigned); }

    // A word that the table lacks gives the table's default.
    template <class T, size_t N>
    std::optional<T> FindEnum(Token token, const REnumNameMap<T, N>& words) const {
        const XmlRoAttr* entry = Find(token);
        return entry ? std::optional(LookupEnumValue(words, entry->value_)) : std::nullopt;
    }

    // An on/off element is on unless its w:val says otherwise.
    bool IsOn() const { return FindBool(tok::w::val).value_or(true); }

    // Sets never leave the importing thread, so the count is a plain one.
    void AddRef() const noexcept { ++count_; }
    void Release() const noexcept {
        if (--count_ == 0) Recycle();
    }

protected:
    virtual ~XmlRoAttr() = default;
    virtual void Recycle() const noexcept = 0;

    // A builder goes on adding to the set that it was given.
    friend class XmlRoAttrImpl;
    mutable std::vector<XmlAttrPtr> entries_;

private:
    template <class T>
    std::optional<T> Convert(Token token, T (XmlAttrValue::*convert)() const) const {
        const XmlRoAttr* entry = Find(token);
        return entry ? std::optional((entry->*convert)()) : std::nullopt;
    }

    mutable int count_ = 0;
};

// The set that an element's handler is given when it reads none.
const XmlRoAttr& GetEmptyAttrSet();

}  // namespace wordml
