/*
 * Writes a start and an end marker for each edit permission of the document. The base class's
 * Prepare takes an id for an item, reads its editor and columns and files it under its edges.
 * ExportAt then looks up what is filed at a position and writes the markers, both with the id kept
 * in the entry.
 */
#include "export/content/peripherals/permission_peripheral.h"

#include "common/editor_words.h"
#include "hostapi/author_table.h"
#include "hostapi/doc_protection.h"

namespace wordml {

void RPeripheralExpEditor::ExportAt(Cp position, BoundarySide side) {
    ExportMarkers(
        position, side, [this](const Entry& permission) { WriteStart(permission); },
        [this](const Entry& permission) { WriteEnd(permission); });
}

// Takes the next number of the export's counter, whatever the ordinal. AddItem asks once for each
// item, before it is split into two entries; asking again would use up another id.
uint32_t RPeripheralExpEditor::GetSelf(uint32_t) {
    return GetContext().GetIdCounters().permission++;
}

RXmlExpEditorInfo RPeripheralExpEditor::ReadInfo(const IRRangeObject& item) {
    const auto* data = item.GetDataAs<IRPermissionData>();
    if (!data) return {};
    return {data->GetEditor(), ComputeColumns(GetContext().GetDocument(), item.GetRange())};
}

void RPeripheralExpEditor::Insert(Range range, uint32_t id, RXmlExpEditorInfo info) {
    RPeriperalAbstract::Insert(info.columns ? info.columns->row : range, id, info);
}

void RPeripheralExpEditor::WriteStart(const Entry& permission) {
    RXmlWriter& writer = GetContext().GetWriter();
    writer.WriteElement("w:permStart", [&] {
        writer.WriteUIntAttr("w:id", permission.id, NumberMode::Decimal);
        WriteEditor(permission.info.editor);
        if (const auto& columns = permission.info.columns) {
            writer.WriteIntAttr("w:col-first", columns->first);
            writer.WriteIntAttr("w:col-last", columns->last);
        }
    });
}

void RPeripheralExpEditor::WriteEnd(const Entry& permission) {
    RXmlWriter& writer = GetContext().GetWriter();
    writer.WriteElement("w:permEnd", [&] { writer.WriteUIntAttr("w:id", permission.id, NumberMode::Decimal); });
}

void RPeripheralExpEditor::WriteEditor(std::optional<Editor> editor) {
    RXmlWriter& writer = GetContext().GetWriter();
    // Values up to Everyone are groups. Higher ones are ids in the author table, written by name,
    // and w:ed is left empty when there is no editor or no table.
    if (editor && *editor <= Editor::Everyone) {
        writer.WriteNarrowAttr("w:edGrp", LookupEnumName(kEditorGroups, *editor, "none"));
        return;
    }
    const auto* authors = Query<IRAuthorTable>(GetContext().GetDocument());
    writer.WriteStringAttr("w:ed", editor && authors ? authors->GetAuthor(static_cast<AuthorId>(*editor)).name : u"");
}

}  // namespace wordml
