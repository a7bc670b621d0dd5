// Writes one run of the host's text: a w:r for each piece of text and each special character, with the peripherals'
// markers between them.
#pragma once

#include <vector>

#include "export/content/peripherals/peripherals.h"
#include "runtime/wstr.h"

namespace wordml {

class IRField;

class RXmlRunExporter {
public:
    struct Run {
        Range range;
        WStrView text;
        const msxml2003::RXmlSpanPr& record;
        bool is_last;                            // of its paragraph
        IRPeriperalCharExporter* char_exporter;  // when the run stands for an object

        bool IsOnly(char16_t character) const { return text.size() == 1 && text.front() == character; }
    };

    explicit RXmlRunExporter(RXmlExportContext& context) : context_(context) {}

    void ExportRun(const Run& run);

    // The run of a note with a custom mark stays open for the mark's text. Anything else must close it first.
    void CloseNoteRun();

    // What ends behind a paragraph's mark is held back, to be written behind the paragraph.
    void ExportBoundariesBehindMark();

private:
    using Record = msxml2003::RXmlSpanPr;

    void WritePieces(const Run& run);
    void WritePiece(const Run& run, Range piece);
    void WriteSingleCharacter(const Run& run);
    void ExportBoundary(const RXmlBoundary& boundary);

    void WriteText(WStrView text, const Record& record);
    void WriteSpecialCharacter(char16_t character, const Record& record);
    void FlushText(WStrView text, const Record& record);
    void FlushPendingText(const Record& record);
    void WriteTextRun(WStrView text, const Record& record);
    void WriteInstrText(WStrView text, const Record& record);
    void WriteSym(const Record& record);
    void WriteBreak(char16_t character, const Record& record);
    void WriteElementRun(std::string_view name, const Record& record);

    void WriteFieldChar(const Run& run);
    const IRField* FieldAt(Cp begin) const;
    void WriteFieldData(const IRField* field);
    void WriteNoteReference(const Run& run);
    void WriteCommentReference(const Run& run);

    void PrepareForElement();
    void BeginRun(const Record& record);
    void BeginOrJoinRun(const Record& record);

    RXmlExportContext& context_;
    bool note_run_open_ = false;
    const Record* unopened_revisions_ = nullptr;  // those of the current run, until it writes something

    // Members only so that their memory serves run after run.
    std::vector<RXmlBoundary> boundaries_;  // between runs: those that are held back
    WStr pending_text_;
};

}  // namespace wordml
