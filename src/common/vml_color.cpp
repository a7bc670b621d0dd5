/*
 * Reads the colour texts of VML, plain or derived. Plain ones are looked up in the tables of names
 * or parsed as numbers; derived ones are split into a source, an operation and an amount, then
 * either worked out channel by channel or packed into a reference that is resolved later. Byte
 * order depends on the way taken: ParseVmlColor returns the values of the name tables as they
 * stand, while ParseVmlShapeColor and the gradient stops swap red and blue. Results of the two
 * must not be mixed without a swap.
 */
#include "common/vml_color.h"

#include <algorithm>

#include "common/vml_value.h"
#include "runtime/color_text.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

constexpr int32_t kChannelMax = 0xFF;
// The amount of a reference lies in bits 16 to 23, so 153 (0x99) appears as 0x990000.
constexpr int kAmountShift = 16;
constexpr ShapeColor kDarkGreen = 0x006400;

struct ReferencePrefix {
    std::string_view text;
    ShapeColorReference reference;
};

// The only expressions that the colour of a picture or an extrusion may be.
constexpr ReferencePrefix kReferencePrefixes[] = {
    {"fill darken(", {ShapeColorSource::Fill, ShapeColorOperation::Darken}},
    {"fill lighten(", {ShapeColorSource::Fill, ShapeColorOperation::Lighten}},
    {"shadow add(", {ShapeColorSource::Shadow, ShapeColorOperation::Add}},
    {"lineOrFill darken(", {ShapeColorSource::LineOrFill, ShapeColorOperation::Darken}},
};

struct ColorExpression {
    // Empty when the expression names no other colour of the shape, and so works on the caller's
    // base colour.
    std::optional<ShapeColorSource> source;
    ShapeColorOperation operation = ShapeColorOperation::None;
    int32_t amount = 0;

    // The source must be set. The amount is cut to its low byte, so 255 is the greatest that comes
    // through unchanged.
    ShapeColor ToReference() const {
        return ShapeColorReference{*source, operation, static_cast<uint8_t>(amount)}.ToColor();
    }
};

// Later versions of Word name the theme's entry behind the colour itself: "#4f81bd [3204]".
WStrView WithoutThemeIndex(WStrView text) {
    // A text that ends in a bracket but has no " [" stays whole, since rfind then gives npos and
    // substr takes everything.
    return text.ends_with(u']') ? text.substr(0, text.rfind(u" [")) : text;
}

WStrView FirstWord(WStrView text) {
    return {text.begin(), std::ranges::find_if(text, IsSpace)};
}

// Three digits stand for six. Gives BBGGRR.
std::optional<uint32_t> ParseVmlHexColor(WStrView digits) {
    // Declared outside the branch because digits may point into it until the number has been read.
    // "0f8" becomes "00ff88" and, with red and blue swapped, 0x88FF00.
    WStr doubled;
    if (digits.size() == 3) {
        for (const char16_t digit : digits) doubled.append(2, digit);
        digits = doubled;
    }
    const std::optional<uint32_t> color = TakeUInt32(digits, 16);
    return color ? SwapRedAndBlue(*color) : color;
}

std::optional<ShapeColor> FindSystemColor(WStrView name) {
    return FindEnumValueIgnoringCase(vml::kSystemColorNames, name);
}

std::optional<ShapeColor> FindColorNameIgnoringCase(WStrView name) {
    // Tested ahead of the tables, so this value wins whatever they hold. Its red and blue are both
    // 0, so the caller's swap leaves it as it is.
    if (EqualsIgnoreCase(name, "darkgreen")) return kDarkGreen;
    if (const auto named = FindEnumValueIgnoringCase(vml::kColorNames, name)) return named;
    return FindSystemColor(name);
}

uint32_t ParseShapeColorReference(WStrView text) {
    // The bare word means the fill colour unchanged, which is expressed as lightening by 255: the
    // distance from 255, by which a channel would move, is then 0.
    if (EqualsIgnoreCase(text, "fill")) {
        return ShapeColorReference{ShapeColorSource::Fill, ShapeColorOperation::Lighten, kChannelMax}.ToColor();
    }
    for (const auto& [prefix, reference] : kReferencePrefixes) {
        // At least one character must follow the prefix, or the length taken for the amount below
        // would wrap round.
        if (text.size() <= prefix.size() || !Equals(text.substr(0, prefix.size()), prefix)) continue;
        // The last character is dropped as the closing bracket, without a look at it: "fill
        // darken(153)" has 16 characters, the prefix 12, which leaves the three of "153".
        const int32_t amount = ParseInt32(text.substr(prefix.size(), text.size() - prefix.size() - 1));
        return reference.ToColor() | static_cast<uint32_t>(amount) << kAmountShift;
    }
    return kNoShapeColor;
}

// The value of the table's first word that stands anywhere in the text.
template <class T, size_t N>
std::optional<T> FindWordIn(WStrView text, const REnumNameMap<T, N>& words) {
    // Row order decides when several words occur. A word that is part of a longer one, as "line"
    // is of "lineOrFill", has to stand behind it in its table.
    for (const auto& [name, value] : words.rows) {
        if (std::search(text.begin(), text.end(), name.begin(), name.end()) != text.end()) return value;
    }
    return std::nullopt;
}

// All of the text's digits must stand together.
int32_t ParseVmlColorAmount(WStrView text) {
    // Starting at a digit other than 0 skips leading zeros, and a text with no such digit has the
    // amount 0. The end may be a 0, so "darken(100)" gives 100. With digits in two places the
    // piece between them spoils the parse, and the amount is 0 again.
    const size_t first = text.find_first_of(u"123456789");
    if (first == WStrView::npos) return 0;
    const WStrView digits = text.substr(first, text.find_last_of(u"0123456789") + 1 - first);
    return ParseWholeInt32(digits).value_or(0);
}

