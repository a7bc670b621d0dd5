/*
 * Sets up the shared state of an import and keeps its font names and fitted runs. Attach takes the
 * document and flags from the host, creates the state of each topic, announces the load and then
 * opens the story at the target. Fonts are remembered in both directions, name to index and index
 * to name, while fitted runs go to a recorder that is made on first need.
 */
#include "import/core/import_context.h"

#include "hostapi/doc_protection.h"
#include "hostapi/font_table.h"
#include "import/core/import_settings.h"
#include "import/core/note_importer.h"
#include "import/core/permission_ranges.h"
#include "import/core/prepass/tables/prev_pass_state.h"
#include "import/core/prepass/tables/prev_table_context.h"
#include "import/core/section_tree.h"
#include "import/core/story_slot.h"
#include "import/drawing/drawing_context.h"
#include "import/fittext/run_range_recorder.h"
#include "import/math/math_context.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/bookmark_store.h"
#include "import/text/annotations/comment_store.h"
#include "import/text/fields/field_context.h"
#include "import/text/lists/list_store.h"
#include "import/text/styles/style_context.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_styles.h"

namespace wordml {
namespace {

LoadState LoadStateOf(ImportMode mode) {
    switch (mode) {
        case ImportMode::Insert1:
        case ImportMode::Insert2:
        case ImportMode::Insert4:
        case ImportMode::Paste: return LoadState::LoadingInsertion;
        default: return LoadState::LoadingDocument;
    }
}

void AnnounceLoad(IRDocument& document, ImportFlags flags) {
    // An import of content alone leaves the document's load state as it is.
    if (flags.Options() & ImportFlags::kContentOnly) return;
    if (auto* protection = Query<IRDocProtection>(document)) protection->SetLoadState(LoadStateOf(flags.Mode()));
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete classes to
// destroy its members, and the header merely declares them.
RXmlImportContext::RXmlImportContext() = default;
RXmlImportContext::~RXmlImportContext() = default;

Result RXmlImportContext::Attach(IRFilterImportHost& host) {
    document_ = host.GetDocument();
    if (!document_) return Result::Fail;
    // The document and the flags must be set before CreateTopicState, which hands this context to
    // the constructors of many topics.
    flags_ = host.GetImportFlags();
    CreateTopicState();
    AnnounceLoad(*document_, flags_);
    return SelectStory(flags_.word == 0 ? kEndOfStory : host.GetTargetPosition());
}

// The getters dereference these pointers unchecked, so a constructor that is given the context
// must not ask it for state that is created further down.
void RXmlImportContext::CreateTopicState() {
    sections_ = std::make_unique<RXmlSectionTree>();
    doc_settings_ = std::make_unique<RXmlImportSettings>();
    math_ = std::make_unique<RXmlMathContext>(*this);

    // Formatting
    styles_ = std::make_unique<RXmlStyleContext>(*this);
    lists_ = std::make_unique<RXmlListStore>();

    // Tables
    table_styles_ = std::make_unique<RXmlTableStyles>(RXmlTableStyles::Widths::KeptByStyle);
    tables_ = std::make_unique<RXmlTableContext>(*this);
    prev_tables_ = std::make_unique<RXmlPrevTableContext>();
    prev_pass_state_ = std::make_unique<RXmlPrevPassState>();

    // Annotations
    annotation_stack_ = std::make_unique<RXmlAnnotationStack>();
    comments_ = std::make_unique<RXmlAnnotationStore>(*this);
    bookmarks_ = std::make_unique<RXmlBookmarkStore>(*this);
    fields_ = std::make_unique<RXmlFieldContext>(*this);
    notes_ = std::make_unique<RXmlNoteImporter>(*this);
    perm_ranges_ = std::make_unique<RXmlPermRanges>(*this);
    bookmarks_->LoadExistingNames();

    // Drawings
    drawing_ = std::make_unique<RXmlDrawingContext>(*this);
}

std::optional<FontIndex> RXmlImportContext::AddFont(WStrView name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    return AddFont(name, InitFontRecord(name));
}

std::optional<FontIndex> RXmlImportContext::AddFont(WStrView name, const FontRecord& font) {
    auto* table = Query<IRFontTable>(*document_);
    if (!table) return std::nullopt;
    // A name keeps the first index it got: if it is known as 5, a second call still returns 5,
    // whatever the table answers.
    const FontIndex index = fonts_.emplace(name, table->AddFont(font)).first->second;
    // Where two names share an index, the first one stays as the name of that index.
    font_names_.try_emplace(index, name);
    return index;
}

WStr RXmlImportContext::GetFontName(FontIndex font) const {
    const auto known = font_names_.find(font);
    return known == font_names_.end() ? WStr() : known->second;
}

void RXmlImportContext::BeginFitTextRun(int32_t width, int32_t id) {
    // In other modes no recorder is ever made, which also turns OnRunEnd into a no-op.
    if (flags_.Mode() != ImportMode::WholeDocument) return;
    if (!fit_text_runs_) fit_text_runs_ = std::make_unique<RXmlRunRangeRecorder>(*document_);
    fit_text_runs_->BeginRun(GetCurrentStoryIndex(), GetCurrentCp(), width, id);
}

void RXmlImportContext::OnRunEnd() {
    // Called for runs of all kinds, so there may be no recorder yet.
    if (fit_text_runs_) fit_text_runs_->EndRun(GetCurrentStoryIndex(), GetCurrentCp());
}

}  // namespace wordml
