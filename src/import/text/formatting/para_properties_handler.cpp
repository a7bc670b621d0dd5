/*
 * Reads the children of w:pPr into one property bag, whose use depends on the mode. ResetRecord
 * begins each record, EnterSubElement chooses who reads a child, OnAttributes stores the simple
 * children as they come, and EndElement adds what has to wait for all of them, such as tabs. The
 * annotation stack and the current paragraph style are shared with other handlers, so both are set
 * before a child handler starts and the style is set again at the end. The former properties of a
 * tracked change are read as a record of their own, which EndElement then attaches to the bag that
 * was changed.
 */
#include "import/text/formatting/para_properties_handler.h"

#include "common/color_props.h"
#include "import/core/import_context.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/body/sect_pr_handler.h"
#include "import/text/formatting/format_revision.h"
#include "import/text/formatting/para_rules.h"
#include "import/text/lists/list_store.h"
#include "import/text/paragraphs/run_handler.h"
#include "import/text/styles/para_style_registry.h"
#include "import/text/styles/style_context.h"
#include "import/text/tables/table_styles.h"
#include "model/frame_atom.h"
#include "model/frame_props.h"

namespace wordml {
namespace {

void OfferToAnnotation(RXmlImportContext& context, AnnotationKind kind, BagPtr& paragraph) {
    context.GetAnnotationStack().SetKind(kind);
    context.GetAnnotationStack().OfferBag(paragraph);
}

// What a paragraph is taken to have in a document without styles.
BagPtr CreateUnstyledParaProps() {
    BagPtr paragraph = PropBagCreate(GetParaPropSchema());
    SetDefaultParaColorProps(paragraph);
    return paragraph;
}

// What the paragraph has without properties of its own: those of its list level and its style. The level comes first
// only when the paragraph names the list itself.
BagPtr GetUnformattedProps(const BagPtr& paragraph, IRStyle* style) {
    // Only the bag made without a style starts with the default colors; a style's bag starts
    // empty, so that the merges below can fill it.
    BagPtr unformatted = style ? PropBagCreate(GetParaPropSchema()) : CreateUnstyledParaProps();
    PropBagSetParent(unformatted, style);
    const bool has_own_list = PropBagHas(paragraph, ParaProp_ListObject);
    // Goes from the style towards its most distant base. Each merge fills only what is still
    // missing, so the nearest style that states a property wins. With a list of the paragraph's
    // own the loop is skipped, and the style counts only as the parent set above.
    for (const IRStyle* base = style; base && !has_own_list; base = GetParentStyle(base->GetProperties())) {
        PropBagMergeMissing(base->GetProperties(), unformatted);
    }
    // Without a list of the paragraph's own, the list is the one that the loop has just gathered
    // from the styles, so this has to come after it.
    const BagPtr& numbered = has_own_list ? paragraph : unformatted;
    const IRList* list = PropBagFind(numbered, ParaProp_ListObject).value_or(nullptr);
    const int32_t level = PropBagFind(numbered, ParaProp_ListLevel).value_or(0);
    // A level that the list does not have adds nothing: with nine levels, 8 is the last one used.
    // A missing level counts as 0.
    if (list && level < list->GetLevelCount()) PropBagMergeMissing(list->GetLevel(level).paragraph, unformatted);
    return unformatted;
}

}  // namespace

BagPtr MergeFrameProps(const BagPtr& style, const BagPtr& own) {
    if (PropBagIsEmpty(style) && PropBagIsEmpty(own)) return nullptr;
    BagPtr frame = PropBagCreate(GetFramePropSchema());
    // The style goes in first, so that the paragraph's own values replace it.
    PropBagMergeInto(style, frame);
    PropBagMergeInto(own, frame);
    // The position is written even where neither bag states it. One that the paragraph's bag has
    // or inherits goes before the style's.
    PropBagSet(frame, FrameProp_X,
               PropBagFindInherited(own, FrameProp_X).value_or(PropBagGetValue(style, FrameProp_X)));
    return frame;
}

// w:listPr.
class RXmlpprHandler::RXmlListPrHandler final : public RXmlElementHandler {
public:
    RXmlListPrHandler(RXmlImportContext& context, RXmlpprHandler& owner) : RXmlElementHandler(context), owner_(owner) {}

    bool StartElement(Token, const XmlRoAttr&) override {
        // Without this, a w:listPr that lacks one of its two children would keep the level or
        // number of the one read before it.
        reference_ = {};
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::w::ilvl || token == tok::w::ilfo) return SimpleChild();
        if (token != tok::aml::annotation) return nullptr;
        OfferToAnnotation(context_, AnnotationKind::Numbering, owner_.paragraph_);
        return Child<RXmlRevisionsHandler>();
    }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        // A w:val of -1 is therefore treated like a missing one, and leaves the reference as it
        // was.
        constexpr int32_t kAbsent = -1;
        const int32_t value = attributes.FindInt(tok::w::val).value_or(kAbsent);
        if (value != kAbsent) (token == tok::w::ilvl ? reference_.level : reference_.number) = value;
    }

    void EndElement(Token) override {
        // Waits for the end, since level and number come in separate children and the list is
        // applied with both. An empty reference leaves the bag and the owner's list_ alone.
        if (!reference_.IsEmpty()) owner_.ApplyList(reference_);
    }

