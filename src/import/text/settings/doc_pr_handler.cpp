/*
 * Turns the children of w:docPr into settings of the document. For a whole document, ReadUnstated
 * first writes the values that silence means, and the handler then overwrites those that the file
 * states, so the two must run in that order. OnAttributes gives an element with a form of its own
 * to a dedicated reader and leaves the others to ReadByRule, which finds them in the tables below.
 * Values mostly go straight to IRSettings, but the presence switches and writing styles wait in
 * the handler until EndElement. Layout flags, protection and note properties go to the import's
 * own RXmlImportSettings instead.
 */
#include "import/text/settings/doc_pr_handler.h"

#include <algorithm>

#include "common/font_words.h"
#include "common/language_words.h"
#include "common/section_words.h"
#include "common/settings_words.h"
#include "hostapi/range_objects.h"
#include "hostapi/read_iterator.h"
#include "hostapi/text_service.h"
#include "import/core/import_context.h"
#include "import/core/import_settings.h"
#include "import/text/body/header_story_handler.h"
#include "import/text/body/section_properties.h"
#include "import/text/settings/compat_handler.h"
#include "import/text/settings/mail_merge_reader.h"
#include "import/text/styles/style_context.h"
#include "model/para_props.h"

namespace wordml {
namespace {

// Pairs the token of an element or attribute with the setting, or the member, that it fills. The
// type of the target decides how the loops over a table convert the value, so each table holds one
// kind of target.
template <class Target>
struct Rule {
    Token element;
    Target target;
};

// These pass through a PresenceSwitches object: ReadByRule offers it each element, and nothing
// reaches the settings before Flush. The kSwitches below are written at once instead.
constexpr SwitchRule kPresenceSwitches[] = {
    {"w:punctuationKerning", DocSetting_PunctuationKerning},
    {"w:displayBackgroundShape", DocSetting_DisplayBackgroundShape},
    {"w:alignBordersAndEdges", DocSetting_AlignBordersAndEdges},
    {"w:doNotShadeFormData", DocSetting_DoNotShadeFormData, false},
    {"w:embedTrueTypeFonts", DocSetting_EmbedTrueTypeFonts},
    {"w:doNotEmbedSystemFonts", DocSetting_DoNotEmbedSystemFonts},
    {"w:saveSubsetFonts", DocSetting_SaveSubsetFonts},
    {"w:printFormsData", DocSetting_PrintFormsData},
};

// ReadByRule writes these as their elements arrive, and ReadUnstated walks the same table to turn
// them off. A row added here therefore gets its unstated value without an entry elsewhere.
constexpr Rule<SwitchSetting> kSwitches[] = {
    {tok::w::removePersonalInformation, DocSetting_RemovePersonalInformation},
    {tok::w::bordersDontSurroundHeader, DocSetting_BordersDontSurroundHeader},
    {tok::w::bordersDontSurroundFooter, DocSetting_BordersDontSurroundFooter},
    {tok::w::gutterAtTop, DocSetting_GutterAtTop},
    {tok::w::useMarginsForDrawingGridOrigin, DocSetting_UseMarginsForDrawingGridOrigin},
    {tok::w::autoHyphenation, DocSetting_AutoHyphenation},
    {tok::w::doNotHyphenateCaps, DocSetting_DoNotHyphenateCaps},
    {tok::w::dontDisplayPageBoundaries, DocSetting_DontDisplayPageBoundaries},
    {tok::w::hideSpellingErrors, DocSetting_HideSpellingErrors},
    {tok::w::hideGrammaticalErrors, DocSetting_HideGrammaticalErrors},
    {tok::w::formsDesign, DocSetting_FormsDesign},
    {tok::w::linkStyles, DocSetting_LinkStyles},
    {tok::w::showEnvelope, DocSetting_ShowEnvelope},
    {tok::w::printPostScriptOverText, DocSetting_PrintPostScriptOverText},
    {tok::w::printFractionalCharacterWidth, DocSetting_PrintFractionalCharacterWidth},
    {tok::w::saveFormsData, DocSetting_SaveFormsData},
    {tok::w::autoFormatOverride, DocSetting_AutoFormatOverride},
    {tok::w::savePreviewPicture, DocSetting_SavePreviewPicture},
    {tok::w::optimizeForBrowser, DocSetting_OptimizeForBrowser},
    {tok::w::relyOnVML, DocSetting_RelyOnVML},
    {tok::w::allowPNG, DocSetting_AllowPNG},
    {tok::w::doNotRelyOnCSS, DocSetting_DoNotRelyOnCSS},
    {tok::w::doNotSaveWebPagesAsSingleFile, DocSetting_DoNotSaveWebPagesAsSingleFile},
    {tok::w::doNotOrganizeInFolder, DocSetting_DoNotOrganizeInFolder},
    {tok::w::doNotUseLongFileNames, DocSetting_DoNotUseLongFileNames},
    {tok::w::doNotUnderlineInvalidXML, DocSetting_DoNotUnderlineInvalidXML},
    {tok::w::removeWordSchemaOnSave, DocSetting_RemoveWordSchemaOnSave},
    {tok::w::useXSLTWhenSaving, DocSetting_UseXSLTWhenSaving},
    {tok::w::showXMLTags, DocSetting_ShowXMLTags},
    {tok::w::alwaysMergeEmptyNamespace, DocSetting_AlwaysMergeEmptyNamespace},
};

// These have three states, not two: On and Off come from an element that is there, and Unstated
// from ReadUnstated. An element that says off is thus kept apart from one that the file leaves
// out.
constexpr Rule<StatedSwitchSetting> kStatedSwitches[] = {
    {tok::w::validateAgainstSchema, DocSetting_ValidateAgainstSchema},
    {tok::w::saveInvalidXML, DocSetting_SaveInvalidXML},
    {tok::w::ignoreMixedContent, DocSetting_IgnoreMixedContent},
    {tok::w::alwaysShowPlaceholderText, DocSetting_AlwaysShowPlaceholderText},
};

// Each attribute of w:revisionView hides its kind of marks by being off.
constexpr Rule<SwitchSetting> kRevisionViewHides[] = {
    {tok::w::markup, DocSetting_HideRevisionMarkup},          {tok::w::comments, DocSetting_HideComments},
    {tok::w::ins_del, DocSetting_HideInsertionsAndDeletions}, {tok::w::formatting, DocSetting_HideFormattingChanges},
    {tok::w::ink_annotations, DocSetting_HideInkAnnotations},
};

// The table holds no defaults. Each setting here has its unstated value in kUnstatedValues, and a
// new row needs one there too, or a whole document that leaves the element out would keep the
// host's number.
constexpr Rule<IntProp> kNumbers[] = {
    {tok::w::defaultTabStop, DocSetting_DefaultTabStop},
    {tok::w::consecutiveHyphenLimit, DocSetting_ConsecutiveHyphenLimit},
    {tok::w::hyphenationZone, DocSetting_HyphenationZone},
    {tok::w::summaryLength, DocSetting_SummaryLength},
    {tok::w::pixelsPerInch, DocSetting_PixelsPerInch},
    {tok::w::drawingGridHorizontalSpacing, DocSetting_DrawingGridHorizontalSpacing},
    {tok::w::drawingGridVerticalSpacing, DocSetting_DrawingGridVerticalSpacing},
    {tok::w::drawingGridHorizontalOrigin, DocSetting_DrawingGridHorizontalOrigin},
    {tok::w::drawingGridVerticalOrigin, DocSetting_DrawingGridVerticalOrigin},
    {tok::w::displayHorizontalDrawingGridEvery, DocSetting_DisplayHorizontalDrawingGridEvery},
    {tok::w::displayVerticalDrawingGridEvery, DocSetting_DisplayVerticalDrawingGridEvery},
};

// Both settings appear again in kUnstatedTexts, which empties them before a whole document is
// read.
constexpr Rule<TextSetting> kTexts[] = {
    {tok::w::attachedTemplate, DocSetting_AttachedTemplate},
    {tok::w::webPageEncoding, DocSetting_WebPageEncoding},
};

// Each names a style of its type by the name that the document saved it under.
struct StyleRule {
    Token element;
    ObjectProp<IRPropParent> setting;
    StyleType type;
};

constexpr StyleRule kStyles[] = {
    {tok::w::clickAndTypeStyle, DocSetting_ClickAndTypeStyle, StyleType::Paragraph},
    {tok::w::defaultTableStyle, DocSetting_DefaultTableStyle, StyleType::Table},
};

// The targets are members of RXmlImportSettings, not settings of the host. ReadUnstated does not
// touch them, so an element that is left out leaves the member with what it already holds.
constexpr Rule<bool RXmlImportSettings::*> kLayoutFlags[] = {
    {tok::w::mirrorMargins, &RXmlImportSettings::mirror_margins},
    {tok::w::evenAndOddHeaders, &RXmlImportSettings::even_and_odd_headers},
    {tok::w::bookFoldRevPrinting, &RXmlImportSettings::book_fold_rev_printing},
    {tok::w::bookFoldPrinting, &RXmlImportSettings::book_fold_printing},
    {tok::w::printTwoOnOne, &RXmlImportSettings::print_two_on_one},
};

// What a whole document means by leaving a setting out, which is Word's default and need not be what a new document of
// the host has. The switches are then off; these settings hold more than a switch.
struct UnstatedValue {
    // The type_identity_t keeps the value out of template deduction: T comes from the property
    // alone, and a literal such as 720 is converted to it rather than competing with it. Storing
    // the result as a raw word lets properties of different types stand in one array.
    template <class T>
    constexpr UnstatedValue(PlainProp<T> prop, std::type_identity_t<T> value)
        : setting(prop), word(PlainProp<T>::ToWord(value)) {}

