// w:t and its kin, and the elements that stand for a single character.
#pragma once

#include "import/text/body/block_handler.h"
#include "model/property_bag.h"

namespace wordml {

// Inserts with the story's run bag of the moment.
class RXmlTextHandler final : public RXmlBlockHandler {
public:
    explicit RXmlTextHandler(RXmlImportContext& context);

    // For the runs and pictures that may stand inside the next element.
    void SetRunProps(BagPtr run) { run_props_ = std::move(run); }

    // The next element's first piece of text is also part of the open field's instruction.
    void FeedFieldInstruction(bool is_deleted) { feeds_instruction_ = is_deleted ? Feed::Deleted : Feed::Live; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void Characters(WStrView text) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

private:
    enum class Feed { None, Live, Deleted };

    BagPtr run_props_;
    Feed feeds_instruction_ = Feed::None;
};

// w:br in a run, with the run's formatting.
void ImportBreak(RXmlImportContext& context, const XmlRoAttr& attributes);

// w:br outside a run, as some programs write it in a paragraph: it has no formatting of its own, nor the last run's.
void ImportBareBreak(RXmlImportContext& context, const XmlRoAttr& attributes);

}  // namespace wordml
