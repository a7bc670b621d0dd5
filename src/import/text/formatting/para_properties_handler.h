// w:pPr: the properties of a paragraph, a style or a list level.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/formatting/run_properties_handler.h"
#include "import/text/formatting/tab_store.h"
#include "import/text/lists/list_reference.h"
#include "import/text/styles/style_index.h"
#include "model/para_props.h"

namespace wordml {

enum class ParaPropsMode { Paragraph, StyleDefinition, ListLevel };

struct FrameProps {
    BagPtr bag;  // null without a frame
    DropCap drop_cap;
    bool states_drop_cap = false;  // w:drop-cap is given, "none" included
};

// The paragraph's own frame properties over its style's; null when neither has any.
BagPtr MergeFrameProps(const BagPtr& style, const BagPtr& own);

class RXmlpprHandler final : public RXmlElementHandler {
public:
    explicit RXmlpprHandler(RXmlImportContext& context, ParaPropsMode mode = ParaPropsMode::Paragraph);

    // Leaves what an owner without a w:pPr has: an empty bag, whose parent is the default style for a paragraph.
    void ResetRecord();

    // The owner may take the bag out.
    BagPtr& GetParaProps() { return paragraph_; }

    const FrameProps& GetFrameProps() const { return frame_; }
    RXmlrPrHandler& GetMarkRunProps() { return mark_; }
    StyleIndex GetStyleIndex() const { return style_index_; }

    // For a style: whether its w:pStyle names it.
    bool NamesItself() const { return names_itself_; }
    bool HasSectionBreak() const { return has_section_; }
    bool HasFormatRevision() const { return has_revision_; }

    // True when w:cnfStyle opened a level of the table's style, which the owner must leave.
    bool HasCnfStyle() const { return has_cnf_style_; }

    // For a style, whose tabs, and a level without a list, wait for its base.
    const RXmlTabStore& GetTabStore() const { return tabs_; }
    const ListReference& GetListReference() const { return list_; }

    // The identifier by which a list level would name the style that is being defined.
    void SetListLinkStyleName(WStrView style_id) { list_link_style_name_ = style_id; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    class RXmlListPrHandler;

    void ReadStyle(const XmlRoAttr& element);
    void ReadCnfStyle(const XmlRoAttr& element);
    void ApplyList(const ListReference& reference);
    void StoreTabs();
    void KeepFormerFrame();
    void CompleteFormatRevision(BagPtr& changed);

    const ParaPropsMode mode_;
    BagPtr blank_;  // shared by the paragraphs without properties
    BagPtr paragraph_;
    FrameProps frame_;
    RXmlrPrHandler mark_;
    RXmlTabStore tabs_;
    ListReference list_;
    StyleIndex style_index_ = kNoStyle;
    WStr list_link_style_name_;
    bool names_itself_ = false;
    bool has_section_ = false;
    bool has_revision_ = false;
    bool has_cnf_style_ = false;
};

}  // namespace wordml
