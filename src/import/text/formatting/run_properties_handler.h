// w:rPr: the properties of a run, a paragraph mark, a style or a list level.
#pragma once

#include <vector>

#include "import/core/element_handler.h"
#include "model/property_bag.h"

namespace wordml {

struct RXmlAnnotationRecord;

class RXmlrPrHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // Only the present properties of a run have its text fitted: not a style's, a mark's or those before a change.
    void EnableFitText() { fits_text_ = true; }

    // A style's or a list level's properties lie in no paragraph: a change of them takes nothing from the style of the
    // paragraph being read.
    void StandOutsideText() { outside_text_ = true; }

    // Forgets the last element and the pending bag.
    void ClearRecord() { run_ = pending_ = nullptr; }

    // Properties to lie under those of the next element.
    void SetPendingBag(BagPtr bag) { pending_ = std::move(bag); }

    // The run's bag, or null when there was no element and no pending bag. It stays until the next of either.
    const BagPtr& TakeRecord();

    // The same, never null, to be written to.
    BagPtr& GetMergedProps();

    // Marks the bag as inserted or deleted when the content of such a tracked change is being read.
    void StoreRevisionMarks(BagPtr& bag) const;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    void ReadStyle(const XmlRoAttr& element);
    void ReadFonts(const XmlRoAttr& element);
    void ReadFitText(const XmlRoAttr& element);
    XmlAttrHandler* EnterAnnotation();
    void SettleAnnotation();
    void CompleteFormatRevision(const RXmlAnnotationRecord& change);
    BagPtr GetParaStyleRunProps() const;
    void MergeParaStyleRunProps();

    BagPtr run_;
    BagPtr pending_;
    std::vector<PropId> style_ids_;  // what the paragraph style gave the bag at an annotation
    bool fits_text_ = false;
    bool outside_text_ = false;
};

}  // namespace wordml
