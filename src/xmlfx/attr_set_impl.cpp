#include "xmlfx/attr_set_impl.h"

namespace wordml {
namespace {

// A set that has grown beyond this, by a picture's text say, gives its memory back.
constexpr size_t kLargestKeptCapacity = 256;

}  // namespace

XmlRoAttrImpl::Pool& XmlRoAttrImpl::GetPool() {
    thread_local Pool pool;
    return pool;
}

RefPtr<XmlRoAttrImpl> XmlRoAttrImpl::New(Pool& pool, Token token, bool is_attribute) {
    RefPtr<XmlRoAttrImpl> set = pool.Take().release();
    set->pool_ = &pool;
    set->token_ = token;
    set->is_attribute_ = is_attribute;
    return set;
}

void XmlRoAttrImpl::AddLeaf(Token token, std::string_view utf8) {
    RefPtr<XmlRoAttrImpl> leaf = New(*pool_, token, true);
    AppendFromUtf8(leaf->value_, utf8);
    entries_.emplace_back(std::move(leaf));
}

void XmlRoAttrImpl::AddText(const XmlRoAttr& set, WStrView text) {
    RefPtr<XmlRoAttrImpl> leaf = New(GetPool(), kTextToken, false);
    leaf->value_ = text;
    set.entries_.emplace_back(std::move(leaf));
}

void XmlRoAttrImpl::Recycle() const noexcept {
    std::unique_ptr<XmlRoAttrImpl> self(const_cast<XmlRoAttrImpl*>(this));  // its last holder is gone
    if (value_.capacity() > kLargestKeptCapacity || entries_.capacity() > kLargestKeptCapacity) return;
    self->value_.clear();
    self->entries_.clear();
    pool_->Return(std::move(self));
}

}  // namespace wordml
