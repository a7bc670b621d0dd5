// The words of w:docPr. Where several mean the same, the first is written.
#pragma once

#include "hostapi/doc_protection.h"
#include "model/doc_settings.h"
#include "model/enum_name_map.h"

namespace wordml {

// What a file says for kAllBookFoldSheets: the largest multiple of four that fits.
inline constexpr int32_t kAllBookFoldSheetsInFile = 65532;

// What a file means by leaving out the spacing or the origin of the drawing grid, in twips: an eighth of an inch, and
// the corner of the usual margins.
inline constexpr int32_t kUsualGridSpacing = 180;
// In twips, of which 1440 make an inch: 1800 is a margin of 1.25 inches at the side, and the 1440
// below is one inch at the top.
inline constexpr int32_t kUsualGridHorizontalOrigin = 1800;
inline constexpr int32_t kUsualGridVerticalOrigin = 1440;

// An unlisted word gives Print, but "none" is listed and gives ViewKind::None. "masterPages" is
// only read: its row has to stay after "master-pages", since the first of two is written.
inline constexpr auto kViewKinds = LoadEnumTable<ViewKind>(
    {
        {"normal", ViewKind::Normal},
        {"print", ViewKind::Print},
        {"web", ViewKind::Web},
        {"outline", ViewKind::Outline},
        {"master-pages", ViewKind::MasterPages},
        {"masterPages", ViewKind::MasterPages},
        {"none", ViewKind::None},
    },
    ViewKind::Print);

// The words of the format's schema, with hyphens, are written; those without are read too.
inline constexpr auto kZoomKinds = LoadEnumTable<ZoomKind>({
    {"full-page", ZoomKind::FullPage},
    {"fullPage", ZoomKind::FullPage},
    {"best-fit", ZoomKind::BestFit},
    {"bestFit", ZoomKind::BestFit},
    {"text-fit", ZoomKind::TextFit},
    {"textFit", ZoomKind::TextFit},
});

// Mixes two styles, "notSpecified" without a hyphen and "e-mail" with one. The merge tables below
// write "email" instead, so the words can't be shared.
inline constexpr auto kDocumentTypes = LoadEnumTable<DocumentType>({
    {"notSpecified", DocumentType::NotSpecified},
    {"letter", DocumentType::Letter},
    {"e-mail", DocumentType::Email},
});

// The last word names Japanese kana, which its enumerator shortens to Kana; the word must keep its
// full length to be recognised in a file.
inline constexpr auto kCharacterSpacings = LoadEnumTable<CharacterSpacing>({
    {"DontCompress", CharacterSpacing::DontCompress},
    {"CompressPunctuation", CharacterSpacing::CompressPunctuation},
    {"CompressPunctuationAndJapaneseKana", CharacterSpacing::CompressPunctuationAndKana},
});

// "none" is an explicit statement that no mode applies, and so has a row, unlike the None of the
// merge tables below.
inline constexpr auto kEditModes = LoadEnumTable<EditMode>({
    {"none", EditMode::None},
    {"read-only", EditMode::ReadOnly},
    {"tracked-changes", EditMode::TrackedChanges},
    {"forms", EditMode::Forms},
    {"comments", EditMode::Comments},
});

// None is the fallback for an unlisted word and has no row, so there is no word to write for it
// and a writer has to leave its element out. The two spellings without hyphens come last and so
// are only read: "formLetters" comes in as FormLetters and goes out as "form-letters".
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

// The words mix cases, as in "file", "Access" and "ODBC", and Query goes by the short "QT"; none
// of them can be derived from its enumerator.
inline constexpr auto kMergeDataTypes = LoadEnumTable<MergeDataType>({
    {"file", MergeDataType::File},
    {"Access", MergeDataType::Access},
    {"Excel", MergeDataType::Excel},
    {"QT", MergeDataType::Query},
    {"ODBC", MergeDataType::Odbc},
    {"ODSO", MergeDataType::Odso},
});

// As with kMergeDocumentTypes, None is only the fallback and has no word. An unlisted destination
// therefore doesn't turn into "new-document", the first row.
inline constexpr auto kMergeDestinations = LoadEnumTable<MergeDestination>(
    {
        {"new-document", MergeDestination::NewDocument},
        {"printer", MergeDestination::Printer},
        {"email", MergeDestination::Email},
        {"fax", MergeDestination::Fax},
    },
    MergeDestination::None);

// "null" is an ordinary word of the format with a kind of its own, and does not mean that the
// value is missing. "dbColumn" stands after "db-column" and so is only read.
inline constexpr auto kMergeFieldKinds = LoadEnumTable<MergeFieldKind>({
    {"null", MergeFieldKind::Null},
    {"db-column", MergeFieldKind::DbColumn},
    {"address-block", MergeFieldKind::AddressBlock},
    {"salutation", MergeFieldKind::Salutation},
    {"mapped", MergeFieldKind::Mapped},
    {"barcode", MergeFieldKind::Barcode},
    {"dbColumn", MergeFieldKind::DbColumn},
});

// Unknown keeps an unlisted word from passing for either state: neither "clean" nor "dirty" is
// assumed. It has no word of its own to be written with.
inline constexpr auto kProofStates = LoadEnumTable<ProofState>(
    {
        {"clean", ProofState::Clean},
        {"dirty", ProofState::Dirty},
    },
    ProofState::Unknown);

// The words are matched as a whole and not split into width and height, so a size without a row,
// such as "1366x768", becomes None and its numbers are lost. The two sizes that are 1152 wide
// differ only in height, 882 and 900, and need a row each. None itself has no word.
inline constexpr auto kTargetScreenSizes = LoadEnumTable<TargetScreenSize>(
    {
        {"544x376", TargetScreenSize::Screen544x376},
        {"640x480", TargetScreenSize::Screen640x480},
        {"720x512", TargetScreenSize::Screen720x512},
        {"800x600", TargetScreenSize::Screen800x600},
        {"1024x768", TargetScreenSize::Screen1024x768},
        {"1152x882", TargetScreenSize::Screen1152x882},
        {"1152x900", TargetScreenSize::Screen1152x900},
        {"1280x1024", TargetScreenSize::Screen1280x1024},
        {"1600x1200", TargetScreenSize::Screen1600x1200},
        {"1800x1440", TargetScreenSize::Screen1800x1440},
        {"1920x1200", TargetScreenSize::Screen1920x1200},
    },
    TargetScreenSize::None);

// An element that switches a setting on by being there.
struct SwitchRule {
    // A view and not an owned string, so it must refer to text that outlives the rule, as the
    // literals in kCompatOptions do.
    std::string_view element;  // with its prefix, which is always "w:"
    SwitchSetting setting;
    // Rows that leave it out are pasted. In kCompatOptions only w:ulTrailSpace sets it to false.
    bool is_pasted = true;  // false for one that a paste must leave as the target has it

