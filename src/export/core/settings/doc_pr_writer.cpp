#include "export/core/settings/doc_pr_writer.h"

#include <algorithm>

#include "common/section_words.h"
#include "common/settings_words.h"
#include "export/core/export_context.h"
#include "export/core/settings/mail_merge_writer.h"
#include "hostapi/doc_view.h"
#include "hostapi/revision_tracking.h"
#include "hostapi/text_structure.h"
#include "runtime/environment.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr int32_t kUsualGridSpacing = 180;

// Simplified and traditional Chinese, and the primary ids of Japanese and Korean.
constexpr int32_t kEastAsianSystemLanguages[] = {0x0804, 0x0404, 0x0011, 0x0012};

// These say w:val="1".
constexpr SwitchRule kFlags[] = {
    {"w:displayBackgroundShape", DocSetting_DisplayBackgroundShape},
    {"w:alignBordersAndEdges", DocSetting_AlignBordersAndEdges},
    {"w:doNotShadeFormData", DocSetting_DoNotShadeFormData},
};

constexpr SwitchRule kSwitches[] = {
    {"w:printFormsData", DocSetting_PrintFormsData},
    {"w:punctuationKerning", DocSetting_PunctuationKerning},
    {"w:embedTrueTypeFonts", DocSetting_EmbedTrueTypeFonts},
    {"w:doNotEmbedSystemFonts", DocSetting_DoNotEmbedSystemFonts},
    {"w:saveSubsetFonts", DocSetting_SaveSubsetFonts},
    {"w:bordersDontSurroundHeader", DocSetting_BordersDontSurroundHeader},
    {"w:bordersDontSurroundFooter", DocSetting_BordersDontSurroundFooter},
};

void WriteThoseThatAreOn(RXmlWriter& writer, const IRSettings& settings, std::span<const SwitchRule> rules) {
    for (const SwitchRule& rule : rules) {
        if (settings.IsOn(rule.setting)) writer.WriteEmptyElement(rule.element);
    }
}

std::string AsUnsigned(int32_t value) {
    return std::to_string(static_cast<uint32_t>(value));
}

}  // namespace

RXmlDocPrWriter::RXmlDocPrWriter(RXmlExportContext& context)
    : document_(context.GetDocument()),
      writer_(context.GetWriter()),
      settings_(Query<IRSettings>(document_)),
      first_section_(Require<IRTextStructure>(document_).GetSectionTable().GetSectionProperties(0)) {}

void RXmlDocPrWriter::Write() {
    if (!settings_) return;
    writer_.WriteElement("w:docPr", [&] {
        WriteView();
        if (settings_->IsOn(DocSetting_RemovePersonalInformation)) {
            writer_.WriteEmptyElement("w:removePersonalInformation");
        }
        if (const DocumentType type = settings_->Get(DocSetting_DocumentType); type != DocumentType::NotSpecified) {
            writer_.WriteValElement("w:documentType", LookupEnumName(kDocumentTypes, type, "notSpecified"));
        }
        WriteBookFold();
        const CharacterSpacing spacing = settings_->Get(DocSetting_CharacterSpacingControl);
        writer_.WriteValElement("w:characterSpacingControl",
                                LookupEnumName(kCharacterSpacings, spacing, "DontCompress"));
        WriteFlag("w:gutterAtTop", settings_->IsOn(DocSetting_GutterAtTop));
        WriteMailMerge(writer_, *settings_);
        WriteProtection();
        WriteSwitches();
        writer_.WriteValElement("w:defaultTabStop", settings_->Get(DocSetting_DefaultTabStop));
        WriteDrawingGrid();
        WriteLineBreakRules();
        WritePageLayout();
        WriteNotes();
        WriteCompat();
    });
}

void RXmlDocPrWriter::WriteView() {
    const IRDocView* view = document_.GetView();
    if (!view) return;
    writer_.WriteValElement("w:view", LookupEnumName(kViewKinds, settings_->Get(DocSetting_View), "normal"));
    writer_.WriteElement("w:zoom", [&] {
        const Zoom zoom = view->GetZoom();
        if (zoom.fit_kind != ZoomKind::None) {
            writer_.WriteNarrowAttr("w:val", LookupEnumName(kZoomKinds, zoom.fit_kind, "none"));
        }
        writer_.WriteIntAttr("w:percent", zoom.percentage);
    });
}

void RXmlDocPrWriter::WriteBookFold() {
    const auto layout = PropBagFind(first_section_, SectProp_PageLayout);
    if (layout != PageLayout::BookFold && layout != PageLayout::BookFoldReversed) return;
    WriteFlag(layout == PageLayout::BookFold ? "w:bookFoldPrinting" : "w:bookFoldRevPrinting", true);
    const int32_t sheets = settings_->Get(DocSetting_BookFoldPrintingSheets);
    writer_.WriteValElement("w:bookFoldPrintingSheets",
                            AsUnsigned(sheets == kAllBookFoldSheets ? kAllBookFoldSheetsInFile : sheets));
}

