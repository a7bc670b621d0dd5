// A shape of the host: a picture, a drawn form, a text box, or a group of shapes.
#pragma once

#include "hostapi/document.h"
#include "hostapi/property_holder.h"
#include "model/shape_props.h"

namespace wordml {

class IRAnchorItem;
class IREmbeddedObject;
class IRRangeObject;
class IRShape;

// Tells the shapes of a document apart, and is the number in their generated names. Never 0.
using ShapeId = int32_t;

// Shapes from back to front: those of a layer, or the children of a group.
class IRShapeContainer : public IRBorrowed {
public:
    virtual std::span<IRShape* const> GetShapes() const = 0;

    // In front of the others. The shape must be in no container.
    virtual void Insert(IRShape& shape) = 0;
    virtual void RemoveAll() = 0;
};

// The text side of a shape.
class IRShapeTextBox : public IRBorrowed {
public:
    // An object of RangeKind::TextBoxText. Null without text, and for the later boxes of a chain.
    virtual IRRangeObject* GetStory() const = 0;
    virtual void SetShapeText(IRRangeObject* story) = 0;

    // The text runs on into the next box, whose predecessor this one becomes.
    virtual void LinkTextBoxes(IRShape& next) = 0;
    virtual IRShape* GetNextLinked() const = 0;
    virtual IRShape* GetPreviousLinked() const = 0;

    virtual void SetHorizontalRule(bool is_rule) = 0;
    virtual bool IsHorizontalRule() const = 0;

    // A standard rule is one of the word processor's own; one without shade is drawn flat.
    virtual void SetRuleLook(bool standard, bool no_shade) = 0;
    virtual bool IsStandardRule() const = 0;
    virtual bool IsRuleNoShade() const = 0;
};

struct ShapeFormat {
    bool flip_horizontal = false;
    bool flip_vertical = false;
    bool connector = false;
};

// Addressed by the ShapeProp_ and TextboxProp_ ids. A shape lives as long as its document.
class IRShape : public IRBorrowed, public IRPropertyHolder {
public:
    virtual ShapeKind GetShapeType() const = 0;
    bool IsGroup() const { return GetShapeType() == ShapeKind::Group; }

    // A shape that was given no id takes a fresh one when it is first asked.
    virtual ShapeId GetShapeKey() = 0;
    virtual void SetShapeKey(ShapeId id) = 0;

    // The name is generated unless one was set.
    virtual WStr GetName() = 0;
    virtual void SetName(WStrView name) = 0;
    virtual bool IsNameGenerated() const = 0;

    virtual ShapeFormat GetFormat() const = 0;
    virtual void SetFormat(ShapeFormat format) = 0;

    // The group that the shape lies in, or null.
    virtual IRShape* GetParent() const = 0;
    virtual IRShapeContainer& GetChildren() = 0;

    // The space in which the children's ShapeProp_ChildRect is measured.
    virtual Rect GetCoordinateRect() const = 0;
    virtual void SetCoordinateRect(Rect rect) = 0;

    // For a host whose groups, when they lie on their side, turn the box of their content themselves.
    virtual bool TurnsContent() const { return false; }

    // Null for a shape in a group, for the background, and for any other that stands nowhere in the text.
    virtual IRAnchorItem* GetAnchor() const = 0;

    virtual IRShapeTextBox& GetTextObject() = 0;

    // The OLE object or control that the shape shows, or null.
    virtual IREmbeddedObject* GetObject() const = 0;

    // For a host in which one shape stands in for another: the shape to export in place of this one (or none), and
    // the shape whose anchor places this one.
    virtual IRShape* GetExportShape() { return this; }
    virtual IRShape* GetAnchorOwner() { return nullptr; }

    // Called for each shape that is not a group when an import has given it everything.
    virtual void FinishImport() {}
};

}  // namespace wordml
