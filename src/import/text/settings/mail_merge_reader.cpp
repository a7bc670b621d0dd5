#include "import/text/settings/mail_merge_reader.h"

#include "common/language_words.h"
#include "common/settings_words.h"

namespace wordml {
namespace {

constexpr int32_t kSimplifiedChinese = 2052;

// The w:val of the first such child.
const XmlAttrValue* ValueOf(const XmlRoAttr& parent, Token child) {
    const XmlRoAttr* element = parent.Find(child);
    return element ? element->Find(tok::w::val) : nullptr;
}

void ReadText(const XmlRoAttr& parent, Token child, IRSettings& settings, TextSetting setting) {
    if (const XmlAttrValue* value = ValueOf(parent, child)) settings.Set(setting, WStr(value->GetValue()));
}

void ReadSwitch(const XmlRoAttr& parent, Token child, IRSettings& settings, SwitchSetting setting) {
    if (const XmlRoAttr* element = parent.Find(child)) settings.Set(setting, setting.Translate(element->IsOn()));
}

FieldMapData ReadFieldMapEntry(const XmlRoAttr& element) {
    FieldMapData entry;
    if (const auto* type = ValueOf(element, tok::w::type)) {
        entry.kind = LookupEnumValue(kMergeFieldKinds, type->GetValue());
    }
    if (const auto* name = ValueOf(element, tok::w::name)) entry.name = name->GetValue();
    if (const auto* name = ValueOf(element, tok::w::mappedName)) entry.mapped_name = name->GetValue();
    if (const auto* column = ValueOf(element, tok::w::column)) entry.column = ParseUInt32(column->GetValue());
    if (const auto* language = ValueOf(element, tok::w::lid)) {
        entry.language = FindEnumValue(kLanguages, language->GetValue()).value_or(kSimplifiedChinese);
    }
    return entry;
}

RefPtr<FieldMapDatas> ReadFieldMapData(const XmlRoAttr& odso) {
    auto map = MakeRef<FieldMapDatas>();
    auto entry = map->entries.begin();
    for (const XmlAttrPtr& child : odso) {
        if (child->GetToken() == tok::w::fieldMapData && entry != map->entries.end()) {
            *entry++ = ReadFieldMapEntry(*child);
        }
    }
    map->stated = static_cast<size_t>(entry - map->entries.begin());
    return map;
}

}  // namespace

void ReadMailMerge(const XmlRoAttr& mail_merge, IRSettings& settings) {
    if (const XmlAttrValue* word = ValueOf(mail_merge, tok::w::mainDocumentType)) {
        const MergeDocumentType type = LookupEnumValue(kMergeDocumentTypes, word->GetValue());
        if (type == MergeDocumentType::None) return;
        settings.Set(DocSetting_MailMergeMainDocumentType, type);
    }
    if (const XmlAttrValue* word = ValueOf(mail_merge, tok::w::dataType)) {
        if (const auto type = FindEnumValue(kMergeDataTypes, word->GetValue())) {
            settings.Set(DocSetting_MailMergeDataType, *type);
        }
    }
    const XmlAttrValue* record = ValueOf(mail_merge, tok::w::activeRecord);
    settings.Set(DocSetting_MailMergeActiveRecord, record ? record->ToUInt() : 0);
    ReadSwitch(mail_merge, tok::w::linkToQuery, settings, DocSetting_MailMergeLinkToQuery);
    ReadSwitch(mail_merge, tok::w::viewMergedData, settings, DocSetting_MailMergeViewMergedData);
    ReadText(mail_merge, tok::w::query, settings, DocSetting_MailMergeQuery);
    ReadText(mail_merge, tok::w::connectString, settings, DocSetting_MailMergeConnectString);

    if (const XmlRoAttr* odso = mail_merge.Find(tok::w::odso)) {
        ReadText(*odso, tok::w::udl, settings, DocSetting_OdsoUdl);
        ReadText(*odso, tok::w::table, settings, DocSetting_OdsoTable);
        ReadText(*odso, tok::w::src, settings, DocSetting_DataSource);
        // A map of empty entries would be saved as thirty w:fieldMapData that the file never had.
        if (odso->Find(tok::w::fieldMapData)) settings.Set(DocSetting_FieldMapData, ReadFieldMapData(*odso));
    }
    ReadText(mail_merge, tok::w::dataSource, settings, DocSetting_DataSource);
}

}  // namespace wordml
