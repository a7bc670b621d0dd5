/*
 * Cuts a run at the boundaries that peripherals report, then at the characters that need an
 * element of their own, and writes each part as a run element. Text passes through the field
 * state, which tells whether it is a field's code or shown text. Three things outlast a single
 * step: a note's w:r left open for the text behind it, the annotations of a tracked run that has
 * written nothing yet, and the boundaries behind a paragraph mark. After its last run, a caller
 * therefore has to call CloseNoteRun and then, once the paragraph's element has ended,
 * ExportBoundariesBehindMark.
 */
#include "export/content/text/run_exporter.h"

#include <algorithm>
#include <utility>

#include "common/base64.h"
#include "common/field_types.h"
#include "common/field_words.h"
#include "common/span_words.h"
#include "export/content/fields/form_field_exporter.h"
#include "export/content/math/math_peripheral.h"
#include "export/content/peripherals/comment_peripheral.h"
#include "export/content/peripherals/note_peripheral.h"
#include "export/content/text/run_element.h"
#include "export/content/text/text_scan.h"
#include "export/core/export_context.h"
#include "export/core/field_state.h"
#include "export/core/props/optional_values.h"
#include "export/core/props/span_pr.h"
#include "hostapi/field_table.h"
#include "hostapi/range_objects.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// Text collects into one element, and a dropped character does not interrupt it. The other three
// end the text before them and get an element of their own.
enum class CharRole : uint8_t { Text, Dropped, Element, Break, Symbol };

struct CharRule {
    CharRole role = CharRole::Text;
    std::string_view name;  // of the element, or the type of the break
};

// U+FFFF is no character in Unicode, and XML 1.0 does not allow it in a document.
constexpr char16_t kNonCharacter = 0xFFFF;

// The marks among the dropped characters count only as runs of their own. The others are the host's private codes.
constexpr auto kControlRules = [] {
    // Indexed by the character itself, for the codes 0 to 31. A code that gets no rule below keeps
    // the role Text.
    std::array<CharRule, u' '> rules{};
    rules[ch::kPageNumber] = {CharRole::Element, "w:pgNum"};
    rules[ch::kNoteSeparator] = {CharRole::Element, "w:separator"};
    rules[ch::kNoteContinuationSeparator] = {CharRole::Element, "w:continuationSeparator"};
    rules[ch::kTab] = {CharRole::Element, "w:tab"};
    rules[ch::kNoBreakHyphen] = {CharRole::Element, "w:noBreakHyphen"};
    rules[ch::kSoftHyphen] = {CharRole::Element, "w:softHyphen"};
    for (const auto& [type, character] : kBreakTypes.rows) rules[character] = {CharRole::Break, type};
    for (const char16_t mark : {ch::kInlineDrawing, ch::kNoteReference, ch::kFloatingDrawing, ch::kFieldBegin,
                                ch::kFieldSeparator, ch::kFieldEnd, ch::kMathObject, ch::kMathArgumentEnd}) {
        rules[mark].role = CharRole::Dropped;
    }
    for (const int private_code : {6, 17, 23, 24, 28}) rules[private_code].role = CharRole::Dropped;
    return rules;
}();

// The symbol character stands for a symbol only when the run's record names one; the same
// character in any other run is text.
constexpr CharRole GetRole(char16_t character, bool has_symbol) {
    if (character < kControlRules.size()) return kControlRules[character].role;
    if (character == ch::kSymbol && has_symbol) return CharRole::Symbol;
    return character == kNonCharacter ? CharRole::Dropped : CharRole::Text;
}

}  // namespace

void RXmlRunExporter::ExportRun(const Run& run) {
    // Has to come before the question whether the run is in math, and lasts until the run is
    // written.
    const RXmlMathRunScope math(context_, run.range);
    // A run in math is left out because BeginRunElement puts its annotations inside the m:r.
    const bool is_tracked = (run.record.insertion || run.record.deletion) && !math.IsRunInMath();
    if (is_tracked) {
        // The open w:r belongs to an earlier run and must not end up inside this run's
        // annotations. The pointer refers to the caller's record, so it is cleared again before
        // this method returns.
        CloseNoteRun();
        unopened_revisions_ = &run.record;
    }
    WritePieces(run);
    if (run.IsOnly(ch::kCommentMark)) WriteCommentReference(run);
    // Null here means that PrepareForElement has opened the annotations, so they must be closed.
    // If the pointer is still set, the run wrote no element and there is nothing to close.
    if (is_tracked && !std::exchange(unopened_revisions_, nullptr)) {
        CloseNoteRun();
        CloseRunRevisions(context_, run.record);
    }
}