    PropId setting;
    uintptr_t word;
};

// Each row sets a different property, so their order does not matter. NoteSeparator begins as true
// here, and RXmlNoteSeparatorHandler turns it off when it meets a separator that shows nothing.
constexpr UnstatedValue kUnstatedValues[] = {
    {DocSetting_View, ViewKind::Print},  // the format asks for a w:view and gives it no default
    {DocSetting_ZoomPercent, 100},
    {DocSetting_ZoomKind, ZoomKind::None},
    {DocSetting_DocumentType, DocumentType::NotSpecified},
    {DocSetting_CharacterSpacingControl, CharacterSpacing::DontCompress},
    {DocSetting_DefaultTabStop, 720},  // half an inch
    {DocSetting_ConsecutiveHyphenLimit, 0},
    {DocSetting_HyphenationZone, 0},
    {DocSetting_SummaryLength, 0},
    {DocSetting_PixelsPerInch, 0},
    {DocSetting_StylePaneFormatFilter, kNoStyleFilter},
    {DocSetting_TargetScreenSize, TargetScreenSize::None},
    {DocSetting_SpellingState, ProofState::Unknown},
    {DocSetting_GrammarState, ProofState::Unknown},
    {DocSetting_BookFoldPrintingSheets, kAllBookFoldSheets},
    {DocSetting_DrawingGridHorizontalSpacing, kUsualGridSpacing},
    {DocSetting_DrawingGridVerticalSpacing, kUsualGridSpacing},
    {DocSetting_DrawingGridHorizontalOrigin, kUsualGridHorizontalOrigin},
    {DocSetting_DrawingGridVerticalOrigin, kUsualGridVerticalOrigin},
    {DocSetting_DisplayHorizontalDrawingGridEvery, 1},
    {DocSetting_DisplayVerticalDrawingGridEvery, 1},
    {DocSetting_NoLineBreaksMode, LineBreakRules::Normal},
    {DocSetting_NoteSeparator, true},
    {DocSetting_MailMergeMainDocumentType, MergeDocumentType::None},
    {DocSetting_MailMergeDataType, MergeDataType::None},
    {DocSetting_MailMergeActiveRecord, 0},
    {DocSetting_MailMergeDestination, MergeDestination::None},
    {DocSetting_MailMergeCheckErrors, 0},
    {DocSetting_DefaultFontsHint, FontHint::Default},
};

// The switches that the tables above and that of w:compat leave out.
constexpr SwitchSetting kUnstatedSwitches[] = {
    DocSetting_MailMergeLinkToQuery,  DocSetting_MailMergeViewMergedData,
    DocSetting_MailMergeDefaultSql,   DocSetting_MailMergeDoNotSuppressBlankLines,
    DocSetting_MailMergeAsAttachment, DocSetting_HasFitText,
};

// A set of line-break characters that the file does not state is none, not an empty one.
constexpr TextSetting kUnstatedLineBreakCharacters[] = {
    DocSetting_NoLineBreaksBefore,
    DocSetting_NoLineBreaksAfter,
};

// These are reset to an empty string, whereas ReadUnstated gives the line-break characters above
// no value at all.
constexpr TextSetting kUnstatedTexts[] = {
    DocSetting_MailMergeQuery,
    DocSetting_MailMergeConnectString,
    DocSetting_OdsoUdl,
    DocSetting_OdsoTable,
    DocSetting_DataSource,
    DocSetting_OdsoSource,
    DocSetting_MailMergeHeaderSource,
    DocSetting_MailMergeAddressFieldName,
    DocSetting_MailMergeSubject,
    DocSetting_AttachedTemplate,
    DocSetting_WebPageEncoding,
    DocSetting_SaveThroughXslt,
    DocSetting_SaveThroughXsltSolution,
};

// Text without a number leaves a setting as it is: a zoom or a tab stop of 0 is nothing that the file meant. So does a
// negative number, which none of these unsigned settings can be, rather than come back as the largest.
std::optional<int32_t> ReadNumber(const XmlRoAttr& element, Token attribute) {
    WStrView text = element.FindText(attribute).value_or(u"");
    // The sign is looked for on a copy of the view, so the second parse begins at the start of the
    // text whatever the first one consumes. With -5 the test finds a negative number and the
    // setting is left alone; 720 passes it and is parsed again as unsigned.
    if (WStrView sign = text; TakeInt32(sign).value_or(0) < 0) return std::nullopt;
    return TakeUInt32(text);
}

// For a setting whose value is one word of a fixed list. When FindEnum finds no value nothing is
// written, and the setting keeps its unstated value or the host's.
template <class T, size_t N>
void ReadWord(const XmlRoAttr& element, const REnumNameMap<T, N>& words, IRSettings& settings, PlainProp<T> setting) {
    if (const auto value = element.FindEnum(tok::w::val, words)) settings.Set(setting, *value);
}

// Builds a complete record, in which an attribute left out means no edit mode, no enforcement or
// no formatting protection. The caller assigns it whole, so a second w:documentProtection replaces
// all of the first and does not merge with it.
RXmlDocProtection ReadDocumentProtection(const XmlRoAttr& element) {
    return {
        .edit_mode = element.FindEnum(tok::w::edit, kEditModes).value_or(EditMode::None),
        .password_hash = ParseHex32(element.FindText(tok::w::unprotectPassword).value_or(u"")),
        .enforcement = element.FindBool(tok::w::enforcement).value_or(false),
        .formatting = element.FindBool(tok::w::formatting).value_or(false),
    };
}

// A separator that shows nothing: only empty paragraphs, none of them numbered or in a table.
bool ShowsNothing(IRDocument& document, Range part) {
    // The characters alone cannot settle it: two paragraph marks pass the first test even if the
    // second paragraph is numbered, and its number would show. The paragraphs' properties are
    // therefore checked as well.
    auto& text = Require<IRReadIteratorFactory>(document);
    const WStr characters = text.GetText(part);
    if (std::ranges::any_of(characters, [](char16_t c) { return c != ch::kParagraphMark; })) return false;
    const std::unique_ptr<IRReadIterator> paragraphs = text.CreateReadIterator(part);
    // Without paragraphs to walk, the test of the characters decides, and it has been passed.
    if (!paragraphs) return true;
    // The properties are read before the first call of Next, so that the paragraph the iterator
    // starts on is checked too.
    do {
        const BagPtr properties = paragraphs->GetProperties(Unit::Paragraph);
        // A list object that is present but null counts as no numbering, hence the value_or before
        // the test.
        if (PropBagHas(properties, ParaProp_TableMark) ||
            PropBagFind(properties, ParaProp_ListObject).value_or(nullptr)) {
            return false;
        }
    } while (paragraphs->Next(Unit::Paragraph));
    return true;
}

// A note of w:footnotePr or w:endnotePr: a separator, a continuation separator or a continuation notice, kept where a
// whole document is read. An empty separator is also the host's word for none.
class RXmlNoteSeparatorHandler final : public RXmlHeaderStoryHandler {
public:
    RXmlNoteSeparatorHandler(RXmlImportContext& context, IRSettings& settings)
        : RXmlHeaderStoryHandler(context), settings_(settings) {}

private:
    // Accepts a note only if a whole document is read and its w:type is in kNoteSeparators; a
    // missing w:type matches no row. On acceptance it sets prop_ and is_separator_, which Store
    // relies on when the content has been read.
    bool Begin(Token token, const XmlRoAttr& attributes) override {
        if (context_.GetImportFlags().Mode() != ImportMode::WholeDocument) return false;
        const auto type = attributes.FindText(tok::w::type);
        const auto rule = std::ranges::find_if(
            kNoteSeparators, [&](const NoteSeparatorRule& candidate) { return type && Equals(*type, candidate.type); });
        if (rule == std::end(kNoteSeparators)) return false;
        prop_ = token == tok::w::footnote ? rule->footnote : rule->endnote;
        // This depends on the order of kNoteSeparators: its first row has to be the separator
        // itself. With another row in front, Store would test the wrong kind of note for
        // emptiness.
        is_separator_ = rule == std::begin(kNoteSeparators);
        return true;
    }

