#include "import/text/formatting/run_properties_handler.h"

#include "common/color_props.h"
#include "common/font_words.h"
#include "hostapi/settings.h"
#include "import/core/import_context.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/formatting/format_revision.h"
#include "import/text/formatting/run_rules.h"
#include "import/text/styles/style_context.h"
#include "model/doc_settings.h"
#include "model/span_props.h"

namespace wordml {
namespace {

// Fonts that no w:font declares join the table in this order. The last wins over w:cs.
constexpr std::pair<Token, PlainProp<FontIndex>> kFontAttributes[] = {
    {tok::w::ascii, SpanProp_FontAscii},  {tok::w::fareast, SpanProp_FontFareast}, {tok::w::cs, SpanProp_FontCs},
    {tok::w::h_ansi, SpanProp_FontHAnsi}, {tok::w::bidi, SpanProp_FontCs},
};

// What a run is taken to have in a document without styles: the host's default size, which the saved document leaves
// unsaid.
BagPtr CreateUnstyledRunProps() {
    BagPtr run = PropBagCreate(GetSpanPropSchema());
    PropBagSet(run, SpanProp_Size, kDefaultFontSize);
    SetDefaultRunColorProps(run);
    return run;
}

// What a run has without properties of its own: those of its style, then those of its paragraph's.
BagPtr GetUnformattedProps(const IRStyle* run_style, const IRStyle* para_style) {
    BagPtr unformatted = PropBagCreate(GetSpanPropSchema());
    for (const IRStyle* style = run_style; style; style = GetParentStyle(style->GetProperties())) {
        PropBagMergeMissing(style->GetProperties(), unformatted);
    }
    for (const IRStyle* style = para_style; style; style = GetParentStyle(style->GetProperties())) {
        PropBagMergeMissing(GetCompanionProperties(style), unformatted);
    }
    if (!GetCompanionProperties(para_style)) PropBagMergeMissing(CreateUnstyledRunProps(), unformatted);

    // The schema's default is the first font of the table, whichever that is.
    if (!PropBagHas(unformatted, SpanProp_FontAscii)) {
        PropBagSet(unformatted, SpanProp_FontAscii, static_cast<FontIndex>(FontScript::Ascii));
    }
    return unformatted;
}

}  // namespace

const BagPtr& RXmlrPrHandler::TakeRecord() {
    if (!pending_) return run_;
    if (PropBagIsEmpty(run_)) run_ = pending_;
    PropBagMergeMissing(std::exchange(pending_, nullptr), run_);
    return run_;
}

BagPtr& RXmlrPrHandler::GetMergedProps() {
    if (!TakeRecord()) run_ = PropBagCreate(GetSpanPropSchema());
    return run_;
}

void RXmlrPrHandler::StoreRevisionMarks(BagPtr& bag) const {
    context_.GetAnnotationStack().StampRevisions(bag, context_.GetCurrentStoryIndex());
}

bool RXmlrPrHandler::StartElement(Token, const XmlRoAttr&) {
    style_ids_.clear();
    run_ = pending_ ? std::exchange(pending_, nullptr) : PropBagCreate(GetSpanPropSchema());
    return true;
}

XmlAttrHandler* RXmlrPrHandler::EnterSubElement(Token token) {
    SettleAnnotation();
    switch (token) {
        case tok::w::rStyle:
        case tok::w::rFonts:
        case tok::w::fitText: return SimpleChild();
        case tok::aml::annotation: return EnterAnnotation();
        default: return FindRunRule(token) ? SimpleChild() : nullptr;
    }
}

void RXmlrPrHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    switch (token) {
        case tok::w::rStyle: ReadStyle(attributes); break;
        case tok::w::rFonts: ReadFonts(attributes); break;
        case tok::w::fitText: ReadFitText(attributes); break;
        default: FindRunRule(token)(attributes, run_); break;
    }
}

void RXmlrPrHandler::EndElement(Token) {
    SettleAnnotation();
    const RXmlAnnotationRecord& change = context_.GetAnnotationStack().GetCurrent();
    if (IsFormerProps(run_, change, AnnotationKind::RunFormatting)) {
        CompleteFormatRevision(change);
    } else {
        StoreRevisionMarks(run_);
    }
}

