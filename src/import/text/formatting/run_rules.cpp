/*
 * Reads the run properties that state a value by themselves and writes them to a property bag.
 * FindRunRule looks an element's token up in kRunRules and hands back the matching reader, which
 * the caller then runs on the element's attributes and the bag. The readers defined here keep
 * nothing between calls, so all that they produce is in the bag. A missing or unknown word leaves
 * the bag alone in ReadHighlight and ReadUnderline, while ReadBorder and ReadAsianLayout can store
 * an explicit "none".
 */
#include "import/text/formatting/run_rules.h"

#include <algorithm>

#include "common/border_words.h"
#include "common/language_words.h"
#include "common/span_words.h"
#include "common/unit_conversions.h"
#include "import/text/formatting/border_parsers.h"

namespace wordml {
namespace {

// Shared by the text, underline and border colours. When the attribute is missing or does not
// parse, nothing is stored and a colour already in the bag stays.
void StoreColor(const XmlRoAttr& element, Token attribute, ColorProp prop, BagPtr& run) {
    const auto text = element.FindText(attribute);
    if (const auto color = text ? ParseColorRef(*text) : std::nullopt) {
        PropBagSet(run, prop, RXmlColorRecord::SetFromColorRef(*color, kAutoLineColor));
    }
}

void ReadColor(const XmlRoAttr& element, BagPtr& run) {
    StoreColor(element, tok::w::val, SpanProp_Color, run);
}

template <const IntProp& Prop>
void ReadHalfPoints(const XmlRoAttr& element, BagPtr& run) {
    // Signed, since a position may lie below the line: 6 half-points become 60 twips, and -6
    // become -60. The multiplication saturates, so a huge value cannot wrap round to the other
    // sign.
    if (const auto size = element.FindSigned(tok::w::val)) {
        PropBagSet(run, Prop, SaturatingMul(*size, kTwipsPerHalfPoint));
    }
}

// A size has no sign: one past the largest that the host holds becomes that largest, not a negative size.
template <const IntProp& Prop>
void ReadSizeHalfPoints(const XmlRoAttr& element, BagPtr& run) {
    if (const auto size = element.FindUnsigned(tok::w::val)) {
        // A w:sz of 24 is 12 points and is stored as 240 twips.
        PropBagSet(run, Prop, SaturatingMul(*size, kTwipsPerHalfPoint));
    }
}

// The host holds the spacing in 16 bits: a wider one becomes the nearest that it holds, not another.
void ReadSpacing(const XmlRoAttr& element, BagPtr& run) {
    if (const auto twips = element.FindSigned(tok::w::val)) {
        // The clamp has to come before the cast: 40000 is stored as 32767, where the cast alone
        // would give -25536.
        PropBagSet(run, SpanProp_Spacing, static_cast<int16_t>(std::clamp<int32_t>(*twips, INT16_MIN, INT16_MAX)));
    }
}

// The format's scales go from 1 to 600 percent.
void ReadCharScale(const XmlRoAttr& element, BagPtr& run) {
    constexpr int32_t kSmallest = 1;
    constexpr int32_t kLargest = 600;
    if (const auto percent = element.FindSigned(tok::w::val)) {
        // 0 is stored as 1, and 1000 as 600.
        PropBagSet(run, SpanProp_CharScale, std::clamp(*percent, kSmallest, kLargest));
    }
}

void ReadKern(const XmlRoAttr& element, BagPtr& run) {
    // The presence of the attribute alone switches kerning on. The smallest size is a property of
    // its own, stored only if the value can be read as a number.
    if (element.Find(tok::w::val)) PropBagSet(run, SpanProp_Kern, true);
    ReadSizeHalfPoints<SpanProp_KernMinSize>(element, run);
}

void ReadHighlight(const XmlRoAttr& element, BagPtr& run) {
    const auto word = element.FindText(tok::w::val);
    if (auto color = word ? FindEnumValueIgnoringCase(kHighlightColors, *word) : std::nullopt) {
        // The swap comes before the record is made, so white is stored as the automatic colour and
        // not as white.
        if (color == kWhiteHighlight) color = kAutoColorRef;
        PropBagSet(run, SpanProp_Highlight, RXmlColorRecord::SetFromColorRef(*color, kAutoHighlightColor));
    }
}

void ReadUnderline(const XmlRoAttr& element, BagPtr& run) {
    const auto word = element.FindText(tok::w::val);
    const auto kind = word ? FindEnumValue(kUnderlineKinds, *word) : std::nullopt;
    // An unknown word ends the reading here, so a w:color beside it is not stored either.
    if (!kind) return;
    if (kind == UnderlineKind::None) {
        // Only the underline itself is switched off; a kind that the bag already holds is left in
        // place.
        PropBagSet(run, SpanProp_Underline, Underline::None);
    } else {
        // The format's one word is split over two properties: the kind for words alone gives
        // Underline::Words with a single line, and any other kind gives Underline::All with that
        // kind.
        const bool words_only = kind == UnderlineKind::Words;
        PropBagSet(run, SpanProp_Underline, words_only ? Underline::Words : Underline::All);
        PropBagSet(run, SpanProp_UnderlineKind, words_only ? UnderlineKind::Single : *kind);
    }
    StoreColor(element, tok::w::color, SpanProp_UnderlineColor, run);
}

// Where other borders fall back on a single line, a run has none.
void ReadBorder(const XmlRoAttr& element, BagPtr& run) {
    const auto word = element.FindText(tok::w::val);
    if (!word) return;
    const BorderKind kind = FindEnumValue(kBorderKinds, *word).value_or(BorderKind::None);
    // An unknown word has become None above and so switches the border off, as does "thick". The
    // off state is stored too, not just left out. Colour, width and space below are read in either
    // case, but the kind only for a border that is on.
    const bool is_on = kind != BorderKind::None && !Equals(*word, "thick");
    PropBagSet(run, SpanProp_BorderOn, is_on);
    if (is_on) PropBagSet(run, SpanProp_BorderKind, kind);
    StoreColor(element, tok::w::color, SpanProp_BorderColor, run);
    if (const auto size = element.FindUnsigned(tok::w::sz)) {
        // Widths come in eighths of a point: 4 is half a point, or 10 twips.
        PropBagSet(run, SpanProp_BorderWidth, EighthPointsToTwips(*size));
    }
    if (const auto points = element.FindUnsigned(tok::w::space)) {
        PropBagSet(run, SpanProp_BorderSpace, PointsToTwips(*points));
    }
    // Shadow and frame are stored only when true; a false one leaves what the bag already holds.
    if (element.FindBool(tok::w::shadow) == true) PropBagSet(run, SpanProp_BorderShadow, true);
    if (element.FindBool(tok::w::frame) == true) PropBagSet(run, SpanProp_BorderFrame, true);
}

void ReadShading(const XmlRoAttr& element, BagPtr& run) {
    ParseShadingElement(element, kSpanShading, run);
}

void ReadLanguages(const XmlRoAttr& element, BagPtr& run) {
    constexpr std::pair<Token, IntProp> kAttributes[] = {
        {tok::w::val, SpanProp_Lang},
        {tok::w::fareast, SpanProp_LangFareast},
        {tok::w::bidi, SpanProp_LangBidi},
    };
    for (const auto& [attribute, prop] : kAttributes) {
        if (const auto tag = element.FindText(attribute)) {
            // Each attribute stands alone: a tag for which FindLanguage gives nothing does not
            // keep the other two from being stored.
            PropBagSetIfPresent(run, prop, FindLanguage(*tag));
        }
    }
}

void ReadAsianLayout(const XmlRoAttr& element, BagPtr& run) {
    const bool is_vertical = element.FindBool(tok::w::vert).value_or(false);
    // Compression counts only for vertical text, and below, vertical text also rules out
    // combining: with both stated, w:combine is not even looked at.
    const bool is_compressed = is_vertical && element.FindBool(tok::w::vert_compress).value_or(false);
    const auto brackets = element.FindEnum(tok::w::combine_brackets, kCombineBrackets).value_or(CombineBrackets::None);
    const auto by_letters = is_vertical ? std::nullopt : element.FindEnum(tok::w::combine, kCombineKinds);
    // This asks whether w:combine held a known word, not what the word maps to. A word that maps
    // to false still means Combine, so the optional must not be unwrapped before this test.
    auto kind = by_letters ? AsianLayoutKind::Combine : AsianLayoutKind::None;
    if (is_vertical) kind = AsianLayoutKind::Vertical;
    PropBagSet(run, SpanProp_AsianLayout, AsianLayout::Pack(kind, brackets, is_compressed, by_letters.value_or(false)));
    if (const auto text = element.FindText(tok::w::id)) PropBagSet(run, SpanProp_AsianLayoutId, ParseInt32(*text));
}

// A further element needs a reader with the same parameters and a row here. Style, fonts and
// fitted text have no row, as RXmlrPrHandler has its own methods for them.
constexpr PropertyRule kRunRules[] = {
    {tok::w::b, ReadOnOff<SpanProp_Bold>},
    {tok::w::b_cs, ReadOnOff<SpanProp_BoldCs>},
    {tok::w::i, ReadOnOff<SpanProp_Italic>},
    {tok::w::i_cs, ReadOnOff<SpanProp_ItalicCs>},
    {tok::w::caps, ReadOnOff<SpanProp_Caps>},
    {tok::w::smallCaps, ReadOnOff<SpanProp_SmallCaps>},
    {tok::w::strike, ReadOnOff<SpanProp_Strike>},
    {tok::w::dstrike, ReadOnOff<SpanProp_DoubleStrike>},
    {tok::w::outline, ReadOnOff<SpanProp_Outline>},
    {tok::w::shadow, ReadOnOff<SpanProp_Shadow>},
    {tok::w::emboss, ReadOnOff<SpanProp_Emboss>},
    {tok::w::imprint, ReadOnOff<SpanProp_Imprint>},
    {tok::w::noProof, ReadOnOff<SpanProp_NoProof>},
    {tok::w::snapToGrid, ReadOnOff<SpanProp_SnapToGrid>},
    {tok::w::vanish, ReadOnOff<SpanProp_Vanish>},
    {tok::w::webHidden, ReadOnOff<SpanProp_WebHidden>},
    {tok::w::color, ReadColor},
    {tok::w::spacing, ReadSpacing},
    {tok::w::w, ReadCharScale},
    {tok::w::kern, ReadKern},
    {tok::w::position, ReadHalfPoints<SpanProp_Position>},
    {tok::w::sz, ReadSizeHalfPoints<SpanProp_Size>},
    {tok::w::sz_cs, ReadSizeHalfPoints<SpanProp_SizeCs>},
    {tok::w::highlight, ReadHighlight},
    {tok::w::u, ReadUnderline},
    {tok::w::effect, ReadKnownWord<SpanProp_TextEffect, kTextEffects>},
    {tok::w::bdr, ReadBorder},
    {tok::w::shd, ReadShading},
    {tok::w::vertAlign, ReadKnownWord<SpanProp_VertAlign, kVertAligns>},
    {tok::w::rtl, ReadOnOff<SpanProp_Rtl>},
    {tok::w::cs, ReadOnOff<SpanProp_ComplexScript>},
    {tok::w::em, ReadKnownWord<SpanProp_EmphasisMark, kEmphasisMarks>},
    {tok::w::lang, ReadLanguages},
    {tok::w::asianLayout, ReadAsianLayout},
    {tok::w::specVanish, ReadOnOff<SpanProp_SpecVanish>},
};

}  // namespace

PropertyReader FindRunRule(Token element) {
    return PropertyRuleIndex<kRunRules>::Find(element);
}

}  // namespace wordml