    bool KeepsContentInPlace() const override { return false; }

    // The part is stored even when it shows nothing, and NoteSeparator is turned off besides.
    // Nothing here turns it on again, so one empty separator is enough, whether of footnotes or
    // endnotes.
    void Store(IRRangeObject& part) override {
        settings_.Set(prop_, &part);
        if (is_separator_ && ShowsNothing(context_.GetDocument(), part.GetRange())) {
            settings_.Set(DocSetting_NoteSeparator, false);
        }
    }

    IRSettings& settings_;
    NoteSeparatorProp prop_ = DocSetting_FootnoteSeparator;
    bool is_separator_ = false;
};

// w:footnotePr and w:endnotePr: how the notes of every section are placed and numbered, and their separators.
class RXmlDocNotePrHandler final : public RXmlElementHandler {
public:
    RXmlDocNotePrHandler(RXmlImportContext& context, IRSettings& settings)
        : RXmlElementHandler(context), settings_(settings) {}

    // One class serves both elements, so the parent's token is kept here; the token that
    // OnAttributes gets is that of the child.
    bool StartElement(Token token, const XmlRoAttr&) override {
        note_pr_ = token;
        return true;
    }

    // A w:footnote or w:endnote holds a story and needs a handler that can read one. The other
    // children are plain values, which OnAttributes takes from their attributes.
    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token != tok::w::footnote && token != tok::w::endnote) return SimpleChild();
        return Child<RXmlNoteSeparatorHandler>(settings_);
    }

