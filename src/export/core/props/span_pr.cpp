#include "export/core/props/span_pr.h"

#include <algorithm>

#include "common/color_props.h"
#include "export/core/export_context.h"
#include "export/core/props/collectors.h"
#include "export/core/props/detach_bag.h"
#include "export/core/props/toggles.h"
#include "export/core/styles/style_cache.h"
#include "hostapi/font_table.h"
#include "runtime/limits.h"

namespace wordml::msxml2003 {
namespace {

template <auto Prop, auto Field>
constexpr auto kCopy = kCopyProperty<RXmlSpanPr, Prop, Field>;

WStrView GetFaceName(FontIndex index, RXmlExportContext& context) {
    const auto* table = Query<IRFontTable>(context.GetDocument());
    const FontRecord* font = table ? table->GetFont(index) : nullptr;
    return font ? WStrView(font->face_name) : WStrView();
}

template <WStrView RXmlRFonts::*Name>
void CollectFont(const CollectorInput& input, RXmlSpanPr& record) {
    GetOrCreate(record.fonts).*Name = GetFaceName(PlainProp<FontIndex>::Unwrap(input.value), input.context);
}

void CollectFontHint(const CollectorInput& input, RXmlSpanPr& record) {
    GetOrCreate(record.fonts).hint = SpanProp_FontHint.Unwrap(input.value);
}

template <std::optional<uint32_t> RXmlSpanPr::*Size>
void CollectSize(const CollectorInput& input, RXmlSpanPr& record) {
    record.*Size = static_cast<uint32_t>(IntProp::Unwrap(input.value)) / kTwipsPerHalfPoint;
}

void CollectKern(const CollectorInput& input, RXmlSpanPr& record) {
    record.kern = static_cast<uint32_t>(SpanProp_KernMinSize.Unwrap(input.value)) / kTwipsPerHalfPoint;
}

void CollectPosition(const CollectorInput& input, RXmlSpanPr& record) {
    record.position = SpanProp_Position.Unwrap(input.value) / kTwipsPerHalfPoint;
}

void CollectColor(const CollectorInput& input, RXmlSpanPr& record) {
    if (const auto* color = SpanProp_Color.Unwrap(input.value)) {
        record.color = ColorFromRecord(color, input.context.GetDocument());
    }
}

void CollectHighlight(const CollectorInput& input, RXmlSpanPr& record) {
    if (const auto* color = SpanProp_Highlight.Unwrap(input.value)) record.highlight = BgrToRgbOrAuto(color->color);
}

std::optional<UnderlineKind> FindUnderlineKind(const BagPtr& run) {
    const auto extent = PropBagFind(run, SpanProp_Underline);
    if (extent == Underline::None) return UnderlineKind::None;
    if (extent == Underline::Words) return UnderlineKind::Words;
    return extent == Underline::All ? PropBagFind(run, SpanProp_UnderlineKind) : std::nullopt;
}

void CollectUnderline(const CollectorInput& input, RXmlSpanPr& record) {
    record.underline = {.kind = FindUnderlineKind(input.bag)};
    if (const auto* color = PropBagFind(input.bag, SpanProp_UnderlineColor)) {
        record.underline->color = ColorFromRecord(color, input.context.GetDocument());
    }
}

void CollectBorder(const CollectorInput& input, RXmlSpanPr& record) {
    record.border = {
        .style = PropBagFind(input.bag, SpanProp_BorderKind).value_or(BorderKind::None),
        .width = PropBagFind(input.bag, SpanProp_BorderWidth).value_or(RXmlBorder::kNoWidth),
        .space = PropBagFind(input.bag, SpanProp_BorderSpace).value_or(0),
        .color = ColorFromRecord(PropBagFind(input.bag, SpanProp_BorderColor), input.context.GetDocument()),
        .shadow = PropBagFind(input.bag, SpanProp_BorderShadow).value_or(false),
        .frame = PropBagFind(input.bag, SpanProp_BorderFrame).value_or(false),
    };
}

void CollectShading(const CollectorInput& input, RXmlSpanPr& record) {
    record.shading = RXmlShd::Build(input.bag, kSpanShading, input.context.GetDocument());
}

void CollectVertAlign(const CollectorInput& input, RXmlSpanPr& record) {
    record.vert_align =
        std::clamp(SpanProp_VertAlign.Unwrap(input.value), VertAlign::Subscript, VertAlign::Superscript);
}

template <int32_t RXmlLang::*Language>
void CollectLanguage(const CollectorInput& input, RXmlSpanPr& record) {
    if (const int32_t language = IntProp::Unwrap(input.value)) GetOrCreate(record.lang).*Language = language;
}

void CollectFitText(const CollectorInput& input, RXmlSpanPr& record) {
    record.fit_text = {
        .id = PropBagFind(input.bag, SpanProp_FitTextId).value_or(0),
        .width = static_cast<uint32_t>(SpanProp_FitTextWidth.Unwrap(input.value)),
    };
}

// The id is the document's where it gave one, and tells apart neighbours that are laid out apart. A layout that
// neither combines nor stands upright, only brackets, gets none that the document did not give.
void CollectAsianLayout(const CollectorInput& input, RXmlSpanPr& record) {
    const AsianLayout layout = PropBagFind(input.bag, SpanProp_AsianLayout).value_or(AsianLayout{});
    auto id = PropBagFind(input.bag, SpanProp_AsianLayoutId);
    if (layout.word == 0 && id.value_or(0) == 0) {
        record.asian_layout = RXmlAsianLayout{};  // none, which is said only against a style's layout
        return;
    }
    if (!id && layout.Kind() != AsianLayoutKind::None)
        id = static_cast<int32_t>(input.context.GetIdCounters().asian_layout);
    record.asian_layout = {
        .id = id,
        .kind = layout.Kind(),
        .by_letters = layout.CombinesLetters(),
        .brackets = layout.Brackets(),
        .vert_compress = layout.IsVertCompressed(),
    };
}

// A w:sym need not name its font nor its character, and is not to become the placeholder that stands for it.
void CollectSymbol(const CollectorInput& input, RXmlSpanPr& record) {
    const auto font = PropBagFind(input.bag, SpanProp_SymFont);
    const auto character = PropBagFind(input.bag, SpanProp_SymChar);
    if (!font && !character && !PropBagGetValue(input.bag, SpanProp_IsSymbol)) return;
    record.symbol = {
        .font = font ? GetFaceName(*font, input.context) : WStrView(),
        .character = character ? std::optional(static_cast<uint32_t>(*character)) : std::nullopt,
    };
}

void CollectMathRun(const CollectorInput& input, RXmlSpanPr& record) {
    record.math_run.scr = PropBagFind(input.bag, SpanProp_MathStyle);
    if (PropBagHas(input.bag, SpanProp_MathAlign)) record.math_run.aln = true;
    if (PropBagHas(input.bag, SpanProp_MathBreak)) record.math_run.brk = 0;
}

constexpr auto kRunCollectors = LoadCollectorMap<RXmlSpanPr>({
    kCopy<SpanProp_Bold, &RXmlSpanPr::bold>,
    kCopy<SpanProp_BoldCs, &RXmlSpanPr::bold_cs>,
    kCopy<SpanProp_Italic, &RXmlSpanPr::italic>,
    kCopy<SpanProp_ItalicCs, &RXmlSpanPr::italic_cs>,
    kCopy<SpanProp_Caps, &RXmlSpanPr::caps>,
    kCopy<SpanProp_SmallCaps, &RXmlSpanPr::small_caps>,
    kCopy<SpanProp_Strike, &RXmlSpanPr::strike>,
    kCopy<SpanProp_DoubleStrike, &RXmlSpanPr::double_strike>,
    kCopy<SpanProp_Outline, &RXmlSpanPr::outline>,
    kCopy<SpanProp_Shadow, &RXmlSpanPr::shadow>,
    kCopy<SpanProp_Emboss, &RXmlSpanPr::emboss>,
    kCopy<SpanProp_Imprint, &RXmlSpanPr::imprint>,
    kCopy<SpanProp_Vanish, &RXmlSpanPr::vanish>,
    kCopy<SpanProp_NoProof, &RXmlSpanPr::no_proof>,
    kCopy<SpanProp_SnapToGrid, &RXmlSpanPr::snap_to_grid>,
    kCopy<SpanProp_WebHidden, &RXmlSpanPr::web_hidden>,
    kCopy<SpanProp_TextEffect, &RXmlSpanPr::effect>,
    kCopy<SpanProp_SpecVanish, &RXmlSpanPr::spec_vanish>,
    kCopy<SpanProp_Rtl, &RXmlSpanPr::rtl>,
    kCopy<SpanProp_ComplexScript, &RXmlSpanPr::complex_script>,
    kCopy<SpanProp_Spacing, &RXmlSpanPr::spacing>,
    kCopy<SpanProp_CharScale, &RXmlSpanPr::scale>,
    kCopy<SpanProp_EmphasisMark, &RXmlSpanPr::emphasis>,
    kCopy<SpanProp_BreakClear, &RXmlSpanPr::break_clear>,
    kCopy<SpanProp_Math, &RXmlSpanPr::math>,
    {{SpanProp_FontAscii}, CollectFont<&RXmlRFonts::ascii>},
    {{SpanProp_FontHAnsi}, CollectFont<&RXmlRFonts::h_ansi>},
    {{SpanProp_FontFareast}, CollectFont<&RXmlRFonts::fareast>},
    {{SpanProp_FontCs}, CollectFont<&RXmlRFonts::cs>},
    {{SpanProp_FontHint}, CollectFontHint},
    {{SpanProp_Size}, CollectSize<&RXmlSpanPr::size>},
    {{SpanProp_SizeCs}, CollectSize<&RXmlSpanPr::size_cs>},
    {{SpanProp_KernMinSize}, CollectKern},
    {{SpanProp_Position}, CollectPosition},
    {{SpanProp_Color}, CollectColor},
    {{SpanProp_Highlight}, CollectHighlight},
    {{SpanProp_Underline, SpanProp_UnderlineKind, SpanProp_UnderlineColor}, CollectUnderline},
    {{SpanProp_BorderOn}, CollectBorder},
    {{SpanProp_ShadingColor, SpanProp_ShadingPattern, SpanProp_ShadingFill}, CollectShading},
    {{SpanProp_VertAlign}, CollectVertAlign},
    {{SpanProp_Lang}, CollectLanguage<&RXmlLang::val>},
    {{SpanProp_LangFareast}, CollectLanguage<&RXmlLang::fareast>},
    {{SpanProp_LangBidi}, CollectLanguage<&RXmlLang::bidi>},
    {{SpanProp_FitTextWidth}, CollectFitText},
    {{SpanProp_AsianLayout, SpanProp_AsianLayoutId}, CollectAsianLayout},
    {{SpanProp_IsSymbol, SpanProp_SymFont, SpanProp_SymChar}, CollectSymbol},
    {{SpanProp_MathStyle, SpanProp_MathAlign, SpanProp_MathBreak}, CollectMathRun},
});

// What a run has of its styles alone: its character style's chain, else its paragraph style's, else `unstyled`.
PropValue GetStyleValue(PropId id, const IRStyle* character_style, const IRStyle* paragraph_style,
                        const BagPtr& unstyled) {
    if (const PropValue* value =
            character_style ? PropBagFindInherited(character_style->GetProperties(), id) : nullptr) {
        return *value;
    }
    for (size_t depth = 0; paragraph_style && depth < kMaxStyleDepth; ++depth) {
        if (const PropValue* value = PropBagFind(GetCompanionProperties(paragraph_style), id)) return *value;
        paragraph_style = GetParentStyle(paragraph_style->GetProperties());
    }
    return PropBagGetValue(unstyled, id);
}

// Where no style gives a font, a reader gives the document's default: not the font that the table holds first, which
// is the host's 0.
BagPtr MakeUnformattedRun() {
    BagPtr run = PropBagCreate(GetSpanPropSchema());
    PropBagSet(run, SpanProp_FontAscii, static_cast<FontIndex>(FontScript::Ascii));
    return run;
}

const BagPtr& GetUnformattedRun() {
    static const BagPtr kUnformatted = MakeUnformattedRun();
    return kUnformatted;
}

// What a reader gives a run for what a change took away and the styles do not give: the document's default fonts,
// and without a paragraph style's run properties the colors and size of a document without styles.
const BagPtr& GetUndoneRun(const IRStyle* paragraph_style) {
    static const BagPtr kUnstyled = [] {
        BagPtr run = MakeUnformattedRun();
        PropBagSet(run, SpanProp_Size, kDefaultFontSize);
        SetDefaultRunColorProps(run);
        return run;
    }();
    return GetCompanionProperties(paragraph_style) ? GetUnformattedRun() : kUnstyled;
}

// What the run has from before a change, or states only to undo what the change took away, need not be said where
// the styles give it: a reader takes it so without a word. Without a former bag, that holds of all that the bag has:
// the formatting before a change holds its paragraph style's too.
void DropStyleValues(const BagPtr& former, const IRStyle* character_style, const IRStyle* paragraph_style,
                     const BagPtr& unstyled, BagPtr& current) {
    const BagPtr detached = current;
    for (const PropEntry& entry : PropBagEntries(detached)) {
        if (entry.id.Index() <= PropSubBag.Index() || (former && !PropBagHas(former, entry.id))) continue;
        if (PropValueEquals(entry.value, GetStyleValue(entry.id, character_style, paragraph_style, unstyled))) {
            PropBagRemove(current, entry.id);
        }
    }
    // The underline is one element, read only with its kind: a kind or colour that stays keeps the rest of it.
    if (PropBagHas(current, SpanProp_UnderlineKind) || PropBagHas(current, SpanProp_UnderlineColor)) {
        for (const PropId part : {PropId(SpanProp_Underline), PropId(SpanProp_UnderlineKind)}) {
            if (const PropValue* value = PropBagFind(detached, part)) PropBagSet(current, part, *value);
        }
    }
    // So is the border, which a reader takes whole: a part that stays keeps the others, such as a width that is the
    // host's default, and without which it would be read as none.
    constexpr PropId kBorderParts[] = {SpanProp_BorderOn,    SpanProp_BorderKind,  SpanProp_BorderWidth,
                                       SpanProp_BorderColor, SpanProp_BorderSpace, SpanProp_BorderShadow,
                                       SpanProp_BorderFrame};
    if (std::ranges::none_of(kBorderParts, [&](PropId part) { return PropBagHas(current, part); })) return;
    for (const PropId part : kBorderParts) {
        if (const PropValue* value = PropBagFind(detached, part)) PropBagSet(current, part, *value);
    }
}

// All but the insertion and the deletion, which the formatting before a change does not repeat.
void CollectFormatting(const BagPtr& run, const RevisionMarks* marks, const IRStyle* paragraph_style,
                       RXmlSpanPr& record, RXmlExportContext& context) {
    const BagPtr former = marks ? PropBagGetSubBag(run) : nullptr;
    if (former) {
        record.format_change = BuildFormatRevision(&marks->formatting, context, [&] {
            // A style that is not written, such as the default paragraph style's own, gives the reader nothing.
            const IRStyle* own_style = GetParentStyle(former);
            if (!context.GetStyleCache().GetStyleId(own_style)) own_style = nullptr;
            BagPtr stated = former;
            DetachPropertyBag(stated);
            DropStyleValues(nullptr, own_style, paragraph_style, GetUnformattedRun(), stated);
            RXmlSpanPr original;
            CollectFormatting(stated, PropBagFind(former, SpanProp_RevisionMarks), paragraph_style, original, context);
            return original;
        });
    }

    // The run's own style: a change that took the style away must not bring the former one back.
    record.style_id = context.GetStyleCache().GetStyleId(GetParentStyle(run));

    if (!record.format_change) return DispatchProperties(kRunCollectors, run, record, context);
    BagPtr current = run;
    DetachPropertyBag(current);
    DropStyleValues(former, GetParentStyle(run), paragraph_style, GetUndoneRun(paragraph_style), current);
    DispatchProperties(kRunCollectors, current, record, context);
}

RXmlSpanPr BuildRecord(const BagPtr& run, const IRStyle* paragraph_style, RXmlExportContext& context) {
    RXmlSpanPr record;
    const RevisionMarks* marks = PropBagFind(run, SpanProp_RevisionMarks);
    if (marks) {
        record.insertion = DescribeRevision(marks->insertion, context);
        record.deletion = DescribeRevision(marks->deletion, context);
    }
    CollectFormatting(run, marks, paragraph_style, record, context);
    return record;
}

// What the styles give a run: its character style and that style's bases, or else its paragraph style's chain.
template <TypedProp P>
typename P::Found FindInStyles(P prop, const IRStyle* paragraph_style, const IRStyle* character_style) {
    const BagPtr& character = character_style ? character_style->GetProperties() : nullptr;
    if (const auto value = PropBagFindInherited(character, prop)) return value;
    for (size_t depth = 0; paragraph_style && depth < kMaxStyleDepth; ++depth) {
        if (const auto value = PropBagFind(GetCompanionProperties(paragraph_style), prop)) return value;
        paragraph_style = GetParentStyle(paragraph_style->GetProperties());
    }
    return {};
}

bool IsOnInStyles(BoolProp prop, const IRStyle* paragraph_style, const IRStyle* character_style) {
    return FindInStyles(prop, paragraph_style, character_style).value_or(false);
}

// These two are written as off only against a style that sets them on.
void DropNeedlessOff(RXmlSpanPr& record, const IRStyle* paragraph_style, const IRStyle* character_style) {
    constexpr std::pair<BoolProp, std::optional<bool> RXmlSpanPr::*> kOnAgainstStyle[] = {
        {SpanProp_Rtl, &RXmlSpanPr::rtl},
        {SpanProp_ComplexScript, &RXmlSpanPr::complex_script},
    };
    for (const auto& [prop, field] : kOnAgainstStyle) {
        if (record.*field == false && !IsOnInStyles(prop, paragraph_style, character_style)) (record.*field).reset();
    }
    // So is an empty Asian layout, against a style's that combines or stands upright.
    if (record.asian_layout == RXmlAsianLayout{} &&
        FindInStyles(SpanProp_AsianLayout, paragraph_style, character_style).value_or(AsianLayout{}).word == 0) {
        record.asian_layout.reset();
    }
}

// `changed_against` is the paragraph style that a formatting change is weighed against, `toggled_against` the one
// that the toggles are set for.
RXmlSpanPr BuildResolved(const BagPtr& run, const IRStyle* changed_against, const IRStyle* toggled_against,
                         RXmlExportContext& context) {
    RXmlSpanPr record = BuildRecord(run, changed_against, context);
    const RXmlStyleCache& styles = context.GetStyleCache();
    ResolveToggles(record, styles.GetToggleChain(toggled_against), styles.GetToggleChain(GetParentStyle(run)));
    // A paragraph mark, whose toggles are its own, still takes these from its paragraph's style.
    DropNeedlessOff(record, changed_against, GetParentStyle(run));
    return record;
}

}  // namespace

RXmlSpanPr RXmlSpanPr::Build(const BagPtr& run, RXmlExportContext& context) {
    return BuildRecord(run, nullptr, context);
}

RXmlSpanPr RXmlSpanPr::BuildWithStyles(const BagPtr& run, const BagPtr& paragraph, RXmlExportContext& context) {
    return BuildResolved(run, GetParentStyle(paragraph), GetParentStyle(paragraph), context);
}

RXmlSpanPr RXmlSpanPr::BuildForMark(const BagPtr& mark, const BagPtr& paragraph, RXmlExportContext& context) {
    return BuildResolved(mark, GetParentStyle(paragraph), nullptr, context);
}

// Against a record made once: most runs have no math of their own. A symbol or a break's clearing is written in the
// run.
bool RXmlSpanPr::IsEmpty() const {
    static const RXmlSpanPr kEmpty;
    if (symbol || break_clear) {
        RXmlSpanPr properties = *this;
        properties.symbol.reset();
        properties.break_clear.reset();
        return properties.IsEmpty();
    }
    return math_run == kEmpty.math_run ? *this == kEmpty : *this == RXmlSpanPr{.math_run = math_run};
}

}  // namespace wordml::msxml2003
