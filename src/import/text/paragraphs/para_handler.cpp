/*
 * Reads a paragraph: its content goes to the current story while the element is open, and its
 * properties and closing mark are written when it ends. One properties handler gathers w:pPr, and
 * EndParagraph uses it to settle the frame, then to set the paragraph's properties, then to write
 * the mark. In a styled cell the table style's properties are merged in. Two variants build on
 * this: one writes the paragraph at the level outside a table, the other joins its content to an
 * existing paragraph and writes no mark.
 */
#include "import/text/paragraphs/para_handler.h"

#include "import/core/import_context.h"
#include "import/core/nest_stack.h"
#include "import/core/para_prop_state.h"
#include "import/core/story_slot.h"
#include "import/math/math_handler.h"
#include "import/text/fields/simple_field_handler.h"
#include "import/text/formatting/para_properties_handler.h"
#include "import/text/paragraphs/run_handler.h"
#include "import/text/paragraphs/smart_tag_handler.h"
#include "import/text/styles/style_context.h"
#include "import/text/tables/table.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_styles.h"
#include "model/frame_props.h"
#include "model/span_props.h"

namespace wordml {
namespace {

constexpr Token kParagraphChildren[] = {tok::aml::annotation, tok::w::permStart, tok::w::permEnd, tok::wx::sub_section};

}  // namespace

RXmlParaHandler::RXmlParaHandler(RXmlImportContext& context)
    : RXmlBlockHandler(context, kParagraphChildren),
      properties_(*Child<RXmlpprHandler>()),
      no_mark_props_(PropBagCreate(GetSpanPropSchema())) {}

bool RXmlParaHandler::StartElement(Token, const XmlRoAttr&) {
    // The properties handler is held for the life of this object, and w:pPr is optional, so
    // without the reset a bare w:p would take the properties of the paragraph before it.
    properties_.ResetRecord();
    return true;
}

XmlAttrHandler* RXmlParaHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::pPr: return &properties_;
        case tok::w::r:
        case tok::m::r: {
            auto* run = Child<RXmlrHandler>();
            // The run takes its paragraph style from the bag as it is now, so w:pPr has to be read
            // before the runs.
            run->SetParaProps(properties_.GetParaProps());
            return run;
        }
        case tok::w::hlink:
        case tok::w::fldSimple: return Child<RXmlSimpleFieldHandler>();
        case tok::m::oMath: return Child<RXmlMathHandler>();
        case tok::m::oMathPara: return Child<RXmlMathParaHandler>();
        default: break;
    }
    if (IsSmartTag(token)) return Child<RXmlSmartTagHandler>(*this);
    if (XmlAttrHandler* block = RXmlBlockHandler::EnterSubElement(token)) return block;
    // Tried last, once the block handler has refused the element: run content without its w:r is
    // accepted, and the rest gives null.
    auto* run = Child<RXmlrHandler>();
    run->SetParaProps(properties_.GetParaProps());
    return run->EnterBareContent(token);
}

void RXmlParaHandler::EndElement(Token) {
    if (!(context_.GetImportFlags().Options() & ImportFlags::kContentOnly)) EndParagraph();
    // Comes after EndParagraph, because TakeParaProps still needs the table style levels that are
    // left here. It also runs for a content-only import, which writes no mark.
    if (properties_.HasCnfStyle()) context_.GetTableStyles().LeaveLevelsFrom(TablePart::Paragraph);
}

void RXmlParaHandler::WriteEmptyParagraph() {
    properties_.ResetRecord();
    EndParagraph();
}

void RXmlParaHandler::EndParagraph() {
    // The mark ends the paragraph, so the nesting and the paragraph's properties have to be
    // settled before WriteMark inserts it.
    RXmlStorySlot& story = context_.GetCurrentStory();
    if (story.GetKind() == StoryKind::Main || story.GetKind() == StoryKind::HeadersFooters) UpdateFrame(story);
    story.SetParaProps(TakeParaProps());
    WriteMark(story);
}

