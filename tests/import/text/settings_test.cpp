/*
 * Checks how the children of w:docPr become settings of the host and how a save writes them back.
 * A test wraps its markup with WithSettings or Body, imports it, reads IRSettings or the section's
 * bag, and then compares the saved elements as text, so both directions are covered at once.
 * EverySetting is the shared sample for the round trip and for the order of the writer's table.
 * Several tests change the system language or a feature for the whole process and put it back
 * before they end.
 */
#include "hostapi/settings.h"

#include <set>

#include "common/settings_words.h"
#include "export/core/settings/doc_pr_writer.h"
#include "hostapi/doc_protection.h"
#include "hostapi/revision_tracking.h"
#include "hostapi/style_sheet.h"
#include "runtime/environment.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// Gives the body a stated section. Tests that need a document without one, or with several, build
// their markup with Body instead.
std::string WithSettings(const std::string& children) {
    return Body(P("text") + "<w:sectPr><w:pgSz w:w='100'/></w:sectPr>", "<w:docPr>" + children + "</w:docPr>");
}

// The value goes in as it is, so a caller has to escape characters such as & itself. The result is
// also compared with saved markup, which ties it to the same quotes.
std::string Val(const std::string& name, const std::string& value) {
    return "<w:" + name + " w:val='" + value + "'/>";
}

TEST(Settings, ReachTheHostInItsOwnSense) {
    // Good and bad values are mixed: 'nonesuch' is no view and leaves Print, and 'wide' is no
    // number and leaves the tab stop at 720. The 65532 sheets of the file are 65535 in the host,
    // and a save turns them back.
    TestDocument document(WithSettings(
        Val("view", "nonesuch") + "<w:zoom w:val='best-fit' w:percent='75'/><w:bordersDontSurroundHeader/>" +
        Val("bookFoldPrintingSheets", "65532") + Val("defaultTabStop", "wide") + "<w:trackRevisions/>" +
        "<w:compat><w:ulTrailSpace/><w:noColumnBalance/></w:compat>"));
    const auto& settings = Require<IRSettings>(document);

    EXPECT_EQ(settings.Get(DocSetting_View), ViewKind::Print);
    EXPECT_EQ(settings.Get(DocSetting_ZoomKind), ZoomKind::BestFit);
    EXPECT_EQ(settings.Get(DocSetting_ZoomPercent), 75);
    EXPECT_EQ(settings.Get(DocSetting_BookFoldPrintingSheets), 65535);
    EXPECT_EQ(settings.Get(DocSetting_DefaultTabStop), 720);
    EXPECT_EQ(settings.Get(DocSetting_CompatibilityMode), 11);
    // Get gives the word as the host holds it, which for this setting and some compatibility
    // options is the opposite of the element: the file states it and the word is false. IsOn, used
    // further down, answers in the sense of the element.
    EXPECT_FALSE(settings.Get(DocSetting_BordersDontSurroundHeader));
    EXPECT_FALSE(settings.Get(DocSetting_UlTrailSpace));
    // The other side of the same rule: w:spaceForUL is absent from the file, and so the host's
    // word is true.
    EXPECT_TRUE(settings.Get(DocSetting_SpaceForUL));
    EXPECT_TRUE(settings.Get(DocSetting_NoColumnBalance));
    EXPECT_TRUE(Require<IRRevisionTracking>(document).IsTrackRevisions());

    TestDocument hyphenated(
        WithSettings("<w:autoHyphenation/>" + Val("hyphenationZone", "425") + "<w:doNotHyphenateCaps w:val='off'/>"));
    const auto& hyphenation = Require<IRSettings>(hyphenated);
    EXPECT_TRUE(hyphenation.IsOn(DocSetting_AutoHyphenation));
    // An element with w:val='off' has to read as off and not as on merely for being present.
    EXPECT_FALSE(hyphenation.IsOn(DocSetting_DoNotHyphenateCaps));
    EXPECT_EQ(hyphenation.Get(DocSetting_HyphenationZone), 425);
    EXPECT_EQ(hyphenation.Get(DocSetting_ConsecutiveHyphenLimit), 0);

    TestDocument proofed(
        WithSettings("<w:hideSpellingErrors/><w:formsDesign w:val='off'/>" + Val("summaryLength", "25")));
    const auto& proofing = Require<IRSettings>(proofed);
    EXPECT_TRUE(proofing.IsOn(DocSetting_HideSpellingErrors));
    // One of the two is left out and the other stated off; both have to come out the same.
    EXPECT_FALSE(proofing.IsOn(DocSetting_HideGrammaticalErrors) || proofing.IsOn(DocSetting_FormsDesign));
    EXPECT_EQ(proofing.Get(DocSetting_SummaryLength), 25);
}

// Switched on in the host's new document, as are eight options of w:compat: none of it may reach a document that does
// not say so.
constexpr SwitchSetting kOnInANewDocument[] = {
    DocSetting_PunctuationKerning,        DocSetting_DoNotEmbedSystemFonts, DocSetting_BordersDontSurroundHeader,
    DocSetting_BordersDontSurroundFooter, DocSetting_MailMergeLinkToQuery,
};

TEST(Settings, AWholeDocumentTakesWordsDefaultForWhatItLeavesOut) {
    // Without a w:docPr, with an empty one, and with one that states something else: the defaults
    // must not depend on the element being there.
    for (const std::string head : {"", "<w:docPr/>", "<w:docPr><w:zoom w:percent='90'/></w:docPr>"}) {
        TestDocument document(Body(P("text"), head));
        const auto& settings = Require<IRSettings>(document);
        for (const SwitchSetting setting : kOnInANewDocument) {
            EXPECT_FALSE(settings.IsOn(setting)) << head << std::hex << setting.value;
        }
        // Asks through IsOn, since the host holds some of these options in the opposite sense and
        // a plain Get would be true for one that is off.
        for (const SwitchRule& option : kCompatOptions) EXPECT_FALSE(settings.IsOn(option.setting)) << option.element;
        EXPECT_EQ(settings.Get(DocSetting_DefaultTabStop), 720) << head;
        EXPECT_EQ(settings.Get(DocSetting_BookFoldPrintingSheets), kAllBookFoldSheets) << head;
        EXPECT_EQ(settings.Get(DocSetting_CompatibilityMode), 11) << head;
        EXPECT_TRUE(settings.IsOn(DocSetting_NoteSeparator)) << head;
    }
    // What the file says still holds.
    TestDocument stated(Body(P("text"), "<w:docPr><w:punctuationKerning/>" + Val("defaultTabStop", "425") +
                                            "<w:compat><w:spaceForUL/></w:compat></w:docPr>"));
    const auto& settings = Require<IRSettings>(stated);
    EXPECT_TRUE(settings.IsOn(DocSetting_PunctuationKerning));
    EXPECT_TRUE(settings.IsOn(DocSetting_SpaceForUL));
    // A w:compat that states one option does not switch on its neighbours.
    EXPECT_FALSE(settings.IsOn(DocSetting_BreakWrappedTables));
    EXPECT_EQ(settings.Get(DocSetting_DefaultTabStop), 425);
}

