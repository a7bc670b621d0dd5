/*
 * These tests import font declarations and uses of fonts, look at the host's font table by index
 * and compare the saved markup with what was declared. Where a test goes by index, declared fonts
 * come first in their order, and a font that is merely named by a run follows them. Several
 * expectations are about absence: what was not declared must not appear in the save as zeros,
 * unless the export can supply it for a font it knows.
 */
#include "hostapi/font_table.h"
#include "hostapi/settings.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// The save is compared with this text as a whole, so the order of elements and attributes, the
// quotes and the case of the hex digits have to be those that the export writes.
constexpr const char* kWingdings =
    "<w:font w:name='Wingdings'><w:altName w:val='Dingbats'/><w:panose-1 w:val='050000000000000000AB'/>"
    "<w:charset w:val='02'/><w:family w:val='Swiss'/><w:pitch w:val='variable'/>"
    "<w:sig w:usb-0='E0002AFF' w:usb-1='10000000' w:usb-2='00000000' w:usb-3='00000003' w:csb-0='80000000' "
    "w:csb-1='00000000'/></w:font>";

std::string Fonts(const std::string& children) {
    return Root("<w:fonts>" + children + "</w:fonts>");
}

TEST(Fonts, ADeclaredFontReachesTheHostAndComesBack) {
    TestDocument document(Fonts(kWingdings));

    const FontRecord* font = Require<IRFontTable>(document).GetFont(0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->charset, 2);
    EXPECT_EQ(font->family, FontFamily::Swiss);
    ASSERT_TRUE(font->panose && font->signature);
    // Twenty hex digits make ten bytes, so AB, the last pair, is at index 9.
    EXPECT_EQ(font->panose->at(9), 0xAB);
    EXPECT_EQ(font->signature->at(0), 0xE0002AFF);
    EXPECT_EQ(document.Save().Markup("//w:font[@w:name='Wingdings']"), kWingdings);
}

// w:notTrueType is on when bare; a font that lacks it, declared or not, is a TrueType one.
TEST(Fonts, NotTrueTypeIsKept) {
    TestDocument document(
        Fonts("<w:font w:name='A'><w:notTrueType/></w:font>"
              "<w:font w:name='B'><w:notTrueType w:val='off'/></w:font>"));
    const auto& table = Require<IRFontTable>(document);
    EXPECT_FALSE(table.GetFont(0)->true_type);
    EXPECT_TRUE(table.GetFont(1)->true_type);
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("//w:font[@w:name='A']/w:notTrueType"), 1);
    // The count over the whole document is 1 as well, so B's explicit "off" is not written back:
    // leaving the element out says the same.
    EXPECT_EQ(saved.Count("//w:notTrueType"), 1);
}

TEST(Fonts, DefaultsFindDeclaredFontsAndAddTheOthers) {
    // The defaults come before the declaration they name, so their lookup has to work for a font
    // that is declared later.
    const std::string defaults = "<w:defaultFonts w:hint='fareast' w:ascii='Wingdings' w:cs='Other'/>";
    const SavedXml saved = Convert(Fonts(defaults + kWingdings));

    EXPECT_EQ(saved.Markup("//w:defaultFonts"), defaults);
    // The charset shows that the default did not leave a blank Wingdings in place of the declared
    // one.
    EXPECT_EQ(saved.Value("//w:font[@w:name='Wingdings']/w:charset/@w:val"), "02");
    EXPECT_EQ(saved.Count("//w:font[@w:name='Other']"), 1);
}

