/*
 * Writes the w:mailMerge element from the document's settings, and nothing when the settings name
 * no kind of main document. The small helpers each decide whether one value is worth an element,
 * so the main function can pass on whatever the settings hold without testing it first. The order
 * of the calls is the order of the elements in the output, with the data source details nested in
 * w:odso at the end. Nothing here changes the settings or keeps state between calls.
 */
#include "export/core/settings/mail_merge_writer.h"

#include <span>

#include "common/language_words.h"
#include "common/settings_words.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// A null pointer and an empty string count alike as no text.
bool HasText(const WStr* text) {
    return text && !text->empty();
}

void WriteText(RXmlWriter& writer, RXmlWriter::Name element, const WStr* text) {
    if (HasText(text)) writer.WriteValElement(element, *text);
}

// Formatted from the unsigned type, so a value above the signed range does not come out negative:
// 4294967295 stays 4294967295.
void WriteUnsigned(RXmlWriter& writer, RXmlWriter::Name element, uint32_t value) {
    writer.WriteValElement(element, std::to_string(value));
}

// Presence decides, not the value: a stated 0 is written, and only an unset value leaves the
// element out.
void WriteNumber(RXmlWriter& writer, RXmlWriter::Name element, std::optional<int32_t> value) {
    if (value) writer.WriteValElement(element, *value);
}

void WriteHex(RXmlWriter& writer, RXmlWriter::Name element, std::optional<uint32_t> value) {
    if (value) writer.WriteValElement(element, FormatHex(*value, 8));
}

// An off switch and one never set look the same in the output, since the element carries no value.
void WriteSwitch(RXmlWriter& writer, RXmlWriter::Name element, const IRSettings& settings, SwitchSetting setting) {
    if (settings.IsOn(setting)) writer.WriteEmptyElement(element);
}

// Each member is tested by itself, so an entry that states nothing still gives an empty
// w:fieldMapData and the entries after it keep their positions.
void WriteFieldMapEntry(RXmlWriter& writer, const FieldMapData& entry) {
    writer.WriteElement("w:fieldMapData", [&] {
        if (entry.kind) writer.WriteValElement("w:type", LookupEnumName(kMergeFieldKinds, *entry.kind, "null"));
        // Tested for presence and not for text, so unlike in WriteText an empty name that is
        // present is still written.
        if (entry.name) writer.WriteValElement("w:name", *entry.name);
        if (entry.mapped_name) writer.WriteValElement("w:mappedName", *entry.mapped_name);
        // No column is written as the document wrote it, not as 0, which would name the first.
        if (entry.column) WriteUnsigned(writer, "w:column", *entry.column);
        // At most one w:lid is written: a recognised language wins, and the unrecognised one is
        // passed through as it was kept.
        if (entry.language) {
            writer.WriteValElement("w:lid", LookupEnumName(kLanguages, *entry.language));
        } else if (entry.unknown_language) {
            writer.WriteValElement("w:lid", *entry.unknown_language);
        }
        WriteNumber(writer, "w:dynamicAddress", entry.dynamic_address);
    });
}

void WriteRecipient(RXmlWriter& writer, const RecipientData& recipient) {
    writer.WriteElement("w:recipientData", [&] {
        WriteNumber(writer, "w:active", recipient.active);
        WriteNumber(writer, "w:hash", recipient.hash);
        WriteNumber(writer, "w:column", recipient.column);
        if (recipient.unique_tag) writer.WriteValElement("w:uniqueTag", *recipient.unique_tag);
    });
}

