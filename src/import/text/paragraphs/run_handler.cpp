#include "import/text/paragraphs/run_handler.h"

#include "hostapi/font_table.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/drawing/handlers/pict_handler.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/comment_store.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/body/note_handler.h"
#include "import/text/fields/field_context.h"
#include "import/text/fields/field_handler.h"
#include "import/text/fields/ruby_handler.h"
#include "import/text/formatting/run_properties_handler.h"
#include "import/text/paragraphs/text_handler.h"
#include "import/text/styles/style_context.h"
#include "import/text/tables/table_styles.h"
#include "model/span_props.h"
#include "runtime/limits.h"

namespace wordml {
namespace {

constexpr ToggleProp kStyleToggles[] = {
    SpanProp_Bold,      SpanProp_BoldCs,  SpanProp_Italic,       SpanProp_ItalicCs, SpanProp_Caps,
    SpanProp_SmallCaps, SpanProp_Strike,  SpanProp_DoubleStrike, SpanProp_Outline,  SpanProp_Shadow,
    SpanProp_Emboss,    SpanProp_Imprint, SpanProp_Vanish,
};

// The nearest value along the chain of bases. A paragraph style keeps its run properties in its companion.
std::optional<Toggle> FindNearestToggle(const IRStyle* style, ToggleProp prop, bool is_paragraph_style) {
    for (size_t depth = 0; style && depth <= kMaxStyleDepth; ++depth, style = GetParentStyle(style->GetProperties())) {
        const BagPtr run = is_paragraph_style ? GetCompanionProperties(style) : style->GetProperties();
        if (const auto value = PropBagFind(run, prop)) return value;
    }
    return std::nullopt;
}

// A reader of the file inverts a toggle once for the paragraph's style and once for the run's, where each sets it
// on, while the host lets the run's style replace the paragraph's value. The two differ only where the paragraph's
// style sets it on and the run's style sets it at all; there the run inverts what the host would give it. Gives a bit
// for each of kStyleToggles.
uint32_t FindInvertedToggles(const IRStyle* char_style, const IRStyle* para_style) {
    uint32_t toggles = 0;
    for (size_t i = 0; i < std::size(kStyleToggles); ++i) {
        if (FindNearestToggle(char_style, kStyleToggles[i], false) &&
            FindNearestToggle(para_style, kStyleToggles[i], true) == Toggle::On) {
            toggles |= 1U << i;
        }
    }
    return toggles;
}

// What a run holds that may also stand without it.
constexpr Token kBareContent[] = {tok::w::t,          tok::w::delText, tok::w::instrText, tok::w::delInstrText,
                                  tok::w::tab,        tok::w::cr,      tok::w::pgNum,     tok::w::noBreakHyphen,
                                  tok::w::softHyphen, tok::w::br,      tok::w::sym,       tok::w::fldChar,
                                  tok::w::pict};

}  // namespace

RXmlrHandler::RXmlrHandler(RXmlImportContext& context)
    : RXmlElementHandler(context),
      properties_(*Child<RXmlrPrHandler>()),
      no_props_(PropBagCreate(GetSpanPropSchema())) {
    properties_.EnableFitText();
}

void RXmlrHandler::SetParaProps(const BagPtr& paragraph) {
    para_style_ = GetParentStyle(paragraph);
}

// A w:pPr in a run is read as if its children stood in the run.
bool RXmlrHandler::StartElement(Token token, const XmlRoAttr&) {
    if (token == tok::w::pPr) return true;
    properties_.ClearRecord();
    properties_.SetPendingBag(inherited_props_);
    return true;
}

XmlAttrHandler* RXmlrHandler::EnterSubElement(Token token) {
    if (token == tok::w::rPr) return &properties_;
    ApplyRunProps();
    return EnterContent(token);
}

XmlAttrHandler* RXmlrHandler::EnterBareContent(Token token, BagPtr run) {
    if (std::ranges::count(kBareContent, token) == 0) return nullptr;
    properties_.ClearRecord();
    if (run) {
        properties_.StoreRevisionMarks(run);
        properties_.SetPendingBag(std::move(run));
    }
    ApplyRunProps();
    return EnterContent(token);
}

void RXmlrHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::br) ImportBreak(context_, attributes);
    if (token == tok::w::sym) ImportSymbol(attributes);
}

void RXmlrHandler::EndElement(Token token) {
    if (token == tok::w::pPr) return;
    inherited_props_ = nullptr;
    context_.OnRunEnd();
}

void RXmlrHandler::InvertWhereStylesToggle(BagPtr& run, const IRStyle* para_style) {
    const IRStyle* char_style = GetParentStyle(run);
    if (!char_style || char_style->GetType() != StyleType::Character) return;
    InvertedToggles key{char_style, char_style->GetProperties(), para_style, GetCompanionProperties(para_style)};
    if (key.char_style != inverted_.char_style || key.char_style_props != inverted_.char_style_props ||
        key.para_style != inverted_.para_style || key.para_style_props != inverted_.para_style_props) {
        key.toggles = FindInvertedToggles(char_style, para_style);
        inverted_ = std::move(key);
    }
    for (size_t i = 0; i < std::size(kStyleToggles); ++i) {
        if ((inverted_.toggles >> i & 1) && !PropBagHas(run, kStyleToggles[i])) {
            PropBagSet(run, kStyleToggles[i], Toggle::Invert);
        }
    }
}

void RXmlrHandler::ApplyRunProps() {
    BagPtr run = properties_.TakeRecord();
    if (!run) {
        run = no_props_;
        properties_.StoreRevisionMarks(run);
    }
    if (context_.IsInStyledCell()) MergeTableStyleProps(run);
    const RXmlStyleContext& styles = context_.GetStyleContext();
    InvertWhereStylesToggle(run, styles.GetCurrentParaParent());
    context_.GetCurrentStory().SetRunProps(std::move(run));
    OnRunPropsApplied();
}

