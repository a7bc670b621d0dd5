#include "export/core/settings/doc_pr_writer.h"

#include <algorithm>

#include "common/builtin_styles.h"
#include "common/language_words.h"
#include "common/section_words.h"
#include "common/settings_words.h"
#include "export/content/text/range_exporter.h"
#include "export/core/export_context.h"
#include "export/core/settings/mail_merge_writer.h"
#include "export/core/styles/style_cache.h"
#include "hostapi/doc_view.h"
#include "hostapi/range_objects.h"
#include "hostapi/revision_tracking.h"
#include "hostapi/text_structure.h"
#include "runtime/environment.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// Simplified and traditional Chinese, and the primary ids of Japanese and Korean.
constexpr int32_t kEastAsianSystemLanguages[] = {0x0804, 0x0404, 0x0011, 0x0012};

std::string AsUnsigned(int32_t value) {
    return std::to_string(static_cast<uint32_t>(value));
}

using W = RXmlDocPrWriter;

}  // namespace

// In the order of the format's schema, which readers hold to.
const RXmlDocPrWriter::Child RXmlDocPrWriter::kChildren[] = {
    {"w:view", &W::WriteView},
    {"w:zoom", &W::WriteZoom},
    {"w:removePersonalInformation", &W::WriteSwitch<DocSetting_RemovePersonalInformation>},
    {"w:dontDisplayPageBoundaries", &W::WriteSwitch<DocSetting_DontDisplayPageBoundaries>},
    {"w:displayBackgroundShape", &W::WriteSwitch<DocSetting_DisplayBackgroundShape>},
    {"w:printPostScriptOverText", &W::WriteSwitch<DocSetting_PrintPostScriptOverText>},
    {"w:printFractionalCharacterWidth", &W::WriteSwitch<DocSetting_PrintFractionalCharacterWidth>},
    {"w:printFormsData", &W::WriteSwitch<DocSetting_PrintFormsData>},
    {"w:embedTrueTypeFonts", &W::WriteSwitch<DocSetting_EmbedTrueTypeFonts>},
    {"w:doNotEmbedSystemFonts", &W::WriteSwitch<DocSetting_DoNotEmbedSystemFonts>},
    {"w:saveSubsetFonts", &W::WriteSwitch<DocSetting_SaveSubsetFonts>},
    {"w:saveFormsData", &W::WriteSwitch<DocSetting_SaveFormsData>},
    {"w:mirrorMargins", &W::WritePageLayout<PageLayout::MirrorMargins>},
    {"w:alignBordersAndEdges", &W::WriteSwitch<DocSetting_AlignBordersAndEdges>},
    {"w:bordersDontSurroundHeader", &W::WriteSwitch<DocSetting_BordersDontSurroundHeader>},
    {"w:bordersDontSurroundFooter", &W::WriteSwitch<DocSetting_BordersDontSurroundFooter>},
    {"w:gutterAtTop", &W::WriteSwitch<DocSetting_GutterAtTop>},
    {"w:hideSpellingErrors", &W::WriteSwitch<DocSetting_HideSpellingErrors>},
    {"w:hideGrammaticalErrors", &W::WriteSwitch<DocSetting_HideGrammaticalErrors>},
    {"w:activeWritingStyle", &W::WriteWritingStyles},
    {"w:proofState", &W::WriteProofState},
    {"w:formsDesign", &W::WriteSwitch<DocSetting_FormsDesign>},
    {"w:attachedTemplate", &W::WriteText<DocSetting_AttachedTemplate>},
    {"w:linkStyles", &W::WriteSwitch<DocSetting_LinkStyles>},
    {"w:stylePaneFormatFilter", &W::WriteStyleFilter},
    {"w:documentType", &W::WriteDocumentType},
    {"w:mailMerge", &W::WriteMailMerge},
    {"w:revisionView", &W::WriteRevisionView},
    {"w:trackRevisions", &W::WriteTrackRevisions},
    {"w:documentProtection", &W::WriteProtection},
    {"w:autoFormatOverride", &W::WriteSwitch<DocSetting_AutoFormatOverride>},
    {"w:defaultTabStop", &W::WriteUnsigned<DocSetting_DefaultTabStop>},
    {"w:autoHyphenation", &W::WriteSwitch<DocSetting_AutoHyphenation>},
    {"w:consecutiveHyphenLimit", &W::WriteIfSet<DocSetting_ConsecutiveHyphenLimit>},
    {"w:hyphenationZone", &W::WriteIfSet<DocSetting_HyphenationZone>},
    {"w:doNotHyphenateCaps", &W::WriteSwitch<DocSetting_DoNotHyphenateCaps>},
    {"w:showEnvelope", &W::WriteSwitch<DocSetting_ShowEnvelope>},
    {"w:summaryLength", &W::WriteIfSet<DocSetting_SummaryLength>},
    {"w:clickAndTypeStyle", &W::WriteStyle<DocSetting_ClickAndTypeStyle>},
    {"w:defaultTableStyle", &W::WriteStyle<DocSetting_DefaultTableStyle>},
    {"w:evenAndOddHeaders", &W::WriteEvenAndOddHeaders},
    {"w:bookFoldRevPrinting", &W::WritePageLayout<PageLayout::BookFoldReversed>},
    {"w:bookFoldPrinting", &W::WritePageLayout<PageLayout::BookFold>},
    {"w:bookFoldPrintingSheets", &W::WriteBookFoldSheets},
    {"w:drawingGridHorizontalSpacing", &W::WriteGridSpacing<DocSetting_DrawingGridHorizontalSpacing>},
    {"w:drawingGridVerticalSpacing", &W::WriteGridSpacing<DocSetting_DrawingGridVerticalSpacing>},
    {"w:displayHorizontalDrawingGridEvery", &W::WriteUnsigned<DocSetting_DisplayHorizontalDrawingGridEvery>},
    {"w:displayVerticalDrawingGridEvery", &W::WriteUnsigned<DocSetting_DisplayVerticalDrawingGridEvery>},
    {"w:useMarginsForDrawingGridOrigin", &W::WriteSwitch<DocSetting_UseMarginsForDrawingGridOrigin>},
    {"w:drawingGridHorizontalOrigin",
     &W::WriteGridOrigin<DocSetting_DrawingGridHorizontalOrigin, kUsualGridHorizontalOrigin>},
    {"w:drawingGridVerticalOrigin",
     &W::WriteGridOrigin<DocSetting_DrawingGridVerticalOrigin, kUsualGridVerticalOrigin>},
    {"w:doNotShadeFormData", &W::WriteSwitch<DocSetting_DoNotShadeFormData>},
    {"w:punctuationKerning", &W::WriteSwitch<DocSetting_PunctuationKerning>},
    {"w:characterSpacingControl", &W::WriteCharacterSpacing},
    {"w:printTwoOnOne", &W::WritePageLayout<PageLayout::TwoOnOne>},
    {"w:strictFirstAndLastChars", &W::WriteStrictLineBreaks},
    {"w:noLineBreaksAfter",
     &W::WriteLineBreakCharacters<DocSetting_NoLineBreaksAfter, DocSetting_NoLineBreaksAfterLanguage>},
    {"w:noLineBreaksBefore",
     &W::WriteLineBreakCharacters<DocSetting_NoLineBreaksBefore, DocSetting_NoLineBreaksBeforeLanguage>},
    {"w:webPageEncoding", &W::WriteText<DocSetting_WebPageEncoding>},
    {"w:optimizeForBrowser", &W::WriteSwitch<DocSetting_OptimizeForBrowser>},
    {"w:relyOnVML", &W::WriteSwitch<DocSetting_RelyOnVML>},
    {"w:allowPNG", &W::WriteSwitch<DocSetting_AllowPNG>},
    {"w:doNotRelyOnCSS", &W::WriteSwitch<DocSetting_DoNotRelyOnCSS>},
    {"w:doNotSaveWebPagesAsSingleFile", &W::WriteSwitch<DocSetting_DoNotSaveWebPagesAsSingleFile>},
    {"w:doNotOrganizeInFolder", &W::WriteSwitch<DocSetting_DoNotOrganizeInFolder>},
    {"w:doNotUseLongFileNames", &W::WriteSwitch<DocSetting_DoNotUseLongFileNames>},
    {"w:pixelsPerInch", &W::WriteIfSet<DocSetting_PixelsPerInch>},
    {"w:targetScreenSz", &W::WriteTargetScreenSize},
    {"w:savePreviewPicture", &W::WriteSwitch<DocSetting_SavePreviewPicture>},
    {"w:validateAgainstSchema", &W::WriteStatedSwitch<DocSetting_ValidateAgainstSchema>},
    {"w:saveInvalidXML", &W::WriteStatedSwitch<DocSetting_SaveInvalidXML>},
    {"w:ignoreMixedContent", &W::WriteStatedSwitch<DocSetting_IgnoreMixedContent>},
    {"w:alwaysShowPlaceholderText", &W::WriteStatedSwitch<DocSetting_AlwaysShowPlaceholderText>},
    {"w:doNotUnderlineInvalidXML", &W::WriteSwitch<DocSetting_DoNotUnderlineInvalidXML>},
    {"w:removeWordSchemaOnSave", &W::WriteSwitch<DocSetting_RemoveWordSchemaOnSave>},
    {"w:useXSLTWhenSaving", &W::WriteSwitch<DocSetting_UseXSLTWhenSaving>},
    {"w:saveThroughXSLT", &W::WriteSaveThroughXslt},
    {"w:showXMLTags", &W::WriteSwitch<DocSetting_ShowXMLTags>},
    {"w:alwaysMergeEmptyNamespace", &W::WriteSwitch<DocSetting_AlwaysMergeEmptyNamespace>},
    {"w:footnotePr", &W::WriteFootnotePr},
    {"w:endnotePr", &W::WriteEndnotePr},
    {"w:compat", &W::WriteCompat},
    {"w:docVars", &W::WriteDocVariables},
};

