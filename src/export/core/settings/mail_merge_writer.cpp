#include "export/core/settings/mail_merge_writer.h"

#include <span>

#include "common/language_words.h"
#include "common/settings_words.h"

namespace wordml {
namespace {

bool HasText(const WStr* text) {
    return text && !text->empty();
}

void WriteText(RXmlWriter& writer, RXmlWriter::Name element, const WStr* text) {
    if (HasText(text)) writer.WriteValElement(element, *text);
}

void WriteUnsigned(RXmlWriter& writer, RXmlWriter::Name element, uint32_t value) {
    writer.WriteValElement(element, std::to_string(value));
}

void WriteFieldMapEntry(RXmlWriter& writer, const FieldMapData& entry) {
    writer.WriteElement("w:fieldMapData", [&] {
        if (entry.kind) writer.WriteValElement("w:type", entry.kind == MergeFieldKind::Null ? "null" : "db-column");
        if (entry.name) writer.WriteValElement("w:name", *entry.name);
        if (entry.mapped_name) writer.WriteValElement("w:mappedName", *entry.mapped_name);
        // No column is written as the document wrote it, not as 0, which would name the first.
        if (entry.column) WriteUnsigned(writer, "w:column", *entry.column);
        if (entry.language) writer.WriteValElement("w:lid", LookupEnumName(kLanguages, *entry.language));
    });
}

// Only where it describes something: an empty one says no more than its absence.
void WriteOdso(RXmlWriter& writer, const IRSettings& settings) {
    const WStr* udl = settings.Get(DocSetting_OdsoUdl);
    const WStr* table = settings.Get(DocSetting_OdsoTable);
    const FieldMapDatas* map = settings.Get(DocSetting_FieldMapData);
    if (!HasText(udl) && !HasText(table) && !map) return;
    writer.WriteElement("w:odso", [&] {
        WriteText(writer, "w:udl", udl);
        WriteText(writer, "w:table", table);
        if (map) {
            for (const FieldMapData& entry : std::span(map->entries).first(map->stated)) {
                WriteFieldMapEntry(writer, entry);
            }
        }
    });
}

}  // namespace

void WriteMailMerge(RXmlWriter& writer, const IRSettings& settings) {
    const MergeDocumentType type = settings.Get(DocSetting_MailMergeMainDocumentType);
    if (type == MergeDocumentType::None) return;
    writer.WriteElement("w:mailMerge", [&] {
        writer.WriteValElement("w:mainDocumentType", LookupEnumName(kMergeDocumentTypes, type, "form-letters"));
        if (settings.IsOn(DocSetting_MailMergeLinkToQuery)) writer.WriteEmptyElement("w:linkToQuery");
        // The schema asks for a kind of source, but one that the file did not name is not made up.
        if (const MergeDataType source = settings.Get(DocSetting_MailMergeDataType); source != MergeDataType::None) {
            writer.WriteValElement("w:dataType", LookupEnumName(kMergeDataTypes, source, "file"));
        }
        WriteText(writer, "w:connectString", settings.Get(DocSetting_MailMergeConnectString));
        WriteText(writer, "w:query", settings.Get(DocSetting_MailMergeQuery));
        if (settings.IsOn(DocSetting_MailMergeViewMergedData)) writer.WriteEmptyElement("w:viewMergedData");
        // The first record is what a file without one means.
        if (const int32_t record = settings.Get(DocSetting_MailMergeActiveRecord)) {
            WriteUnsigned(writer, "w:activeRecord", static_cast<uint32_t>(record));
        }
        WriteOdso(writer, settings);
    });
}

}  // namespace wordml