    void OnAttributes(Token token, const XmlRoAttr& element) override {
        RXmlImportSettings& settings = context_.GetDocSettings();
        ReadNoteProperty(note_pr_, token, element, settings.note_props);
        // The position sect-end of endnotes is recorded a second time, as a section property. With
        // another position, or none, that property is left as it is.
        if (note_pr_ == tok::w::endnotePr && token == tok::w::pos && element.FindText(tok::w::val) == u"sect-end") {
            PropBagSet(settings.section_props, SectProp_EndnotePos, EndnotePos::SectionEnd);
        }
    }

private:
    IRSettings& settings_;
    Token note_pr_ = tok::w::footnotePr;
};

// The built-in number finds a style whatever the document calls it; else the name, and last the identifier, which
// some writers put in its place. A style of another type that has the name is passed over.
IRStyle* FindNamedStyle(RXmlImportContext& context, const XmlRoAttr& element, StyleType type) {
    const auto name = element.FindText(tok::w::val);
    const auto* sheet = Query<IRStyleSheet>(context.GetDocument());
    if (!name || !sheet) return nullptr;
    // Turns a style of the wrong type into null, so that each attempt below falls through to the
    // next one. If a character style bears the name while a paragraph style is wanted, the search
    // goes on to the identifier.
    const auto of_type = [type](IRStyle* style) { return style && style->GetType() == type ? style : nullptr; };
    const auto builtin = ParseWholeInt32(element.FindText(tok::w::sti).value_or(u""));
    // A w:sti is used only from 0 up to, but not including, sti::kUser. A missing or unreadable
    // number skips the step, and the name decides.
    if (builtin && *builtin >= 0 && *builtin < sti::kUser) {
        if (IRStyle* style = of_type(sheet->GetBuiltinStyle(*builtin))) return style;
    }
    if (IRStyle* style = of_type(sheet->FindStyle(*name))) return style;
    const RXmlStyleContext& styles = context.GetStyleContext();
    // The last attempt asks the import's own record of styles, not the sheet. The style it gives
    // may be null, and the caller has to test for that.
    return styles.GetRecord(styles.FindStyleIndex(*name), type).style;
}

}  // namespace

