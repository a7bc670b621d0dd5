/*
 * Copies a mail merge element, already read into a tree, into the document's settings.
 * ReadMailMerge drives the work, and small helpers find a child, convert its value and mostly
 * leave the setting alone when the child is absent. The data source part also builds two objects,
 * the field map and the source details, which are set only when the file states something for
 * them. The main document type is read first because it decides whether anything else is read.
 */
#include "import/text/settings/mail_merge_reader.h"

#include "common/language_words.h"
#include "common/settings_words.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// The w:val of the first such child.
const XmlAttrValue* ValueOf(const XmlRoAttr& parent, Token child) {
    const XmlRoAttr* element = parent.Find(child);
    // Null stands both for a missing child and for a child without w:val, so callers cannot tell
    // the two apart.
    return element ? element->Find(tok::w::val) : nullptr;
}

// An empty w:val is still set, as empty text. Only a missing one leaves the setting as it was.
void ReadText(const XmlRoAttr& parent, Token child, IRSettings& settings, TextSetting setting) {
    if (const XmlAttrValue* value = ValueOf(parent, child)) settings.Set(setting, WStr(value->GetValue()));
}

void ReadSwitch(const XmlRoAttr& parent, Token child, IRSettings& settings, SwitchSetting setting) {
    // The element is looked up rather than its w:val, so one without a value still reaches IsOn
    // and sets the switch.
    if (const XmlRoAttr* element = parent.Find(child)) settings.Set(setting, setting.Translate(element->IsOn()));
}

// A value that is no number is none.
std::optional<int32_t> ReadNumber(const XmlRoAttr& parent, Token child) {
    const XmlAttrValue* value = ValueOf(parent, child);
    return value ? ParseWholeInt32(value->GetValue()) : std::nullopt;
}

std::optional<uint32_t> ReadHex(const XmlRoAttr& parent, Token child) {
    const XmlAttrValue* value = ValueOf(parent, child);
    WStrView digits = value ? value->GetValue() : WStrView();
    const auto number = TakeUInt32(digits, 16);
    // The digits read are taken off the front of the view, so anything left over makes the value
    // invalid: 1F gives 31, but 1G leaves the G behind and gives none.
    return number && digits.empty() ? number : std::nullopt;
}

// A child that is missing leaves its field as FieldMapData initialises it.
FieldMapData ReadFieldMapEntry(const XmlRoAttr& element) {
    FieldMapData entry;
    if (const auto* type = ValueOf(element, tok::w::type)) {
        entry.kind = LookupEnumValue(kMergeFieldKinds, type->GetValue());
    }
    if (const auto* name = ValueOf(element, tok::w::name)) entry.name = name->GetValue();
    if (const auto* name = ValueOf(element, tok::w::mappedName)) entry.mapped_name = name->GetValue();
    if (const auto* column = ValueOf(element, tok::w::column)) entry.column = ParseUInt32(column->GetValue());
    if (const auto* language = ValueOf(element, tok::w::lid)) {
        entry.language = FindEnumValue(kLanguages, language->GetValue());
        // The word is kept when the table does not know the language, so a stated language always
        // fills one of the two fields.
        if (!entry.language) entry.unknown_language = language->GetValue();
    }
    entry.dynamic_address = ReadNumber(element, tok::w::dynamicAddress);
    return entry;
}

// Each field is optional, so a stated 0 stays distinct from a value that the file leaves out.
RecipientData ReadRecipient(const XmlRoAttr& element) {
    const XmlAttrValue* tag = ValueOf(element, tok::w::uniqueTag);
    return {
        .active = ReadNumber(element, tok::w::active),
        .hash = ReadNumber(element, tok::w::hash),
        .column = ReadNumber(element, tok::w::column),
        .unique_tag = tag ? std::optional<WStr>(tag->GetValue()) : std::nullopt,
    };
}

// Nothing where the document states none of it.
RefPtr<OdsoDetails> ReadOdsoDetails(const XmlRoAttr& odso) {
    auto details = MakeRef<OdsoDetails>();
    details->filter = ReadHex(odso, tok::w::filter);
    details->sort = ReadHex(odso, tok::w::sort);
    details->column_delimiter = ReadNumber(odso, tok::w::colDelim);
    details->source_type = ReadNumber(odso, tok::w::jdsoType);
    details->first_row_is_header = ReadNumber(odso, tok::w::fHdr);
    // Find would give only the first recipient, so the children are walked, which also keeps the
    // recipients in file order.
    for (const XmlAttrPtr& child : odso) {
        if (child->GetToken() == tok::w::recipientData) details->recipients.push_back(ReadRecipient(*child));
    }
    // This tests whether the values are present, not what they are: a filter of 0 is enough to
    // keep the details.
    const bool states_any = details->filter || details->sort || details->column_delimiter || details->source_type ||
                            details->first_row_is_header || !details->recipients.empty();
    return states_any ? details : nullptr;
}