// Of w:docPr a document without one gets only elements that state what their absence means.
TEST(Settings, ADocumentWithoutThemIsSavedWithNoneSwitchedOn) {
    const SavedXml saved = Convert(Body(P("text")));
    // Each entry is looked up by its name and compared whole, so the list is free to be in any
    // order. A new element that the writer puts into such a document has to be added here, or the
    // count below fails.
    const std::string written[] = {
        Val("view", "print"),
        "<w:zoom w:percent='100'/>",
        Val("characterSpacingControl", "DontCompress"),
        "<w:documentProtection w:enforcement='off'/>",
        Val("defaultTabStop", "720"),
        Val("displayHorizontalDrawingGridEvery", "1"),
        Val("displayVerticalDrawingGridEvery", "1"),
        "<w:compat/>",
    };
    for (const std::string& element : written) {
        // Cuts the name out from after the '<' up to the first blank or slash: "<w:zoom
        // w:percent='100'/>" gives "w:zoom" and "<w:compat/>" gives "w:compat".
        const std::string name = element.substr(1, element.find_first_of(" /") - 1);
        EXPECT_EQ(saved.Markup("//w:docPr/" + name), element);
    }
    // Together with the loop this shows that nothing else was written: eight entries, eight
    // children.
    EXPECT_EQ(saved.Count("//w:docPr/*"), static_cast<int>(std::size(written)));
}

TEST(Settings, TheGridsOriginIsKeptWithTheMarginsOrWithout) {
    const std::string margins = "<w:useMarginsForDrawingGridOrigin/>";
    // The vertical origin is 0 on purpose: a stated zero has to come back and not be taken for an
    // origin that is absent.
    const std::string origins = Val("drawingGridHorizontalOrigin", "500") + Val("drawingGridVerticalOrigin", "0");
    for (const std::string& grid : {origins, margins, margins + origins}) {
        EXPECT_EQ(Convert(WithSettings(grid))
                      .Markup("//w:useMarginsForDrawingGridOrigin | //w:docPr/*[contains(name(), 'Origin')]"),
                  grid);
    }
}

TEST(Settings, AnImportIntoContentLeavesTheHostsOwn) {
    // Three ways to bring in content without taking over the document: an insertion at the start,
    // a paste at the end, and an import flagged as content only.
    const std::pair<ImportFlags, Cp> imports[] = {
        {ImportFlags::Of(ImportMode::Insert1), 0},
        {ImportFlags::Of(ImportMode::Paste), kEndOfStory},
        {{ImportFlags::kContentOnly}, kEndOfStory},
    };
    for (const auto& [flags, position] : imports) {
        TestDocument document(Body(P("host")));
        auto& settings = Require<IRSettings>(document);
        // The values differ from what a whole document would bring, such as 500 against 720 and
        // mode 12 against 11, so a setting that the import overwrites is noticed.
        settings.Set(DocSetting_DefaultTabStop, 500);
        settings.Set(DocSetting_PunctuationKerning, true);
        // False is the host's word for on here and in the next line, which is why IsOn is expected
        // to be true for both after the import.
        settings.Set(DocSetting_BordersDontSurroundHeader, false);
        settings.Set(DocSetting_BreakWrappedTables, false);
        settings.Set(DocSetting_CompatibilityMode, 12);

        // The reference taken above is read again after this call. Stopping on a failed import
        // matters, since settings left alone by an import that did nothing would pass every check
        // below.
        ASSERT_EQ(document.Import(Body(P("imported")), flags, position), Result::Ok) << flags.word;
        EXPECT_EQ(settings.Get(DocSetting_DefaultTabStop), 500) << flags.word;
        EXPECT_TRUE(settings.IsOn(DocSetting_PunctuationKerning)) << flags.word;
        EXPECT_TRUE(settings.IsOn(DocSetting_BordersDontSurroundHeader)) << flags.word;
        EXPECT_TRUE(settings.IsOn(DocSetting_BreakWrappedTables)) << flags.word;
        EXPECT_EQ(settings.Get(DocSetting_CompatibilityMode), 12) << flags.word;
    }
}

TEST(Settings, AZoomKindIsReadInEitherSpelling) {
    const std::pair<std::string, ZoomKind> cases[] = {{"full-page", ZoomKind::FullPage},
                                                      {"fullPage", ZoomKind::FullPage},
                                                      {"text-fit", ZoomKind::TextFit},
                                                      {"textFit", ZoomKind::TextFit}};
    for (const auto& [word, kind] : cases) {
        TestDocument document(WithSettings("<w:zoom w:val='" + word + "' w:percent='75'/>"));
        EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_ZoomKind), kind) << word;
    }
    // Both spellings are read, but the one with the hyphen is written.
    EXPECT_EQ(Convert(WithSettings("<w:zoom w:val='bestFit' w:percent='75'/>")).Value("//w:zoom/@w:val"), "best-fit");
}

