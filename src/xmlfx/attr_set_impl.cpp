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
    if (attribute_count_ == attributes_.size()) attributes_.push_back(std::make_unique<XmlRoAttrImpl>());
    XmlRoAttrImpl& leaf = *attributes_[attribute_count_++];
    leaf.token_ = token;
    leaf.is_attribute_ = true;
    leaf.value_.clear();
    AppendFromUtf8(leaf.value_, utf8);
    entries_.emplace_back(&leaf);
}

void XmlRoAttrImpl::AddText(const XmlRoAttr& set, WStrView text) {
    RefPtr<XmlRoAttrImpl> leaf = New(GetPool(), kTextToken, false);
    leaf->value_ = text;
    set.entries_.emplace_back(std::move(leaf));
}

// An attribute's last holder is its set's entry, which lets go of it only as the set is recycled.
void XmlRoAttrImpl::Recycle() const noexcept {
    if (!pool_) return;
    std::unique_ptr<XmlRoAttrImpl> self(const_cast<XmlRoAttrImpl*>(this));  // its last holder is gone
    // The entries go before the attributes that they point to.
    self->entries_.clear();
    for (size_t i = 0; i < attribute_count_; ++i) {
        if (attributes_[i]->value_.capacity() > kLargestKeptCapacity) attributes_[i]->value_ = WStr();
    }
    self->attribute_count_ = 0;
    if (value_.capacity() > kLargestKeptCapacity || entries_.capacity() > kLargestKeptCapacity ||
        attributes_.size() > kLargestKeptCapacity) {
        return;
    }
    self->value_.clear();
    pool_->Return(std::move(self));
}

}  // namespace wordml
