// The state of one import, which every element handler is given.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "hostapi/filter_host.h"
#include "model/font.h"
#include "runtime/wstr_map.h"
#include "wordml/result.h"

namespace wordml {

class RXmlAnnotationStack;
class RXmlAnnotationStore;
class RXmlBookmarkStore;
class RXmlDrawingContext;
class RXmlFieldContext;
class RXmlListStore;
class RXmlMathContext;
class RXmlNoteImporter;
class RXmlPermRanges;
struct RXmlImportSettings;
class RXmlPrevPassState;
class RXmlPrevTableContext;
class RXmlRunRangeRecorder;
class RXmlSectionTree;
class RXmlStorySlot;
class RXmlStyleContext;
class RXmlTableContext;
class RXmlTableStyles;

// Nearly every file of the import includes this header, so each topic's state is a class of its own that is only
// declared here and held through a pointer. That state exists from a successful Attach on.
class RXmlImportContext {
public:
    using StyleLocks = std::map<WStr, bool, std::less<>>;

    RXmlImportContext();
    ~RXmlImportContext();

    Result Attach(IRFilterImportHost& host);

    // The end-of-import step. It runs once, also after a failure.
    Result Finish();

    IRDocument& GetDocument() const { return *document_; }
    ImportFlags GetImportFlags() const { return flags_; }

    // The number of the start tag that was read last. Both passes count alike, so it names one element in both.
    size_t GetElementOrdinal() const { return element_ordinal_; }
    size_t& GetElementCounter() { return element_ordinal_; }

    // The namespaces whose elements the document asks to be skipped with all that they hold (w:ignoreSubtree). The
    // first pass reads them, the second skips those elements.
    void AddIgnoredNamespace(WStrView uri) { ignored_namespaces_.emplace_back(uri); }
    const std::vector<WStr>& GetIgnoredNamespaces() const { return ignored_namespaces_; }

    // ---- Stories. From Attach to Finish one is always open: at first that of the host's target position.

    RXmlStorySlot& GetCurrentStory() const { return *open_stories_.back(); }
    StoryKind GetCurrentStoryIndex() const;
    Cp GetCurrentCp() const;

    // Another story opens from the main story or from a header or footer; that of the comments from any. Only a story
    // that did open may be closed.
    bool CanOpenStory(StoryKind kind) const;
    [[nodiscard]] Result OpenStory(StoryKind kind, Cp position = kEndOfStory);
    void CloseStory();

    // Ends the current story's text with a paragraph mark that is not a table's.
    void EnsureFinalParagraphMark();

    // The number of tables around the host's target position.
    int32_t GetInsertPointNesting() const { return insert_point_nesting_; }

    // For a paste: the text width of the section at the position, in twips.
    std::optional<int32_t> GetTargetTextWidth() const;

    // True for a paste into a note, comment or text box, which takes no drawings, notes, annotations or headers.
    bool IsPictureBlocked() const;

    // False where IsPictureBlocked: the w:pict is skipped, and the host is told at the end that graphics were dropped.
    bool AdmitsPicture();
    bool HasDroppedGraphics() const { return dropped_graphics_; }

    RXmlSectionTree& GetSections() { return *sections_; }

    // ---- Formatting

    // The font's index; a font that no w:font declared is added to the host's table. Nothing without a font table.
    std::optional<FontIndex> AddFont(WStrView name);
    std::optional<FontIndex> AddFont(WStrView name, const FontRecord& font);

    // Empty for a font that this document has not named.
    WStr GetFontName(FontIndex font) const;

    RXmlStyleContext& GetStyleContext() { return *styles_; }
    RXmlListStore& GetLists() { return *lists_; }

    // A run that is to fill a width begins, and any run ends. Only a whole document's text is fitted.
    void BeginFitTextRun(int32_t width, int32_t id);
    void OnRunEnd();

    // ---- Tables

    RXmlTableStyles& GetTableStyles() { return *table_styles_; }
    // Whether the text being read stands in a cell of a table that names a style: not in a note or a text box there,
    // whose story stands in no table.
    bool IsInStyledCell() const;
    RXmlTableContext& GetTableContext() { return *tables_; }
    RXmlPrevTableContext& GetPrevTableContext() { return *prev_tables_; }
    RXmlPrevPassState& GetPrevPassState() { return *prev_pass_state_; }

    // ---- Annotations

    RXmlAnnotationStack& GetAnnotationStack() { return *annotation_stack_; }
    RXmlAnnotationStore& GetAnnotationContext() { return *comments_; }
    RXmlBookmarkStore& GetBookmarkStore() { return *bookmarks_; }
    RXmlFieldContext& GetFieldContext() { return *fields_; }
    RXmlNoteImporter& GetNotes() { return *notes_; }
    RXmlPermRanges& GetPermRanges() { return *perm_ranges_; }

    // ---- Drawings

    RXmlDrawingContext& GetDrawing() { return *drawing_; }

    // ---- Equations

    RXmlMathContext& GetMathContext() { return *math_; }

    // ---- What takes effect only when all content is written

    RXmlImportSettings& GetDocSettings() { return *doc_settings_; }
    StyleLocks& GetStyleLocks() { return style_locks_; }  // by style name
    bool GetLatentDefLocked() const { return latent_def_locked_; }
    void SetLatentDefLocked(bool locked) { latent_def_locked_ = locked; }
    void SetDocPrTrackRevisions() { track_revisions_ = true; }

private:
    void CreateTopicState();
    Result SelectStory(Cp position);
    Result PushStory(StoryKind kind, Cp position);

    // In end_of_import.cpp.
    void FinishStory();
    void FinishSection();
    void ApplyDocumentSettings();

    IRDocument* document_ = nullptr;
    ImportFlags flags_;
    size_t element_ordinal_ = 0;
    std::vector<WStr> ignored_namespaces_;

    // Stories
    std::array<std::unique_ptr<RXmlStorySlot>, kStoryCount> stories_;
    std::vector<RXmlStorySlot*> open_stories_;
    int32_t insert_point_nesting_ = 0;
    bool last_section_was_empty_ = false;
    bool dropped_graphics_ = false;
    std::unique_ptr<RXmlSectionTree> sections_;

    // Formatting
    WStrMap<FontIndex> fonts_;  // by their whole names, which the host may cut
    std::map<FontIndex, WStr> font_names_;
    std::unique_ptr<RXmlStyleContext> styles_;
    std::unique_ptr<RXmlListStore> lists_;
    std::unique_ptr<RXmlRunRangeRecorder> fit_text_runs_;  // from the first such run on

    // Tables
    std::unique_ptr<RXmlTableStyles> table_styles_;
    std::unique_ptr<RXmlTableContext> tables_;
    std::unique_ptr<RXmlPrevTableContext> prev_tables_;
    std::unique_ptr<RXmlPrevPassState> prev_pass_state_;

    // Annotations
    std::unique_ptr<RXmlAnnotationStack> annotation_stack_;
    std::unique_ptr<RXmlAnnotationStore> comments_;
    std::unique_ptr<RXmlBookmarkStore> bookmarks_;
    std::unique_ptr<RXmlFieldContext> fields_;
    std::unique_ptr<RXmlNoteImporter> notes_;
    std::unique_ptr<RXmlPermRanges> perm_ranges_;

    // Drawings
    std::unique_ptr<RXmlDrawingContext> drawing_;

    // Equations
    std::unique_ptr<RXmlMathContext> math_;

    // For the end of the import
    std::unique_ptr<RXmlImportSettings> doc_settings_;
    StyleLocks style_locks_;
    bool latent_def_locked_ = false;
    bool track_revisions_ = false;
};

}  // namespace wordml