std::span<const RXmlDocPrWriter::Child> RXmlDocPrWriter::Children() {
    return kChildren;
}

RXmlDocPrWriter::RXmlDocPrWriter(RXmlExportContext& context)
    : context_(context),
      document_(context.GetDocument()),
      writer_(context.GetWriter()),
      settings_(Query<IRSettings>(document_)),
      first_section_(Require<IRTextStructure>(document_).GetSectionTable().GetSectionProperties(0)),
      style_cache_(context.GetStyleCache()) {}

void RXmlDocPrWriter::Write() {
    if (!settings_) return;
    writer_.WriteElement("w:docPr", [&] {
        for (const auto& [element, write] : Children()) (this->*write)(element);
    });
}

template <SwitchSetting kSetting>
void RXmlDocPrWriter::WriteSwitch(RXmlWriter::Name element) {
    if (settings_->IsOn(kSetting)) writer_.WriteEmptyElement(element);
}

template <StatedSwitchSetting kSetting>
void RXmlDocPrWriter::WriteStatedSwitch(RXmlWriter::Name element) {
    switch (settings_->Get(kSetting)) {
        case StatedSwitch::On: return writer_.WriteEmptyElement(element);
        case StatedSwitch::Off: return writer_.WriteValElement(element, "off");
        case StatedSwitch::Unstated: return;
    }
}