void RXmlDocPrHandler::ReadUnstated(RXmlImportContext& context) {
    const ImportFlags flags = context.GetImportFlags();
    auto* settings = Query<IRSettings>(context.GetDocument());
    // StartElement tests kContentOnly as well, so an import of content alone gets neither these
    // values nor those that the file states.
    if (!settings || flags.Mode() != ImportMode::WholeDocument || (flags.Options() & ImportFlags::kContentOnly)) return;

    for (const auto& [setting, word] : kUnstatedValues) settings->SetValue(setting, {word, nullptr});
    // The false passes through Translate, as a written value does in ReadByRule, so a switch left
    // out and a switch written as off end as the same value.
    for (const SwitchSetting setting : kUnstatedSwitches) settings->Set(setting, setting.Translate(false));
    for (const auto& [element, setting] : kSwitches) settings->Set(setting, setting.Translate(false));
    for (const auto& [attribute, setting] : kRevisionViewHides) settings->Set(setting, setting.Translate(false));
    for (const auto& [element, setting] : kStatedSwitches) settings->Set(setting, StatedSwitch::Unstated);
    for (const TextSetting setting : kUnstatedTexts) settings->Set(setting, WStr());
    for (const TextSetting setting : kUnstatedLineBreakCharacters) settings->SetValue(setting, {});
    // The settings that hold an object are cleared with null. Their readers write only when they
    // have found something, so what is not cleared here would stay from the host's document.
    settings->Set(DocSetting_FieldMapData, nullptr);
    settings->Set(DocSetting_OdsoDetails, nullptr);
    settings->Set(DocSetting_DocVariables, nullptr);
    settings->Set(DocSetting_ActiveWritingStyles, nullptr);
    for (const StyleRule& rule : kStyles) settings->Set(rule.setting, nullptr);
    // This temporary set has been offered no element, so its Flush says what a w:docPr with none
    // of these switches would say.
    PresenceSwitches(kPresenceSwitches).Flush(*settings, ImportMode::WholeDocument);
    // This also marks the compatibility options as present and sets the mode of Word 2003, even if
    // no w:compat follows. One that does follow flushes its own options over these.
    ReadEmptyCompat(*settings);
}

