#include "hostapi/text_structure.h"
#include "model/sect_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::string SectPr(const std::string& children) {
    return "<w:sectPr>" + children + "</w:sectPr>";
}

std::string SectionEnd(const std::string& text, const std::string& children) {
    return "<w:p><w:pPr>" + SectPr(children) + "</w:pPr>" + R(text) + "</w:p>";
}

std::string SaveSectPr(const BagPtr& section) {
    TestDocument document(Body(P("a")));
    Require<IRTextStructure>(document).GetSectionTable().SetSectionProperties(0, section);
    return document.Save().Markup("//wx:sect/w:sectPr/*");
}

TEST(SectionExport, EveryPropertyComesBackInTheSchemasOrder) {
    const std::string children =
        "<w:footnotePr><w:pos w:val='beneath-text'/><w:numFmt w:val='chicago'/><w:numStart w:val='3'/>"
        "<w:numRestart w:val='each-page'/></w:footnotePr>"
        "<w:endnotePr><w:numFmt w:val='decimal'/><w:numStart w:val='2'/><w:numRestart w:val='each-sect'/></w:endnotePr>"
        "<w:type w:val='odd-page'/><w:pgSz w:w='16838' w:h='11906' w:orient='landscape' w:code='9'/>"
        "<w:pgMar w:top='-1' w:right='2' w:bottom='-3' w:left='4' w:header='5' w:footer='6' w:gutter='7'/>"
        "<w:paperSrc w:first='0' w:other='15'/>"
        "<w:lnNumType w:count-by='5' w:start='2' w:distance='360' w:restart='continuous'/>"
        "<w:pgNumType w:fmt='upper-roman' w:start='0' w:chap-style='2' w:chap-sep='en-dash'/>"
        "<w:cols w:num='2' w:sep='on' w:space='500' w:equalWidth='off'><w:col w:w='3000' w:space='400'/><w:col "
        "w:w='5000'/></w:cols>"
        "<w:formProt w:val='off'/><w:vAlign w:val='both'/><w:noEndnote/><w:titlePg/><w:textFlow w:val='bt-lr'/><w:bidi "
        "w:val='on'/><w:rtlGutter w:val='on'/>"
        "<w:docGrid w:type='lines-and-chars' w:line-pitch='312' w:char-space='-1541'/>";

    TestDocument document(Body(P("a") + SectPr(children)));
    const BagPtr section = document.Section();
    EXPECT_EQ(PropBagFind(section, SectProp_VerticalAlign), SectionVAlign::Both);
    EXPECT_EQ(PropBagFind(section, SectProp_NoEndnote), true);
    EXPECT_EQ(PropBagFind(section, SectProp_PaperCode), 9);
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//w:sectPr/*"), children);
    EXPECT_TRUE(Settles(saved));
}

TEST(SectionExport, WhatAReaderAssumesIsLeftOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"<w:type w:val='next-page'/><w:titlePg w:val='off'/><w:textFlow w:val='lr-tb'/>", ""},
        {"<w:footnotePr><w:numFmt w:val='decimal'/><w:numStart w:val='1'/></w:footnotePr>", ""},
        {"<w:endnotePr><w:pos w:val='sect-end'/><w:numFmt w:val='lower-roman'/></w:endnotePr>", ""},
        {"<w:pgSz w:w='9000' w:orient='portrait'/>", "<w:pgSz w:w='9000'/>"},
        {"<w:pgMar w:gutter='9'/>",
         "<w:pgMar w:top='1440' w:right='1800' w:bottom='1440' w:left='1800' w:header='720' w:footer='720' "
         "w:gutter='9'/>"},
        {"<w:cols w:num='2' w:space='720'/>", "<w:cols w:num='2' w:space='720'/>"},
        {"<w:pgBorders w:z-order='back'/>", ""},
        {"<w:formProt/>", "<w:formProt w:val='on'/>"},
        {"<w:vAlign w:val='top'/><w:noEndnote w:val='off'/>", ""},
        {"<w:docGrid w:type='default' w:line-pitch='360'/>", "<w:docGrid w:line-pitch='360'/>"},
        // An empty w:docGrid or w:pgNumType would read as none.
        {"<w:docGrid w:type='default'/>", "<w:docGrid w:type='default'/>"},
        {"<w:pgNumType w:fmt='decimal'/>", "<w:pgNumType w:fmt='decimal'/>"},
        {"<w:pgNumType w:fmt='decimal' w:start='2'/>", "<w:pgNumType w:start='2'/>"},
    };
    for (const auto& [children, expected] : cases) {
        EXPECT_EQ(Convert(Body(P("a") + SectPr(children))).Markup("//w:sectPr/*"), expected) << children;
    }
}

// A measure past what the host holds is kept as the nearest that it holds, with its sign.
TEST(SectionExport, AMeasureOutOfRangeIsTheNearestThatTheHostHolds) {
    const std::pair<std::string, std::string> cases[] = {
        {"<w:pgSz w:w='4294967295' w:h='2147483648'/>", "<w:pgSz w:w='2147483647' w:h='2147483647'/>"},
        {"<w:pgMar w:top='4294967295' w:right='1800' w:bottom='-99999999999' w:left='1800'/>",
         "<w:pgMar w:top='2147483647' w:right='1800' w:bottom='-2147483648' w:left='1800' w:header='720' "
         "w:footer='720' w:gutter='0'/>"},
        {"<w:cols w:num='2' w:space='70000'/>", "<w:cols w:num='2' w:space='65535'/>"},
        {"<w:lnNumType w:count-by='65537'/>", "<w:lnNumType w:count-by='65535'/>"},
        // -1 is what the writer takes for unset: it leaves no empty element, which the next save would drop.
        {"<w:docGrid w:line-pitch='-1' w:char-space='-1'/>", ""},
        {"<w:pgNumType w:chap-style='-1'/>", ""},
        {"<w:pgNumType w:start='3' w:chap-style='-1'/>", "<w:pgNumType w:start='3'/>"},
    };
    for (const auto& [children, expected] : cases) {
        EXPECT_EQ(Convert(Body(P("a") + SectPr(children))).Markup("//w:sectPr/*"), expected) << children;
    }
}