// Every child of w:docPr that the filter knows, on and in the order of the format's schema, but for the page layouts
// other than a book fold.
std::string EverySetting(const std::string& book_fold) {
    // The two separators that a notes element holds, for either kind of note. The first has an
    // empty paragraph and the second a run with its mark, so both the type and the content have to
    // come back.
    const auto notes = [](const std::string& name) {
        return "<w:" + name + " w:type='separator'><w:p/></w:" + name + "><w:" + name +
               " w:type='continuation-separator'><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:" + name + ">";
    };
    // The order and the spelling matter, because a test compares the save with this very string. A
    // child added to the writer's table needs its place here too, unless a page layout or the mail
    // merge brings it, as the test of the order demands that each row be seen. Values are given in
    // the form in which they are written, such as 'text-fit' and not 'textFit'.
    return Val("view", "web") +
           "<w:zoom w:val='text-fit' w:percent='130'/><w:removePersonalInformation/><w:dontDisplayPageBoundaries/>"
           "<w:displayBackgroundShape/><w:printPostScriptOverText/><w:printFractionalCharacterWidth/>"
           "<w:printFormsData/><w:embedTrueTypeFonts/><w:doNotEmbedSystemFonts/><w:saveSubsetFonts/><w:saveFormsData/>"
           "<w:alignBordersAndEdges/><w:bordersDontSurroundHeader/><w:bordersDontSurroundFooter/><w:gutterAtTop/>"
           "<w:hideSpellingErrors/><w:hideGrammaticalErrors/>"
           "<w:activeWritingStyle w:lang='EN-US' w:vendorID='64' w:dllVersion='131078' w:nlCheck='on' "
           "w:optionSet='0'/><w:activeWritingStyle w:lang='0407' w:vendorID='64' w:dllVersion='4294967295' "
           "w:optionSet='3'/><w:proofState w:spelling='clean' w:grammar='dirty'/><w:formsDesign/>" +
           Val("attachedTemplate", "C:\\Normal.dot") + "<w:linkStyles/>" + Val("stylePaneFormatFilter", "3F01") +
           Val("documentType", "letter") +
           "<w:revisionView w:markup='off' w:comments='off' w:ins-del='off' w:formatting='off' "
           "w:ink-annotations='off'/><w:trackRevisions/><w:documentProtection w:enforcement='off'/>"
           "<w:autoFormatOverride/>" +
           Val("defaultTabStop", "720") + "<w:autoHyphenation/>" + Val("consecutiveHyphenLimit", "3") +
           Val("hyphenationZone", "425") + "<w:doNotHyphenateCaps/><w:showEnvelope/>" + Val("summaryLength", "25") +
           "<w:clickAndTypeStyle w:sti='0' w:val='Normal'/><w:defaultTableStyle w:sti='105' w:val='Normal Table'/>"
           "<w:evenAndOddHeaders/>" +
           book_fold + Val("drawingGridHorizontalSpacing", "11") + Val("drawingGridVerticalSpacing", "12") +
           Val("displayHorizontalDrawingGridEvery", "13") + Val("displayVerticalDrawingGridEvery", "14") +
           "<w:useMarginsForDrawingGridOrigin/>" + Val("drawingGridHorizontalOrigin", "15") +
           Val("drawingGridVerticalOrigin", "16") + "<w:doNotShadeFormData/><w:punctuationKerning/>" +
           Val("characterSpacingControl", "CompressPunctuationAndJapaneseKana") +
           "<w:noLineBreaksAfter w:lang='ZH-CN' w:val='(['/><w:noLineBreaksBefore w:lang='ZH-CN' w:val=')]'/>" +
           Val("webPageEncoding", "windows-1252") +
           "<w:optimizeForBrowser/><w:relyOnVML/><w:allowPNG/><w:doNotRelyOnCSS/><w:doNotSaveWebPagesAsSingleFile/>"
           "<w:doNotOrganizeInFolder/><w:doNotUseLongFileNames/>" +
           Val("pixelsPerInch", "120") + Val("targetScreenSz", "1024x768") +
           "<w:savePreviewPicture/><w:validateAgainstSchema/><w:saveInvalidXML/><w:ignoreMixedContent/>"
           "<w:alwaysShowPlaceholderText/><w:doNotUnderlineInvalidXML/><w:removeWordSchemaOnSave/>"
           "<w:useXSLTWhenSaving/><w:saveThroughXSLT w:xslt='c:\\save.xsl' w:solutionID='urn:s'/><w:showXMLTags/>"
           "<w:alwaysMergeEmptyNamespace/><w:footnotePr>" +
           notes("footnote") + "</w:footnotePr><w:endnotePr>" + Val("pos", "sect-end") + notes("endnote") +
           "</w:endnotePr><w:compat/><w:docVars><w:docVar w:name='a' w:val='1'/>"
           "<w:docVar w:name='B &amp; b' w:val=''/></w:docVars>";
}

TEST(Settings, AllThatIsWrittenComesBack) {
    // The two kinds of book fold take turns in the place that EverySetting leaves for them. The
    // sheets follow as 65532, the file's own form of the host's 65535.
    for (const std::string book_fold : {"<w:bookFoldPrinting/>", "<w:bookFoldRevPrinting/>"}) {
        const std::string all = EverySetting(book_fold + Val("bookFoldPrintingSheets", "65532"));
        EXPECT_EQ(Convert(WithSettings(all)).Markup("//w:docPr/*"), all);
    }
    // A variable lacking its name or value is none, and a document without variables writes no w:docVars.
    TestDocument variables(
        WithSettings("<w:docVars><w:docVar w:name='n' w:val='v'/><w:docVar w:val='x'/>"
                     "<w:docVar w:name='y'/></w:docVars>"));
    const DocVariables* kept = Require<IRSettings>(variables).Get(DocSetting_DocVariables);
    ASSERT_TRUE(kept);
    // Of three variables only the one with both attributes is left. An empty value is not a
    // missing one: EverySetting has a variable with w:val='' that comes back.
    EXPECT_THAT(kept->entries, testing::ElementsAre(std::pair<WStr, WStr>(u"n", u"v")));
    EXPECT_EQ(Convert(WithSettings("<w:docVars><w:docVar w:name='y'/></w:docVars>")).Count("//w:docVars"), 0);

    // A view that shows every kind of marks, as a view without w:revisionView does, is not written.
    TestDocument view(WithSettings("<w:revisionView w:comments='off' w:formatting='on'/>"));
    const auto& settings = Require<IRSettings>(view);
    // The element tells what is shown and the setting what is hidden, so 'off' for comments
    // switches the setting on.
    EXPECT_TRUE(settings.IsOn(DocSetting_HideComments));
    EXPECT_FALSE(settings.IsOn(DocSetting_HideFormattingChanges) || settings.IsOn(DocSetting_HideRevisionMarkup));
    // The stated 'on' for formatting is gone, since it says no more than its absence.
    EXPECT_EQ(view.Save().Markup("//w:revisionView"), "<w:revisionView w:comments='off'/>");
    EXPECT_EQ(Convert(WithSettings("<w:revisionView w:markup='on'/>")).Count("//w:revisionView"), 0);

    // The strict rules stand in place of the characters of a custom set.
    const std::string strict = "<w:strictFirstAndLastChars/>";
    TestDocument document(WithSettings(strict));
    EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_NoLineBreaksMode), LineBreakRules::Strict);
    EXPECT_EQ(document.Save().Markup("//w:strictFirstAndLastChars | //w:noLineBreaksAfter | //w:noLineBreaksBefore"),
              strict);
    // Stated off, the strict rules equal the ordinary state and leave no element behind.
    EXPECT_EQ(Convert(WithSettings("<w:strictFirstAndLastChars w:val='off'/>")).Count("//w:strictFirstAndLastChars"),
              0);
    // A custom set beside them, before or after, is kept for when it is chosen again, and the strict rules hold.
    const std::string custom = "<w:noLineBreaksAfter w:lang='JA' w:val='$(['/><w:noLineBreaksBefore w:val=''/>";
    // Both orders have to give the same state and the same output, with the strict element first,
    // so the reader must not let whichever comes last win.
    for (const std::string& rules : {strict + custom, custom + strict}) {
        TestDocument both(WithSettings(rules));
        const auto& rules_kept = Require<IRSettings>(both);
        EXPECT_EQ(rules_kept.Get(DocSetting_NoLineBreaksMode), LineBreakRules::Strict) << rules;
        // The characters are held behind a pointer that is null when no set is stated, so this has
        // to stop the test before the next line reads them.
        ASSERT_TRUE(rules_kept.Get(DocSetting_NoLineBreaksAfter)) << rules;
        EXPECT_EQ(*rules_kept.Get(DocSetting_NoLineBreaksAfter), u"$([");
        EXPECT_EQ(both.Save().Markup("//w:strictFirstAndLastChars | //w:noLineBreaksAfter | //w:noLineBreaksBefore"),
                  strict + custom)
            << rules;
    }
    // The schema asks for a kind of data source, but a file that names none is not given one, nor one that it names
    // in words that the schema does not know.
    for (const std::string& data_type : {std::string(), Val("dataType", "native")}) {
        // The path takes up to two children of w:mailMerge and then the element that follows it.
        // As only one child and w:documentProtection are expected, an invented w:dataType would
        // show up between them.
        EXPECT_EQ(
            Convert(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "catalog") + data_type + "</w:mailMerge>"))
                .Markup("//w:docPr/w:mailMerge/*[position() < 3] | //w:docPr/w:mailMerge/following-sibling::*[1]"),
            Val("mainDocumentType", "catalog") + "<w:documentProtection w:enforcement='off'/>")
            << data_type;
    }
}