// The settings may be null when the document offers none. StartElement then returns false, and the
// methods that follow rely on that: they dereference settings_ without a test.
RXmlDocPrHandler::RXmlDocPrHandler(RXmlImportContext& context)
    : RXmlElementHandler(context), settings_(Query<IRSettings>(context.GetDocument())), switches_(kPresenceSwitches) {}

// Each w:docPr starts with a new list of writing styles and without a request for strict rules.
// The list has to be made anew because EndElement may have moved the last one into the settings.
bool RXmlDocPrHandler::StartElement(Token, const XmlRoAttr&) {
    writing_styles_ = MakeRef<WritingStyles>();
    is_strict_ = false;
    return settings_ && !(context_.GetImportFlags().Options() & ImportFlags::kContentOnly);
}

// Only the elements whose children need handling one by one get a handler. Others arrive whole:
// ReadDocVariables, for one, walks the children of w:docVars by itself.
XmlAttrHandler* RXmlDocPrHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::compat: return Child<RXmlCompatHandler>(*settings_);
        case tok::w::footnotePr:
        case tok::w::endnotePr: return Child<RXmlDocNotePrHandler>(*settings_);
        default: return SimpleChild();
    }
}

void RXmlDocPrHandler::OnAttributes(Token token, const XmlRoAttr& element) {
    switch (token) {
        case tok::w::view: return ReadWord(element, kViewKinds, *settings_, DocSetting_View);
        case tok::w::documentType: return ReadWord(element, kDocumentTypes, *settings_, DocSetting_DocumentType);
        case tok::w::characterSpacingControl:
            return ReadWord(element, kCharacterSpacings, *settings_, DocSetting_CharacterSpacingControl);
        case tok::w::zoom: return ReadZoom(element);
        case tok::w::bookFoldPrintingSheets: return ReadBookFoldSheets(element);
        case tok::w::strictFirstAndLastChars:
            // The strict rules win in either order. If a character set came first, this overwrites
            // its Custom; if one comes later, is_strict_ stops ReadLineBreakCharacters from
            // writing Custom. An element that is off changes neither the mode nor the flag.
            if (element.IsOn()) {
                settings_->Set(DocSetting_NoLineBreaksMode, LineBreakRules::Strict);
                is_strict_ = true;
            }
            return;
        case tok::w::noLineBreaksAfter:
            return ReadLineBreakCharacters(element, DocSetting_NoLineBreaksAfter, DocSetting_NoLineBreaksAfterLanguage);
        case tok::w::noLineBreaksBefore:
            return ReadLineBreakCharacters(element, DocSetting_NoLineBreaksBefore,
                                           DocSetting_NoLineBreaksBeforeLanguage);
        case tok::w::mailMerge: return ReadMailMerge(element, *settings_);
        case tok::w::revisionView: return ReadRevisionView(element);
        case tok::w::docVars: return ReadDocVariables(element);
        case tok::w::proofState: return ReadProofState(element);
        case tok::w::activeWritingStyle: return ReadWritingStyle(element);
        case tok::w::stylePaneFormatFilter: return ReadStyleFilter(element);
        case tok::w::targetScreenSz:
            if (const auto size = FindEnumValue(kTargetScreenSizes, element.FindText(tok::w::val).value_or(u""))) {
                settings_->Set(DocSetting_TargetScreenSize, *size);
            }
            return;
        case tok::w::saveThroughXSLT:
            // Both texts are written whenever the element is there. One with w:xslt alone
            // therefore empties the solution and does not keep an earlier one.
            settings_->Set(DocSetting_SaveThroughXslt, WStr(element.FindText(tok::w::xslt).value_or(u"")));
            settings_->Set(DocSetting_SaveThroughXsltSolution,
                           WStr(element.FindText(tok::w::solutionID).value_or(u"")));
            return;
        case tok::w::documentProtection: context_.GetDocSettings().protection = ReadDocumentProtection(element); return;
        case tok::w::trackRevisions:
            // The request is noted on the context, and no setting is written here. An element that
            // is off does not withdraw it.
            if (element.IsOn()) context_.SetDocPrTrackRevisions();
            return;
        default: return ReadByRule(token, element);
    }
}