// The table style's properties become the run's own, and so must leave out those that the paragraph's style sets.
void RXmlrHandler::MergeTableStyleProps(BagPtr& run) const {
    BagPtr table_style;
    context_.GetTableStyles().GetStyleProps(TablePart::Run, table_style);
    const RXmlStyleContext& styles = context_.GetStyleContext();
    const BagPtr para_style = GetCompanionProperties(styles.GetCurrentParaParent());
    for (const PropEntry& entry : PropBagEntries(table_style)) {
        if (!PropBagHas(run, entry.id) && !PropBagHas(para_style, entry.id)) PropBagSet(run, entry.id, entry.value);
    }
}

XmlAttrHandler* RXmlrHandler::EnterContent(Token token) {
    switch (token) {
        case tok::w::t:
        case tok::w::delText:
        case tok::w::instrText:
        case tok::w::delInstrText:
        case tok::w::tab:
        case tok::w::cr:
        case tok::w::pgNum:
        case tok::w::noBreakHyphen:
        case tok::w::softHyphen:
        case tok::m::t: return EnterText(token);
        // Only the note separators, which are kept with the headers and footers, draw these lines.
        case tok::w::separator:
        case tok::w::continuationSeparator:
            return context_.GetCurrentStoryIndex() == StoryKind::HeadersFooters ? EnterText(token) : nullptr;
        case tok::w::br:
        case tok::w::sym: return SimpleChild();
        case tok::w::fldChar: return Child<RXmlFieldHandler>();
        case tok::w::ruby: return EnterRuby();
        case tok::w::pict: return EnterPicture();
        case tok::w::footnote:
        case tok::w::endnote: return context_.IsPictureBlocked() ? nullptr : Child<RXmlFootEndNoteHandler>();
        case tok::aml::annotation: return EnterAnnotation();
        case tok::w::footnoteRef:  // the mark with which a note's text begins
        case tok::w::endnoteRef:
            if (const StoryKind story = context_.GetCurrentStoryIndex();
                story == StoryKind::Footnotes || story == StoryKind::Endnotes) {
                context_.GetCurrentStory().InsertChar(ch::kNoteReference);
            }
            return nullptr;
        case tok::w::annotationRef:  // the mark with which a comment's text begins
            if (context_.GetCurrentStoryIndex() == StoryKind::Comments &&
                !context_.GetAnnotationContext().IsInInlineComment()) {
                context_.GetCurrentStory().InsertChar(ch::kCommentMark);
            }
            return nullptr;
        case tok::w::pPr: return this;
        default: return nullptr;
    }
}

XmlAttrHandler* RXmlrHandler::EnterText(Token token) {
    auto* text = Child<RXmlTextHandler>();
    text->SetRunProps(properties_.TakeRecord());

    // An equation has no w:instrText: its fields keep their instructions in m:t. Code in a deletion is deleted code,
    // whatever its element, as the text is stored and written back.
    if (token == tok::w::instrText || token == tok::m::t || token == tok::w::delInstrText) {
        const bool is_deleted =
            token == tok::w::delInstrText || context_.GetAnnotationStack().IsDeleting(context_.GetCurrentStoryIndex());
        text->FeedFieldInstruction(is_deleted);
    }
    return text;
}

// A change within the run holds the run's text, with its properties.
XmlAttrHandler* RXmlrHandler::EnterAnnotation() {
    if (context_.IsPictureBlocked()) return nullptr;
    auto* annotation = Child<RXmlRevisionsHandler>();
    annotation->SetRunProps(context_.GetCurrentStory().GetRunProps());
    return annotation;
}

XmlAttrHandler* RXmlrHandler::EnterRuby() {
    auto* ruby = Child<RXmlrubyHandler>();
    ruby->SetRunFont(GetAsciiFontName());
    return ruby;
}

XmlAttrHandler* RXmlrHandler::EnterPicture() {
    context_.GetFieldContext().SettleInstruction();
    if (!context_.AdmitsPicture()) return nullptr;
    auto* picture = Child<RXmlPictHandler>();
    picture->SetParentRunProps(context_.GetCurrentStory().GetRunProps());
    return picture;
}

void RXmlrHandler::ImportSymbol(const XmlRoAttr& attributes) {
    context_.GetFieldContext().SettleInstruction();
    RXmlStorySlot& story = context_.GetCurrentStory();
    BagPtr run = story.GetRunProps();
    story.SetRunProp(SpanProp_IsSymbol, true);
    if (const auto font = attributes.FindText(tok::w::font)) {
        if (const auto index = context_.AddFont(*font)) story.SetRunProp(SpanProp_SymFont, *index);
    }
    if (const auto code = attributes.FindText(tok::w::char_)) {
        story.SetRunProp(SpanProp_SymChar, static_cast<int32_t>(ParseHex32(*code)));
    }
    story.InsertChar(ch::kSymbol);

    // A break or mark that follows outside any run must not be a symbol too.
    story.SetRunProps(std::move(run));
}

WStr RXmlrHandler::GetAsciiFontName() {
    auto font = PropBagFind(properties_.TakeRecord(), SpanProp_FontAscii);
    if (!font) font = PropBagFind(GetCompanionProperties(para_style_), SpanProp_FontAscii);
    if (auto* defaults = Query<IRDefaultFonts>(context_.GetDocument()); !font && defaults) {
        font = defaults->GetDefaultFont(FontScript::Ascii);
    }
    return font ? context_.GetFontName(*font) : WStr();
}

}  // namespace wordml
