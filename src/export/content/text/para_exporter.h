// Writes one paragraph: w:p with its properties and its runs.
#pragma once

#include <optional>

#include "export/content/text/run_exporter.h"
#include "model/property_bag.h"
#include "model/revision_mark.h"

namespace wordml {

class IRReadIterator;
class RXmlStyleDefaults;
class IRReadIteratorFactory;

class RXmlParaExporter {
public:
    explicit RXmlParaExporter(RXmlExportContext& context);

    void ExportPara(Range range, const BagPtr& paragraph);

    // Only the runs, whatever marks the range holds.
    void ExportRuns(Range range);

private:
    // A run of the host's, or several that are written as one.
    struct HeldRun {
        Range range;
        BagPtr properties;
        bool is_object = false;  // the run stands for an object, which its first character names
        bool is_text = false;
        bool is_stray_mark = false;
        bool ends_with_stray_mark = false;
        bool is_plain_text = false;            // text or equation marks, written as text, and no change of formatting
        bool is_math_marks = false;            // only equation marks, which the text leaves out
        std::optional<RevisionMarks> changes;  // the insertion or deletion of plain text
    };

    void WriteParaProps(Range range, char16_t last_character, const BagPtr& paragraph, IRReadIterator& iterator);
    void WriteRuns(Range range, WStrView text, const BagPtr& paragraph, IRReadIterator& iterator);
    HeldRun ClassifyRun(Range run, WStrView text, IRReadIterator& iterator);
    static bool Joins(const HeldRun& held, const HeldRun& next);
    bool JoinsAsPlainText(const HeldRun& held, const HeldRun& next, const BagPtr& paragraph);
    void WriteRun(const HeldRun& held, Range range, WStrView text, const BagPtr& paragraph);
    BagPtr OwnRunProps(const HeldRun& held, const BagPtr& paragraph);

    RXmlExportContext& context_;
    IRReadIteratorFactory& text_service_;
    RXmlRunExporter run_exporter_;
    RXmlStyleDefaults* table_style_ = nullptr;  // of the table whose cell holds the paragraph being written
};

}  // namespace wordml
