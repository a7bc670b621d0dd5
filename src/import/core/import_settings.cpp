#include "import/core/import_settings.h"

#include "runtime/environment.h"

namespace wordml {

void RXmlDocProtection::ApplyTo(IRDocProtection& protection) const {
    const bool restricts_editing = edit_mode != EditMode::None;
    if (!(restricts_editing && enforcement) && !formatting) return protection.SetEditMode(edit_mode);

    const bool cannot_track = edit_mode == EditMode::TrackedChanges && !QueryFeatureState(Feature::TrackRevisions);
    protection.SetLoadState(LoadState::Loaded);
    protection.SetEditMode(cannot_track ? EditMode::ReadOnly : edit_mode);
    protection.SetPasswordHash(password_hash);
    protection.SetEditRestricted(restricts_editing);
    // The host protects formatting only under some edit mode, which is then left unenforced.
    if (!restricts_editing) protection.SetEditMode(EditMode::ReadOnly);
    protection.SetEnforced(restricts_editing && enforcement);
    protection.SetFormattingRestricted(formatting);
    protection.SetFormattingEnforced(formatting && enforcement);
}

// The four layouts share one value: the last that is on wins.
void RXmlImportSettings::StampSection(BagPtr& section) const {
    PropBagMergeInto(note_props, section);
    PropBagMergeInto(section_props, section);
    PropBagSet(section, SectProp_EvenAndOddHeaders, even_and_odd_headers);
    if (book_fold_printing) PropBagSet(section, SectProp_PageLayout, PageLayout::BookFold);
    if (book_fold_rev_printing) PropBagSet(section, SectProp_PageLayout, PageLayout::BookFoldReversed);
    if (print_two_on_one) PropBagSet(section, SectProp_PageLayout, PageLayout::TwoOnOne);
    if (mirror_margins) PropBagSet(section, SectProp_PageLayout, PageLayout::MirrorMargins);
}

}  // namespace wordml