// Options of the reader's own that Word states either way: one stated off is not one left to the reader.
TEST(Settings, AReaderOptionStatedOffIsKeptOff) {
    const std::pair<std::string, StatedSwitchSetting> options[] = {
        {"validateAgainstSchema", DocSetting_ValidateAgainstSchema},
        {"saveInvalidXML", DocSetting_SaveInvalidXML},
        {"ignoreMixedContent", DocSetting_IgnoreMixedContent},
        {"alwaysShowPlaceholderText", DocSetting_AlwaysShowPlaceholderText},
    };
    // Names all four options, so the save is also checked for one that was switched by mistake in
    // place of its neighbour.
    const std::string xpath =
        "//w:validateAgainstSchema | //w:saveInvalidXML | //w:ignoreMixedContent | "
        "//w:alwaysShowPlaceholderText";
    for (const auto& [name, setting] : options) {
        // Three states and not two: off is written as off, on as the bare element, and unstated as
        // nothing at all. A plain boolean would merge the first with the last.
        for (const auto& [element, state] :
             {std::pair{Val(name, "off"), StatedSwitch::Off}, std::pair{"<w:" + name + "/>", StatedSwitch::On},
              std::pair{std::string(), StatedSwitch::Unstated}}) {
            TestDocument document(WithSettings(element));
            EXPECT_EQ(Require<IRSettings>(document).Get(setting), state) << name;
            EXPECT_EQ(document.Save().Markup(xpath), element);
        }
    }
}

// A style is named by the name under which it is saved, whatever the file called it, and not at all where it is not
// saved or is of another type.
TEST(Settings, AStyleOfTheDocumentIsNamedAsItIsSaved) {
    // 'Grid' is used twice on purpose, as the id of the table style and as the name of a paragraph
    // style. Only the type that a setting asks for can tell them apart.
    const std::string styles =
        "<w:styles><w:style w:type='paragraph' w:styleId='Mine'><w:name w:val='My Style'/></w:style>"
        "<w:style w:type='table' w:styleId='Grid'><w:name w:val='Table Grid'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='P'><w:name w:val='Grid'/></w:style></w:styles>";
    // A style is found by its name or its id, or by w:sti when the name is unknown:
    // 'Tabellenraster' with 154 is the table grid. In the fourth case one word gives two styles,
    // by id for the table and by name for the paragraph. In the fifth the types are crossed and
    // nothing is written. In the last the unreadable w:sti does no harm, since the id is found.
    const std::pair<std::string, std::string> cases[] = {
        {"<w:clickAndTypeStyle w:val='My Style'/>", "<w:clickAndTypeStyle w:val='My Style'/>"},
        {"<w:clickAndTypeStyle w:val='Mine'/>", "<w:clickAndTypeStyle w:val='My Style'/>"},
        {"<w:defaultTableStyle w:val='Tabellenraster' w:sti='154'/>",
         "<w:defaultTableStyle w:sti='154' w:val='Table Grid'/>"},
        {"<w:defaultTableStyle w:val='Grid'/><w:clickAndTypeStyle w:val='Grid'/>",
         "<w:clickAndTypeStyle w:val='Grid'/><w:defaultTableStyle w:sti='154' w:val='Table Grid'/>"},
        {"<w:clickAndTypeStyle w:val='Table Grid'/><w:defaultTableStyle w:val='My Style'/>", ""},
        {"<w:clickAndTypeStyle w:val='Nonesuch'/><w:defaultTableStyle w:val='Grid' w:sti='x'/>",
         "<w:defaultTableStyle w:sti='154' w:val='Table Grid'/>"},
    };
    for (const auto& [named, saved] : cases) {
        TestDocument document(Body(P("text"), styles + "<w:docPr>" + named + "</w:docPr>"));
        EXPECT_EQ(document.Save().Markup("//w:clickAndTypeStyle | //w:defaultTableStyle"), saved) << named;
    }
    TestDocument document(Body(P("text"), styles + "<w:docPr><w:clickAndTypeStyle w:val='Mine'/></w:docPr>"));
    // The setting gives a more general type, so the cast checks that it is a style. A null from
    // either the setting or the cast is caught by the next line.
    const auto* style = dynamic_cast<const IRStyle*>(Require<IRSettings>(document).Get(DocSetting_ClickAndTypeStyle));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetName(), u"My Style");
}

// What has no word of the schema's, or no number, sets nothing.
TEST(Settings, AWordOrNumberThatTheSchemaDoesNotKnowIsNoSetting) {
    // Each element here fails in its own way: an unknown word, two digits where four are wanted,
    // text for a number, an empty path, a missing w:xslt, a missing w:lang. None may reach the
    // save as an empty or a zero setting.
    const SavedXml saved = Convert(WithSettings("<w:proofState w:spelling='maybe'/>" +
                                                Val("stylePaneFormatFilter", "12") + Val("pixelsPerInch", "many") +
                                                Val("targetScreenSz", "huge") + Val("attachedTemplate", "") +
                                                "<w:saveThroughXSLT/>" + "<w:activeWritingStyle w:vendorID='64'/>"));
    EXPECT_EQ(saved.Count("//w:proofState | //w:stylePaneFormatFilter | //w:pixelsPerInch | //w:targetScreenSz | "
                          "//w:attachedTemplate | //w:saveThroughXSLT | //w:activeWritingStyle"),
              0);
    TestDocument document(WithSettings(Val("stylePaneFormatFilter", "0000") + "<w:proofState w:grammar='clean'/>"));
    const auto& settings = Require<IRSettings>(document);
    // Zero is a stated filter and not an absent one, so it has to be written again, with its four
    // digits.
    EXPECT_EQ(settings.Get(DocSetting_StylePaneFormatFilter), 0);
    // The two states are independent: naming only the grammar leaves the spelling unknown, and the
    // save writes no attribute for it.
    EXPECT_EQ(settings.Get(DocSetting_SpellingState), ProofState::Unknown);
    EXPECT_EQ(settings.Get(DocSetting_GrammarState), ProofState::Clean);
    EXPECT_EQ(document.Save().Markup("//w:stylePaneFormatFilter | //w:proofState"),
              "<w:proofState w:grammar='clean'/>" + Val("stylePaneFormatFilter", "0000"));
}

