// The import context's last step: it closes the text, and applies what would have hindered writing it.

#include "common/builtin_styles.h"
#include "hostapi/range_objects.h"
#include "hostapi/revision_tracking.h"
#include "hostapi/style_sheet.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "import/core/import_context.h"
#include "import/core/import_settings.h"
#include "import/core/note_importer.h"
#include "import/core/permission_ranges.h"
#include "import/core/story_slot.h"
#include "import/drawing/drawing_context.h"
#include "import/fittext/run_range_recorder.h"
#include "import/text/annotations/bookmark_store.h"
#include "import/text/fields/field_context.h"
#include "import/text/tables/table_context.h"
#include "model/sect_props.h"
#include "runtime/environment.h"

namespace wordml {
namespace {

void DeleteHeadersAndFooters(const BagPtr& section, IRDocument& document) {
    for (const HeaderFooterProp prop : kHeaderFooterProps) {
        if (IRRangeObject* const* object = PropBagFind(section, prop)) {
            Require<IRReadIteratorFactory>(document).DeleteRange((*object)->GetRange());
        }
    }
}

// The latent styles are the built-in ones: a style of the user's is locked only by a lock of its own. The sheet keeps
// the lock of a built-in style that it lacks for a whole document, whose default for those it keeps as well.
void ApplyStyleLocks(IRStyleSheet& styles, bool default_locked, const RXmlImportContext::StyleLocks& locks,
                     bool keeps_latent_locks) {
    for (IRStyle* style : styles.EnumStyles()) {
        if (style->GetBuiltinIndex() < sti::kUser) style->SetLocked(default_locked);
    }
    for (const auto& [name, locked] : locks) {
        const int32_t builtin_index = LookupBuiltinStyleId(name);
        IRStyle* style = builtin_index < sti::kUser ? styles.GetBuiltinStyle(builtin_index) : styles.FindStyle(name);
        if (style) {
            style->SetLocked(locked);
        } else if (builtin_index < sti::kUser && keeps_latent_locks) {
            styles.SetLatentStyleLock(builtin_index, locked);
        }
    }
}

void StartTrackingRevisions(IRDocument& document) {
    if (!QueryFeatureState(Feature::TrackRevisions)) return;
    auto* tracking = Query<IRRevisionTracking>(document);
    if (tracking && !tracking->IsTrackRevisions()) tracking->ToggleTrackRevisions();
}

}  // namespace

Result RXmlImportContext::Finish() {
    if (open_stories_.empty()) return Result::AccessDenied;
    bookmarks_->KeepUnended();  // before the text that is not kept goes
    FinishStory();
    tables_->Clear();
    ApplyDocumentSettings();
    open_stories_.clear();
    document_ = nullptr;
    return Result::Ok;
}

void RXmlImportContext::FinishStory() {
    // A document that breaks off may do so inside a note or header.
    while (open_stories_.size() > 1) {
        EnsureFinalParagraphMark();
        CloseStory();
    }
    FinishSection();
    EnsureFinalParagraphMark();
    GetCurrentStory().Close();
}

// The last w:sectPr has no break to go with it. It describes the document's last section only if that was still blank.
void RXmlImportContext::FinishSection() {
    const BagPtr& pending = GetCurrentStory().GetSectionProps();
    if (!pending) return;
    IRSectionTable& sections = Require<IRTextStructure>(*document_).GetSectionTable();
    const int32_t last = sections.GetCount() - 1;
    if (flags_.Mode() != ImportMode::Paste && last_section_was_empty_ &&
        sections.GetSectionAt(GetCurrentCp()) == last) {
        sections.SetSectionProperties(last, pending);
    } else {
        DeleteHeadersAndFooters(pending, *document_);
    }
}

void RXmlImportContext::ApplyDocumentSettings() {
    notes_->FinishAll();
    drawing_->Finish();
    fields_->Finish();
    if (fit_text_runs_) fit_text_runs_->Flush();
    auto* protection = Query<IRDocProtection>(*document_);
    if (protection && !(flags_.Options() & ImportFlags::kContentOnly)) doc_settings_->protection.ApplyTo(*protection);
    if (auto* styles = Query<IRStyleSheet>(*document_)) {
        // What is pasted leaves the document's own default for the built-in styles that it lacks.
        const bool is_whole_document = flags_.Mode() == ImportMode::WholeDocument;
        if (is_whole_document) styles->SetLatentStylesLocked(latent_def_locked_);
        ApplyStyleLocks(*styles, latent_def_locked_, style_locks_, is_whole_document);
    }
    perm_ranges_->AddEditExceptions(doc_settings_->protection.edit_mode != EditMode::None);
    perm_ranges_.reset();
    if (track_revisions_ && flags_.Mode() == ImportMode::WholeDocument) StartTrackingRevisions(*document_);
}

}  // namespace wordml
