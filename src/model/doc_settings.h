// The settings of a document.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/font.h"
#include "model/mail_merge.h"
#include "model/property_bag.h"

namespace wordml {

class IRRangeObject;

enum class ViewKind { Normal, Print, Web, Outline, MasterPages, None };
enum class ZoomKind { None, FullPage, BestFit, TextFit };
enum class DocumentType { NotSpecified, Letter, Email };
enum class CharacterSpacing { DontCompress, CompressPunctuation, CompressPunctuationAndKana };
enum class LineBreakRules { Normal, Strict, Custom };

inline constexpr int32_t kAllBookFoldSheets = 0xFFFF;

// The host keeps many switches in the opposite sense of their names: they are stored as 0 when their element is on.
enum class Sense : bool { AsNamed, Opposite };

struct SwitchSetting : BoolProp {
    constexpr explicit SwitchSetting(uint32_t id, Sense stored = Sense::AsNamed) : BoolProp{{id}}, sense(stored) {}

    // From the state of the element to the stored value, and back.
    constexpr bool Translate(bool state) const { return state != (sense == Sense::Opposite); }

    Sense sense;
};

using TextSetting = BlockProp<WStr>;

// A switch that is on, off, or not stated by the document.
enum class StatedSwitch { Unstated, Off, On };
using StatedSwitchSetting = PlainProp<StatedSwitch>;

enum class ProofState { Unknown, Clean, Dirty };
enum class TargetScreenSize {
    None,
    Screen544x376,
    Screen640x480,
    Screen720x512,
    Screen800x600,
    Screen1024x768,
    Screen1152x882,
    Screen1152x900,
    Screen1280x1024,
    Screen1600x1200,
    Screen1800x1440,
    Screen1920x1200,
};

inline constexpr int32_t kNoStyleFilter = -1;

// A writing style by which grammar is checked, for one language. The language is kept in the file's words.
struct WritingStyle {
    WStr language;
    int32_t vendor_id = 0;
    int32_t dll_version = 0;
    std::optional<bool> nl_check;
    int32_t option_set = 0;
};

struct WritingStyles final : IRPropObject {
    std::vector<WritingStyle> entries;
};

// The document's variables, by name, in the order of the file: what its DOCVARIABLE fields show.
struct DocVariables final : IRPropObject {
    std::vector<std::pair<WStr, WStr>> entries;
};

inline constexpr IntProp DocSetting_DefaultTabStop{0xE0020001};
inline constexpr SwitchSetting DocSetting_AdjustLineHeightInTable{0xE0020003, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_WrapTrailSpaces{0xE0020004};
inline constexpr SwitchSetting DocSetting_NoColumnBalance{0xE0020005};
inline constexpr SwitchSetting DocSetting_DoNotUseHTMLParagraphAutoSpacing{0xE0020006};
inline constexpr SwitchSetting DocSetting_DoNotExpandShiftReturn{0xE0020007, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_BalanceSingleByteDoubleByteWidth{0xE0020008, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_UlTrailSpace{0xE0020009, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_WrapTextWithPunct{0xE002000A, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_BreakWrappedTables{0xE002000B, Sense::Opposite};
inline constexpr IntProp DocSetting_DrawingGridHorizontalSpacing{0xE002000C};
inline constexpr IntProp DocSetting_DrawingGridVerticalSpacing{0xE002000D};
inline constexpr IntProp DocSetting_DrawingGridHorizontalOrigin{0xE002000E};
inline constexpr IntProp DocSetting_DrawingGridVerticalOrigin{0xE002000F};
inline constexpr IntProp DocSetting_DisplayHorizontalDrawingGridEvery{0xE0020010};
inline constexpr IntProp DocSetting_DisplayVerticalDrawingGridEvery{0xE0020011};
inline constexpr SwitchSetting DocSetting_UseMarginsForDrawingGridOrigin{0xE0020012, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_PunctuationKerning{0xE0020016};
inline constexpr PlainProp<CharacterSpacing> DocSetting_CharacterSpacingControl{0xE0020017};
inline constexpr PlainProp<LineBreakRules> DocSetting_NoLineBreaksMode{0xE0020019};
inline constexpr TextSetting DocSetting_NoLineBreaksBefore{0xF002001A};
inline constexpr TextSetting DocSetting_NoLineBreaksAfter{0xF002001B};
inline constexpr PlainProp<FontHint> DocSetting_DefaultFontsHint{0xE002001D};
inline constexpr SwitchSetting DocSetting_MailMergeViewMergedData{0xE002001F, Sense::Opposite};
inline constexpr PlainProp<ViewKind> DocSetting_View{0xE0020020};
inline constexpr IntProp DocSetting_ZoomPercent{0xE0020021};
inline constexpr PlainProp<MergeDocumentType> DocSetting_MailMergeMainDocumentType{0xE0020022};
inline constexpr SwitchSetting DocSetting_MailMergeLinkToQuery{0xE0020023};
inline constexpr IntProp DocSetting_MailMergeActiveRecord{0xE0020024};
inline constexpr TextSetting DocSetting_MailMergeQuery{0xF0020025};
inline constexpr TextSetting DocSetting_MailMergeConnectString{0xF0020026};
inline constexpr TextSetting DocSetting_OdsoUdl{0xF0020027};
inline constexpr TextSetting DocSetting_OdsoTable{0xF0020028};
inline constexpr TextSetting DocSetting_DataSource{0xF0020029};
inline constexpr ObjectProp<FieldMapDatas> DocSetting_FieldMapData{0xB002002A};
inline constexpr SwitchSetting DocSetting_AlignBordersAndEdges{0xE002002C};
inline constexpr SwitchSetting DocSetting_BordersDontSurroundHeader{0xE002002D, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_BordersDontSurroundFooter{0xE002002E, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_AlignTablesRowByRow{0xE0020030};
inline constexpr IntProp DocSetting_BookFoldPrintingSheets{0xE0020031};
inline constexpr SwitchSetting DocSetting_DoNotShadeFormData{0xE0020032, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_NoTabHangInd{0xE0020034};
inline constexpr SwitchSetting DocSetting_UseWord97LineBreakingRules{0xE0020035};
inline constexpr SwitchSetting DocSetting_ShapeLayoutLikeWW8{0xE0020036};
inline constexpr SwitchSetting DocSetting_UseAsianBreakRules{0xE0020037, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_DisplayBackgroundShape{0xE0020038};
inline constexpr PlainProp<ZoomKind> DocSetting_ZoomKind{0xE0020039};
inline constexpr SwitchSetting DocSetting_NoteSeparator{0xE002003B};
inline constexpr SwitchSetting DocSetting_EmbedTrueTypeFonts{0xE002003C};
inline constexpr SwitchSetting DocSetting_DoNotEmbedSystemFonts{0xE002003D};
inline constexpr SwitchSetting DocSetting_SaveSubsetFonts{0xE002003E};
inline constexpr SwitchSetting DocSetting_DontGrowAutofit{0xE0020041, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_PrintFormsData{0xE0020042};
inline constexpr IntProp DocSetting_CompatibilityMode{0xE0020043};
inline constexpr SwitchSetting DocSetting_UseFELayout{0xE0020045};
inline constexpr PlainProp<DocumentType> DocSetting_DocumentType{0xE0020047};
inline constexpr SwitchSetting DocSetting_GutterAtTop{0xE0020048};
inline constexpr SwitchSetting DocSetting_RemovePersonalInformation{0xE0020049};
inline constexpr SwitchSetting DocSetting_CompatPresent{0xE002005E};
inline constexpr SwitchSetting DocSetting_SuppressSpBfAfterPgBrk{0xE0020062};
inline constexpr SwitchSetting DocSetting_SpaceForUL{0xE0020063, Sense::Opposite};
inline constexpr SwitchSetting DocSetting_FootnoteLayoutLikeWW8{0xE0020087};
inline constexpr SwitchSetting DocSetting_HasFitText{0xE00200CC};
inline constexpr SwitchSetting DocSetting_FitTextLaidOut{0xE00200CD};
// Every mail merge of a valid file names it, so it is kept to be written again.
inline constexpr PlainProp<MergeDataType> DocSetting_MailMergeDataType{0xE00200CE};
// What the document's view leaves out of the marks of its tracked changes and comments.
inline constexpr SwitchSetting DocSetting_HideRevisionMarkup{0xE00200CF};
inline constexpr SwitchSetting DocSetting_HideComments{0xE00200D0};
inline constexpr SwitchSetting DocSetting_HideInsertionsAndDeletions{0xE00200D1};
inline constexpr SwitchSetting DocSetting_HideFormattingChanges{0xE00200D2};
inline constexpr SwitchSetting DocSetting_HideInkAnnotations{0xE00200D3};
// Hyphenation: a limit or zone of 0 is one that the document does not set.
inline constexpr SwitchSetting DocSetting_AutoHyphenation{0xE00200D4};
inline constexpr SwitchSetting DocSetting_DoNotHyphenateCaps{0xE00200D5};
inline constexpr IntProp DocSetting_ConsecutiveHyphenLimit{0xE00200D6};
inline constexpr IntProp DocSetting_HyphenationZone{0xE00200D7};
inline constexpr ObjectProp<DocVariables> DocSetting_DocVariables{0xB00200D8};
// How the document is viewed and proofed, and what its summary holds: a length of 0 is one that it does not set.
inline constexpr SwitchSetting DocSetting_DontDisplayPageBoundaries{0xE00200D9};
inline constexpr SwitchSetting DocSetting_HideSpellingErrors{0xE00200DA};
inline constexpr SwitchSetting DocSetting_HideGrammaticalErrors{0xE00200DB};
inline constexpr SwitchSetting DocSetting_FormsDesign{0xE00200DC};
inline constexpr SwitchSetting DocSetting_LinkStyles{0xE00200DD};
inline constexpr SwitchSetting DocSetting_ShowEnvelope{0xE00200DE};
inline constexpr IntProp DocSetting_SummaryLength{0xE00200DF};
// The note separators and continuation notices that the document states. Each names an object of
// RangeKind::HeaderFooter, whose text lies in the story of the headers and footers.
using NoteSeparatorProp = BlockProp<IRRangeObject*>;
inline constexpr NoteSeparatorProp DocSetting_FootnoteSeparator{0x000200F0};
inline constexpr NoteSeparatorProp DocSetting_FootnoteContinuationSeparator{0x000200F1};
inline constexpr NoteSeparatorProp DocSetting_FootnoteContinuationNotice{0x000200F2};
inline constexpr NoteSeparatorProp DocSetting_EndnoteSeparator{0x000200F3};
inline constexpr NoteSeparatorProp DocSetting_EndnoteContinuationSeparator{0x000200F4};
inline constexpr NoteSeparatorProp DocSetting_EndnoteContinuationNotice{0x000200F5};
// The language whose line-breaking rules the characters of DocSetting_NoLineBreaksAfter and _Before are; 0 for none.
inline constexpr IntProp DocSetting_NoLineBreaksAfterLanguage{0xE00200F6};
inline constexpr IntProp DocSetting_NoLineBreaksBeforeLanguage{0xE00200F7};
// The options of w:compat that the host keeps only to write them again.
inline constexpr SwitchSetting DocSetting_OrigWordTableRules{0xE00200F8};
inline constexpr SwitchSetting DocSetting_WpJustification{0xE00200F9};
inline constexpr SwitchSetting DocSetting_NoLeading{0xE00200FA};
inline constexpr SwitchSetting DocSetting_TransparentMetafiles{0xE00200FB};
inline constexpr SwitchSetting DocSetting_NoExtraLineSpacing{0xE00200FC};
inline constexpr SwitchSetting DocSetting_DoNotLeaveBackslashAlone{0xE00200FD};
inline constexpr SwitchSetting DocSetting_SpacingInWholePoints{0xE00200FE};
inline constexpr SwitchSetting DocSetting_LineWrapLikeWord6{0xE00200FF};
inline constexpr SwitchSetting DocSetting_PrintBodyTextBeforeHeader{0xE0020100};
inline constexpr SwitchSetting DocSetting_PrintColBlack{0xE0020101};
inline constexpr SwitchSetting DocSetting_WpSpaceWidth{0xE0020102};
inline constexpr SwitchSetting DocSetting_ShowBreaksInFrames{0xE0020103};
inline constexpr SwitchSetting DocSetting_SubFontBySize{0xE0020104};
inline constexpr SwitchSetting DocSetting_SuppressBottomSpacing{0xE0020105};
inline constexpr SwitchSetting DocSetting_SuppressTopSpacing{0xE0020106};
inline constexpr SwitchSetting DocSetting_SuppressTopSpacingMac5{0xE0020107};
inline constexpr SwitchSetting DocSetting_SuppressTopSpacingWP{0xE0020108};
inline constexpr SwitchSetting DocSetting_SwapBordersFacingPages{0xE0020109};
inline constexpr SwitchSetting DocSetting_ConvMailMergeEsc{0xE002010A};
inline constexpr SwitchSetting DocSetting_TruncateFontHeight{0xE002010B};
inline constexpr SwitchSetting DocSetting_MwSmallCaps{0xE002010C};
inline constexpr SwitchSetting DocSetting_UsePrinterMetrics{0xE002010D};
inline constexpr SwitchSetting DocSetting_Ww6BorderRules{0xE002010E};
inline constexpr SwitchSetting DocSetting_ForgetLastTabAlignment{0xE002010F};
inline constexpr SwitchSetting DocSetting_AutoSpaceLikeWord95{0xE0020110};
inline constexpr SwitchSetting DocSetting_NoSpaceRaiseLower{0xE0020111};
inline constexpr SwitchSetting DocSetting_LayoutRawTableWidth{0xE0020112};
inline constexpr SwitchSetting DocSetting_LayoutTableRowsApart{0xE0020113};
inline constexpr SwitchSetting DocSetting_SnapToGridInCell{0xE0020114};
inline constexpr SwitchSetting DocSetting_DontAllowFieldEndSelect{0xE0020115};
inline constexpr SwitchSetting DocSetting_ApplyBreakingRules{0xE0020116};
inline constexpr SwitchSetting DocSetting_UseWord2002TableStyleRules{0xE0020117};
// Of printing, saving, protection and the preview picture.
inline constexpr SwitchSetting DocSetting_PrintPostScriptOverText{0xE0020118};
inline constexpr SwitchSetting DocSetting_PrintFractionalCharacterWidth{0xE0020119};
inline constexpr SwitchSetting DocSetting_SaveFormsData{0xE002011A};
inline constexpr SwitchSetting DocSetting_AutoFormatOverride{0xE002011B};
inline constexpr SwitchSetting DocSetting_SavePreviewPicture{0xE002011C};
// How the document is saved as a web page.
inline constexpr SwitchSetting DocSetting_OptimizeForBrowser{0xE002011D};
inline constexpr SwitchSetting DocSetting_RelyOnVML{0xE002011E};
inline constexpr SwitchSetting DocSetting_AllowPNG{0xE002011F};
inline constexpr SwitchSetting DocSetting_DoNotRelyOnCSS{0xE0020120};
inline constexpr SwitchSetting DocSetting_DoNotSaveWebPagesAsSingleFile{0xE0020121};
inline constexpr SwitchSetting DocSetting_DoNotOrganizeInFolder{0xE0020122};
inline constexpr SwitchSetting DocSetting_DoNotUseLongFileNames{0xE0020123};
// How the document's own XML is validated, shown and saved. The first four are options of the reader that a document
// may state either way, and leaving one out leaves the reader's own, which need not be off.
inline constexpr StatedSwitchSetting DocSetting_ValidateAgainstSchema{0xE0020124};
inline constexpr StatedSwitchSetting DocSetting_SaveInvalidXML{0xE0020125};
inline constexpr StatedSwitchSetting DocSetting_IgnoreMixedContent{0xE0020126};
inline constexpr StatedSwitchSetting DocSetting_AlwaysShowPlaceholderText{0xE0020127};
inline constexpr SwitchSetting DocSetting_DoNotUnderlineInvalidXML{0xE0020128};
inline constexpr SwitchSetting DocSetting_RemoveWordSchemaOnSave{0xE0020129};
inline constexpr SwitchSetting DocSetting_UseXSLTWhenSaving{0xE002012A};
inline constexpr SwitchSetting DocSetting_ShowXMLTags{0xE002012B};
inline constexpr SwitchSetting DocSetting_AlwaysMergeEmptyNamespace{0xE002012C};
// A number of 0 is one that the document does not set; so is a filter of kNoStyleFilter.
inline constexpr IntProp DocSetting_PixelsPerInch{0xE002012D};
inline constexpr PlainProp<TargetScreenSize> DocSetting_TargetScreenSize{0xE002012E};
inline constexpr IntProp DocSetting_StylePaneFormatFilter{0xE002012F};
inline constexpr PlainProp<ProofState> DocSetting_SpellingState{0xE0020130};
inline constexpr PlainProp<ProofState> DocSetting_GrammarState{0xE0020131};
// An empty text is one that the document does not set.
inline constexpr TextSetting DocSetting_AttachedTemplate{0xF0020132};
inline constexpr TextSetting DocSetting_WebPageEncoding{0xF0020133};
inline constexpr TextSetting DocSetting_SaveThroughXslt{0xF0020134};
inline constexpr TextSetting DocSetting_SaveThroughXsltSolution{0xF0020135};
inline constexpr ObjectProp<WritingStyles> DocSetting_ActiveWritingStyles{0xB0020136};
// Styles that the document names by their saved names: null for none.
inline constexpr ObjectProp<IRPropParent> DocSetting_ClickAndTypeStyle{0xB0020137};
inline constexpr ObjectProp<IRPropParent> DocSetting_DefaultTableStyle{0xB0020138};
// More of the mail merge and of its data source. An empty text, or a number of 0, is one that the document does not
// set.
inline constexpr SwitchSetting DocSetting_MailMergeDefaultSql{0xE0020139};
inline constexpr TextSetting DocSetting_MailMergeHeaderSource{0xF002013A};
inline constexpr SwitchSetting DocSetting_MailMergeDoNotSuppressBlankLines{0xE002013B};
inline constexpr PlainProp<MergeDestination> DocSetting_MailMergeDestination{0xE002013C};
inline constexpr TextSetting DocSetting_MailMergeAddressFieldName{0xF002013D};
inline constexpr TextSetting DocSetting_MailMergeSubject{0xF002013E};
inline constexpr SwitchSetting DocSetting_MailMergeAsAttachment{0xE002013F};
inline constexpr IntProp DocSetting_MailMergeCheckErrors{0xE0020140};
// The source that w:odso names, which need not be the one of DocSetting_DataSource.
inline constexpr TextSetting DocSetting_OdsoSource{0xF0020141};
inline constexpr ObjectProp<OdsoDetails> DocSetting_OdsoDetails{0xB0020142};

const PropBagSchema& GetDocSettingsSchema();

}  // namespace wordml