private:
    RXmlpprHandler& owner_;
    ListReference reference_;
};

RXmlpprHandler::RXmlpprHandler(RXmlImportContext& context, ParaPropsMode mode)
    : RXmlElementHandler(context), mode_(mode), mark_(context) {
    // Styles and list levels get no shared bag, and the default style is not made the parent of
    // theirs.
    if (mode != ParaPropsMode::Paragraph) return;
    blank_ = PropBagCreate(GetParaPropSchema());
    context.GetStyleContext().SetDefaultParent(blank_);
}

void RXmlpprHandler::ResetRecord() {
    paragraph_ = blank_ ? blank_ : PropBagCreate(GetParaPropSchema());
    frame_ = {};
    mark_.ClearRecord();
    tabs_.Clear();
    list_ = {};
    style_index_ = kNoStyle;
    has_section_ = has_revision_ = has_cnf_style_ = names_itself_ = false;
    // The run properties of a paragraph without w:pStyle would otherwise be completed from the
    // style of the paragraph before it.
    context_.GetStyleContext().SetCurrentParaStyle(kNoStyle);
}

bool RXmlpprHandler::StartElement(Token, const XmlRoAttr&) {
    ResetRecord();
    return true;
}

// A style or a list level holds no text and ends no section: a run or a w:sectPr in its properties is skipped, or it
// would stand in the document where the style is defined. So is one in the former properties of a change, or it would
// replace the paragraph's section or text.
XmlAttrHandler* RXmlpprHandler::EnterSubElement(Token token) {
    if ((token == tok::w::r || token == tok::w::sectPr) &&
        (mode_ != ParaPropsMode::Paragraph ||
         IsFormerProps(paragraph_, context_.GetAnnotationStack().GetCurrent(), AnnotationKind::ParaFormatting))) {
        return nullptr;
    }
    switch (token) {
        case tok::w::pStyle:
        case tok::w::framePr:
        case tok::w::tabs:
        case tok::w::cnfStyle: return SimpleChild();
        case tok::w::listPr: return Child<RXmlListPrHandler>(*this);
        case tok::w::rPr:
            // The former properties of a change before it may have made another style the current one.
            context_.GetStyleContext().SetCurrentParaStyle(style_index_);
            // The handler is a member, not a shared child, so that the owner can still fetch the
            // mark's properties after w:pPr has ended.
            return &mark_;
        case tok::w::r: return Child<RXmlrHandler>();
        case tok::w::sectPr: has_section_ = true; return Child<RXmlSectPrHandler>();
        case tok::aml::annotation:
            has_revision_ = true;
            // The bag has to be on offer before the annotation is read: the former properties
            // inside it recognize their change by it when they end.
            OfferToAnnotation(context_, AnnotationKind::ParaFormatting, paragraph_);
            return Child<RXmlRevisionsHandler>();
        default: return FindParaRule(token) ? SimpleChild() : nullptr;
    }
}

void RXmlpprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    switch (token) {
        case tok::w::pStyle: ReadStyle(attributes); break;
        case tok::w::framePr: ReadFrame(attributes, frame_); break;
        case tok::w::tabs: tabs_.Read(attributes); break;
        case tok::w::cnfStyle: ReadCnfStyle(attributes); break;
        // The lookup cannot give null here, because EnterSubElement lets in no other token without
        // a rule.
        default: FindParaRule(token)(attributes, paragraph_); break;
    }
    // Has to follow the rule for w:ind above, as it does nothing once that has stored a first-line
    // indent.
    if (token == tok::w::ind && mode_ == ParaPropsMode::StyleDefinition) ReadStyleIndents(attributes, paragraph_);
}

void RXmlpprHandler::EndElement(Token) {
    // Comes first, because completing a format change below works on the finished bag, tabs
    // included.
    StoreTabs();
    // A paragraph that ends a section gives up its frame, but keeps the drop cap read from the
    // same w:framePr.
    if (has_section_) frame_.bag = nullptr;

    // The paragraphs of a header, or the former properties of a change, have each made their own style the current one.
    context_.GetStyleContext().SetCurrentParaStyle(style_index_);

    const RXmlAnnotationRecord& change = context_.GetAnnotationStack().GetCurrent();
    if (IsFormerProps(paragraph_, change, AnnotationKind::ParaFormatting)) CompleteFormatRevision(*change.bag);
}