// A tracked run gets its annotations with its first element: the marks of an object's field, say, have none.
void RXmlRunExporter::PrepareForElement() {
    // The note's w:r ends first, since the annotations stand around runs and not in them. Taking
    // the pointer away makes sure that a run with several elements opens its annotations once.
    CloseNoteRun();
    if (const Record* record = std::exchange(unopened_revisions_, nullptr)) OpenRunRevisions(context_, *record);
}

void RXmlRunExporter::CloseNoteRun() {
    if (std::exchange(note_run_open_, false)) context_.GetWriter().EndElement("w:r");
}

void RXmlRunExporter::ExportBoundariesBehindMark() {
    // WritePieces leaves here what lies behind a paragraph's end. ExportPara calls this after its
    // w:p is closed, so these markers stand between paragraphs.
    for (const RXmlBoundary& boundary : boundaries_) ExportBoundary(boundary);
    boundaries_.clear();
}

// ---- Cutting the run

void RXmlRunExporter::WritePieces(const Run& run) {
    // Such a mark is not written as a piece: the end of the w:p stands for it.
    const bool ends_paragraph = run.is_last && (run.IsOnly(ch::kParagraphMark) || run.IsOnly(ch::kSectionBreak));
    context_.GetPeripherals().GetBoundaries(run.range, boundaries_);

    if (ends_paragraph && unopened_revisions_) PrepareForElement();  // a tracked mark shows as an empty annotation

    Cp written = run.range.start;
    auto boundary = boundaries_.begin();
    // Relies on boundaries in ascending order. For a run from 10 to 20 with boundaries at 10, 14
    // and 20, this writes the first boundary, the text 10 to 14, the second boundary, the text 14
    // to 20 and the third boundary.
    for (; boundary != boundaries_.end(); ++boundary) {
        if (boundary->position > written) {
            // With a paragraph mark at 30, a boundary at 30 still belongs in the paragraph, but
            // one at 31 waits for ExportBoundariesBehindMark.
            if (ends_paragraph) break;
            WritePiece(run, Range::Between(written, boundary->position));
            written = boundary->position;
        }
        ExportBoundary(*boundary);
    }
    // Takes out what has been written; only a run that ends a paragraph can leave any behind.
    boundaries_.erase(boundaries_.begin(), boundary);
    if (written < run.range.End() && !ends_paragraph) WritePiece(run, Range::Between(written, run.range.End()));
}

void RXmlRunExporter::WritePiece(const Run& run, Range piece) {
    if (run.char_exporter) {
        PrepareForElement();
        // An object is written whole with its first piece, even if a boundary cuts its run, so
        // later pieces must not write it again.
        if (piece.start == run.range.start) run.char_exporter->ExportChar(run.range, run.record);
    } else if (run.text.size() == 1) {
        WriteSingleCharacter(run);
    } else {
        // Pieces are in document positions, the text counts from the run's start: in a run at 100,
        // the piece 104 to 107 is the three characters from index 4.
        WriteText(run.text.substr(piece.start - run.range.start, piece.length), run.record);
    }
}

void RXmlRunExporter::WriteSingleCharacter(const Run& run) {
    RXmlFieldState& fields = context_.GetFieldState();
    const Cp position = run.range.start;
    switch (run.text.front()) {
        case ch::kNoteReference: return WriteNoteReference(run);
        case ch::kCommentMark:  // its comment follows the markers behind it
        case ch::kSectionBreak: return;
        case ch::kFieldBegin:
            // The field state has to hear of each mark in order, even of one that is not written,
            // because FlushText asks it whether the text is field code.
            if (fields.OnFieldBegin(position)) WriteFieldChar(run);
            return;
        case ch::kFieldSeparator:
            if (fields.OnFieldSeparate(position)) WriteFieldChar(run);
            return;
        case ch::kFieldEnd:
            if (fields.OnFieldEnd(position)) WriteFieldChar(run);
            return;
        // A carriage return that ends no paragraph came with a w:t, and goes back in one: a w:cr reads as a line break.
        default: return WriteText(run.text, run.record);
    }
}

void RXmlRunExporter::ExportBoundary(const RXmlBoundary& boundary) {
    // Has to come first: preparing for a marker that is not written would end a note's run and
    // open annotations around nothing.
    if (!boundary.peripheral->WritesMarkers()) return;
    PrepareForElement();
    boundary.peripheral->ExportAt(boundary.position, boundary.side);
}