// Only where it describes something: an empty one says no more than its absence.
void WriteOdso(RXmlWriter& writer, const IRSettings& settings) {
    const WStr* udl = settings.Get(DocSetting_OdsoUdl);
    const WStr* table = settings.Get(DocSetting_OdsoTable);
    const WStr* source = settings.Get(DocSetting_OdsoSource);
    const FieldMapDatas* map = settings.Get(DocSetting_FieldMapData);
    const OdsoDetails* details = settings.Get(DocSetting_OdsoDetails);
    // A map or details that are present are enough to open the element, even if they turn out to
    // hold nothing to write.
    if (!HasText(udl) && !HasText(table) && !HasText(source) && !map && !details) return;
    // Stands in for absent details, so the lambda below needs no null tests. It is declared out
    // here because the reference on the next line may be bound to it while the lambda runs.
    const OdsoDetails none;
    const OdsoDetails& stated = details ? *details : none;
    writer.WriteElement("w:odso", [&] {
        WriteText(writer, "w:udl", udl);
        WriteText(writer, "w:table", table);
        WriteText(writer, "w:src", source);
        WriteHex(writer, "w:filter", stated.filter);
        WriteHex(writer, "w:sort", stated.sort);
        if (map) {
            // Only the leading entries that were stated are written: with 30 entries and a stated
            // count of 5, entries 0 to 4. The count must not exceed the number of entries, as
            // first() does not allow it.
            for (const FieldMapData& entry : std::span(map->entries).first(map->stated)) {
                WriteFieldMapEntry(writer, entry);
            }
        }
        WriteNumber(writer, "w:colDelim", stated.column_delimiter);
        WriteNumber(writer, "w:jdsoType", stated.source_type);
        // Written as a number and not as a switch, so a stated 0 stays distinct from no statement.
        WriteNumber(writer, "w:fHdr", stated.first_row_is_header);
        for (const RecipientData& recipient : stated.recipients) WriteRecipient(writer, recipient);
    });
}

}  // namespace

void WriteMailMerge(RXmlWriter& writer, const IRSettings& settings) {
    const MergeDocumentType type = settings.Get(DocSetting_MailMergeMainDocumentType);
    // The type alone decides: a query or data source left in the settings is not written without
    // it.
    if (type == MergeDocumentType::None) return;
    writer.WriteElement("w:mailMerge", [&] {
        writer.WriteValElement("w:mainDocumentType", LookupEnumName(kMergeDocumentTypes, type, "form-letters"));
        WriteSwitch(writer, "w:linkToQuery", settings, DocSetting_MailMergeLinkToQuery);
        // The schema asks for a kind of source, but one that the file did not name is not made up.
        if (const MergeDataType source = settings.Get(DocSetting_MailMergeDataType); source != MergeDataType::None) {
            writer.WriteValElement("w:dataType", LookupEnumName(kMergeDataTypes, source, "file"));
        }
        WriteSwitch(writer, "w:defaultSQL", settings, DocSetting_MailMergeDefaultSql);
        WriteText(writer, "w:connectString", settings.Get(DocSetting_MailMergeConnectString));
        WriteText(writer, "w:query", settings.Get(DocSetting_MailMergeQuery));
        WriteText(writer, "w:dataSource", settings.Get(DocSetting_DataSource));
        WriteText(writer, "w:headerSource", settings.Get(DocSetting_MailMergeHeaderSource));
        WriteSwitch(writer, "w:doNotSuppressBlankLines", settings, DocSetting_MailMergeDoNotSuppressBlankLines);
        if (const MergeDestination destination = settings.Get(DocSetting_MailMergeDestination);
            destination != MergeDestination::None) {
            writer.WriteValElement("w:destination", LookupEnumName(kMergeDestinations, destination, "new-document"));
        }
        WriteText(writer, "w:addressFieldName", settings.Get(DocSetting_MailMergeAddressFieldName));
        WriteText(writer, "w:mailSubject", settings.Get(DocSetting_MailMergeSubject));
        WriteSwitch(writer, "w:mailAsAttachment", settings, DocSetting_MailMergeAsAttachment);
        WriteSwitch(writer, "w:viewMergedData", settings, DocSetting_MailMergeViewMergedData);
        // The first record is what a file without one means.
        if (const int32_t record = settings.Get(DocSetting_MailMergeActiveRecord)) {
            // The setting is held as signed but written as unsigned, so a stored -1 comes out as
            // 4294967295.
            WriteUnsigned(writer, "w:activeRecord", static_cast<uint32_t>(record));
        }
        // Zero is left out as if unset; any other value is written.
        if (const int32_t check = settings.Get(DocSetting_MailMergeCheckErrors)) {
            writer.WriteValElement("w:checkErrors", check);
        }
        WriteOdso(writer, settings);
    });
}

}  // namespace wordml
