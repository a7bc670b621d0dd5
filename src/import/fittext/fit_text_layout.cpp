/*
 * Turns a range and the width it must fill into character scale and spacing. LayoutRange has the
 * visible characters measured run by run into glyphs, which Adjust then corrects for their
 * neighbours and the paragraph, and passes them to Fit. The result is written back as run
 * properties, followed by a stamp with the width and id. The revision mode is read once, in the
 * constructor, and serves both to build the filter conditions and to skip hidden runs.
 */
#include "import/fittext/fit_text_layout.h"

#include <algorithm>

#include "hostapi/doc_view.h"
#include "import/fittext/app_options_schema.h"
#include "import/fittext/fit_text_id_set.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "runtime/environment.h"

namespace wordml {
namespace {

// Simplified and traditional Chinese; Japanese and Korean count only by their primary language ids.
constexpr int32_t kCjkLanguages[] = {2052, 1028, 17, 18};

bool IsCjkUiLanguage() {
    return std::ranges::count(kCjkLanguages, GetCurrentLanguage()) > 0;
}

// The view's own setting wins; the application option, looked up by name, counts only for a
// document without a view.
RevisionMode GetRevisionMode(IRDocument& document) {
    if (IRDocView* view = document.GetView()) return view->GetSettings().Get(ViewSetting_RevisionMode);
    const PlainProp<RevisionMode> option{GetAppOptionsSchema().GetOption("RevisionMode").id};
    return Require<IRSettings>(document).Get(option);
}

RFilterConditionList CreateConditions(IRDocument& document, RevisionMode mode) {
    IRDocView* view = document.GetView();
    return view ? CreateViewFilterConditionList(view) : CreateFilterConditionList(mode, RevisionView::Final, document);
}

}  // namespace

RFitTextLayout::RFitTextLayout(IRDocument& document)
    : settings_(Require<IRSettings>(document)),
      revision_mode_(GetRevisionMode(document)),
      source_{Require<IRReadIteratorFactory>(document), CreateConditions(document, revision_mode_)},
      fonts_(document) {}

// The last character gets a spacing of its own, so the run properties go out in two pieces that
// meet at its start. Hidden text behind that character gets neither piece, but the stamp still
// covers the whole range. If nothing is visible or Fit finds no values, the document is left
// untouched and no id is drawn.
void RFitTextLayout::LayoutRange(Range range, int32_t width, int32_t id) {
    const auto [glyphs, last_character] = Measure(range);
    if (glyphs.empty()) return;
    const auto values = Fit(glyphs, width, settings_.Get(DocSetting_UseWord97LineBreakingRules));
    if (!values) return;
    ApplyRunProperties(Range::Between(range.start, last_character.start), values->scale, values->spacing);
    ApplyRunProperties(last_character, values->scale, values->last_spacing);

    BagPtr stamp = PropBagCreate(GetSpanPropSchema());
    PropBagSet(stamp, SpanProp_FitTextWidth, width);
    PropBagSet(stamp, SpanProp_FitTextId, id != 0 ? id : RFitTextIdSet::Instance().NewId());
    source_.text.ApplyProperties(range, stamp);
}

void RFitTextLayout::MarkLaidOut() {
    settings_.Set(DocSetting_FitTextLaidOut, true);
}

RFitTextLayout::Measured RFitTextLayout::Measure(Range range) {
    Measured measured;
    const auto iterator = range.IsEmpty() ? nullptr : CreateFilteredReadIterator(source_, range);
    if (!iterator) return measured;
    const WStr text = source_.text.GetText(range);
    measured.glyphs.reserve(text.size());
    do {
        const Range run = iterator->GetRange(Unit::Run, Clip::ToLimits);
        const BagPtr properties = iterator->GetProperties(Unit::Run, Resolve::Inherited);
        // In a do-while loop this jumps to the condition, so the iterator still moves on to the
        // next run.
        if (IsRunHidden(properties)) continue;
        // The text was fetched once for the whole range, so the run's position is made relative to
        // it: with a range from 40, a run of 5 at 43 is the piece at offset 3.
        MeasureRun(run.start, WStrView(text).substr(run.start - range.start, run.length), properties, measured);
    } while (iterator->Next(Unit::Run));
    // The paragraph properties are read once, after the loop, and hold for all glyphs of the
    // range.
    Adjust(measured.glyphs, iterator->GetProperties(Unit::Paragraph, Resolve::Inherited));
    return measured;
}

void RFitTextLayout::MeasureRun(Cp start, WStrView text, const BagPtr& run, Measured& measured) {
    while (!text.empty()) {
        // A surrogate pair makes one glyph but moves the position by two. A surrogate without its
        // partner is measured as a character by itself.
        const bool is_pair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
        measured.glyphs.emplace_back(fonts_, run, is_pair ? JoinSurrogates(text[0], text[1]) : char32_t{text[0]});
        // Overwritten for each character, so after the last visible run it names the last visible
        // character, even when hidden runs follow.
        measured.last_character = {start, is_pair ? 2 : 1};
        start = measured.last_character.End();
        text.remove_prefix(measured.last_character.length);
    }
}

bool RFitTextLayout::IsRunHidden(const BagPtr& run) const {
    const RevisionMarks* marks = PropBagFind(run, SpanProp_RevisionMarks);
    return marks && ((revision_mode_ == RevisionMode::HideDeleted && marks->deletion.IsSet()) ||
                     (revision_mode_ == RevisionMode::HideInserted && marks->insertion.IsSet()));
}

// Where single-byte and double-byte widths are balanced, East Asian characters take the spacing twice, and so do spaces
// unless they part Latin words that must not be broken.
void RFitTextLayout::Adjust(std::span<RFitTextGlyph> glyphs, const BagPtr& paragraph) {
    // Neighbours are taken from the glyph list, which has no hidden characters, so two letters
    // with deleted text between them count as adjacent when deletions are hidden. The first glyph
    // has no previous one and the last no next one, hence the null pointers.
    const bool is_balanced = settings_.IsOn(DocSetting_BalanceSingleByteDoubleByteWidth);
    const bool breaks_words = PropBagGetValue(paragraph, ParaProp_WordWrap);
    const bool at_letters = PropBagGetValue(paragraph, ParaProp_AutoSpaceDE);
    const bool at_digits = PropBagGetValue(paragraph, ParaProp_AutoSpaceDN);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        RFitTextGlyph& glyph = glyphs[i];
        const RFitTextGlyph* previous = i > 0 ? &glyphs[i - 1] : nullptr;
        const RFitTextGlyph* next = i + 1 < glyphs.size() ? &glyphs[i + 1] : nullptr;
        const bool parts_words = glyph.IsSpace() && !breaks_words && RFitTextGlyph::IsNarrowPair(previous, next);
        if (is_balanced && !parts_words) {
            // Halving concerns the width of the space and doubling the count of its spacing, so a
            // space can get both.
            if (glyph.IsSpace() && AreSpacesHalved()) glyph.HalveSpace();
            glyph.DoubleUnits();
        }
        if (next) glyph.AutoSpace(*next, at_letters, at_digits);
    }
}

// Worked out at the first balanced space and then kept for the life of the layout, since the
// answer does not depend on the range.
bool RFitTextLayout::AreSpacesHalved() {
    if (!are_spaces_halved_) {
        are_spaces_halved_ = IsCjkUiLanguage() || settings_.Get(DocSetting_UseFELayout) || fonts_.IsDefaultFontCjk();
    }
    return *are_spaces_halved_;
}

void RFitTextLayout::ApplyRunProperties(Range range, std::optional<int32_t> scale, int32_t spacing) {
    BagPtr run = PropBagCreate(GetSpanPropSchema());
    // Fit may give no scale; the runs then keep the scale they have.
    PropBagSetIfPresent(run, SpanProp_CharScale, scale);
    PropBagSet(run, SpanProp_Spacing, spacing);
    PropBagSet(run, SpanProp_KernMinSize, 0);
    source_.text.ApplyProperties(range, run);
}

}  // namespace wordml