// A paragraph style stands for the character style that is linked to it, which a run takes where it is given the
// paragraph style; without a link it gives the run no style.
void RXmlrPrHandler::ReadStyle(const XmlRoAttr& element) {
    const RXmlStyleContext& styles = context_.GetStyleContext();
    const auto id = element.FindText(tok::w::val);
    const StyleIndex index = id ? styles.FindStyleIndex(*id) : kNoStyle;
    IRStyle* style = styles.GetCharStyle(index);
    if (const IRStyle* paragraph_style = style ? nullptr : styles.GetParaStyle(index)) {
        IRStyle* linked = paragraph_style->GetLinked();
        if (linked && linked->GetType() == StyleType::Character) style = linked;
    }
    if (style) PropBagSetParent(run_, style);
}

void RXmlrPrHandler::ReadFonts(const XmlRoAttr& element) {
    for (const auto& [attribute, prop] : kFontAttributes) {
        if (const auto name = element.FindText(attribute)) PropBagSetIfPresent(run_, prop, context_.AddFont(*name));
    }
    const auto hint = element.FindText(tok::w::hint);
    PropBagSetIfPresent(run_, SpanProp_FontHint, hint ? FindEnumValue(kFontHints, *hint) : std::nullopt);
}

void RXmlrPrHandler::ReadFitText(const XmlRoAttr& element) {
    const int32_t width = element.FindInt(tok::w::val).value_or(0);
    if (width == 0) return;
    const int32_t id = element.FindInt(tok::w::id).value_or(0);
    PropBagSet(run_, SpanProp_FitTextWidth, width);
    PropBagSet(run_, SpanProp_FitTextId, id);
    if (auto* settings = Query<IRSettings>(context_.GetDocument())) settings->Set(DocSetting_HasFitText, true);
    if (fits_text_) context_.BeginFitTextRun(width, id);
}

// The style's properties serve a change of the run's formatting, whose former properties are read inside the
// annotation. An inserted or deleted paragraph mark keeps only its own, so they are taken away again once the
// annotation says which it is, before the properties that follow it.
XmlAttrHandler* RXmlrPrHandler::EnterAnnotation() {
    style_ids_.clear();
    for (const PropEntry& entry : PropBagEntries(GetParaStyleRunProps())) {
        if (!PropBagHas(run_, entry.id)) style_ids_.push_back(entry.id);
    }
    MergeParaStyleRunProps();
    context_.GetAnnotationStack().OfferBag(run_);
    if (outside_text_) context_.GetAnnotationStack().SetOutsideText();
    return Child<RXmlRevisionsHandler>();
}

void RXmlrPrHandler::SettleAnnotation() {
    if (style_ids_.empty()) return;
    if (FindChild<RXmlRevisionsHandler>()->MarkedInsertOrDelete()) {
        for (const PropId id : style_ids_) PropBagRemove(run_, id);
    }
    style_ids_.clear();
}

void RXmlrPrHandler::CompleteFormatRevision(const RXmlAnnotationRecord& change) {
    BagPtr& changed = *change.bag;
    const BagPtr stated = changed;
    const RXmlStyleContext& styles = context_.GetStyleContext();
    const IRStyle* default_style = styles.GetDefaultParaStyle();
    const IRStyle* para_style = change.outside_text ? nullptr : styles.GetCurrentParaParent();
    UndoDroppedProps(run_, GetUnformattedProps(GetParentStyle(stated), para_style), changed);

    if (!change.outside_text) {
        if (default_style && !PropBagGetParent(run_)) PropBagSetParent(run_, default_style->GetCompanion());
        MergeParaStyleRunProps();
    }
    RemoveUnchangedProps(run_, stated, changed);
    StoreRunRevision(run_, change);
    PropBagSetSubBag(changed, run_);
}

// A tracked change of the style itself is not one of the run.
BagPtr RXmlrPrHandler::GetParaStyleRunProps() const {
    if (outside_text_) return nullptr;
    BagPtr style_props = GetCompanionProperties(context_.GetStyleContext().GetCurrentParaParent());
    PropBagRemove(style_props, PropSubBag);
    PropBagRemove(style_props, SpanProp_RevisionMarks);
    return style_props;
}

void RXmlrPrHandler::MergeParaStyleRunProps() {
    PropBagMergeMissing(GetParaStyleRunProps(), run_);
}

}  // namespace wordml