// The entries have a fixed number of places, filled from the front in file order. Further children
// are ignored once the places run out.
RefPtr<FieldMapDatas> ReadFieldMapData(const XmlRoAttr& odso) {
    auto map = MakeRef<FieldMapDatas>();
    auto entry = map->entries.begin();
    for (const XmlAttrPtr& child : odso) {
        if (child->GetToken() == tok::w::fieldMapData && entry != map->entries.end()) {
            *entry++ = ReadFieldMapEntry(*child);
        }
    }
    // With 12 children, the first 12 places are filled and stated is 12, which tells them from the
    // untouched places behind.
    map->stated = static_cast<size_t>(entry - map->entries.begin());
    return map;
}

}  // namespace

void ReadMailMerge(const XmlRoAttr& mail_merge, IRSettings& settings) {
    if (const XmlAttrValue* word = ValueOf(mail_merge, tok::w::mainDocumentType)) {
        const MergeDocumentType type = LookupEnumValue(kMergeDocumentTypes, word->GetValue());
        // Returns before any setting is written, so a merge of this type leaves the settings as
        // they were, whatever else it states.
        if (type == MergeDocumentType::None) return;
        settings.Set(DocSetting_MailMergeMainDocumentType, type);
    }
    if (const XmlAttrValue* word = ValueOf(mail_merge, tok::w::dataType)) {
        // An unknown word leaves the data type unset, whereas the destination below is set
        // whenever its value is present.
        if (const auto type = FindEnumValue(kMergeDataTypes, word->GetValue())) {
            settings.Set(DocSetting_MailMergeDataType, *type);
        }
    }
    const XmlAttrValue* record = ValueOf(mail_merge, tok::w::activeRecord);
    // Unlike its neighbours, this setting is written even when the file does not state it, as 0.
    settings.Set(DocSetting_MailMergeActiveRecord, record ? record->ToUInt() : 0);
    ReadSwitch(mail_merge, tok::w::linkToQuery, settings, DocSetting_MailMergeLinkToQuery);
    ReadSwitch(mail_merge, tok::w::defaultSQL, settings, DocSetting_MailMergeDefaultSql);
    ReadSwitch(mail_merge, tok::w::viewMergedData, settings, DocSetting_MailMergeViewMergedData);
    ReadSwitch(mail_merge, tok::w::doNotSuppressBlankLines, settings, DocSetting_MailMergeDoNotSuppressBlankLines);
    ReadSwitch(mail_merge, tok::w::mailAsAttachment, settings, DocSetting_MailMergeAsAttachment);
    ReadText(mail_merge, tok::w::query, settings, DocSetting_MailMergeQuery);
    ReadText(mail_merge, tok::w::connectString, settings, DocSetting_MailMergeConnectString);
    ReadText(mail_merge, tok::w::headerSource, settings, DocSetting_MailMergeHeaderSource);
    ReadText(mail_merge, tok::w::addressFieldName, settings, DocSetting_MailMergeAddressFieldName);
    ReadText(mail_merge, tok::w::mailSubject, settings, DocSetting_MailMergeSubject);
    if (const XmlAttrValue* word = ValueOf(mail_merge, tok::w::destination)) {
        settings.Set(DocSetting_MailMergeDestination, LookupEnumValue(kMergeDestinations, word->GetValue()));
    }
    if (const auto check = ReadNumber(mail_merge, tok::w::checkErrors)) {
        settings.Set(DocSetting_MailMergeCheckErrors, *check);
    }

    if (const XmlRoAttr* odso = mail_merge.Find(tok::w::odso)) {
        ReadText(*odso, tok::w::udl, settings, DocSetting_OdsoUdl);
        ReadText(*odso, tok::w::table, settings, DocSetting_OdsoTable);
        // Kept apart from w:dataSource, which a file may state besides or instead.
        ReadText(*odso, tok::w::src, settings, DocSetting_OdsoSource);
        // A map of empty entries would be saved as thirty w:fieldMapData that the file never had.
        if (odso->Find(tok::w::fieldMapData)) settings.Set(DocSetting_FieldMapData, ReadFieldMapData(*odso));
        // Null means that the file states no details, and then the setting is not touched.
        if (auto details = ReadOdsoDetails(*odso)) settings.Set(DocSetting_OdsoDetails, std::move(details));
    }
    ReadText(mail_merge, tok::w::dataSource, settings, DocSetting_DataSource);
}

}  // namespace wordml
