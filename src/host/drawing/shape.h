// A shape of the in-memory document, and the containers that shapes lie in.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "hostapi/shape.h"

namespace wordml::host {

class Shape;
class ShapeIdTable;

class ShapeContainer final : public IRShapeContainer {
public:
    explicit ShapeContainer(Shape* group = nullptr) : group_(group) {}

    std::span<IRShape* const> GetShapes() const override {
        return contents_ ? contents_->shapes : std::span<IRShape* const>();
    }
    void Insert(IRShape& shape) override;
    void RemoveAll() override;

    // The shape's place in the stack, which shapes in line with the text are not in. Counted when it is first asked
    // for after the container changed: the shapes are in their places by then.
    int32_t GetStackRank(int32_t index) const;

private:
    // Made by the first insertion: most shapes are no group.
    struct Contents {
        std::vector<IRShape*> shapes;
        std::vector<int32_t> stack_ranks;
    };

    Shape* group_;
    std::unique_ptr<Contents> contents_;
};

// A shape is its own text side, which spares every shape an object that points back to it.
class Shape final : public IRShape, public IRShapeTextBox {
public:
    Shape(ShapeKind kind, ShapeIdTable& ids) : kind_(kind), ids_(ids) {}

    // The filter can only hand back the shapes that this host made.
    static Shape& From(IRShape& shape) { return static_cast<Shape&>(shape); }

    const BagPtr& GetProperties() const override { return properties_; }
    void SetValue(PropId id, PropValue value) override { PropBagSet(properties_, id, std::move(value)); }

    ShapeKind GetShapeType() const override { return kind_; }
    ShapeId GetShapeKey() override;
    void SetShapeKey(ShapeId id) override;
    WStr GetName() override;
    void SetName(WStrView name) override { name_ = name.empty() ? nullptr : std::make_unique<const WStr>(name); }
    bool IsNameGenerated() const override { return !name_; }
    ShapeFormat GetFormat() const override { return format_; }
    void SetFormat(ShapeFormat format) override { format_ = format; }
    IRShape* GetParent() const override { return parent_; }
    IRShapeContainer& GetChildren() override { return children_; }
    Rect GetCoordinateRect() const override { return coordinate_rect_; }
    void SetCoordinateRect(Rect rect) override { coordinate_rect_ = rect; }
    IRAnchorItem* GetAnchor() const override { return anchor_; }
    IRShapeTextBox& GetTextObject() override { return *this; }
    IREmbeddedObject* GetObject() const override { return object_; }

    // ---- The text side
    IRRangeObject* GetStory() const override { return story_; }
    void SetShapeText(IRRangeObject* story) override { story_ = story; }
    void LinkTextBoxes(IRShape& next) override;
    IRShape* GetNextLinked() const override { return next_; }
    IRShape* GetPreviousLinked() const override { return previous_; }
    void SetHorizontalRule(bool is_rule) override { is_rule_ = is_rule; }
    bool IsHorizontalRule() const override { return is_rule_; }
    void SetRuleLook(bool standard, bool no_shade) override;
    bool IsStandardRule() const override { return is_rule_ && standard_rule_; }
    bool IsRuleNoShade() const override { return is_rule_ && rule_without_shade_; }

    void SetAnchor(IRAnchorItem* anchor) { anchor_ = anchor; }
    void SetObject(IREmbeddedObject& object) { object_ = &object; }

    int32_t GetRank() const { return container_ ? container_->GetStackRank(index_) : 0; }
    void Place(const ShapeContainer* container, Shape* parent, int32_t index);

private:
    // Small members side by side, so that the many shapes of a document stay compact.
    ShapeKind kind_;
    int32_t index_ = 0;
    std::optional<ShapeId> id_;
    ShapeFormat format_;
    bool is_rule_ = false;
    bool standard_rule_ = false;
    bool rule_without_shade_ = false;
    ShapeIdTable& ids_;
    std::unique_ptr<const WStr> name_;  // null for a generated one, as most are
    BagPtr properties_ = PropBagCreate(GetShapePropSchema());
    const ShapeContainer* container_ = nullptr;
    Shape* parent_ = nullptr;
    ShapeContainer children_{this};
    Rect coordinate_rect_;
    IRAnchorItem* anchor_ = nullptr;
    IREmbeddedObject* object_ = nullptr;
    IRRangeObject* story_ = nullptr;
    IRShape* next_ = nullptr;
    IRShape* previous_ = nullptr;
};

}  // namespace wordml::host