// ---- Text

void RXmlRunExporter::WriteText(WStrView text, const Record& record) {
    const bool has_symbol = record.symbol.has_value();
    const auto is_text = [has_symbol](char16_t character) { return GetRole(character, has_symbol) == CharRole::Text; };
    const auto find_special = [&](WStrView::iterator from) {
        // Skips ahead in blocks, then looks character by character. The symbol character is passed
        // along so that no block holding one is skipped.
        from += static_cast<ptrdiff_t>(SkipOrdinaryBlocks({from, text.end()}, has_symbol ? ch::kSymbol : u'\0'));
        return std::find_if_not(from, text.end(), is_text);
    };
    auto special = find_special(text.begin());
    if (special == text.end()) return FlushText(text, record);  // most text goes to the writer as it stands

    // An "a", a tab and a "b" become three runs: the tab sends out the pending "a", and the "b"
    // goes out at the end. With a dropped character in place of the tab, "ab" stays pending and
    // becomes one run.
    for (auto from = text.begin();; special = find_special(from)) {
        pending_text_ += WStrView(from, special);
        if (special == text.end()) break;
        WriteSpecialCharacter(*special, record);
        from = special + 1;
    }
    FlushPendingText(record);
}

void RXmlRunExporter::WriteSpecialCharacter(char16_t character, const Record& record) {
    const CharRole role = GetRole(character, record.symbol.has_value());
    if (role == CharRole::Dropped) return;

    // The text before the character goes out first, to keep the order. The test keeps a special
    // character at the start of a field's code from writing an empty instruction.
    if (!pending_text_.empty()) FlushPendingText(record);
    if (role == CharRole::Element) WriteElementRun(kControlRules[character].name, record);
    if (role == CharRole::Break) WriteBreak(character, record);
    if (role == CharRole::Symbol) WriteSym(record);
}

void RXmlRunExporter::FlushText(WStrView text, const Record& record) {
    RXmlFieldState& fields = context_.GetFieldState();
    if (!fields.InFieldCode()) {
        WriteTextRun(text, record);
    } else {
        // The field state collects the code even when it is not written, as for the field of an
        // object.
        fields.AppendFieldCodeText(text);
        if (!fields.IsObjectFieldCode()) WriteInstrText(text, record);
    }
}

void RXmlRunExporter::FlushPendingText(const Record& record) {
    FlushText(pending_text_, record);
    pending_text_.clear();
}

void RXmlRunExporter::WriteTextRun(WStrView text, const Record& record) {
    // Nothing is pending when the text ended in a special character or held only dropped ones.
    // Returning before the run begins also leaves a tracked run's annotations unopened.
    if (text.empty()) return;
    RXmlWriter& writer = context_.GetWriter();
    BeginOrJoinRun(record);
    // Math comes first: a deleted run in an equation still uses m:t, as its m:r carries the
    // deletion.
    const std::string_view element = IsMathRun(context_) ? "m:t" : record.deletion ? "w:delText" : "w:t";
    writer.WriteElement(element, [&] { writer.WriteText(text); });
    EndRunElement(context_, record);
}

void RXmlRunExporter::WriteInstrText(WStrView text, const Record& record) {
    RXmlWriter& writer = context_.GetWriter();
    BeginRun(record);
    writer.WriteElement(record.deletion ? "w:delInstrText" : "w:instrText", [&] { writer.WriteText(text); });
    EndRunElement(context_, record);
}

void RXmlRunExporter::WriteSym(const Record& record) {
    RXmlWriter& writer = context_.GetWriter();
    BeginOrJoinRun(record);
    // The font and character come from the record, not from the text, where the character only
    // holds the place. The record has a symbol here, or GetRole would not have given this role.
    writer.WriteElement("w:sym", [&] {
        writer.WriteStringAttr("w:font", record.symbol->font, u"");
        if (const auto character = record.symbol->character) writer.WriteNarrowAttr("w:char", FormatHex(*character, 4));
    });
    EndRunElement(context_, record);
}

void RXmlRunExporter::WriteBreak(char16_t character, const Record& record) {
    RXmlWriter& writer = context_.GetWriter();
    BeginRun(record);
    writer.WriteElement("w:br", [&] {
        writer.WriteNarrowAttr("w:type", kControlRules[character].name);
        if (character == ch::kLineBreak) WriteAttr("w:clear", record.break_clear, kBreakClears, "none", writer);
    });
    EndRunElement(context_, record);
}