TEST(Settings, LengthsPastTheSignedRangeComeBackUnsigned) {
    // Past 2147483647 a signed 32-bit number turns negative: 3000000000 would be written as
    // -1294967296 and 4294967295 as -1. Both have to come back as they were stated.
    const std::string lengths =
        Val("defaultTabStop", "3000000000") + Val("displayHorizontalDrawingGridEvery", "4294967295");
    EXPECT_EQ(Convert(WithSettings(lengths)).Markup("//w:defaultTabStop | //w:displayHorizontalDrawingGridEvery"),
              lengths);
}

// None of these can be negative: such a number is no setting, not the largest unsigned one.
TEST(Settings, ANegativeNumberIsNoSettingAndTheLargestComesBack) {
    const std::string negative = Val("consecutiveHyphenLimit", "-1") + Val("summaryLength", "-1") +
                                 Val("pixelsPerInch", "-1") + Val("drawingGridVerticalSpacing", "-1") +
                                 "<w:activeWritingStyle w:lang='EN-US' w:vendorID='-1' w:dllVersion='-1' "
                                 "w:optionSet='-1'/>";
    // The largest unsigned number stands beside the negative ones because both have the same bits,
    // so the reader has to tell them apart by the text before it converts.
    TestDocument document(WithSettings("<w:zoom w:percent='4294967295'/>" + negative +
                                       Val("drawingGridHorizontalSpacing", "4294967295")));
    const auto& settings = Require<IRSettings>(document);
    EXPECT_EQ(settings.Get(DocSetting_ConsecutiveHyphenLimit), 0);
    EXPECT_EQ(settings.Get(DocSetting_DrawingGridVerticalSpacing), kUsualGridSpacing);
    // The writing style is kept, because its language is stated, and its three bad numbers become
    // 0. The other elements consist of nothing but the bad number and are not written.
    EXPECT_EQ(document.Save().Markup("//w:zoom | //w:activeWritingStyle | //w:consecutiveHyphenLimit | "
                                     "//w:summaryLength | //w:pixelsPerInch | //w:drawingGridHorizontalSpacing | "
                                     "//w:drawingGridVerticalSpacing"),
              "<w:zoom w:percent='4294967295'/><w:activeWritingStyle w:lang='EN-US' w:vendorID='0' "
              "w:dllVersion='0' w:optionSet='0'/>" +
                  Val("drawingGridHorizontalSpacing", "4294967295"));
}

// The writer walks its table of children, in the schema's order, whatever the order of the file it read: each of them
// writes its own element and no other.
TEST(Settings, AreWrittenInTheOrderOfTheSchema) {
    // Collects the names over all four layouts, as no single document has every child. The
    // comparison with std::less<> allows a lookup by a type other than std::string.
    std::set<std::string, std::less<>> seen;
    const std::string sheets = Val("bookFoldPrintingSheets", "4");
    // The strict line breaks, read after the custom ones, hold over them.
    for (const std::string& layout :
         {std::string("<w:mirrorMargins/>"), std::string("<w:printTwoOnOne/><w:strictFirstAndLastChars/>"),
          "<w:bookFoldPrinting/>" + sheets, "<w:bookFoldRevPrinting/>" + sheets}) {
        // The layout and the mail merge are put at the end, out of their place in the schema, so
        // that a writer which merely repeated the order of the input would fail.
        const SavedXml saved = Convert(WithSettings(EverySetting("") + layout + "<w:mailMerge>" +
                                                    Val("mainDocumentType", "catalog") + "</w:mailMerge>"));
        // Moves forward only, in step with the children of the save. It starts anew for each
        // layout, while the set of names is kept.
        auto child = RXmlDocPrWriter::Children().begin();
        std::string previous;
        // Positions in XPath count from 1, so the last child is at the count itself.
        for (int i = 1; i <= saved.Count("//w:docPr/*"); ++i) {
            std::string name = saved.Value("name(//w:docPr/*[" + std::to_string(i) + "])");
            // One that repeats, as w:activeWritingStyle does, has one place for all.
            if (std::exchange(previous, name) == name) continue;
            // The search starts behind the last row that was matched and not at the top of the
            // table. An element that is written too early or too late has its row behind this
            // point, is not found, and fails the check below.
            child = std::find_if(child, RXmlDocPrWriter::Children().end(),
                                 [&](const auto& row) { return row.element == name; });
            // Must end the test, since the step forward further down would otherwise go past the
            // end of the table.
            ASSERT_NE(child, RXmlDocPrWriter::Children().end()) << name << " out of order with " << layout;
            seen.insert(name);
            ++child;
        }
    }
    // The opposite check: a row of the table that no sample has caused to be written fails here,
    // so a new child cannot be added without an example.
    for (const auto& [element, write] : RXmlDocPrWriter::Children()) EXPECT_TRUE(seen.contains(element)) << element;
}

// Expects a system whose language is not East Asian, since on such a one w:useFELayout is written
// without being asked for and would appear beside each option.
TEST(Settings, EachCompatibilityOptionStandsAloneAndOffIsAbsent) {
    const auto options = [](const std::string& option) {
        return Convert(WithSettings("<w:compat>" + option + "</w:compat>")).Markup("//w:compat/*");
    };
    std::string all;
    for (const SwitchRule& option : kCompatOptions) {
        const std::string name(option.LocalName());
        EXPECT_EQ(options("<w:" + name + "/>"), "<w:" + name + "/>");
        EXPECT_EQ(options(Val(name, "off")), "");
        // Built in the order of the table, so the comparison after the loop also shows that the
        // options are written in that order.
        all += "<w:" + name + "/>";
    }
    EXPECT_EQ(options(all), all);
    EXPECT_EQ(Convert(WithSettings(Val("punctuationKerning", "off"))).Count("//w:punctuationKerning"), 0);
}

