/*
 * Writes a field's begin mark, instruction and separator when the element starts, lets the child
 * handlers put the content into the story as the result, and writes the end mark when the element
 * ends. For w:hlink the instruction is built from the attributes; for w:fldSimple it is taken as
 * it stands. The field context keeps track of the open fields, so one handler object can serve
 * nested ones.
 */
#include "import/text/fields/simple_field_handler.h"

#include "common/base64.h"
#include "import/core/child_lists.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/math/math_handler.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/fields/field_context.h"
#include "import/text/fields/instruction_text.h"
#include "import/text/paragraphs/run_handler.h"
#include "import/text/paragraphs/smart_tag_handler.h"
#include "model/span_props.h"

namespace wordml {
namespace {

struct HyperlinkArgument {
    Token attribute;
    WStrView field_switch;
};

constexpr Token kResultBlocks[] = {tok::w::p, tok::w::tbl, tok::w::permStart, tok::w::permEnd};

// The order here is the order in the instruction. The destination has no switch, as it is the
// field's main argument.
constexpr HyperlinkArgument kHyperlinkArguments[] = {
    {tok::w::dest, u""},      {tok::w::bookmark, u"\\l"},    {tok::w::screenTip, u"\\o"},
    {tok::w::target, u"\\t"}, {tok::w::arbLocation, u"\\s"},
};

WStr BuildHyperlinkInstruction(const XmlRoAttr& attributes) {
    constexpr WStrView kHead = u"HYPERLINK ";
    constexpr size_t kQuotes = 2;
    size_t length = kHead.size();
    for (const auto& [attribute, field_switch] : kHyperlinkArguments) {
        // For the destination "a.htm" and the bookmark "x" this comes to 10 + 7 + 5 = 22 units,
        // the length of: HYPERLINK "a.htm"\l"x"
        if (const auto value = attributes.FindText(attribute)) length += field_switch.size() + kQuotes + value->size();
    }
    WStr instruction;
    instruction.reserve(length);  // so that a link without escapes takes one allocation, not three
    instruction = kHead;
    for (const auto& [attribute, field_switch] : kHyperlinkArguments) {
        // An attribute that is present but empty still writes its switch, with an empty pair of
        // quotes.
        if (const auto value = attributes.FindText(attribute)) AppendQuoted(instruction.append(field_switch), *value);
    }
    return instruction;
}

}  // namespace

RXmlSimpleFieldHandler::RXmlSimpleFieldHandler(RXmlImportContext& context)
    : RXmlBlockHandler(context, kResultBlocks), run_props_(PropBagCreate(GetSpanPropSchema())) {}

bool RXmlSimpleFieldHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::hlink) {
        WriteInstruction(FieldType::Hyperlink, false, BuildHyperlinkInstruction(attributes));
        return true;
    }
    // A field that states no code keeps its result, as a field whose code is empty.
    const WStrView instruction = attributes.FindText(tok::w::instr).value_or(u"");
    const bool locked = attributes.FindBool(tok::w::fldLock).value_or(false);
    // The type is derived from the instruction's text, while the text itself is written unchanged.
    WriteInstruction(FieldTypeFromInstruction(instruction), locked, instruction);
    return true;
}

XmlAttrHandler* RXmlSimpleFieldHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::r: return Child<RXmlrHandler>();
        case tok::aml::annotation: return Child<RXmlRevisionsHandler>();
        case tok::w::fldSimple:
        // A nested field comes back to this same object, so a member that held data of one field
        // would be overwritten by the inner one before the outer one ends.
        case tok::w::hlink: return this;
        case tok::w::fldData: return SimpleChild();
        // Without a paragraph to join, w:p is handled as a block like the others.
        case tok::w::p: return joined_paragraph_ ? joined_paragraph_ : RXmlBlockHandler::EnterSubElement(token);
        case tok::m::oMath: return Child<RXmlMathHandler>();
        case tok::m::oMathPara: return Child<RXmlMathParaHandler>();
        default: {
            if (IsSmartTag(token)) return Child<RXmlSmartTagHandler>(*this);
            XmlAttrHandler* block = RXmlBlockHandler::EnterSubElement(token);
            // What is no block either is offered to the run handler as content that stands without
            // a w:r around it.
            return block ? block : Child<RXmlrHandler>()->EnterBareContent(token);
        }
    }
}

// An editable range may begin or end in the result, as in a paragraph.
void RXmlSimpleFieldHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token != tok::w::fldData) return RXmlBlockHandler::OnAttributes(token, attributes);
    ReadFieldData(attributes);
}

// A form field's settings, which the field gets when it ends.
void RXmlSimpleFieldHandler::ReadFieldData(const XmlRoAttr& attributes) {
    context_.GetFieldContext().SetSimpleFieldData(DecodeBase64(attributes.FindText(kTextToken).value_or(u"")));
}

void RXmlSimpleFieldHandler::EndElement(Token) {
    // The runs of the result may have changed the story's properties, so those of the marks are
    // set again before the end mark.
    context_.GetCurrentStory().SetRunProps(GetRunProps());
    context_.GetFieldContext().EndField();
}

// A link that was inserted or deleted as a whole has its marks tracked with its text.
BagPtr RXmlSimpleFieldHandler::GetRunProps() {
    // Called for the opening marks and again for the end mark, so the revisions are stamped as
    // they stand at that moment. The stamp goes through a local pointer, so the member still
    // points to its own bag.
    BagPtr props = run_props_;
    context_.GetAnnotationStack().StampRevisions(props, context_.GetCurrentStory().GetKind());
    return props;
}

void RXmlSimpleFieldHandler::WriteInstruction(FieldType type, bool locked, WStrView instruction) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    // The properties must be in place before BeginField, so that the begin mark, the instruction
    // and the separator come under them.
    story.SetRunProps(GetRunProps());
    context_.GetFieldContext().BeginField(type, locked);
    story.InsertText(instruction);
    context_.GetFieldContext().SeparateField();
}

}  // namespace wordml