void RXmlRunExporter::WriteElementRun(std::string_view name, const Record& record) {
    BeginRun(record);
    context_.GetWriter().WriteEmptyElement(name);
    EndRunElement(context_, record);
}

// ---- Fields, notes and comments

void RXmlRunExporter::WriteFieldChar(const Run& run) {
    RXmlWriter& writer = context_.GetWriter();
    BeginRun(run.record);
    writer.WriteElement("w:fldChar", [&] {
        writer.WriteNarrowAttr("w:fldCharType", LookupEnumName(kFieldCharTypes, run.text.front()));
        // A separator or an end has its type alone. The lock and the data go with the begin mark,
        // whose position is also what the field is looked up by.
        if (!run.IsOnly(ch::kFieldBegin)) return;
        const IRField* field = FieldAt(run.range.start);
        if (field && field->IsLocked()) writer.WriteNarrowAttr("w:fldLock", "on");
        WriteFieldData(field);
    });
    EndRunElement(context_, run.record);
}

const IRField* RXmlRunExporter::FieldAt(Cp begin) const {
    const auto* fields = Query<IRFieldTable>(context_.GetDocument());
    return fields ? fields->GetFieldAt(begin) : nullptr;
}

void RXmlRunExporter::WriteFieldData(const IRField* field) {
    if (!field) return;
    const FormFieldData* data = field->GetFormFieldData();
    // Form data counts only if the field's type is that of a form field; any other field falls
    // back to its raw data, if it has some.
    if (data && IsFormField(FieldTypeFromKeyword(field->GetTypeName()))) {
        RXmlFormFieldDataExporter(context_).Export(*data);
    } else if (!field->GetData().empty()) {
        RXmlWriter& writer = context_.GetWriter();
        writer.WriteElement("w:fldData", [&] { writer.WriteNarrowText(EncodeBase64(field->GetData())); });
    }
}

// A character that refers to no note is a note's own number, at the start of its text.
void RXmlRunExporter::WriteNoteReference(const Run& run) {
    if (IsMathRun(context_)) return;
    const auto write_note = [&](auto& notes) {
        if (!notes.HasNoteAt(run.range.start)) return false;
        BeginRun(run.record);
        // True leaves the w:r open, so that text or a symbol right behind the reference can join
        // it. Whatever comes next either takes the run over in BeginOrJoinRun or ends it through
        // CloseNoteRun.
        note_run_open_ = notes.ExportNoteAt(run.range.start);
        if (!note_run_open_) EndRunElement(context_, run.record);
        return true;
    };
    if (write_note(context_.GetPeripherals().GetFootnote()) || write_note(context_.GetPeripherals().GetEndnote())) {
        return;
    }

    // The number is told by the text the character stands in; outside the texts of footnotes and
    // endnotes nothing is written.
    auto& tables = Require<IRRangeObjectTables>(context_.GetDocument());
    const auto is_in = [&](RangeKind kind) { return tables.GetTable(kind).LookupObjectAt(run.range.start) != nullptr; };
    if (is_in(RangeKind::FootnoteText)) return WriteElementRun("w:footnoteRef", run.record);
    if (is_in(RangeKind::EndnoteText)) return WriteElementRun("w:endnoteRef", run.record);
}

// A mark that has no comment is one in a comment's own text.
void RXmlRunExporter::WriteCommentReference(const Run& run) {
    RPeripheralComment& comments = context_.GetPeripherals().GetComment();
    // A comment is looked up by the position behind its mark: for a mark at 50, that is 51.
    if (!comments.HasCommentAt(run.range.End())) {
        if (context_.GetStoryTypeAt(run.range.start) == StoryKind::Comments)
            WriteElementRun("w:annotationRef", run.record);
        return;
    }
    BeginRun(run.record);
    comments.ExportCommentAt(run.range.End());
    EndRunElement(context_, run.record);
}

// ---- The run element

void RXmlRunExporter::BeginRun(const Record& record) {
    // Must precede the start tag, so that a w:r stands inside its annotations and not inside a
    // note's open run.
    PrepareForElement();
    BeginRunElement(context_, record);
}

void RXmlRunExporter::BeginOrJoinRun(const Record& record) {
    // Joining takes over the open w:r with the properties it already has, and the caller's
    // EndRunElement then ends it. Clearing the flag keeps CloseNoteRun from ending it a second
    // time. No annotations can be waiting here, because ExportRun closes a note's run before it
    // sets them.
    if (!std::exchange(note_run_open_, false)) BeginRun(record);
}

}  // namespace wordml
