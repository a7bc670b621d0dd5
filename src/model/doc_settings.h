// The settings of a document.
#pragma once

#include <utility>
#include <vector>

#include "model/font.h"
#include "model/mail_merge.h"
#include "model/property_bag.h"

namespace wordml {

class IRRangeObject;

enum class ViewKind { Normal, Print, Web, Outline };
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

const PropBagSchema& GetDocSettingsSchema();

}  // namespace wordml
