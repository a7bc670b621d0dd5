// The words of w:docPr. Where several mean the same, the first is written.
#pragma once

#include "hostapi/doc_protection.h"
#include "model/doc_settings.h"
#include "model/enum_name_map.h"

namespace wordml {

// What a file says for kAllBookFoldSheets: the largest multiple of four that fits.
inline constexpr int32_t kAllBookFoldSheetsInFile = 65532;

inline constexpr auto kViewKinds = LoadEnumTable<ViewKind>(
    {
        {"normal", ViewKind::Normal},
        {"print", ViewKind::Print},
        {"web", ViewKind::Web},
        {"outline", ViewKind::Outline},
        {"none", ViewKind::Normal},
        {"masterPages", ViewKind::Outline},
        {"master-pages", ViewKind::Outline},
    },
    ViewKind::Print);

inline constexpr auto kZoomKinds = LoadEnumTable<ZoomKind>({
    {"fullPage", ZoomKind::FullPage},
    {"bestFit", ZoomKind::BestFit},
    {"best-fit", ZoomKind::BestFit},
    {"textFit", ZoomKind::TextFit},
});

inline constexpr auto kDocumentTypes = LoadEnumTable<DocumentType>({
    {"notSpecified", DocumentType::NotSpecified},
    {"letter", DocumentType::Letter},
    {"e-mail", DocumentType::Email},
});

inline constexpr auto kCharacterSpacings = LoadEnumTable<CharacterSpacing>({
    {"DontCompress", CharacterSpacing::DontCompress},
    {"CompressPunctuation", CharacterSpacing::CompressPunctuation},
    {"CompressPunctuationAndJapaneseKana", CharacterSpacing::CompressPunctuationAndKana},
});

inline constexpr auto kEditModes = LoadEnumTable<EditMode>({
    {"none", EditMode::None},
    {"read-only", EditMode::ReadOnly},
    {"tracked-changes", EditMode::TrackedChanges},
    {"forms", EditMode::Forms},
    {"comments", EditMode::Comments},
});

inline constexpr auto kMergeDocumentTypes = LoadEnumTable<MergeDocumentType>(
    {
        {"form-letters", MergeDocumentType::FormLetters},
        {"mailing-labels", MergeDocumentType::MailingLabels},
        {"envelopes", MergeDocumentType::Envelopes},
        {"catalog", MergeDocumentType::Catalog},
        {"email", MergeDocumentType::Email},
        {"fax", MergeDocumentType::Fax},
        {"formLetters", MergeDocumentType::FormLetters},
        {"mailingLabels", MergeDocumentType::MailingLabels},
    },
    MergeDocumentType::None);

inline constexpr auto kMergeFieldKinds = LoadEnumTable<MergeFieldKind>({
    {"null", MergeFieldKind::Null},
    {"db-column", MergeFieldKind::DbColumn},
    {"address-block", MergeFieldKind::AddressBlock},
    {"salutation", MergeFieldKind::Salutation},
    {"mapped", MergeFieldKind::Mapped},
    {"barcode", MergeFieldKind::Barcode},
    {"dbColumn", MergeFieldKind::DbColumn},
});

}  // namespace wordml
