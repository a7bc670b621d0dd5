#include "import/core/import_settings.h"

#include <optional>

#include "runtime/environment.h"

namespace wordml {

void RXmlDocProtection::ApplyTo(IRDocProtection& protection) const {
    const bool restricts_editing = edit_mode != EditMode::None;
    // Enforcement without an edit mode is kept, so that the document stays protected as it said.
    if (!enforcement && !formatting) return protection.SetEditMode(edit_mode);

    const bool cannot_track = edit_mode == EditMode::TrackedChanges && !QueryFeatureState(Feature::TrackRevisions);
    protection.SetLoadState(LoadState::Loaded);
    protection.SetEditMode(cannot_track ? EditMode::ReadOnly : edit_mode);
    protection.SetPasswordHash(password_hash);
    protection.SetEditRestricted(restricts_editing);
    // The host protects formatting only under some edit mode, which is then left unenforced.
    const bool formatting_only = formatting && !restricts_editing;
    if (formatting_only) protection.SetEditMode(EditMode::ReadOnly);
    protection.SetEnforced(enforcement && !formatting_only);
    protection.SetFormattingRestricted(formatting);
    protection.SetFormattingEnforced(formatting && enforcement);
}

namespace {

struct LayoutFlag {
    bool RXmlImportSettings::*on;
    PageLayout layout;
};

// From the least particular to the most.
constexpr LayoutFlag kLayoutFlags[] = {
    {&RXmlImportSettings::mirror_margins, PageLayout::MirrorMargins},
    {&RXmlImportSettings::print_two_on_one, PageLayout::TwoOnOne},
    {&RXmlImportSettings::book_fold_printing, PageLayout::BookFold},
    {&RXmlImportSettings::book_fold_rev_printing, PageLayout::BookFoldReversed},
};

}  // namespace

// The layout is the most particular of those that are on, and the others are kept beside it.
void RXmlImportSettings::StampSection(BagPtr& section) const {
    PropBagMergeInto(note_props, section);
    PropBagMergeInto(section_props, section);
    PropBagSet(section, SectProp_EvenAndOddHeaders, even_and_odd_headers);
    std::optional<PageLayout> layout;
    uint32_t others = 0;
    for (const auto& [on, flagged] : kLayoutFlags) {
        if (!(this->*on)) continue;
        if (layout) others |= 1U << static_cast<uint32_t>(*layout);
        layout = flagged;
    }
    if (layout) PropBagSet(section, SectProp_PageLayout, *layout);
    if (others) PropBagSet(section, SectProp_OtherPageLayouts, others);
}

}  // namespace wordml