TEST(SectionExport, PageBordersKeepTheirSidesAndOptions) {
    const SavedXml saved =
        Convert(Body(P("a") + SectPr("<w:pgBorders w:z-order='back' w:display='not-first-page' w:offset-from='page'>"
                                     "<w:right w:val='double' w:sz='4' w:shadow='on'/><w:top w:val='single' w:sz='4' "
                                     "w:frame='on'/></w:pgBorders>")));

    EXPECT_THAT(saved.Values("//w:pgBorders/@*"), ElementsAre("back", "not-first-page", "page"));
    EXPECT_EQ(saved.Value("//w:pgBorders/*[1]/self::w:top/@w:val"), "single");
    EXPECT_EQ(saved.Value("//w:pgBorders/*[2]/self::w:right/@w:val"), "double");
    EXPECT_THAT(saved.Values("//w:pgBorders/*/@w:shadow | //w:pgBorders/*/@w:frame"), ElementsAre("on", "on"));
    EXPECT_EQ(saved.Count("//w:top/@w:shadow | //w:right/@w:frame"), 0);

    // Every kind of border has them.
    const SavedXml paragraph =
        Convert(Body("<w:p><w:pPr><w:pBdr><w:left w:val='single' w:sz='4' w:shadow='on'/>"
                     "</w:pBdr></w:pPr></w:p>"));
    EXPECT_EQ(paragraph.Value("//w:pBdr/w:left/@w:shadow"), "on");
}

TEST(SectionExport, EachSectionButTheLastEndsInsideAParagraph) {
    const SavedXml saved = Convert(
        Body(SectionEnd("a", "<w:pgSz w:w='1000'/>") + SectionEnd("b", "") + P("c") + SectPr("<w:pgSz w:w='3000'/>")));

    EXPECT_THAT(saved.Values("/*/w:body/wx:sect"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(saved.Value("//wx:sect[1]/w:p/w:pPr/w:sectPr/w:pgSz/@w:w"), "1000");
    EXPECT_EQ(saved.Count("//wx:sect[2]/w:p/w:pPr/w:sectPr"), 1);
    EXPECT_EQ(saved.Value("//wx:sect[3]/w:sectPr/w:pgSz/@w:w"), "3000");
    EXPECT_EQ(saved.Count("//w:sectPr"), 3);
}

TEST(SectionExport, HeadersAndFootersComeFirstInAFixedOrder) {
    std::string children = "<w:titlePg/>";
    for (const std::string type : {"first", "odd", "even"}) {
        children += "<w:ftr w:type='" + type + "'>" + P(type + " footer") + "</w:ftr>";
        children += "<w:hdr w:type='" + type + "'>" + P(type + " header") + "</w:hdr>";
    }
    const SavedXml saved = Convert(Body(SectionEnd("a", children) + P("b") + SectPr("")));

    EXPECT_THAT(saved.Values("//w:pPr/w:sectPr/*"), ElementsAre("even header", "odd header", "even footer",
                                                                "odd footer", "first header", "first footer", ""));
    EXPECT_THAT(saved.Values("//w:hdr/@w:type"), ElementsAre("even", "odd", "first"));
    EXPECT_THAT(saved.Values("//w:ftr/@w:type"), ElementsAre("even", "odd", "first"));
}

TEST(SectionExport, ChapterNumbersAndUnlistedCodesOfAHostAreWritten) {
    BagPtr section = PropBagCreate(GetSectPropSchema());
    PropBagSet(section, SectProp_StartType, SectionStart{99});
    PropBagSet(section, SectProp_TextFlow, SectionTextFlow{3});
    PropBagSet(section, SectProp_ChapterNumbering, true);
    PropBagSet(section, SectProp_ChapterStyle, 1);
    PropBagSet(section, SectProp_ChapterSeparator, ChapterSeparator::Colon);

    EXPECT_EQ(SaveSectPr(section), "<w:type w:val='continuous'/><w:pgNumType w:chap-style='1' w:chap-sep='colon'/>");
}

TEST(SectionExport, ATrackedChangeFollowsTheMergedProperties) {
    BagPtr original = PropBagCreate(GetSectPropSchema());
    PropBagSet(original, SectProp_PageWidth, 1000);
    PropBagSet(original, SectProp_PageHeight, 2000);
    BagPtr section = PropBagCreate(GetSectPropSchema());
    PropBagSet(section, SectProp_PageWidth, 3000);
    PropBagSet(section, SectProp_Revision, RevisionMark{0, 0.0});
    PropBagSetSubBag(section, original);

    EXPECT_THAT(
        SaveSectPr(section),
        testing::MatchesRegex(
            "<w:pgSz w:w='3000' w:h='2000'/><aml:annotation [^>]*'Word.Formatting'><aml:content aml:type='resource'>"
            "<w:sectPr><w:pgSz w:w='1000' w:h='2000'/></w:sectPr></aml:content></aml:annotation>"));
}

}  // namespace
}  // namespace wordml::test