TEST(Settings, ASecondSaveWritesTheCompatibilityOptionsAlike) {
    const int32_t language = GetSystemDefaultLangId();
    // Runs with the system's own language and with simplified Chinese, under which the save adds
    // an option that the file may not have stated. Writing that addition again must not change the
    // result.
    for (const int32_t system : {language, 0x0804}) {
        SetSystemDefaultLangId(system);
        for (const std::string options : {"", "<w:alignTablesRowByRow/><w:useWord97LineBreakingRules/>",
                                          "<w:useFELayout/><w:dontGrowAutofit/><w:spaceForUL w:val='off'/>"}) {
            EXPECT_TRUE(Settles(Convert(WithSettings("<w:compat>" + options + "</w:compat>")))) << system << options;
        }
    }
    // The language belongs to the process and not to a document, so it has to be put back for the
    // tests that follow.
    SetSystemDefaultLangId(language);
}

TEST(Settings, TheEndnotePositionAndLayoutNeedNoSectPr) {
    // The settings tested here have to survive whatever the body says or does not say about its
    // sections, so the head stays the same and only the body changes.
    const auto settings = [](const std::string& body) {
        return Convert(Body(body, "<w:docPr><w:mirrorMargins/><w:endnotePr>" + Val("pos", "sect-end") +
                                      "</w:endnotePr></w:docPr>"))
            .Markup("//w:mirrorMargins | //w:docPr/w:endnotePr/w:pos");
    };
    const std::string expected = "<w:mirrorMargins/>" + Val("pos", "sect-end");
    // A w:sectPr that is empty, one with a child that states nothing, one with a child that does
    // not belong there, none at all, and a wx:sect without one.
    for (const std::string& body : std::initializer_list<std::string>{
             "<w:sectPr/><w:p/>", "<w:sectPr><w:vAlign/></w:sectPr><w:p/>", "<w:sectPr><w:br/></w:sectPr><w:p/>",
             P("no w:sectPr"), "<wx:sect>" + P("nor here") + "</wx:sect>"}) {
        EXPECT_EQ(settings(body), expected) << body;
    }
}

TEST(Settings, TheNotesNumberingOfDocPrHoldsInEachSectionThatSetsNoOther) {
    const std::string doc_pr = "<w:docPr><w:footnotePr>" + Val("pos", "beneath-text") + Val("numFmt", "lower-roman") +
                               Val("numStart", "3") + "</w:footnotePr><w:endnotePr>" + Val("numFmt", "decimal") +
                               "</w:endnotePr></w:docPr>";
    // Left open on purpose: the document below adds the closing w:sectPr tag. It states only the
    // start number, so the position and the format have to come from w:docPr.
    const std::string own = "<w:sectPr><w:footnotePr>" + Val("numStart", "5") + "</w:footnotePr><w:pgSz w:w='9000'/>";
    const SavedXml saved = Convert(
        Body("<w:p><w:pPr>" + own + "</w:sectPr></w:pPr></w:p>" + P("b") + "<w:sectPr><w:pgSz w:w='9000'/></w:sectPr>",
             doc_pr));
    ASSERT_EQ(saved.Count("//w:body//w:footnotePr"), 2);
    // The merge goes child by child: the section's 5 replaces the document's 3, and the two others
    // are taken over. Had the section's w:footnotePr replaced the whole, only the start number
    // would be here.
    EXPECT_EQ(saved.Markup("(//w:body//w:footnotePr)[1]/*"),
              Val("pos", "beneath-text") + Val("numFmt", "lower-roman") + Val("numStart", "5"));
    EXPECT_EQ(saved.Markup("(//w:body//w:footnotePr)[2]/*"),
              Val("pos", "beneath-text") + Val("numFmt", "lower-roman") + Val("numStart", "3"));
    EXPECT_EQ(saved.Markup("(//w:body//w:endnotePr)[2]/*"), Val("numFmt", "decimal"));
}

TEST(Settings, AnEastAsianSystemAlwaysAsksForItsLayout) {
    const int32_t language = GetSystemDefaultLangId();
    SetSystemDefaultLangId(0x0804);
    // One is written though none was stated. The next line makes sure that a stated one is not
    // written a second time.
    EXPECT_EQ(Convert(WithSettings("<w:compat/>")).Count("//w:useFELayout"), 1);
    EXPECT_EQ(Convert(WithSettings("<w:compat><w:useFELayout/></w:compat>")).Count("//w:useFELayout"), 1);
    SetSystemDefaultLangId(language);
}

// A book fold is saved with mirror margins: the most particular layout is the section's, and the others stay beside it.
TEST(Settings, PageLayoutsKeepEachThatIsOn) {
    struct Case {
        std::string layouts;
        PageLayout layout;
        // The remaining layouts as a set of bits, one for the value of each PageLayout.
        uint32_t others;
    };
    const auto bit = [](PageLayout layout) { return 1U << static_cast<uint32_t>(layout); };
    // The reversed book fold goes before the ordinary one, and either of them, like two pages on
    // one, goes before mirror margins. In the last case all three are on: the reversed fold is the
    // layout, and the set holds the bits of the two others.
    const Case cases[] = {
        {"<w:mirrorMargins/>", PageLayout::MirrorMargins, 0},
        {"<w:mirrorMargins/><w:bookFoldPrinting/>", PageLayout::BookFold, bit(PageLayout::MirrorMargins)},
        {"<w:mirrorMargins/><w:printTwoOnOne/>", PageLayout::TwoOnOne, bit(PageLayout::MirrorMargins)},
        {"<w:mirrorMargins/><w:bookFoldRevPrinting/><w:bookFoldPrinting/>", PageLayout::BookFoldReversed,
         bit(PageLayout::MirrorMargins) | bit(PageLayout::BookFold)},
    };
    for (const auto& [layouts, layout, others] : cases) {
        TestDocument document(WithSettings(layouts));
        EXPECT_EQ(PropBagFind(document.Section(), SectProp_PageLayout), layout) << layouts;
        // The property may be absent when there is no other layout, which counts as an empty set.
        EXPECT_EQ(PropBagFind(document.Section(), SectProp_OtherPageLayouts).value_or(0), others) << layouts;
        EXPECT_EQ(document.Save().Markup("//w:mirrorMargins | //w:bookFoldRevPrinting | //w:bookFoldPrinting | "
                                         "//w:printTwoOnOne"),
                  layouts);
    }
}

// The characters that may not end or begin a line keep the language whose rules they are.
TEST(Settings, LineBreakCharactersKeepTheirLanguage) {
    // A language that is not stated and one that is not known both give 0. They are told apart
    // only in what the save is expected to write.
    const std::pair<std::string, int32_t> cases[] = {
        {" w:lang='JA'", 1041}, {" w:lang='KO-KR'", 1042}, {"", 0}, {" w:lang='XX'", 0}};
    for (const auto& [language, id] : cases) {
        const std::string rules =
            "<w:noLineBreaksAfter" + language + " w:val='(['/><w:noLineBreaksBefore" + language + " w:val=')]'/>";
        TestDocument document(WithSettings(rules));
        EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_NoLineBreaksAfterLanguage), id) << language;
        EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_NoLineBreaksBeforeLanguage), id) << language;
        // For 'XX' the id is 0 though a language was stated, so the expected markup has lost its
        // w:lang. In the other cases the input comes back unchanged.
        EXPECT_EQ(
            document.Save().Markup("//w:noLineBreaksAfter | //w:noLineBreaksBefore"),
            id || language.empty() ? rules : "<w:noLineBreaksAfter w:val='(['/><w:noLineBreaksBefore w:val=')]'/>")
            << language;
    }
}