// Neighbours with equal frame properties share one frame. A paragraph in a table has none. One without a drop cap of
// its own has its style's; one that says it has none keeps that against its style's.
void RXmlParaHandler::UpdateFrame(RXmlStorySlot& story) {
    const auto& [own, own_drop_cap, states_drop_cap] = properties_.GetFrameProps();
    const RXmlStyleContext& styles = context_.GetStyleContext();
    const BagPtr& style = styles.GetFrameProps(properties_.GetStyleIndex());
    BagPtr frame = context_.GetTableStyles().IsInTable() ? nullptr : MergeFrameProps(style, own);
    const IRStyle* para_style = styles.GetParaStyle(properties_.GetStyleIndex());
    const DropCap* style_drop_cap =
        frame && para_style ? PropBagFindInherited(para_style->GetProperties(), ParaProp_DropCap) : nullptr;
    DropCap drop_cap = own_drop_cap;
    // If the style has a drop cap and the paragraph says nothing, the style's is used; if the
    // paragraph states None, its own None stays.
    if (style_drop_cap && !states_drop_cap) drop_cap = *style_drop_cap;
    const bool refuses_style_drop_cap = style_drop_cap && style_drop_cap->kind != DropCapKind::None;

    const auto change = story.GetPrevParaRecord().Compare(frame, drop_cap);
    if (change.leaves_frame) story.GetNesting().LeaveFrame();
    if (change.enters_frame) {
        // A stated None against a style's drop cap still has to be passed on, or the style's would
        // show through. Null is passed only when neither side has one.
        const bool keeps = drop_cap.kind != DropCapKind::None || refuses_style_drop_cap;
        story.GetNesting().EnterFrame(MakeRef<RFrameAtom>(frame), keeps ? &drop_cap : nullptr);
    }
    // Stored after the comparison, as the record that the next paragraph is compared with. The
    // frame is moved away here, so it must not be used below.
    story.GetPrevParaRecord().Assign(std::move(frame), drop_cap);
}

// A table style's properties become the paragraph's own, but for those that its style sets, which go before them.
BagPtr RXmlParaHandler::TakeParaProps() {
    BagPtr paragraph = std::move(properties_.GetParaProps());
    if (!context_.IsInStyledCell() || properties_.HasFormatRevision()) return paragraph;
    const IRStyle* style = GetParentStyle(paragraph);
    if (!style) {
        context_.GetTableStyles().GetStyleProps(TablePart::Paragraph, paragraph);
        return paragraph;
    }
    BagPtr table_style;
    context_.GetTableStyles().GetStyleProps(TablePart::Paragraph, table_style);
    for (const PropEntry& entry : PropBagEntries(table_style)) {
        // Leaves out the sub-bag entry and those with a lower index, so they are not copied from
        // the table style.
        if (entry.id.Index() <= PropSubBag.Index()) continue;
        // If the table style sets A, B and C, the paragraph sets A and its style sets B, only C is
        // copied.
        if (!PropBagHas(paragraph, entry.id) && !PropBagHas(style->GetProperties(), entry.id)) {
            PropBagSet(paragraph, entry.id, entry.value);
        }
    }
    return paragraph;
}

// A mark without properties of its own is still changed by an insertion or a deletion around its paragraph.
void RXmlParaHandler::WriteMark(RXmlStorySlot& story) {
    RXmlrPrHandler& mark_props = properties_.GetMarkRunProps();
    BagPtr mark = mark_props.TakeRecord();
    if (!mark) {
        mark = no_mark_props_;
        mark_props.StoreRevisionMarks(mark);
    }
    story.SetRunProps(std::move(mark));
    // The section break stands in for the paragraph mark. If the story does not accept it, the
    // ordinary mark is written, so the paragraph is still ended.
    if (properties_.HasSectionBreak() && story.InsertChar(ch::kSectionBreak)) return;
    story.InsertParagraphMark();
}

bool RXmlTableNestParaHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    context_.GetTableContext().GetCurrentTable()->ReissueLastRow();
    context_.GetCurrentStory().PushOuterNestLevel();
    return RXmlParaHandler::StartElement(token, attributes);
}

void RXmlTableNestParaHandler::EndElement(Token token) {
    // The mark is written by the base while the outer level is still in force, so the pop has to
    // follow it.
    RXmlParaHandler::EndElement(token);
    context_.GetCurrentStory().PopTableNest();
}

bool RXmlInlineParaHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    // The flag is true only for the first paragraph after Begin, so three paragraphs give two line
    // breaks and none before the first.
    if (!std::exchange(is_first_, false)) context_.GetCurrentStory().InsertChar(ch::kLineBreak);
    return RXmlParaHandler::StartElement(token, attributes);
}

XmlAttrHandler* RXmlInlineParaHandler::EnterSubElement(Token token) {
    if (token == tok::w::hlink || token == tok::w::fldSimple) {
        auto* field = Child<RXmlSimpleFieldHandler>();
        field->JoinParagraphsTo(*this);
        return field;
    }
    // Refusing w:pPr keeps the joined paragraph's properties out, so its runs are read without a
    // paragraph style from it.
    return token == tok::w::pPr ? nullptr : RXmlParaHandler::EnterSubElement(token);
}

}  // namespace wordml
