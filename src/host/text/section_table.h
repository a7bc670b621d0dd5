// The sections of the in-memory document.
#pragma once

#include "host/text/text_model.h"
#include "hostapi/text_structure.h"

namespace wordml::host {

// One object serves both interfaces and keeps no section data of its own: it reads the spans of
// the main story at each call. It holds references into the text model, which must outlive it.
class SectionTable final : public IRSectionTable, public IRTextStructure {
public:
    explicit SectionTable(TextModel& text) : text_(text), main_(text.GetStories().GetMain()) {}

    IRStoryTable& GetStoryTable() override { return text_.GetStories(); }
    IRSectionTable& GetSectionTable() override { return *this; }

    int32_t GetCount() const override { return static_cast<int32_t>(main_.sections.Count()); }
    // A position behind the main story gives the last section, as IndexAt does.
    int32_t GetSectionAt(Cp position) const override { return static_cast<int32_t>(main_.sections.IndexAt(position)); }
    Range GetSectionRange(int32_t section) const override;
    BagPtr GetSectionProperties(int32_t section) const override { return main_.sections[section]; }
    // Null properties reset the section to an empty bag.
    void SetSectionProperties(int32_t section, const BagPtr& properties) override;
    HeaderFooterSet GetHeaderFooters(int32_t section) const override;
    // The guard offset is the last position that is accepted.
    Result InsertSectionBreak(Cp position, const BagPtr& run, const BagPtr& paragraph) override;

private:
    TextModel& text_;
    Story& main_;  // starts at 0, so its offsets are positions
};

}  // namespace wordml::host