// A set that the file leaves out is the reader's own, which an empty set would replace; an empty one that it states
// allows a break anywhere.
TEST(Settings, LineBreakCharactersAreWrittenOnlyAsStated) {
    const std::string after = "<w:noLineBreaksAfter w:lang='ZH-CN' w:val='(['/>";
    // The value is empty on purpose: stated like this the set exists without characters, which is
    // not the same as a file that leaves it out.
    const std::string before = "<w:noLineBreaksBefore w:lang='ZH-CN' w:val=''/>";
    for (const std::string& rules : {after, before, after + before}) {
        TestDocument document(WithSettings(rules));
        const auto& settings = Require<IRSettings>(document);
        EXPECT_EQ(settings.Get(DocSetting_NoLineBreaksMode), LineBreakRules::Custom);
        // Whether a set is stated shows in the pointer and not in its length. With the first of
        // the three inputs it has to be null, with the others it points to an empty text.
        EXPECT_EQ(settings.Get(DocSetting_NoLineBreaksBefore) != nullptr, rules.find(before) != std::string::npos);
        EXPECT_EQ(document.Save().Markup("//w:noLineBreaksAfter | //w:noLineBreaksBefore"), rules);
    }
}

TEST(Settings, EveryViewComesBackAsItsOwn) {
    const std::pair<std::string, ViewKind> cases[] = {
        {"none", ViewKind::None},       {"print", ViewKind::Print},
        {"outline", ViewKind::Outline}, {"master-pages", ViewKind::MasterPages},
        {"normal", ViewKind::Normal},   {"web", ViewKind::Web},
    };
    for (const auto& [word, kind] : cases) {
        TestDocument document(WithSettings(Val("view", word)));
        EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_View), kind) << word;
        EXPECT_EQ(document.Save().Value("//w:view/@w:val"), word);
    }
    // The spelling without a hyphen is understood, but the save uses the one with it.
    EXPECT_EQ(Convert(WithSettings(Val("view", "masterPages"))).Value("//w:view/@w:val"), "master-pages");
}

TEST(Settings, AnImportOfContentOnlyLeavesThemAlone) {
    TestDocument document;
    // The markup states a tab stop and a protection that the host's document does not have, so
    // either would be noticed if it came in.
    document.Import(WithSettings(Val("defaultTabStop", "720") + "<w:documentProtection w:edit='forms'/>"),
                    {ImportFlags::kContentOnly});
    // 500 is the tab stop of the host's new document; an import that took the settings would leave
    // 720.
    EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_DefaultTabStop), 500);
    EXPECT_EQ(Require<IRDocProtection>(document).GetEditMode(), EditMode::None);
}

TEST(Protection, KeepsItsHashOnlyWhenEnforced) {
    // Enforcement that is not stated is written as 'off', and the hash goes with it. Without
    // enforcement 'comments' stays as the kind of editing, but 'read-only' is dropped. A kept hash
    // is filled up to eight digits, so 'AB' becomes '000000AB'.
    const std::pair<std::string, std::string> cases[] = {
        {"w:edit='forms' w:enforcement='on' w:unprotectPassword='00AB12CD'",
         "w:edit='forms' w:enforcement='on' w:unprotectPassword='00AB12CD'"},
        {"w:edit='comments' w:unprotectPassword='AB'", "w:edit='comments' w:enforcement='off'"},
        {"w:edit='read-only'", "w:enforcement='off'"},
        {"w:formatting='on' w:enforcement='on' w:unprotectPassword='AB'",
         "w:formatting='on' w:enforcement='on' w:unprotectPassword='000000AB'"},
        {"w:enforcement='on' w:unprotectPassword='AB'", "w:enforcement='on' w:unprotectPassword='000000AB'"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Convert(WithSettings("<w:documentProtection " + in + "/>")).Markup("//w:documentProtection"),
                  "<w:documentProtection " + out + "/>");
    }
}

TEST(Protection, IsReadOnlyWhereChangesCannotBeTracked) {
    // The feature is off for the whole process, so it is only off while the import runs and is on
    // again before the save.
    SetFeatureState(Feature::TrackRevisions, false);
    TestDocument document(
        WithSettings("<w:trackRevisions/><w:documentProtection w:edit='tracked-changes' w:enforcement='on'/>"));
    SetFeatureState(Feature::TrackRevisions, true);
    // Tracked changes that cannot be recorded would leave the document open to any edit, so the
    // protection becomes the stricter read-only and the tracking itself is not switched on.
    EXPECT_EQ(document.Save().Markup("//w:trackRevisions | //w:documentProtection"),
              "<w:documentProtection w:edit='read-only' w:enforcement='on' w:unprotectPassword='00000000'/>");
}

TEST(MailMerge, SurvivesBeingSavedTwice) {
    const std::string field =
        Val("name", "Surname") + Val("mappedName", "Last Name") + Val("column", "2") + Val("lid", "JA");
    const std::string head =
        Val("connectString", "DSN=x") + Val("query", "SELECT *") + "<w:viewMergedData/>" + Val("activeRecord", "3");
    // Uses the older spellings 'mailingLabels' and 'dbColumn', and one field more than is kept: of
    // 31 the save has 30, with the words in their hyphenated form.
    const SavedXml once =
        Convert(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "mailingLabels") + Val("dataType", "ODSO") +
                             head + "<w:odso>" + Val("udl", "u") + Val("table", "t") +
                             Repeat("<w:fieldMapData>" + Val("type", "dbColumn") + field + "</w:fieldMapData>", 31) +
                             "</w:odso></w:mailMerge>"));

    EXPECT_EQ(once.Markup("//w:mailMerge/*"),
              Val("mainDocumentType", "mailing-labels") + Val("dataType", "ODSO") + head + "<w:odso>" +
                  Val("udl", "u") + Val("table", "t") +
                  Repeat("<w:fieldMapData>" + Val("type", "db-column") + field + "</w:fieldMapData>", 30) +
                  "</w:odso>");
    // Imports the saved text itself, so what was normalised the first time must not change the
    // second time.
    EXPECT_EQ(Convert(once.Text()).Markup("//w:mailMerge"), once.Markup("//w:mailMerge"));
    // One without a field map gains none, nor a description of its source or an active record where it has none.
    for (const std::string odso : {"", "<w:odso/>"}) {
        TestDocument document(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "catalog") + odso +
                                           Val("activeRecord", "0") + "</w:mailMerge>"));
        // A stated record of 0 is the same as none, and the save leaves the element out.
        EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_MailMergeActiveRecord), 0);
        EXPECT_EQ(document.Save().Markup("//w:mailMerge/*"), Val("mainDocumentType", "catalog")) << odso;
    }
    EXPECT_EQ(Convert(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "catalog") +
                                   "<w:odso><w:table w:val='t'/></w:odso></w:mailMerge>"))
                  .Markup("//w:mailMerge/*"),
              Val("mainDocumentType", "catalog") + "<w:odso><w:table w:val='t'/></w:odso>");
    // A map keeps as many fields as the document states, an empty one among them, and gains no others, nor a column
    // that a field does not name.
    const std::string fields = "<w:fieldMapData/><w:fieldMapData>" + Val("column", "4") + "</w:fieldMapData>";
    TestDocument mapped(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "catalog") + "<w:linkToQuery/><w:odso>" +
                                     fields + "</w:odso></w:mailMerge>"));
    // Counts the fields that the document states, the empty one included. The save relies on it to
    // write two fields and not more.
    EXPECT_EQ(Require<IRSettings>(mapped).Get(DocSetting_FieldMapData)->stated, 2u);
    EXPECT_EQ(mapped.Save().Markup("//w:mailMerge/*"),
              Val("mainDocumentType", "catalog") + "<w:linkToQuery/><w:odso>" + fields + "</w:odso>");
    // Without a known type of main document there is no mail merge at all, even though its
    // connection and query are well formed.
    EXPECT_EQ(Convert(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "x") + head + "</w:mailMerge>"))
                  .Count("//w:mailMerge"),
              0);
}