void RXmlDocPrHandler::EndElement(Token) {
    switches_.Flush(*settings_, context_.GetImportFlags().Mode());
    // An empty list is not handed over, so the setting keeps the null of ReadUnstated or, in
    // another kind of import, the host's styles. The move gives the list away, and nothing may be
    // added to it afterwards.
    if (!writing_styles_->entries.empty()) settings_->Set(DocSetting_ActiveWritingStyles, std::move(writing_styles_));
}

// Every table is tried and no loop stops at a match. The tables have no element in common, so at
// most one row acts, and an element found in none of them changes nothing here.
void RXmlDocPrHandler::ReadByRule(Token token, const XmlRoAttr& element) {
    switches_.Read(token, element);
    for (const auto& [name, setting] : kSwitches) {
        if (name == token) settings_->Set(setting, setting.Translate(element.IsOn()));
    }
    for (const auto& [name, setting] : kStatedSwitches) {
        if (name == token) settings_->Set(setting, element.IsOn() ? StatedSwitch::On : StatedSwitch::Off);
    }
    for (const auto& [name, setting] : kTexts) {
        if (name == token) settings_->Set(setting, WStr(element.FindText(tok::w::val).value_or(u"")));
    }
    for (const auto& [name, setting, type] : kStyles) {
        if (name != token) continue;
        // A name that leads to no style leaves the setting alone, which for a whole document means
        // the null from ReadUnstated.
        if (IRStyle* style = FindNamedStyle(context_, element, type)) {
            settings_->Set(setting, RefPtr<IRPropParent>(style));
        }
    }
    for (const auto& [name, flag] : kLayoutFlags) {
        if (name == token) context_.GetDocSettings().*flag = element.IsOn();
    }
    for (const auto& [name, setting] : kNumbers) {
        // A row for another element yields nullopt just as an unusable number does, so a single
        // test covers both and ReadNumber runs only for the matching row.
        if (const auto number = name == token ? ReadNumber(element, tok::w::val) : std::nullopt) {
            settings_->Set(setting, *number);
        }
    }
}

// The attributes say what is shown and the settings what is hidden, hence the negation. An
// attribute left out counts as shown: a w:revisionView with only w:markup off hides the markup and
// sets the other four kinds to not hidden.
void RXmlDocPrHandler::ReadRevisionView(const XmlRoAttr& view) {
    for (const auto& [attribute, setting] : kRevisionViewHides) {
        settings_->Set(setting, setting.Translate(!view.FindBool(attribute).value_or(true)));
    }
}