// A length that the schema, and the reading, take as unsigned.
template <IntProp kSetting>
void RXmlDocPrWriter::WriteUnsigned(RXmlWriter::Name element) {
    writer_.WriteValElement(element, AsUnsigned(settings_->Get(kSetting)));
}

template <IntProp kSetting>
void RXmlDocPrWriter::WriteIfSet(RXmlWriter::Name element) {
    if (const int32_t value = settings_->Get(kSetting)) writer_.WriteValElement(element, AsUnsigned(value));
}

template <IntProp kSetting>
void RXmlDocPrWriter::WriteGridSpacing(RXmlWriter::Name element) {
    if (settings_->Get(kSetting) != kUsualGridSpacing)
        writer_.WriteValElement(element, AsUnsigned(settings_->Get(kSetting)));
}

// An origin matters where the margins do not stand in for it, so it is written with them or without, unless it is what
// its absence means.
template <IntProp kSetting, int32_t kUsual>
void RXmlDocPrWriter::WriteGridOrigin(RXmlWriter::Name element) {
    if (const int32_t origin = settings_->Get(kSetting); origin != kUsual) {
        writer_.WriteValElement(element, AsUnsigned(origin));
    }
}

template <TextSetting kSetting>
void RXmlDocPrWriter::WriteText(RXmlWriter::Name element) {
    const WStr* text = settings_->Get(kSetting);
    if (text && !text->empty()) writer_.WriteValElement(element, *text);
}

// By the name under which the style is saved, and by its number for a built-in style. A style that is not saved is
// not named.
template <ObjectProp<IRPropParent> kSetting>
void RXmlDocPrWriter::WriteStyle(RXmlWriter::Name element) {
    const auto* style = dynamic_cast<const IRStyle*>(settings_->Get(kSetting));
    if (!style || !style_cache_.GetStyleId(style)) return;
    const WStrView names = GetSavedStyleName(style->GetBuiltinIndex(), style->GetName());
    writer_.WriteElement(element, [&] {
        if (style->GetBuiltinIndex() >= 0 && style->GetBuiltinIndex() < kBuiltinStyleCount) {
            writer_.WriteIntAttr("w:sti", style->GetBuiltinIndex());
        }
        writer_.WriteStringAttr("w:val", names.substr(0, std::min(names.find(u','), names.size())));
    });
}

