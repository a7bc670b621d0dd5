/*
 * Writes a ruby as one EQ field, piece by piece as the elements arrive. The properties are
 * collected first, the ruby text then yields the head of the instruction up to the second argument
 * of \o, and the runs of the base text go through the normal run handler into that argument. The
 * end of the base text closes the bracket, and the end of the ruby closes the field. This works
 * only in the order w:rubyPr, w:rt, w:rubyBase, because the head uses the layout and the base runs
 * use the size read before them. Text that goes into an argument is escaped on both paths.
 */
#include "import/text/fields/ruby_handler.h"

#include <utility>

#include "common/language_words.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/text/fields/field_context.h"
#include "import/text/fields/instruction_text.h"
#include "import/text/paragraphs/run_handler.h"
#include "model/span_props.h"

namespace wordml {
namespace {

// The value serves twice: as the number after jc and as the index into kAlignmentSwitches, so the
// two tables must change together. "left" gives jc3 and \al.
constexpr auto kRubyAlignments = LoadEnumTable<size_t>({
    {"center", 0},
    {"distributeLetter", 1},
    {"distributeSpace", 2},
    {"left", 3},
    {"right", 4},
    {"rightVertical", 5},
});

// The field has no alignment of its own for vertical text: there the ruby stands right of its base.
constexpr WStrView kAlignmentSwitches[] = {u"\\ac", u"\\ad", u"\\ad", u"\\al", u"\\ar", u"\\ar"};

// What would end or split an argument of an EQ instruction.
constexpr WStrView kEquationSyntax = u",()\\";

// Stands before a text handler, and escapes what that is given.
class EscapingTextHandler final : public XmlAttrDefaultHandler {
public:
    XmlAttrHandler* Wrap(XmlAttrHandler* text) {
        text_ = text;
        return this;
    }

    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        return text_->StartElement(token, attributes);
    }
    XmlAttrHandler* EnterSubElement(Token token) override { return text_->EnterSubElement(token); }
    void EndElement(Token token) override { text_->EndElement(token); }

    void Characters(WStrView text) override {
        WStr escaped;
        // "a,b" becomes "a\,b", which EQ reads as one argument with a comma in it.
        AppendEscaped(escaped, text, kEquationSyntax);
        text_->Characters(escaped);
    }

private:
    XmlAttrHandler* text_ = nullptr;
};

// A w:r of the base text, which is an argument of the instruction. It takes the base text's size where it says none.
class RubyBaseRunHandler final : public RXmlrHandler {
public:
    using RXmlrHandler::RXmlrHandler;

    RubyBaseRunHandler* For(std::optional<int32_t> base_size) {
        base_size_ = base_size;
        return this;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        XmlAttrHandler* child = RXmlrHandler::EnterSubElement(token);
        // Text elements alone are wrapped; other content of the run keeps the handler that the
        // base class chose.
        return token == tok::w::t || token == tok::w::delText ? escaping_.Wrap(child) : child;
    }

protected:
    void OnRunPropsApplied() override {
        RXmlStorySlot& story = context_.GetCurrentStory();
        // A size that the run has already is kept.
        if (base_size_ && !PropBagHas(story.GetRunProps(), SpanProp_Size)) story.SetRunProp(SpanProp_Size, *base_size_);
    }

private:
    EscapingTextHandler escaping_;
    std::optional<int32_t> base_size_;
};

// w:rubyBase.
class RXmlrubySubHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    RXmlrubySubHandler* For(std::optional<int32_t> base_size) {
        base_size_ = base_size;
        return this;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        // The size is passed on at each entry, even when there is none, so that no run works with
        // that of an earlier ruby.
        return token == tok::w::r ? Child<RubyBaseRunHandler>()->For(base_size_) : nullptr;
    }

    void EndElement(Token) override {
        // Complex fields opened in the base text are ended before the bracket is written, so that
        // it belongs to the EQ instruction and not to one of theirs.
        context_.GetFieldContext().EndComplexFieldsWithin();
        // Closes the bracket after \o that BuildInstructionHead leaves open.
        context_.GetCurrentStory().InsertText(u")");
    }

private:
    std::optional<int32_t> base_size_;
};

// What the runs of a w:rt come to.
struct RubyText {
    WStr escaped_text;
    // A view into the attributes of the w:rt, valid only while those live.
    WStrView font;

