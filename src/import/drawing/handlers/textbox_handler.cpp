/*
 * Reads a text box in two parts: StartElement puts the layout settings from the style and the
 * attributes into the parent's record, and the content handler imports the text. The text goes
 * into a separate story that is opened at the start tag and closed at the end tag, which leaves a
 * range object in the record for the shape to take up. Where that story cannot be opened, the
 * paragraphs stay in the current one and its run properties are restored afterwards.
 */
#include "import/drawing/handlers/textbox_handler.h"

#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/attributes/style_declarations.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/shapes/anchor.h"
#include "import/text/body/block_handler.h"
#include "import/text/paragraphs/para_handler.h"
#include "import/text/tables/table_handler.h"
#include "model/units.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

constexpr AttributeRule kTextboxRules[] = {
    {tok::v::inset, TextboxProp_InsetLeft, SetListProperty<VmlValueToEmu, 4>},
};

std::optional<int32_t> ParseQuarterTurns(WStrView text) {
    // A fraction is cut off first. Twice kQuarterTurn gives 2; an angle between two quarter turns
    // gives no value, and the property stays unset.
    const std::optional<int32_t> degrees = Truncated(ParseVmlValue(text).number);
    return degrees && *degrees % kQuarterTurn == 0 ? std::optional(*degrees / kQuarterTurn) : std::nullopt;
}

void ApplyStyleProperty(StyleProperty property, WStrView value, RXmlTextbox& box) {
    IRPropertyHolder& target = box.properties;
    switch (property) {
        case StyleProperty::LayoutFlow:
        case StyleProperty::LayoutFlowAlt:
            target.SetPropertyIfPresent(TextboxProp_LayoutFlow, FindEnumValue(vml::kLayoutFlows, value));
            break;
        case StyleProperty::TextAnchor:
            target.SetPropertyIfPresent(TextboxProp_TextAnchor, FindEnumValue(vml::kTextAnchors, value));
            break;
        case StyleProperty::Rotate: target.SetPropertyIfPresent(TextboxProp_Rotate, ParseQuarterTurns(value)); break;
        case StyleProperty::FitShapeToText: target.SetProperty(TextboxProp_FitShapeToText, IsTrueWord(value)); break;
        case StyleProperty::FitTextToShape: target.SetProperty(TextboxProp_FitTextToShape, IsTrueWord(value)); break;
        // A value of "#box2" gives the id "box2". An empty value must not be cut at 1, which would
        // be out of range.
        case StyleProperty::NextTextbox: box.next_box_id = value.substr(value.empty() ? 0 : 1); break;  // behind a "#"
        default: break;
    }
}

// w:txbxContent. In a note, a comment or another text box no story opens for it: its paragraphs join the paragraph of
// the shape, as a note's do where no note can stand.
class RXmlTxbxContentHandler final : public RXmlBlockHandler {
public:
    RXmlTxbxContentHandler(RXmlImportContext& context, RXmlTextbox& box)
        : RXmlBlockHandler(context, kStoryChildren), box_(box) {}

    bool StartElement(Token token, const XmlRoAttr&) override {
        if (token == tok::w::txbxContent) BeginTextBoxContent();
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::w::p && is_inline_) return Child<RXmlInlineParaHandler>();
        if (token != tok::w::tbl) return RXmlBlockHandler::EnterSubElement(token);
        auto* table = Child<RXmlTblHandler>();
        // The table takes its width from the box of the shape around this text. That shape is
        // still the current one, since a shape is finished only after its children.
        table->SetAvailableWidth(context_.GetDrawing().CurrentAnchor()->CurrentShape().GetBoxWidth());
        return table;
    }

    void EndElement(Token token) override {
        if (token != tok::w::txbxContent) return;
        // start_ is set only when a story was opened, so CloseStory is not called for inline text.
        if (start_) EndTextBoxContent();
        if (std::exchange(is_inline_, false)) context_.GetCurrentStory().SetRunProps(std::move(shape_run_props_));
    }

private:
    void BeginTextBoxContent() {
        const bool in_main_story = context_.GetCurrentStoryIndex() == StoryKind::Main;
        is_inline_ = Failed(context_.OpenStory(in_main_story ? StoryKind::TextBoxes : StoryKind::HeaderTextBoxes));
        if (is_inline_) {
            shape_run_props_ = context_.GetCurrentStory().GetRunProps();  // which the text changes
            Child<RXmlInlineParaHandler>()->Begin();
            return;
        }
        start_ = context_.GetCurrentStory().OpenRangeMark(RangeKind::TextBoxText);
    }

    void EndTextBoxContent() {
        // The final mark must come before the range closes, to lie within it. The range must close
        // before the story does, because GetCurrentStory would then return the outer one.
        context_.EnsureFinalParagraphMark();
        box_.text = context_.GetCurrentStory().CloseRangeMark(*start_);
        context_.CloseStory();
        start_.reset();
    }

    RXmlTextbox& box_;
    std::optional<RangeMark> start_;
    bool is_inline_ = false;
    BagPtr shape_run_props_;
};

}  // namespace

bool RXmlTextboxHandler::StartElement(Token, const XmlRoAttr& attributes) {
    for (const auto& [property, value] : ParseStyleDeclarations(attributes)) ApplyStyleProperty(property, value, box_);
    ReadAttributes(attributes, kTextboxRules, box_.properties);
    return true;
}

// The shape defaults have no anchor, and no text.
XmlAttrHandler* RXmlTextboxHandler::EnterSubElement(Token token) {
    const bool takes_text = token == tok::w::txbxContent && context_.GetDrawing().CurrentAnchor();
    return takes_text ? Child<RXmlTxbxContentHandler>(box_) : nullptr;
}

}  // namespace wordml
