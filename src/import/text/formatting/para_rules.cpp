/*
 * Turns the attributes of single w:pPr children into properties of a bag, and keeps nothing
 * between calls. Most readers are reached through kParaRules, where FindParaRule looks up a token
 * and the w:pPr handler calls what it finds. The handler calls ReadFrame and ReadStyleIndents
 * directly, since the first fills a FrameProps and the second is a further step after the ordinary
 * reading of w:ind. An attribute that is missing mostly leaves its property unset, so that an
 * inherited value can hold; a frame's sizes, spacing and horizontal position are written
 * regardless.
 */
#include "import/text/formatting/para_rules.h"

#include <algorithm>

#include "common/frame_words.h"
#include "common/para_words.h"
#include "common/section_words.h"
#include "import/text/formatting/border_parsers.h"
#include "import/text/formatting/para_properties_handler.h"
#include "model/frame_props.h"

namespace wordml {
namespace {

// Valid levels are 0 to 8.
constexpr int32_t kOutlineLevelCount = 9;
constexpr int32_t kOutsideAsY = -20;  // how the binary format says "outside"

void ReadBorders(const XmlRoAttr& element, BagPtr& paragraph) {
    constexpr std::pair<Token, BorderProp> kSides[] = {
        {tok::w::top, ParaProp_BorderTop},         {tok::w::left, ParaProp_BorderLeft},
        {tok::w::bottom, ParaProp_BorderBottom},   {tok::w::right, ParaProp_BorderRight},
        {tok::w::between, ParaProp_BorderBetween}, {tok::w::bar, ParaProp_BorderBar},
    };
    // A side that is not given is not touched, so one border can be stated without clearing the
    // others.
    for (const auto& [token, prop] : kSides) {
        if (const XmlRoAttr* side = element.Find(token)) ParseBorderElement(*side, prop, paragraph);
    }
}

void ReadShading(const XmlRoAttr& element, BagPtr& paragraph) {
    ParseShadingElement(element, kParaShading, paragraph);
}

void ReadWordWrap(const XmlRoAttr& element, BagPtr& paragraph) {
    // The property means the opposite of the element: w:wordWrap switched on stores false. That is
    // why ReadOnOff does not serve here.
    PropBagSet(paragraph, ParaProp_WordWrap, !element.IsOn());
}

// The setting is kept under two properties, which have to agree.
void ReadSnapToGrid(const XmlRoAttr& element, BagPtr& paragraph) {
    ReadOnOff<ParaProp_SnapToGrid>(element, paragraph);
    ReadOnOff<ParaProp_SnapToGrid2>(element, paragraph);
}

void ReadSpacing(const XmlRoAttr& element, BagPtr& paragraph) {
    // The rule counts only together with a value: a w:line of 240 without a rule is packed as 240
    // with Auto, while a rule without w:line stores nothing.
    if (const auto line = element.FindSigned(tok::w::line)) {
        const LineRule rule = element.FindEnum(tok::w::line_rule, kLineRules).value_or(LineRule::Auto);
        PropBagSet(paragraph, ParaProp_LineSpacing, LineSpacing::Pack(*line, rule));
    }
    PropBagSetIfPresent(paragraph, ParaProp_SpaceBeforeLines, element.FindSigned(tok::w::before_lines));
    PropBagSetIfPresent(paragraph, ParaProp_SpaceAfterLines, element.FindSigned(tok::w::after_lines));
    PropBagSetIfPresent(paragraph, ParaProp_SpaceBeforeAuto, element.FindBool(tok::w::before_autospacing));
    PropBagSetIfPresent(paragraph, ParaProp_SpaceAfterAuto, element.FindBool(tok::w::after_autospacing));
    PropBagSetIfPresent(paragraph, ParaProp_SpaceBefore, element.FindUnsigned(tok::w::before));
    PropBagSetIfPresent(paragraph, ParaProp_SpaceAfter, element.FindUnsigned(tok::w::after));
}

// One as far out as the smallest int32_t would have no hanging indent that says it.
std::optional<int32_t> FindFirstLineIndent(const XmlRoAttr& ind, Token first_line) {
    const auto indent = ind.FindSigned(first_line);
    // Raises -2147483648 to -2147483647, which can be negated within 32 bits; other values pass
    // unchanged.
    return indent ? std::optional(std::max(*indent, -INT32_MAX)) : std::nullopt;
}

// A first-line indent wins over a hanging one if both are given. The hanging one is stored with
// its sign turned, so 360 becomes -360, and the subtraction saturates because the smallest int32_t
// has no positive counterpart.
std::optional<int32_t> FindFirstLine(const XmlRoAttr& ind, Token first_line, Token hanging) {
    if (const auto indent = FindFirstLineIndent(ind, first_line)) return indent;
    const auto outdent = ind.FindSigned(hanging);
    return outdent ? std::optional(SaturatingSub(0, *outdent)) : std::nullopt;
}

void ReadIndents(const XmlRoAttr& element, BagPtr& paragraph) {
    const auto left_chars = element.FindSigned(tok::w::left_chars);
    const auto right = element.FindSigned(tok::w::right);
    const auto first_line = FindFirstLine(element, tok::w::first_line, tok::w::hanging);
    auto left = element.FindSigned(tok::w::left);
    // The indent in characters stands in for a missing w:left: 200 then goes into both properties.
    // An explicit 0 does not, so it leaves the left indent unstated.
    if (!left && left_chars != 0) left = left_chars;

    // Looks at what the bag says now, so w:bidi has to be read before w:ind for the left-to-right
    // indents to be left out.
    if (!PropBagGetValue(paragraph, ParaProp_Bidi)) {
        PropBagSetIfPresent(paragraph, ParaProp_IndLeftLtr, left);
        PropBagSetIfPresent(paragraph, ParaProp_IndRightLtr, right);
    }
    PropBagSetIfPresent(paragraph, ParaProp_IndLeft, left);
    PropBagSetIfPresent(paragraph, ParaProp_IndLeftChars, left_chars);
    PropBagSetIfPresent(paragraph, ParaProp_IndFirstLine, first_line);
    // ReadStyleIndents takes the presence of this second property as the sign that the first line
    // is settled.
    PropBagSetIfPresent(paragraph, ParaProp_IndFirstLine2, first_line);
    PropBagSetIfPresent(paragraph, ParaProp_IndFirstLineChars,
                        FindFirstLine(element, tok::w::first_line_chars, tok::w::hanging_chars));
    PropBagSetIfPresent(paragraph, ParaProp_IndRight, right);
    PropBagSetIfPresent(paragraph, ParaProp_IndRightChars, element.FindSigned(tok::w::right_chars));
}

void ReadOutlineLevel(const XmlRoAttr& element, BagPtr& paragraph) {
    if (const auto level = element.FindSigned(tok::w::val)) {
        // Levels are stored one higher, which frees 0 for text without a level: 0 becomes 1, 8
        // becomes 9, and 9 or -1 becomes 0.
        PropBagSet(paragraph, ParaProp_OutlineLvl, *level >= 0 && *level < kOutlineLevelCount ? *level + 1 : 0);
    }
}

// The order is free, since the index places each reader by its token, but a second entry for the
// same token would replace the first. A rule for w:pStyle, w:framePr, w:tabs or w:cnfStyle would
// not be used, because the handler takes these itself before it looks here.
constexpr PropertyRule kParaRules[] = {
    {tok::w::keepNext, ReadOnOff<ParaProp_KeepNext>},
    {tok::w::keepLines, ReadOnOff<ParaProp_KeepLines>},
    {tok::w::pageBreakBefore, ReadOnOff<ParaProp_PageBreakBefore>},
    {tok::w::widowControl, ReadOnOff<ParaProp_WidowControl>},
    {tok::w::supressLineNumbers, ReadOnOff<ParaProp_SuppressLineNumbers>},
    {tok::w::pBdr, ReadBorders},
    {tok::w::shd, ReadShading},
    {tok::w::suppressAutoHyphens, ReadOnOff<ParaProp_SuppressAutoHyphens>},
    {tok::w::kinsoku, ReadOnOff<ParaProp_Kinsoku>},
    {tok::w::wordWrap, ReadWordWrap},
    {tok::w::overflowPunct, ReadOnOff<ParaProp_OverflowPunct>},
    {tok::w::topLinePunct, ReadOnOff<ParaProp_TopLinePunct>},
    {tok::w::autoSpaceDE, ReadOnOff<ParaProp_AutoSpaceDE>},
    {tok::w::autoSpaceDN, ReadOnOff<ParaProp_AutoSpaceDN>},
    {tok::w::bidi, ReadOnOff<ParaProp_Bidi>},
    {tok::w::adjustRightInd, ReadOnOff<ParaProp_AdjustRightInd>},
    {tok::w::snapToGrid, ReadSnapToGrid},
    {tok::w::spacing, ReadSpacing},
    {tok::w::ind, ReadIndents},
    {tok::w::contextualSpacing, ReadOnOff<ParaProp_ContextualSpacing>},
    {tok::w::suppressOverlap, ReadOnOff<ParaProp_SuppressOverlap>},
    {tok::w::textDirection, ReadKnownWord<ParaProp_TextDirection, kSectionTextFlows>},
    {tok::w::jc, ReadWord<ParaProp_Jc, kJustifications>},
    {tok::w::textAlignment, ReadKnownWord<ParaProp_TextAlignment, kTextAlignments>},
    {tok::w::outlineLvl, ReadOutlineLevel},
    {tok::w::divId, ReadNumber<ParaProp_DivId>},
};

// A word that its table lacks is as if the attribute were not there.
template <class T, size_t N>
std::optional<T> FindKnownWord(const XmlRoAttr& element, Token attribute, const REnumNameMap<T, N>& words) {
    const auto word = element.FindText(attribute);
    return word ? FindEnumValue(words, *word) : std::nullopt;
}

// The host keeps the alignments among the positions, from 0x8000 on: a position that would be one of them becomes the
// nearest before them.
int32_t AsPosition(int32_t twips, int32_t last_code) {
    // Both ends of the range are included: last_code itself is moved, the value after it is kept.
    // The caller passes the last code because each axis has its own.
    return twips >= kNoFramePosition && twips <= last_code ? kNoFramePosition - 1 : twips;
}

void ReadFramePosition(const XmlRoAttr& element, BagPtr& frame) {
    const auto find_anchor = [&element](Token attribute) { return FindKnownWord(element, attribute, kFrameAnchors); };
    PropBagSetIfPresent(frame, FrameProp_HAnchor, find_anchor(tok::w::hanchor));
    PropBagSetIfPresent(frame, FrameProp_VAnchor, find_anchor(tok::w::vanchor));

    // Written even without w:x, as 0. The alignment comes after it, so a known w:x-align replaces
    // the number, and an unknown one leaves it.
    PropBagSet(frame, FrameProp_X, AsPosition(element.FindSigned(tok::w::x).value_or(0), frame_x::kOutside));
    PropBagSetIfPresent(frame, FrameProp_X, FindKnownWord(element, tok::w::x_align, kFrameXAligns));

    const auto y = element.FindSigned(tok::w::y);
    // Unlike the horizontal position, a missing w:y stays unset. The value -20 is tested first, as
    // AsPosition would take it for an ordinary distance.
    if (y) PropBagSet(frame, FrameProp_Y, *y == kOutsideAsY ? frame_y::kOutside : AsPosition(*y, frame_y::kOutside));
    PropBagSetIfPresent(frame, FrameProp_Y, FindKnownWord(element, tok::w::y_align, kFrameYAligns));
}

}  // namespace

PropertyReader FindParaRule(Token element) {
    return PropertyRuleIndex<kParaRules>::Find(element);
}

// A hanging indent of 0 or less is saved as the first-line indent that it is, and is read as one here too, or the next
// reading would differ.
void ReadStyleIndents(const XmlRoAttr& ind, BagPtr& paragraph) {
    if (PropBagHas(paragraph, ParaProp_IndFirstLine2)) return;
    const auto first_line = FindFirstLine(ind, tok::w::first_line_chars, tok::w::hanging_chars);
    // A missing indent fails the comparison with 0. A hanging indent of 100 gives -100 and is not
    // stored, one of -50 gives 50 and is, and a negative w:first-line-chars is stored through the
    // second test.
    if (first_line >= 0 || ind.FindSigned(tok::w::first_line_chars)) {
        PropBagSetIfPresent(paragraph, ParaProp_IndFirstLine2, first_line);
    }
}

void ReadFrame(const XmlRoAttr& frame_pr, FrameProps& frame) {
    const auto stated = FindKnownWord(frame_pr, tok::w::drop_cap, kDropCapKinds);
    // An unknown word counts as not stated, whereas "none" counts as stated.
    frame.states_drop_cap = stated.has_value();
    const DropCapKind drop_cap = stated.value_or(DropCapKind::None);
    // "None" does not clear a drop cap that an earlier w:framePr of the same record has set.
    // Without w:lines the height is one line.
    if (drop_cap != DropCapKind::None) frame.drop_cap = {drop_cap, frame_pr.FindSigned(tok::w::lines).value_or(1)};

    const auto width = frame_pr.FindUnsigned(tok::w::w);
    // Only an explicit width of 0 means that there is no frame; a missing width goes on. The drop
    // cap is already stored by then and stays.
    if (width == 0) return;
    const bool has_exact_height = frame_pr.FindEnum(tok::w::h_rule, kLineRules) == LineRule::Exact;

    BagPtr& bag = frame.bag;
    // A second w:framePr adds to the bag of the first.
    if (!bag) bag = PropBagCreate(GetFramePropSchema());
    // The flag tells a stated width from a missing one: 2000 is packed as 2000 with true, no width
    // as 0 with false.
    PropBagSet(bag, FrameProp_Width, FrameSize::Pack(width.value_or(0), width.has_value()));
    // For the height the flag says that it is exact: 300 under any other rule, or under none, is
    // packed with false.
    PropBagSet(bag, FrameProp_Height, FrameSize::Pack(frame_pr.FindUnsigned(tok::w::h).value_or(0), has_exact_height));
    PropBagSetIfPresent(bag, FrameProp_Wrap, FindKnownWord(frame_pr, tok::w::wrap, kFrameWraps));
    // The spacing and the lock are written even when missing, so in MergeFrameProps their defaults
    // replace what the style's frame says. A missing wrap lets the style's through.
    PropBagSet(bag, FrameProp_HSpace, frame_pr.FindUnsigned(tok::w::hspace).value_or(0));
    PropBagSet(bag, FrameProp_VSpace, frame_pr.FindUnsigned(tok::w::vspace).value_or(0));
    PropBagSet(bag, FrameProp_AnchorLock, frame_pr.FindBool(tok::w::anchor_lock).value_or(false));
    ReadFramePosition(frame_pr, bag);
}

}  // namespace wordml