template <PageLayout kLayout>
void RXmlDocPrWriter::WritePageLayout(RXmlWriter::Name element) {
    const uint32_t others = PropBagFind(first_section_, SectProp_OtherPageLayouts).value_or(0);
    if (PropBagFind(first_section_, SectProp_PageLayout) == kLayout || (others >> static_cast<uint32_t>(kLayout) & 1)) {
        writer_.WriteEmptyElement(element);
    }
}

void RXmlDocPrWriter::WriteStrictLineBreaks(RXmlWriter::Name element) {
    if (settings_->Get(DocSetting_NoLineBreaksMode) == LineBreakRules::Strict) writer_.WriteEmptyElement(element);
}

// Each set that the document holds, an empty one too, which allows a break anywhere. One that it does not hold is left
// to the reader's own characters, which an empty set would replace. Under the strict rules a set is kept beside them.
template <TextSetting kSetting, IntProp kLanguage>
void RXmlDocPrWriter::WriteLineBreakCharacters(RXmlWriter::Name element) {
    if (settings_->Get(DocSetting_NoLineBreaksMode) == LineBreakRules::Normal) return;
    const WStr* characters = settings_->Get(kSetting);
    if (!characters) return;
    writer_.WriteElement(element, [&] {
        writer_.WriteNarrowAttr("w:lang", LookupEnumName(kLanguages, settings_->Get(kLanguage)), "");
        writer_.WriteStringAttr("w:val", *characters);
    });
}

// The view setting is the document's even when the host shows it in no view, and the schema asks for it.
void RXmlDocPrWriter::WriteView(RXmlWriter::Name element) {
    writer_.WriteValElement(element, LookupEnumName(kViewKinds, settings_->Get(DocSetting_View), "normal"));
}

void RXmlDocPrWriter::WriteZoom(RXmlWriter::Name element) {
    const IRDocView* view = document_.GetView();
    if (!view) return;
    writer_.WriteElement(element, [&] {
        const Zoom zoom = view->GetZoom();
        if (zoom.fit_kind != ZoomKind::None) {
            writer_.WriteNarrowAttr("w:val", LookupEnumName(kZoomKinds, zoom.fit_kind, "none"));
        }
        writer_.WriteNarrowAttr("w:percent", AsUnsigned(zoom.percentage));
    });
}

void RXmlDocPrWriter::WriteDocumentType(RXmlWriter::Name element) {
    if (const DocumentType type = settings_->Get(DocSetting_DocumentType); type != DocumentType::NotSpecified) {
        writer_.WriteValElement(element, LookupEnumName(kDocumentTypes, type, "notSpecified"));
    }
}

void RXmlDocPrWriter::WriteMailMerge(RXmlWriter::Name) {
    wordml::WriteMailMerge(writer_, *settings_);
}

// Only the kinds of marks that are hidden are named, as off.
void RXmlDocPrWriter::WriteRevisionView(RXmlWriter::Name element) {
    constexpr std::pair<std::string_view, SwitchSetting> kHides[] = {
        {"w:markup", DocSetting_HideRevisionMarkup},          {"w:comments", DocSetting_HideComments},
        {"w:ins-del", DocSetting_HideInsertionsAndDeletions}, {"w:formatting", DocSetting_HideFormattingChanges},
        {"w:ink-annotations", DocSetting_HideInkAnnotations},
    };
    if (std::ranges::none_of(kHides, [&](const auto& hide) { return settings_->IsOn(hide.second); })) return;
    writer_.WriteElement(element, [&] {
        for (const auto& [attribute, setting] : kHides) {
            if (settings_->IsOn(setting)) writer_.WriteNarrowAttr(attribute, "off");
        }
    });
}

void RXmlDocPrWriter::WriteTrackRevisions(RXmlWriter::Name element) {
    const auto* tracking = Query<IRRevisionTracking>(document_);
    if (tracking && tracking->IsTrackRevisions()) writer_.WriteEmptyElement(element);
}

