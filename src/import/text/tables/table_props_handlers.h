// w:tblPr, w:tblPrEx, w:trPr and w:tcPr, of a table or of a table style. In a style no table is open: a row's cell
// margins are not stored, and the widths are the style's alone.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/styles/style_index.h"
#include "model/property_bag.h"

namespace wordml {

enum class AnnotationKind;

// What the three have in common: each element fills a new bag.
class RXmlTablePropsHandler : public RXmlElementHandler {
public:
    bool StartElement(Token token, const XmlRoAttr& attributes) override;

    // The bag that was read since the last TakeBag, or null.
    const BagPtr& GetBag() const { return bag_; }

    // The same, but an empty bag in place of null.
    BagPtr TakeBag();

protected:
    RXmlTablePropsHandler(RXmlImportContext& context, const PropBagSchema& schema)
        : RXmlElementHandler(context), schema_(schema) {}

    // The handler of a property, or of an annotation that marks the bag with that kind of change.
    XmlAttrHandler* EnterProperty(Token token, AnnotationKind change);

    BagPtr bag_;

private:
    const PropBagSchema& schema_;
};

// w:tblStyle. Gives the style's index, or kNoStyle for an identifier that is not known.
StyleIndex ReadTableStyleRef(RXmlImportContext& context, const XmlRoAttr& element, BagPtr& table);

class RXmlTblprHandler final : public RXmlTablePropsHandler {
public:
    explicit RXmlTblprHandler(RXmlImportContext& context);

    // The properties of a table that stands right before the next one to be read, or null.
    void SetPreviousTable(BagPtr properties) { previous_ = std::move(properties); }

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    void ReadStyle(const XmlRoAttr& element);

    BagPtr previous_;
};

// Serves w:tblPrEx too.
class RXmltrprHandler final : public RXmlTablePropsHandler {
public:
    explicit RXmltrprHandler(RXmlImportContext& context);

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
};

class RXmltcprHandler final : public RXmlTablePropsHandler {
public:
    explicit RXmltcprHandler(RXmlImportContext& context);

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

private:
    void ReadShading(const XmlRoAttr& element);

    PropValue shading_;  // of the cell before, which the next most often has too
};

}  // namespace wordml