    // Cuts after the first colon, so "w:noLeading" gives "noLeading". Without a colon, find
    // returns npos, adding 1 wraps to 0, and the whole name comes back. The result is a view into
    // element and allocates nothing, which lets it be used in constant expressions.
    constexpr std::string_view LocalName() const { return element.substr(element.find(':') + 1); }
};

// The children of w:compat, in the order of the format's schema, which is the order of output.
inline constexpr SwitchRule kCompatOptions[] = {
    {"w:origWordTableRules", DocSetting_OrigWordTableRules},
    {"w:wpJustification", DocSetting_WpJustification},
    {"w:noTabHangInd", DocSetting_NoTabHangInd},
    {"w:noLeading", DocSetting_NoLeading},
    {"w:spaceForUL", DocSetting_SpaceForUL},
    {"w:noColumnBalance", DocSetting_NoColumnBalance},
    {"w:balanceSingleByteDoubleByteWidth", DocSetting_BalanceSingleByteDoubleByteWidth},
    {"w:transparentMetafiles", DocSetting_TransparentMetafiles},
    {"w:noExtraLineSpacing", DocSetting_NoExtraLineSpacing},
    {"w:doNotLeaveBackslashAlone", DocSetting_DoNotLeaveBackslashAlone},
    {"w:ulTrailSpace", DocSetting_UlTrailSpace, false},
    {"w:doNotExpandShiftReturn", DocSetting_DoNotExpandShiftReturn},
    {"w:spacingInWholePoints", DocSetting_SpacingInWholePoints},
    {"w:lineWrapLikeWord6", DocSetting_LineWrapLikeWord6},
    {"w:printBodyTextBeforeHeader", DocSetting_PrintBodyTextBeforeHeader},
    {"w:printColBlack", DocSetting_PrintColBlack},
    {"w:wpSpaceWidth", DocSetting_WpSpaceWidth},
    {"w:showBreaksInFrames", DocSetting_ShowBreaksInFrames},
    {"w:subFontBySize", DocSetting_SubFontBySize},
    {"w:suppressBottomSpacing", DocSetting_SuppressBottomSpacing},
    {"w:suppressTopSpacing", DocSetting_SuppressTopSpacing},
    {"w:suppressTopSpacingMac5", DocSetting_SuppressTopSpacingMac5},
    {"w:suppressTopSpacingWP", DocSetting_SuppressTopSpacingWP},
    {"w:suppressSpBfAfterPgBrk", DocSetting_SuppressSpBfAfterPgBrk},
    {"w:swapBordersFacingPages", DocSetting_SwapBordersFacingPages},
    {"w:convMailMergeEsc", DocSetting_ConvMailMergeEsc},
    {"w:truncateFontHeight", DocSetting_TruncateFontHeight},
    {"w:mwSmallCaps", DocSetting_MwSmallCaps},
    {"w:usePrinterMetrics", DocSetting_UsePrinterMetrics},
    {"w:ww6BorderRules", DocSetting_Ww6BorderRules},
    {"w:wrapTrailSpaces", DocSetting_WrapTrailSpaces},
    {"w:footnoteLayoutLikeWW8", DocSetting_FootnoteLayoutLikeWW8},
    {"w:shapeLayoutLikeWW8", DocSetting_ShapeLayoutLikeWW8},
    {"w:alignTablesRowByRow", DocSetting_AlignTablesRowByRow},
    {"w:forgetLastTabAlignment", DocSetting_ForgetLastTabAlignment},
    {"w:adjustLineHeightInTable", DocSetting_AdjustLineHeightInTable},
    {"w:autoSpaceLikeWord95", DocSetting_AutoSpaceLikeWord95},
    {"w:noSpaceRaiseLower", DocSetting_NoSpaceRaiseLower},
    {"w:doNotUseHTMLParagraphAutoSpacing", DocSetting_DoNotUseHTMLParagraphAutoSpacing},
    {"w:layoutRawTableWidth", DocSetting_LayoutRawTableWidth},
    {"w:layoutTableRowsApart", DocSetting_LayoutTableRowsApart},
    {"w:useWord97LineBreakingRules", DocSetting_UseWord97LineBreakingRules},
    {"w:breakWrappedTables", DocSetting_BreakWrappedTables},
    {"w:snapToGridInCell", DocSetting_SnapToGridInCell},
    {"w:dontAllowFieldEndSelect", DocSetting_DontAllowFieldEndSelect},
    {"w:applyBreakingRules", DocSetting_ApplyBreakingRules},
    {"w:wrapTextWithPunct", DocSetting_WrapTextWithPunct},
    {"w:useAsianBreakRules", DocSetting_UseAsianBreakRules},
    {"w:useWord2002TableStyleRules", DocSetting_UseWord2002TableStyleRules},
    {"w:dontGrowAutofit", DocSetting_DontGrowAutofit},
    {"w:useFELayout", DocSetting_UseFELayout},
};

}  // namespace wordml
