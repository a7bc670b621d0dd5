/*
 * Gives a shape its embedded object, at most one through this store, and keeps the objects in
 * order of creation. The shape gets a pointer to the object and the object a reference to the
 * shape, while the store alone owns the object.
 */
#include "host/drawing/object_store.h"

#include "host/drawing/shape.h"

namespace wordml::host {
namespace {

class EmbeddedObject final : public IREmbeddedObject {
public:
    explicit EmbeddedObject(IRShape& shape) : shape_(shape) {}

    EmbeddedObjectType GetObjectType() const override { return type_; }
    void SetObjectType(EmbeddedObjectType type) override { type_ = type; }
    const WStr& GetProgID() const override { return prog_id_; }
    void SetProgID(WStrView prog_id) override { prog_id_ = prog_id; }
    DrawAspect GetDrawAspect() const override { return aspect_; }
    void SetDrawAspect(DrawAspect aspect) override { aspect_ = aspect; }
    const WStr& GetLinkSource() const override { return link_source_; }
    void SetLinkSource(WStrView source) override { link_source_ = source; }
    int32_t GetObjectNumber() const override { return number_; }
    void SetObjectNumber(int32_t number) override { number_ = number; }
    // Null until Load is called, which tells an object without a storage from one whose storage is
    // empty.
    const Storage* GetStorage() const override { return storage_ ? &*storage_ : nullptr; }
    void Load(Storage storage) override { storage_ = std::move(storage); }
    // A generated shape name is not passed off as the control's: the result is then empty.
    WStr GetControlName() const override { return shape_.IsNameGenerated() ? WStr() : shape_.GetName(); }

private:
    IRShape& shape_;
    EmbeddedObjectType type_ = EmbeddedObjectType::Embedded;
    WStr prog_id_;
    DrawAspect aspect_ = DrawAspect::Content;
    WStr link_source_;
    int32_t number_ = 0;
    std::optional<Storage> storage_;
};

}  // namespace

IREmbeddedObject* ObjectStore::CreateEmbeddedObject(IRShape& shape) {
    // A second call for the same shape returns the object it already has.
    if (!shape.GetObject()) {
        // `owned_` holds the object and `objects_` the plain pointer that GetEmbeddedObjects
        // shows. The object is on the heap, so its address holds when the vectors grow.
        objects_.push_back(owned_.emplace_back(std::make_unique<EmbeddedObject>(shape)).get());
        Shape::From(shape).SetObject(*objects_.back());
    }
    return shape.GetObject();
}

}  // namespace wordml::host