    void ReadRun(const XmlRoAttr& run) {
        for (const XmlAttrPtr& child : run) {
            if (child->GetToken() == tok::w::t) {
                AppendEscaped(escaped_text, child->FindText(kTextToken).value_or(u""), kEquationSyntax);
            } else if (const XmlRoAttr* fonts = child->Find(tok::w::rFonts)) {
                // Where several runs name a font, the last one wins; a run without w:ascii leaves
                // the earlier choice.
                font = fonts->FindText(tok::w::ascii).value_or(font);
            }
        }
    }
};

}  // namespace

bool RXmlrubyHandler::StartElement(Token, const XmlRoAttr&) {
    // The handler may serve several rubies, so what the last one stated is cleared here.
    layout_ = {};
    text_props_ = {};
    mark_props_ = context_.GetCurrentStory().GetRunProps();
    context_.GetFieldContext().BeginField(FieldType::Eq);
    return true;
}

XmlAttrHandler* RXmlrubyHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::rubyPr:
        case tok::w::rt: return SimpleChild();
        case tok::w::rubyBase: return Child<RXmlrubySubHandler>()->For(text_props_.base_size);
        default: return nullptr;
    }
}

void RXmlrubyHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::rubyPr) return ReadLayout(attributes);
    RXmlStorySlot& story = context_.GetCurrentStory();
    if (!text_props_.language) return story.InsertText(BuildInstructionHead(attributes));
    // The language applies to the head alone: the run's properties are put back before the base
    // text follows.
    const BagPtr run = story.GetRunProps();
    story.SetRunProp(SpanProp_LangFareast, *text_props_.language);
    story.InsertText(BuildInstructionHead(attributes));
    story.SetRunProps(run);
}

// The marks are the ruby's, not those of its last base run.
void RXmlrubyHandler::EndElement(Token) {
    context_.GetCurrentStory().SetRunProps(std::exchange(mark_props_, nullptr));
    // Must come after the properties are restored, as these may themselves hide the text.
    context_.GetCurrentStory().RemoveRunProp(SpanProp_Vanish);
    // Nothing is inserted between the separator and the end, so the field's result is empty.
    context_.GetFieldContext().SeparateField();
    context_.GetFieldContext().EndField();
}

void RXmlrubyHandler::ReadLayout(const XmlRoAttr& properties) {
    for (const XmlAttrPtr& property : properties) {
        const XmlAttrValue* value = property->Find(tok::w::val);
        if (!value) continue;
        switch (property->GetToken()) {
            case tok::w::rubyAlign: layout_.alignment = LookupEnumValue(kRubyAlignments, value->GetValue()); break;
            case tok::w::hps: layout_.half_points = ToWStr(value->ToUInt()); break;
            // Half-points to whole points, rounded down: 18 and 19 both give 9.
            case tok::w::hpsRaise: layout_.raise = ToWStr(value->ToUInt() / 2); break;
            // A size of 21 half-points gives 210 twips.
            case tok::w::hpsBaseText: text_props_.base_size = SaturatingMul(value->ToUInt(), kTwipsPerHalfPoint); break;
            case tok::w::lid: text_props_.language = FindEnumValue(kLanguages, value->GetValue()); break;
            default: break;
        }
    }
}

// Up to the base text, as in: EQ \* jc0 \* "font:Arial"\* hps10\o\ac(\s\up 9(ruby),
WStr RXmlrubyHandler::BuildInstructionHead(const XmlRoAttr& ruby_text) const {
    RubyText ruby;
    for (const XmlAttrPtr& run : ruby_text) {
        if (run->GetToken() == tok::w::r) ruby.ReadRun(*run);
    }
    WStr head = u"EQ \\* jc" + ToWStr(layout_.alignment) + u' ';
    // With no font in the ruby text or from the run, the font switch is left out.
    if (const WStrView font = ruby.font.empty() ? run_font_ : ruby.font; !font.empty()) {
        AppendQuoted(head.append(u"\\* "), WStr(u"font:").append(font));
    }
    head.append(u"\\* hps").append(layout_.half_points).append(u"\\o").append(kAlignmentSwitches[layout_.alignment]);
    return head + u"(\\s\\up " + layout_.raise + u'(' + ruby.escaped_text + u"),";
}

}  // namespace wordml