// A variable without a name or a value is none.
void RXmlDocPrHandler::ReadDocVariables(const XmlRoAttr& variables) {
    auto read = MakeRef<DocVariables>();
    // A child that is no w:docVar falls out in the same way as one without a name, since the value
    // is looked up only once there is a name. The test is for the attribute and not its length, so
    // a value that is present but empty is kept.
    for (const XmlAttrPtr& child : variables) {
        const auto name = child->GetToken() == tok::w::docVar ? child->FindText(tok::w::name) : std::nullopt;
        const auto value = name ? child->FindText(tok::w::val) : std::nullopt;
        if (value) read->entries.emplace_back(*name, *value);
    }
    // The list replaces the variables as a whole and is not merged with those already set. When no
    // usable variable was read, the setting stays as it was.
    if (!read->entries.empty()) settings_->Set(DocSetting_DocVariables, std::move(read));
}

// Either state may be left out, and an unknown word says nothing.
void RXmlDocPrHandler::ReadProofState(const XmlRoAttr& state) {
    constexpr std::pair<Token, PlainProp<ProofState>> kStates[] = {{tok::w::spelling, DocSetting_SpellingState},
                                                                   {tok::w::grammar, DocSetting_GrammarState}};
    for (const auto& [attribute, setting] : kStates) {
        // Set is called whenever the attribute is present, also for a word that the table lacks,
        // where ReadWord would write nothing.
        if (const auto word = state.FindText(attribute)) settings_->Set(setting, LookupEnumValue(kProofStates, *word));
    }
}

// A style without its language, which it is for, is none.
void RXmlDocPrHandler::ReadWritingStyle(const XmlRoAttr& style) {
    const auto language = style.FindText(tok::w::lang);
    if (!language || language->empty()) return;
    // The element may occur several times, and each adds an entry in the order of the file. A
    // missing number becomes 0, but nl_check stays optional, so an attribute left out can be told
    // from one that is off.
    writing_styles_->entries.push_back({
        .language = WStr(*language),
        .vendor_id = ReadNumber(style, tok::w::vendorID).value_or(0),
        .dll_version = ReadNumber(style, tok::w::dllVersion).value_or(0),
        .nl_check = style.FindBool(tok::w::nlCheck),
        .option_set = ReadNumber(style, tok::w::optionSet).value_or(0),
    });
}

// Two bytes in hexadecimal. Anything else is no filter.
void RXmlDocPrHandler::ReadStyleFilter(const XmlRoAttr& filter) {
    const WStrView digits = filter.FindText(tok::w::val).value_or(u"");
    constexpr size_t kDigits = 4;
    const auto is_hex = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    };
    // The length is checked as well as the digits: 3F01 gives 16129, while 3F1, 03F01 and 3G01
    // leave the setting as it is. Four digits reach 65535 at most, so the cast to a signed number
    // cannot turn negative.
    if (digits.size() != kDigits || !std::ranges::all_of(digits, is_hex)) return;
    settings_->Set(DocSetting_StylePaneFormatFilter, static_cast<int32_t>(ParseHex32(digits)));
}

void RXmlDocPrHandler::ReadZoom(const XmlRoAttr& zoom) {
    // Percentage and kind are read independently, and one that is missing or unusable does not
    // hold back the other.
    if (const auto percent = ReadNumber(zoom, tok::w::percent)) settings_->Set(DocSetting_ZoomPercent, *percent);
    ReadWord(zoom, kZoomKinds, *settings_, DocSetting_ZoomKind);
}

void RXmlDocPrHandler::ReadBookFoldSheets(const XmlRoAttr& sheets) {
    if (const auto count = ReadNumber(sheets, tok::w::val)) {
        // The file and the host have different numbers for all sheets, so the file's is exchanged
        // for the host's. Every other count passes unchanged.
        settings_->Set(DocSetting_BookFoldPrintingSheets,
                       *count == kAllBookFoldSheetsInFile ? kAllBookFoldSheets : *count);
    }
}

// A language outside the table is none. Beside the strict rules, before or after them, the set is kept for when the
// custom rules are chosen again, and the strict rules hold.
void RXmlDocPrHandler::ReadLineBreakCharacters(const XmlRoAttr& element, TextSetting setting, IntProp language) {
    // The set is written even if w:val is missing, and is then empty. The language is written too,
    // as 0 when there is none, so the language of an earlier set does not stay behind with the new
    // characters.
    settings_->Set(setting, WStr(element.FindText(tok::w::val).value_or(u"")));
    const auto tag = element.FindText(tok::w::lang);
    settings_->Set(language, tag ? FindEnumValue(kLanguages, *tag).value_or(0) : 0);
    if (!is_strict_) settings_->Set(DocSetting_NoLineBreaksMode, LineBreakRules::Custom);
}

}  // namespace wordml