void RXmlDocPrWriter::WriteProtection() {
    const auto* protection = Query<IRDocProtection>(document_);
    if (!protection) return;
    writer_.WriteElement("w:documentProtection", [&] {
        // Read-only without a restriction only stands in for "no mode" under protected formatting.
        const EditMode mode = protection->GetEditMode();
        if (mode != EditMode::None && (mode != EditMode::ReadOnly || protection->IsEditRestricted())) {
            writer_.WriteNarrowAttr("w:edit", LookupEnumName(kEditModes, mode, "none"));
        }
        if (protection->IsFormattingRestricted()) writer_.WriteNarrowAttr("w:formatting", "on");
        const bool enforced = protection->IsProtected() || protection->IsEnforced();
        writer_.WriteNarrowAttr("w:enforcement", enforced ? "on" : "off");
        if (enforced) writer_.WriteNarrowAttr("w:unprotectPassword", FormatHex(protection->GetPasswordHash(), 1));
    });
}

void RXmlDocPrWriter::WriteSwitches() {
    for (const SwitchRule& rule : kFlags) WriteFlag(rule.element, settings_->IsOn(rule.setting));
    WriteThoseThatAreOn(writer_, *settings_, kSwitches);
    const auto* tracking = Query<IRRevisionTracking>(document_);
    WriteFlag("w:trackRevisions", tracking && tracking->IsTrackRevisions());
}

void RXmlDocPrWriter::WriteDrawingGrid() {
    const auto write_spacing = [&](RXmlWriter::Name element, IntProp setting) {
        if (settings_->Get(setting) != kUsualGridSpacing) writer_.WriteValElement(element, settings_->Get(setting));
    };
    write_spacing("w:drawingGridHorizontalSpacing", DocSetting_DrawingGridHorizontalSpacing);
    write_spacing("w:drawingGridVerticalSpacing", DocSetting_DrawingGridVerticalSpacing);
    writer_.WriteValElement("w:displayHorizontalDrawingGridEvery",
                            settings_->Get(DocSetting_DisplayHorizontalDrawingGridEvery));
    writer_.WriteValElement("w:displayVerticalDrawingGridEvery",
                            settings_->Get(DocSetting_DisplayVerticalDrawingGridEvery));

    if (!settings_->IsOn(DocSetting_UseMarginsForDrawingGridOrigin)) return;
    writer_.WriteEmptyElement("w:useMarginsForDrawingGridOrigin");
    writer_.WriteValElement("w:drawingGridHorizontalOrigin",
                            AsUnsigned(settings_->Get(DocSetting_DrawingGridHorizontalOrigin)));
    writer_.WriteValElement("w:drawingGridVerticalOrigin",
                            AsUnsigned(settings_->Get(DocSetting_DrawingGridVerticalOrigin)));
}

void RXmlDocPrWriter::WriteLineBreakRules() {
    if (settings_->Get(DocSetting_NoLineBreaksMode) != LineBreakRules::Custom) return;
    const auto write_characters = [&](RXmlWriter::Name element, const WStr* characters) {
        writer_.WriteElement(element, [&] {
            writer_.WriteNarrowAttr("w:lang", "ZH-CN");
            writer_.WriteStringAttr("w:val", characters ? *characters : WStrView());
        });
    };
    write_characters("w:noLineBreaksAfter", settings_->Get(DocSetting_NoLineBreaksAfter));
    write_characters("w:noLineBreaksBefore", settings_->Get(DocSetting_NoLineBreaksBefore));
}

void RXmlDocPrWriter::WritePageLayout() {
    const auto layout = PropBagFind(first_section_, SectProp_PageLayout);
    WriteFlag("w:evenAndOddHeaders", PropBagFind(first_section_, SectProp_EvenAndOddHeaders).value_or(false));
    WriteFlag("w:printTwoOnOne", layout == PageLayout::TwoOnOne);
    WriteFlag("w:mirrorMargins", layout == PageLayout::MirrorMargins);
}

// The separator notes are written only to say that there is no separator.
void RXmlDocPrWriter::WriteNotes() {
    const bool has_separator = settings_->IsOn(DocSetting_NoteSeparator);
    if (!has_separator) writer_.WriteElement("w:footnotePr", [&] { WriteSeparatorNotes("w:footnote"); });

    const EndnotePos position = PropBagFind(first_section_, SectProp_EndnotePos).value_or(EndnotePos::DocumentEnd);
    if (has_separator && position == EndnotePos::DocumentEnd) return;
    writer_.WriteElement("w:endnotePr", [&] {
        if (position != EndnotePos::DocumentEnd) {
            writer_.WriteValElement("w:pos", LookupEnumName(kEndnotePositions, position, "sect-end"));
        }
        if (!has_separator) WriteSeparatorNotes("w:endnote");
    });
}

void RXmlDocPrWriter::WriteSeparatorNotes(RXmlWriter::Name element) {
    writer_.WriteElement(element, [&] {
        writer_.WriteNarrowAttr("w:type", "separator");
        writer_.WriteEmptyElement("w:p");
    });
    writer_.WriteElement(element, [&] {
        writer_.WriteNarrowAttr("w:type", "continuation-separator");
        writer_.WriteRawNarrowText("<w:p><w:r><w:continuationSeparator/></w:r></w:p>");
    });
}

void RXmlDocPrWriter::WriteCompat() {
    writer_.WriteElement("w:compat", [&] {
        WriteThoseThatAreOn(writer_, *settings_, kCompatOptions);
        const bool east_asian_system = std::ranges::count(kEastAsianSystemLanguages, GetSystemDefaultLangId()) > 0;
        if (east_asian_system && !settings_->IsOn(DocSetting_UseFELayout)) writer_.WriteEmptyElement("w:useFELayout");
    });
}

void RXmlDocPrWriter::WriteFlag(RXmlWriter::Name element, bool on) {
    if (on) writer_.WriteValElement(element, "1");
}

}  // namespace wordml