void RXmlDocPrWriter::WriteProtection(RXmlWriter::Name element) {
    const auto* protection = Query<IRDocProtection>(document_);
    if (!protection) return;
    writer_.WriteElement(element, [&] {
        // Read-only without a restriction only stands in for "no mode" under protected formatting.
        const EditMode mode = protection->GetEditMode();
        if (mode != EditMode::None && (mode != EditMode::ReadOnly || protection->IsEditRestricted())) {
            writer_.WriteNarrowAttr("w:edit", LookupEnumName(kEditModes, mode, "none"));
        }
        if (protection->IsFormattingRestricted()) writer_.WriteNarrowAttr("w:formatting", "on");
        const bool enforced = protection->IsProtected() || protection->IsEnforced();
        writer_.WriteNarrowAttr("w:enforcement", enforced ? "on" : "off");
        // The schema's type holds four bytes, so that every digit is written.
        if (enforced) writer_.WriteNarrowAttr("w:unprotectPassword", FormatHex(protection->GetPasswordHash(), 8));
    });
}

void RXmlDocPrWriter::WriteEvenAndOddHeaders(RXmlWriter::Name element) {
    if (PropBagFind(first_section_, SectProp_EvenAndOddHeaders).value_or(false)) writer_.WriteEmptyElement(element);
}

void RXmlDocPrWriter::WriteBookFoldSheets(RXmlWriter::Name element) {
    const auto layout = PropBagFind(first_section_, SectProp_PageLayout);
    if (layout != PageLayout::BookFold && layout != PageLayout::BookFoldReversed) return;
    const int32_t sheets = settings_->Get(DocSetting_BookFoldPrintingSheets);
    writer_.WriteValElement(element, AsUnsigned(sheets == kAllBookFoldSheets ? kAllBookFoldSheetsInFile : sheets));
}

void RXmlDocPrWriter::WriteCharacterSpacing(RXmlWriter::Name element) {
    const CharacterSpacing spacing = settings_->Get(DocSetting_CharacterSpacingControl);
    writer_.WriteValElement(element, LookupEnumName(kCharacterSpacings, spacing, "DontCompress"));
}

// The separators that the document states are written as they are. Where it states none, the host's word is the
// default separator, unless the host has none, which an empty separator says: of the other kind of notes where the
// document states those, so that these gain none.
bool RXmlDocPrWriter::HasSeparators(SeparatorOfKind kind, SeparatorOfKind other) const {
    if (StatesSeparators(kind)) return true;
    return !settings_->IsOn(DocSetting_NoteSeparator) && !StatesSeparators(other);
}

void RXmlDocPrWriter::WriteFootnotePr(RXmlWriter::Name element) {
    if (!HasSeparators(&NoteSeparatorRule::footnote, &NoteSeparatorRule::endnote)) return;
    writer_.WriteElement(element, [&] { WriteSeparatorNotes("w:footnote", &NoteSeparatorRule::footnote); });
}

void RXmlDocPrWriter::WriteEndnotePr(RXmlWriter::Name element) {
    const bool has_notes = HasSeparators(&NoteSeparatorRule::endnote, &NoteSeparatorRule::footnote);
    const EndnotePos position = PropBagFind(first_section_, SectProp_EndnotePos).value_or(EndnotePos::DocumentEnd);
    if (!has_notes && position == EndnotePos::DocumentEnd) return;
    writer_.WriteElement(element, [&] {
        if (position != EndnotePos::DocumentEnd) {
            writer_.WriteValElement("w:pos", LookupEnumName(kEndnotePositions, position, "sect-end"));
        }
        if (has_notes) WriteSeparatorNotes("w:endnote", &NoteSeparatorRule::endnote);
    });
}

bool RXmlDocPrWriter::StatesSeparators(SeparatorOfKind kind) const {
    return std::ranges::any_of(kNoteSeparators, [&](const NoteSeparatorRule& rule) {
        const auto* part = settings_->Get(rule.*kind);
        return part && *part;
    });
}

void RXmlDocPrWriter::WriteSeparatorNotes(RXmlWriter::Name element, SeparatorOfKind kind) {
    if (!StatesSeparators(kind)) {
        writer_.WriteElement(element, [&] {
            writer_.WriteNarrowAttr("w:type", "separator");
            writer_.WriteEmptyElement("w:p");
        });
        writer_.WriteElement(element, [&] {
            writer_.WriteNarrowAttr("w:type", "continuation-separator");
            writer_.WriteRawNarrowText("<w:p><w:r><w:continuationSeparator/></w:r></w:p>");
        });
        return;
    }
    RXmlRangeExporter text_exporter(context_);
    for (const NoteSeparatorRule& rule : kNoteSeparators) {
        const auto* part = settings_->Get(rule.*kind);
        if (!part || !*part) continue;
        writer_.WriteElement(element, [&] {
            writer_.WriteNarrowAttr("w:type", rule.type);
            text_exporter.ExportRange((*part)->GetRange());
        });
    }
}

