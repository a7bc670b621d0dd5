#include "import/core/note_importer.h"

#include "hostapi/range_objects.h"
#include "hostapi/style_sheet.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "import/core/import_context.h"
#include "model/note_data.h"
#include "model/span_props.h"
#include "runtime/limits.h"

namespace wordml {

// All that tells footnotes from endnotes.
struct NoteKind {
    StoryKind story;
    RangeKind reference;
    RangeKind text;
    int32_t reference_style;  // a built-in index
};

namespace {

constexpr NoteKind kFootnote{StoryKind::Footnotes, RangeKind::Footnote, RangeKind::FootnoteText,
                             sti::kFootnoteReference};
constexpr NoteKind kEndnote{StoryKind::Endnotes, RangeKind::Endnote, RangeKind::EndnoteText, sti::kEndnoteReference};

// The texts lie in the order of their references, so that of a note inserted among others goes before the next one's.
Cp FindTextPosition(IRDocument& document, const NoteKind& kind, const IRRangeObject& reference) {
    auto& tables = Require<IRRangeObjectTables>(document);
    const IRRangeObject* next = tables.GetTable(kind.text).GetItem(tables.GetTable(kind.reference).GetIndex(reference));
    return next ? next->GetRange().start : kEndOfStory;
}

void Link(IRRangeObject& object, IRRangeObject& partner, bool suppress_ref) {
    object.SetData(MakeRef<RNoteData>(&partner, suppress_ref));
}

bool IsMarkRun(IRReadIterator& runs, const NoteKind& kind) {
    const BagPtr props = runs.GetProperties(Unit::Run);
    if (PropBagGetValue(props, SpanProp_IsSymbol) && !runs.GetText(1).starts_with(ch::kSymbol)) return false;
    const auto* style = dynamic_cast<const IRStyle*>(PropBagGetParent(props));
    return (style && style->GetBuiltinIndex() == kind.reference_style) ||
           PropBagGetValue(props, SpanProp_VertAlign) > VertAlign::Baseline;
}

// The format does not say where a note's own mark ends: it is taken to go on while the runs look like a reference.
void FinishSuppressedReference(IRReadIterator& runs, IRRangeObject& reference, const NoteKind& kind) {
    constexpr Cp kMinLength = 2;  // the reference character and one of the mark
    constexpr Cp kLongEnough = 10;

    const Cp start = reference.GetRange().start;
    if (!runs.GetBounds().Contains(start)) return;
    runs.MoveTo(start);
    Cp end = start;  // a run that holds the reference may begin before it
    while (end - start < kLongEnough && IsMarkRun(runs, kind)) {
        const Cp run_end = runs.GetRange(Unit::Run).End();
        // The next note's reference is no part of this one's mark, however alike the two look.
        const size_t next_note = runs.GetText(run_end - end).find(ch::kNoteReference, end == start ? 1 : 0);
        if (next_note != WStr::npos) {
            end += static_cast<Cp>(next_note);
            break;
        }
        end = run_end;
        if (!runs.Next(Unit::Run)) break;
    }
    if (end > start) reference.Resize(std::max(end - start, kMinLength));
}

}  // namespace

bool RXmlNoteImporter::BeginFootnote(bool suppress_ref) {
    return Begin(kFootnote, suppress_ref);
}

bool RXmlNoteImporter::BeginEndnote(bool suppress_ref) {
    return Begin(kEndnote, suppress_ref);
}

bool RXmlNoteImporter::Begin(const NoteKind& kind, bool suppress_ref) {
    if (!context_.CanOpenStory(kind.story)) return false;
    RXmlStorySlot& story = context_.GetCurrentStory();
    if (story.GetKind() != StoryKind::Main && ++header_notes_ > kMaxHeaderNotes) return false;
    const RangeMark start = story.OpenRangeMark(kind.reference);
    story.InsertChar(ch::kNoteReference);
    IRRangeObject* reference = story.CloseRangeMark(start);
    if (!reference) return false;

    if (Failed(context_.OpenStory(kind.story, FindTextPosition(context_.GetDocument(), kind, *reference)))) {
        return false;
    }
    note_ = {&kind, suppress_ref, reference, context_.GetCurrentStory().OpenRangeMark(kind.text)};
    return true;
}

void RXmlNoteImporter::EndNote() {
    context_.EnsureFinalParagraphMark();
    IRRangeObject* text = context_.GetCurrentStory().CloseRangeMarkExtending(note_.text_start);
    context_.CloseStory();
    if (!text) return;
    Link(*note_.reference, *text, note_.suppress_ref);
    Link(*text, *note_.reference, note_.suppress_ref);
    if (note_.suppress_ref) suppressed_.push_back(note_);
}

void RXmlNoteImporter::FinishAll() {
    if (suppressed_.empty()) return;
    IRDocument& document = context_.GetDocument();
    const Range main_text = Require<IRTextStructure>(document).GetStoryTable().GetStoryRange(StoryKind::Main);
    if (const auto runs = Require<IRReadIteratorFactory>(document).CreateReadIterator(main_text)) {
        for (const RXmlNoteContext& note : suppressed_) FinishSuppressedReference(*runs, *note.reference, *note.kind);
    }
    suppressed_.clear();
}

}  // namespace wordml
