// Writes w:permStart and w:permEnd: the ranges of a protected document that someone may edit.
#pragma once

#include "export/content/peripherals/column_range.h"
#include "export/content/peripherals/peripheral_abstract.h"
#include "model/author.h"

namespace wordml {

struct RXmlExpEditorInfo {
    std::optional<Editor> editor;
    std::optional<ColumnRange> columns;  // such a permission has its markers at the edges of the row
};

class RPeripheralExpEditor final : public RPeriperalAbstract<RangeKind::EditPermission, RXmlExpEditorInfo> {
public:
    void ExportAt(Cp position, BoundarySide side) override;

private:
    uint32_t GetSelf(uint32_t ordinal) override;
    RXmlExpEditorInfo ReadInfo(const IRRangeObject& item) override;
    void Insert(Range range, uint32_t id, RXmlExpEditorInfo info) override;

    void WriteStart(const Entry& permission);
    void WriteEnd(const Entry& permission);
    void WriteEditor(std::optional<Editor> editor);
};

}  // namespace wordml