void RXmlDocPrWriter::WriteWritingStyles(RXmlWriter::Name element) {
    const WritingStyles* styles = settings_->Get(DocSetting_ActiveWritingStyles);
    if (!styles) return;
    for (const WritingStyle& style : styles->entries) {
        writer_.WriteElement(element, [&] {
            writer_.WriteStringAttr("w:lang", style.language);
            writer_.WriteNarrowAttr("w:vendorID", AsUnsigned(style.vendor_id));
            writer_.WriteNarrowAttr("w:dllVersion", AsUnsigned(style.dll_version));
            if (style.nl_check) writer_.WriteNarrowAttr("w:nlCheck", *style.nl_check ? "on" : "off");
            writer_.WriteNarrowAttr("w:optionSet", AsUnsigned(style.option_set));
        });
    }
}

void RXmlDocPrWriter::WriteProofState(RXmlWriter::Name element) {
    constexpr std::pair<std::string_view, PlainProp<ProofState>> kStates[] = {{"w:spelling", DocSetting_SpellingState},
                                                                              {"w:grammar", DocSetting_GrammarState}};
    const auto is_known = [&](const auto& state) { return settings_->Get(state.second) != ProofState::Unknown; };
    if (std::ranges::none_of(kStates, is_known)) return;
    writer_.WriteElement(element, [&] {
        for (const auto& [attribute, setting] : kStates) {
            const ProofState state = settings_->Get(setting);
            if (state != ProofState::Unknown)
                writer_.WriteNarrowAttr(attribute, LookupEnumName(kProofStates, state, "dirty"));
        }
    });
}

void RXmlDocPrWriter::WriteStyleFilter(RXmlWriter::Name element) {
    if (const int32_t filter = settings_->Get(DocSetting_StylePaneFormatFilter); filter != kNoStyleFilter) {
        writer_.WriteValElement(element, FormatHex(static_cast<uint16_t>(filter), 4));
    }
}

void RXmlDocPrWriter::WriteTargetScreenSize(RXmlWriter::Name element) {
    if (const TargetScreenSize size = settings_->Get(DocSetting_TargetScreenSize); size != TargetScreenSize::None) {
        writer_.WriteValElement(element, LookupEnumName(kTargetScreenSizes, size, "800x600"));
    }
}

void RXmlDocPrWriter::WriteSaveThroughXslt(RXmlWriter::Name element) {
    const WStr* transform = settings_->Get(DocSetting_SaveThroughXslt);
    const WStr* solution = settings_->Get(DocSetting_SaveThroughXsltSolution);
    const bool has_transform = transform && !transform->empty();
    const bool has_solution = solution && !solution->empty();
    if (!has_transform && !has_solution) return;
    writer_.WriteElement(element, [&] {
        if (has_transform) writer_.WriteStringAttr("w:xslt", *transform);
        if (has_solution) writer_.WriteStringAttr("w:solutionID", *solution);
    });
}

void RXmlDocPrWriter::WriteDocVariables(RXmlWriter::Name element) {
    const DocVariables* variables = settings_->Get(DocSetting_DocVariables);
    if (!variables || variables->entries.empty()) return;
    writer_.WriteElement(element, [&] {
        for (const auto& variable : variables->entries) {
            writer_.WriteElement("w:docVar", [&] {
                writer_.WriteStringAttr("w:name", variable.first);
                writer_.WriteStringAttr("w:val", variable.second);
            });
        }
    });
}

void RXmlDocPrWriter::WriteCompat(RXmlWriter::Name element) {
    writer_.WriteElement(element, [&] {
        for (const SwitchRule& rule : kCompatOptions) {
            if (settings_->IsOn(rule.setting)) writer_.WriteEmptyElement(rule.element);
        }
        const bool east_asian_system = std::ranges::count(kEastAsianSystemLanguages, GetSystemDefaultLangId()) > 0;
        if (east_asian_system && !settings_->IsOn(DocSetting_UseFELayout)) writer_.WriteEmptyElement("w:useFELayout");
    });
}

}  // namespace wordml
