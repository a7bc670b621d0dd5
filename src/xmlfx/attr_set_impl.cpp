#include "xmlfx/attr_set_impl.h"

#include "runtime/object_pool.h"

namespace wordml {
namespace {

// A set that has grown beyond this, by a picture's text say, gives its memory back.
constexpr size_t kLargestKeptCapacity = 256;

thread_local ObjectPool<XmlRoAttrImpl, 1024> pool;

}  // namespace

RefPtr<XmlRoAttrImpl> XmlRoAttrImpl::New(Token token, bool is_attribute) {
    RefPtr<XmlRoAttrImpl> set = pool.Take().release();
    set->token_ = token;
    set->is_attribute_ = is_attribute;
    return set;
}

void XmlRoAttrImpl::AddLeaf(Token token, std::string_view utf8) {
    RefPtr<XmlRoAttrImpl> leaf = New(token, true);
    AppendFromUtf8(leaf->value_, utf8);
    entries_.emplace_back(std::move(leaf));
}

void XmlRoAttrImpl::AddText(const XmlRoAttr& set, WStrView text) {
    RefPtr<XmlRoAttrImpl> leaf = New(kTextToken, false);
    leaf->value_ = text;
    set.entries_.emplace_back(std::move(leaf));
}

void XmlRoAttrImpl::Recycle() const noexcept {
    std::unique_ptr<XmlRoAttrImpl> self(const_cast<XmlRoAttrImpl*>(this));  // its last holder is gone
    if (value_.capacity() > kLargestKeptCapacity || entries_.capacity() > kLargestKeptCapacity) return;
    self->value_.clear();
    self->entries_.clear();
    pool.Return(std::move(self));
}

}  // namespace wordml