// Every child of w:mailMerge and of w:odso, each with a value that is not what its absence means.
TEST(MailMerge, KeepsAllThatItStatesOfItsSource) {
    // The fields differ in what they leave out, and the second to fourth have no name and no
    // column, so anything that the save fills in would break the comparison at the end.
    const std::string fields = "<w:fieldMapData>" + Val("type", "address-block") + Val("name", "A") +
                               Val("column", "0") + Val("lid", "XX-YY") + Val("dynamicAddress", "1") +
                               "</w:fieldMapData><w:fieldMapData>" + Val("type", "mapped") + Val("lid", "DE") +
                               "</w:fieldMapData><w:fieldMapData>" + Val("type", "salutation") +
                               "</w:fieldMapData><w:fieldMapData>" + Val("type", "barcode") + "</w:fieldMapData>";
    // One recipient is known by its tag and the other by a hash alone. The negative hash checks
    // that the sign is kept.
    const std::string recipients = "<w:recipientData>" + Val("active", "0") + Val("column", "1") +
                                   Val("uniqueTag", "AAA=") + "</w:recipientData><w:recipientData>" +
                                   Val("hash", "-12345") + "</w:recipientData>";
    const std::string odso = "<w:odso>" + Val("udl", "u") + Val("table", "t") + Val("src", "c:\\b.mdb") +
                             Val("filter", "0000000A") + Val("sort", "FFFFFFFF") + fields + Val("colDelim", "9") +
                             Val("jdsoType", "5") + Val("fHdr", "1") + recipients + "</w:odso>";
    // In the order in which the save writes the children, as the whole is compared with its own
    // input.
    const std::string merge = Val("mainDocumentType", "email") + "<w:linkToQuery/>" + Val("dataType", "ODSO") +
                              "<w:defaultSQL/>" + Val("dataSource", "c:\\a.mdb") + Val("headerSource", "h.doc") +
                              "<w:doNotSuppressBlankLines/>" + Val("destination", "fax") +
                              Val("addressFieldName", "Mail") + Val("mailSubject", "Hello") + "<w:mailAsAttachment/>" +
                              Val("checkErrors", "2") + odso;
    TestDocument document(WithSettings("<w:mailMerge>" + merge + "</w:mailMerge>"));

    const auto& settings = Require<IRSettings>(document);
    // w:dataSource and the w:src inside w:odso are two settings with different paths, so that one
    // read into the place of the other is noticed.
    EXPECT_EQ(*settings.Get(DocSetting_DataSource), u"c:\\a.mdb");
    EXPECT_EQ(*settings.Get(DocSetting_OdsoSource), u"c:\\b.mdb");
    EXPECT_EQ(settings.Get(DocSetting_MailMergeDestination), MergeDestination::Fax);
    const FieldMapData& unknown = settings.Get(DocSetting_FieldMapData)->entries[0];
    EXPECT_EQ(unknown.kind, MergeFieldKind::AddressBlock);
    // 'XX-YY' is no language that is known, so none is set, and yet the word itself has to come
    // back in the save.
    EXPECT_EQ(unknown.language, std::nullopt);
    EXPECT_EQ(settings.Get(DocSetting_OdsoDetails)->recipients.at(1).hash, -12345);
    EXPECT_EQ(document.Save().Markup("//w:mailMerge/*"), merge);
    // Either source alone stays alone.
    for (const std::string& source : {Val("dataSource", "a"), "<w:odso>" + Val("src", "a") + "</w:odso>"}) {
        // A file with one of the two sources must not gain the other, though both can hold a path.
        const std::string only = Val("mainDocumentType", "catalog") + source;
        EXPECT_EQ(Convert(WithSettings("<w:mailMerge>" + only + "</w:mailMerge>")).Markup("//w:mailMerge/*"), only);
    }
}

// A column is kept as the document wrote it, at either end of its range and where it stands for none.
TEST(MailMerge, AFieldKeepsItsColumnAtTheEndsOfItsRange) {
    // 0 is a real column. The largest unsigned number and -1 both stand for none, and as one value
    // is held for both, -1 comes back in its unsigned form.
    const struct {
        std::string in;
        uint32_t column;
        std::string out;
    } cases[] = {
        {"0", 0, "0"},
        {"4294967295", FieldMapData::kNoColumn, "4294967295"},
        {"-1", FieldMapData::kNoColumn, "4294967295"},
    };
    for (const auto& [in, column, out] : cases) {
        TestDocument document(WithSettings("<w:mailMerge>" + Val("mainDocumentType", "catalog") +
                                           "<w:odso><w:fieldMapData>" + Val("column", in) +
                                           "</w:fieldMapData></w:odso></w:mailMerge>"));
        EXPECT_EQ(Require<IRSettings>(document).Get(DocSetting_FieldMapData)->entries[0].column, column) << in;
        const SavedXml once = document.Save();
        // The element is written even when its value stands for no column, because the document
        // stated it. A field without a w:column, as in the test of the saved map above, gets none.
        EXPECT_EQ(once.Markup("//w:fieldMapData/*"), Val("column", out)) << in;
        EXPECT_EQ(Convert(once.Text()).Markup("//w:mailMerge"), once.Markup("//w:mailMerge")) << in;
    }
}

}  // namespace
}  // namespace wordml::test