// An operation counts only behind a blank.
ColorExpression ParseColorExpression(WStrView text) {
    // Without a blank, find gives npos, the minimum is the text's length, and the rest is empty:
    // no operation.
    const WStrView rest = text.substr(std::min(text.find(u' '), text.size()));
    return {.source = FindWordIn(text, vml::kColorSources),
            .operation = FindWordIn(rest, vml::kColorOperations).value_or(ShapeColorOperation::None),
            .amount = ParseVmlColorAmount(text)};
}

int32_t ChannelDelta(const ColorExpression& expression) {
    switch (expression.operation) {
        case ShapeColorOperation::Lighten:
        case ShapeColorOperation::Subtract: return kChannelMax - expression.amount;
        // Darkening by 153 lowers each channel by 102, lightening by 153 raises it by 102, and 255
        // changes nothing in either.
        case ShapeColorOperation::Darken: return expression.amount - kChannelMax;
        default: return expression.amount;
    }
}

ShapeColor AddToColorChannels(ShapeColor color, int32_t delta) {
    ShapeColor result = color & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        // Each channel is limited by itself, so that none carries into its neighbour; the top byte
        // is kept. With a delta of -102, 0x4F81BD becomes 0x001B57.
        const int32_t channel = SaturatingAdd(static_cast<uint8_t>(color >> shift), delta);
        result |= static_cast<ShapeColor>(std::clamp(channel, 0, kChannelMax)) << shift;
    }
    return result;
}

// A colour that names another of the shape's stays a reference to it, as the document wrote it, also where that colour
// is known: darkened or lightened, the channels are scaled, which no sum of them gives.
ShapeColor ApplyVmlColorOperation(const ColorExpression& expression, ShapeColor base) {
    if (expression.source) return expression.ToReference();
    const int32_t delta = ChannelDelta(expression);
    // A base of 0 or a reference has no channels to add to, so the low byte of the delta is put
    // into the amount's bits: -102 goes in as 0x9A.
    if (base == 0 || ShapeColorReference::Is(base)) return base | static_cast<uint8_t>(delta) << kAmountShift;
    return AddToColorChannels(base, delta);
}

uint32_t ParseStopColor(WStrView text) {
    if (text.starts_with(u'#')) return ParseVmlHexColor(text.substr(1)).value_or(0);
    return SwapRedAndBlue(LookupEnumValue(vml::kColorNames, text));
}

}  // namespace

std::optional<ShapeColor> ParseVmlColor(WStrView text) {
    text = WithoutThemeIndex(text);
    // The names are matched as written, so "Red" passes on to the general reader and comes back
    // with the top byte 0xFF, which "red" does not have.
    if (const auto named = FindEnumValue(vml::kColorNames, text)) return named;
    if (const auto system = FindSystemColor(text)) return system;
    return ParseColorText(text);
}

uint32_t ParseVmlShapeColor(WStrView text) {
    if (text.starts_with(u'#')) return ParseVmlHexColor(FirstWord(SkipSpaces(text.substr(1)))).value_or(kNoShapeColor);
    // A copy, because TakeDouble moves its argument on and the name lookup below needs the whole
    // text.
    WStrView rest = text;
    // A bare number is a decimal RRGGBB value: "255" is blue and gives 0xFF0000.
    if (const auto number = Truncated(TakeDouble(rest))) return SwapRedAndBlue(static_cast<uint32_t>(*number));
    if (const auto named = FindColorNameIgnoringCase(FirstWord(text))) return SwapRedAndBlue(*named);
    return ParseShapeColorReference(text);
}

std::optional<ShapeColor> EvaluateVmlColor(WStrView text, ShapeColor base) {
    text = WithoutThemeIndex(SkipSpaces(text));
    // A "#" settles that the text is a plain colour, so a bad one gives nothing. Other unknown
    // texts go on as expressions, which do give a value: with no source, operation or digits, the
    // base comes back unchanged.
    if (text.starts_with(u'#') || FindEnumValue(vml::kColorNames, text) || FindSystemColor(text)) {
        return ParseVmlColor(text);
    }
    return ApplyVmlColorOperation(ParseColorExpression(text), base);
}

std::optional<ShapeColor> EvaluateVmlColorFillShortcut(WStrView text, ShapeColor base) {
    const ColorExpression expression = ParseColorExpression(WithoutThemeIndex(SkipSpaces(text)));
    const bool shades =
        expression.operation == ShapeColorOperation::Darken || expression.operation == ShapeColorOperation::Lighten;
    return EvaluateVmlColor(text, expression.source == ShapeColorSource::Fill && shades ? 0 : base);
}

std::vector<GradientStop> ParseVmlColorStops(WStrView text) {
    std::vector<GradientStop> stops;
    for (text = SkipSpaces(text); !text.empty(); text = SkipSpaces(text)) {
        const WStrView stop = TakeUntil(text, u';');
        const WStrView position = FirstWord(stop);
        // ".5 #0f8" gives the position 32768 and the colour 0x88FF00. Stops keep the order of the
        // text, and one without a readable position is put at 0.
        stops.push_back({.color = ParseStopColor(TrimSpaces(stop.substr(position.size()))),
                         .position = ParseVmlFixed(position).value_or(0)});
    }
    return stops;
}

}  // namespace wordml