void RXmlpprHandler::ReadStyle(const XmlRoAttr& element) {
    RXmlStyleContext& styles = context_.GetStyleContext();
    const auto id = element.FindText(tok::w::val);
    const StyleIndex index = id ? styles.FindStyleIndex(*id) : kNoStyle;
    // A style names itself, where it names one, and has its base from w:basedOn alone.
    if (mode_ == ParaPropsMode::StyleDefinition) names_itself_ = id && *id == list_link_style_name_;
    // An unknown style leaves the record as it is, with the parent that it started with.
    if (index == kNoStyle || mode_ == ParaPropsMode::StyleDefinition) return;
    style_index_ = index;
    styles.SetCurrentParaStyle(index);
    // The index is kept even if it gives no paragraph style; only the parent then stays unchanged.
    if (IRStyle* style = styles.GetParaStyle(index)) PropBagSetParent(paragraph_, style);
}

void RXmlpprHandler::ReadCnfStyle(const XmlRoAttr& element) {
    RXmlTableStyles& tables = context_.GetTableStyles();
    auto digits = element.FindText(tok::w::val);
    if (!digits) return;
    // The text is a row of binary digits: "100" gives 4. Text that cannot be read gives 0, which
    // is still stored for a paragraph.
    const ConditionMask conditions = TakeUInt32(*digits, 2).value_or(0);
    if (mode_ == ParaPropsMode::Paragraph) PropBagSet(paragraph_, ParaProp_CnfStyle, static_cast<int32_t>(conditions));
    // One record opens at most one level, since the owner learns from a single flag that it has
    // one to leave.
    if (has_cnf_style_ || !tables.IsInStyledTable()) return;
    has_cnf_style_ = tables.EnterLevel(TablePart::Paragraph, conditions);
}

void RXmlpprHandler::ApplyList(const ListReference& reference) {
    RXmlListStore& lists = context_.GetLists();
    // Kept in every mode, also where nothing is applied below: the owner of a style asks for it
    // later.
    list_ = reference;
    switch (mode_) {
        case ParaPropsMode::Paragraph: tabs_.Add(lists.ApplyToParagraph(reference, paragraph_)); break;
        // The tabs that the call returns are not taken over here, so a level stores just the stops
        // from its own w:tabs.
        case ParaPropsMode::ListLevel: lists.ApplyToParagraph(reference, paragraph_); break;
        case ParaPropsMode::StyleDefinition:
            if (!reference.InheritsList()) tabs_.Add(lists.ApplyToStyle(reference, list_link_style_name_, paragraph_));
            break;
    }
}

// For a style nothing is stored: its tabs stay in tabs_ until the owner fetches them. A
// paragraph's are merged with those of its style, which is known for certain only at the end of
// w:pPr.
void RXmlpprHandler::StoreTabs() {
    if (mode_ == ParaPropsMode::Paragraph) {
        const RXmlParaStyleRegistry& registry = context_.GetStyleContext().GetStyleRegistry();
        PropBagSet(paragraph_, PropId(ParaProp_Tabs), registry.MergeStyleTabs(style_index_, tabs_));
    } else if (mode_ == ParaPropsMode::ListLevel) {
        PropBagSet(paragraph_, ParaProp_Tabs, tabs_.GetStops());
    }
}

// The frame that the paragraph had, which its text does not stand in now: the paragraph's own is the one in force.
void RXmlpprHandler::KeepFormerFrame() {
    const BagPtr& style = context_.GetStyleContext().GetFrameProps(style_index_);
    if (const BagPtr frame = MergeFrameProps(style, frame_.bag)) {
        PropBagSet(paragraph_, ParaProp_BlockGroup, MakeRef<RFrameAtom>(frame));
    }
    // Without a drop cap the property is left unset, not stored as "none".
    if (frame_.drop_cap.kind != DropCapKind::None) PropBagSet(paragraph_, ParaProp_DropCap, frame_.drop_cap);
}

// Here paragraph_ holds the former properties and changed the present ones, which belong to the
// paragraph in the document.
void RXmlpprHandler::CompleteFormatRevision(BagPtr& changed) {
    RXmlStyleContext& styles = context_.GetStyleContext();
    IRStyle* default_style = styles.GetDefaultParaStyle();
    IRStyle* new_style = GetParentStyle(changed);
    // Holds on to what the document stated, because changed is altered below and
    // RemoveUnchangedProps needs both.
    const BagPtr stated = changed;
    UndoDroppedProps(paragraph_, GetUnformattedProps(stated, new_style ? new_style : default_style), changed);
    if (!PropBagGetParent(paragraph_)) PropBagSetParent(paragraph_, default_style);
    // Follows UndoDroppedProps, so that the former frame and drop cap are not among the properties
    // which that call sees.
    KeepFormerFrame();

    const RXmlTableStyles& tables = context_.GetTableStyles();
    if (tables.IsInStyledTable()) {
        // Puts the paragraph style's values in changed before the table style is asked for its
        // own.
        if (new_style) PropBagMergeMissing(new_style->GetProperties(), changed);
        tables.GetStyleProps(TablePart::Paragraph, changed);
    }
    // In a table without a style the former properties stay complete, even those that did not
    // change.
    if (tables.IsInStyledTable() || !tables.IsInTable()) RemoveUnchangedProps(paragraph_, stated, changed);
    // Comes last, when the former properties have taken their final form.
    PropBagSetSubBag(changed, paragraph_);
}

}  // namespace wordml
