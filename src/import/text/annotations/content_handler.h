// aml:content: the text of a comment or of a tracked change, or the properties as they were before a change.
#pragma once

#include "import/text/body/block_handler.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlrPrHandler;

class RXmlContentHandler : public RXmlBlockHandler {
public:
    explicit RXmlContentHandler(RXmlImportContext& context);

    // What the content's own w:rPr said, or null.
    BagPtr TakeRunProps();

    // Those of the run in which the annotation stands, or null outside a run.
    void SetRunProps(BagPtr run) { enclosing_run_ = std::move(run); }

    // The handler of the table or row among whose rows or cells the annotation stands, or null.
    void SetStructure(XmlAttrHandler* holder) { structure_ = holder; }

    // For the text of a comment that cannot stand where it does: its paragraphs join the one around it.
    void SetInline(bool is_inline) {
        if ((is_inline_ = is_inline)) BeginInline();
    }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

protected:
    // For text that stands in the content without a run. The story gets its run properties here.
    virtual XmlAttrHandler* GetTextHandler();

    RXmlrPrHandler& run_properties_;

private:
    XmlAttrHandler* EnterTableInCell();
    BagPtr GetBareRunProps();
    void BeginInline();

    BagPtr enclosing_run_;
    XmlAttrHandler* structure_ = nullptr;
    bool is_inline_ = false;
};

}  // namespace wordml