// A font that the document only names has no classification nor signature to write, unless the export knows the font;
// what a declaration leaves out stays out.
TEST(Fonts, WhatNoDeclarationSaysIsNotWrittenAsZeros) {
    const std::string run = "<w:r><w:rPr><w:rFonts w:ascii='Undeclared'/></w:rPr><w:t>x</w:t></w:r>";
    const SavedXml saved = Convert(
        Body("<w:p>" + run + "</w:p>",
             "<w:fonts><w:defaultFonts w:ascii='Times New Roman'/><w:font w:name='Bare'><w:family w:val='Roman'/>"
             "</w:font><w:font w:name='Partial'><w:sig w:usb-0='00000003'/></w:font></w:fonts>"));
    // The path takes in every child, so a w:panose-1 or w:sig full of zeros would make the
    // comparison fail. Charset, family and pitch are written even when nothing stated them.
    EXPECT_EQ(saved.Markup("//w:font[@w:name='Undeclared']/*"),
              "<w:charset w:val='00'/><w:family w:val='Auto'/><w:pitch w:val='default'/>");
    EXPECT_EQ(saved.Markup("//w:font[@w:name='Bare']/*"),
              "<w:charset w:val='00'/><w:family w:val='Roman'/><w:pitch w:val='default'/>");
    // One attribute is enough for a signature to count as declared.
    EXPECT_EQ(saved.Value("//w:font[@w:name='Partial']/w:sig/@w:usb-0"), "00000003");
    // The document gives no more than this font's name, in the defaults; the export supplies the
    // classification and the family.
    EXPECT_EQ(saved.Value("//w:font[@w:name='Times New Roman']/w:panose-1/@w:val"), "02020603050405020304");
    EXPECT_EQ(saved.Value("//w:font[@w:name='Times New Roman']/w:family/@w:val"), "Roman");
    // One that the document declares in part keeps what it says, and is given the rest.
    const SavedXml partial = Convert(Fonts("<w:font w:name='Times New Roman'><w:family w:val='Swiss'/></w:font>"));
    // The declared Swiss wins over the Roman that the export would supply, while the missing
    // signature is filled in.
    EXPECT_EQ(partial.Value("//w:font[@w:name='Times New Roman']/w:family/@w:val"), "Swiss");
    EXPECT_EQ(partial.Value("//w:font[@w:name='Times New Roman']/w:sig/@w:usb-0"), "20007A87");
}

// A hint that the format lacks leaves the host's as it is.
TEST(Fonts, AnUnknownHintIsNone) {
    TestDocument document(Body(P("host")));
    auto& settings = Require<IRSettings>(document);
    // The host's hint is set beforehand, so that an import which reset it would show.
    settings.Set(DocSetting_DefaultFontsHint, FontHint::Fareast);
    ASSERT_EQ(document.Import(Fonts("<w:defaultFonts w:hint='latin'/>"), ImportFlags::Of(ImportMode::Insert1), 0),
              Result::Ok);
    EXPECT_EQ(settings.Get(DocSetting_DefaultFontsHint), FontHint::Fareast);
}

// Only what the host's record has no room for is cut.
TEST(Fonts, ALongNameIsKeptWhole) {
    // Forty characters are more than a Windows LOGFONT face name holds, and must survive; three
    // hundred are more than the host's record holds, and are cut to 254.
    const std::string name(40, 'x');
    const std::string too_long(300, 'y');
    TestDocument document(Body(
        "<w:p><w:r><w:rPr><w:rFonts w:ascii='" + name + "' w:cs='" + too_long + "'/></w:rPr><w:t>x</w:t></w:r></w:p>",
        "<w:fonts><w:defaultFonts w:ascii='" + name + "'/><w:font w:name='" + name +
            "'><w:altName w:val='Alt'/></w:font></w:fonts>"));
    const FontRecord* font = Require<IRFontTable>(document).GetFont(0);
    EXPECT_EQ(font->face_name, WStr(40, u'x'));
    EXPECT_EQ(font->alt_name, u"Alt");
    // Font 1 is not declared; it comes from the run's w:cs.
    EXPECT_EQ(Require<IRFontTable>(document).GetFont(1)->face_name, WStr(254, u'y'));

    const SavedXml saved = document.Save();
    // The long name has to agree in the defaults, the font table and the run; were it cut in one
    // of them, that reference would name a font that is not in the table.
    EXPECT_EQ(saved.Value("//w:defaultFonts/@w:ascii"), name);
    EXPECT_EQ(saved.Value("//w:font[@w:name='" + name + "']/w:altName/@w:val"), "Alt");
    EXPECT_EQ(saved.Value("//w:body//w:rFonts/@w:ascii"), name);
    // The run's reference is cut to the same 254 characters as the table's entry, so the two still
    // match.
    EXPECT_EQ(saved.Value("string-length(//w:body//w:rFonts/@w:cs)"), "254");
}

}  // namespace
}  // namespace wordml::test
