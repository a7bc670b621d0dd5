/*
 * Writes the text of a run into the current story, along with the elements that stand for a single
 * character, such as w:tab. The run handler sets the run's properties and, for field code, the
 * instruction feed before the text arrives; EndElement clears both. Nested runs, texts and
 * pictures get the same run properties. The two break functions at the end also serve callers
 * outside this class.
 */
#include "import/text/paragraphs/text_handler.h"

#include <algorithm>

#include "common/span_words.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/drawing/handlers/pict_handler.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/fields/field_context.h"
#include "import/text/paragraphs/run_handler.h"

namespace wordml {
namespace {

constexpr Token kTextChildren[] = {tok::w::p, tok::w::tbl, tok::w::br};

// An element that carries its own text, such as w:t, gives nullopt, so StartElement inserts
// nothing for it and the content comes through Characters.
constexpr std::optional<char16_t> CharacterOf(Token element) {
    switch (element) {
        case tok::w::tab: return ch::kTab;
        case tok::w::cr: return ch::kLineBreak;
        case tok::w::pgNum: return ch::kPageNumber;
        case tok::w::noBreakHyphen: return ch::kNoBreakHyphen;
        case tok::w::softHyphen: return ch::kSoftHyphen;
        case tok::w::separator: return ch::kNoteSeparator;
        case tok::w::continuationSeparator: return ch::kNoteContinuationSeparator;
        default: return std::nullopt;
    }
}

// Looks at the whole text without stopping, in a loop that vectorises: nearly all text has no line end.
bool HasLineEnd(WStrView text) {
    unsigned found = 0;
    for (const char16_t character : text) found |= static_cast<unsigned>(character == u'\n');
    return found != 0;
}

}  // namespace

RXmlTextHandler::RXmlTextHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kTextChildren) {}

bool RXmlTextHandler::StartElement(Token token, const XmlRoAttr&) {
    if (const auto character = CharacterOf(token)) context_.GetCurrentStory().InsertChar(*character);
    return true;
}

void RXmlTextHandler::Characters(WStrView text) {
    if (const Feed feed = std::exchange(feeds_instruction_, Feed::None); feed != Feed::None) {
        // There is no return here: field code goes to the field context and is then written to the
        // story as text too.
        context_.GetFieldContext().AppendInstruction(text, feed == Feed::Deleted);
    }
    if (!HasLineEnd(text)) return context_.GetCurrentStory().InsertText(text);
    // Only text with a line end pays for a copy. Each line end becomes one space, so "a\nb" is
    // stored as "a b" with its length unchanged.
    WStr line(text);
    std::replace(line.begin(), line.end(), u'\n', u' ');
    context_.GetCurrentStory().InsertText(line);
}

XmlAttrHandler* RXmlTextHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::r: {
            auto* run = Child<RXmlrHandler>();
            // The inner run starts from the properties of the run around this text, and its own
            // w:rPr is read on top of them.
            run->SetInheritedProps(run_props_);
            return run;
        }
        case tok::w::t: {
            auto* text = Child<RXmlTextHandler>();
            text->SetRunProps(run_props_);
            return text;
        }
        case tok::w::pict: {
            if (!context_.AdmitsPicture()) return nullptr;
            auto* picture = Child<RXmlPictHandler>();
            picture->SetParentRunProps(run_props_);
            return picture;
        }
        default: return RXmlBlockHandler::EnterSubElement(token);
    }
}

// A w:br in the text is the run's.
void RXmlTextHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::br) return ImportBreak(context_, attributes);
    RXmlBlockHandler::OnAttributes(token, attributes);
}

void RXmlTextHandler::EndElement(Token) {
    // Dropped so that the next text read by this handler starts without these properties, even if
    // its caller sets none.
    run_props_ = nullptr;
    feeds_instruction_ = Feed::None;
}

void ImportBreak(RXmlImportContext& context, const XmlRoAttr& attributes) {
    RXmlStorySlot& story = context.GetCurrentStory();
    if (const auto clear = attributes.FindEnum(tok::w::clear, kBreakClears)) {
        // Set before the character is inserted, because the break takes the run properties that
        // the story holds at that moment.
        story.SetRunProp(SpanProp_BreakClear, *clear);
    }
    // A break without a w:type found in kBreakTypes is an ordinary line break.
    story.InsertChar(attributes.FindEnum(tok::w::type, kBreakTypes).value_or(ch::kLineBreak));
}

void ImportBareBreak(RXmlImportContext& context, const XmlRoAttr& attributes) {
    // A break outside any run gets a fresh bag, so it does not take the properties of the last
    // run. The revisions around it are stamped in first, and ImportBreak may then add the clear
    // value.
    BagPtr run = PropBagCreate(GetSpanPropSchema());
    context.GetAnnotationStack().StampRevisions(run, context.GetCurrentStoryIndex());
    context.GetCurrentStory().SetRunProps(std::move(run));
    ImportBreak(context, attributes);
}

}  // namespace wordml
