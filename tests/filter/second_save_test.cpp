// A file that the filter wrote comes out of a second conversion byte for byte as it went in.
#include "common/base64.h"
#include "common/builtin_styles.h"
#include "hostapi/style_sheet.h"
#include "model/span_props.h"
#include "support/drawings.h"
#include "support/equations.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first conversion's output, once it has been shown to come back unchanged.
SavedXml ConvertTwice(const std::string& xml) {
    const SavedXml first = Convert(xml);
    EXPECT_TRUE(Settles(first));
    return first;
}

SharedBytes Share(std::string_view content) {
    return std::make_shared<const Bytes>(content.begin(), content.end());
}

TEST(SecondSave, AShapeKeepsItsNumberUnderAnInlineName) {
    const std::string picture =
        "<v:shape id='_x0000_s1026' type='#_x0000_t75' style='width:20pt;height:10pt'/>"
        "<v:rect id='Box' o:spid='_x0000_s1030' style='position:absolute;width:9pt;height:9pt'/>";
    const SavedXml saved = ConvertTwice(Body(Pict(picture) + Pict("<v:rect style='width:9pt;height:9pt'/>")));
    EXPECT_THAT(saved.Values("//v:shape/@id | //v:rect/@id"), ElementsAre("_x0000_i1026", "Box", "_x0000_s1025"));
    EXPECT_THAT(saved.Values("//v:shape/@o:spid | //v:rect/@o:spid"), ElementsAre("_x0000_s1026", "_x0000_s1030"));
}

// A shape in line with the text is not stacked, and the import puts it below all others that are in front of the text.
TEST(SecondSave, AShapeInLineWithTheTextTakesNoPlaceInTheStack) {
    const std::string floating = "<v:rect style='position:absolute;width:9pt;height:9pt'/>";
    const std::string in_line = "<v:rect style='width:9pt;height:9pt'/>";
    const SavedXml saved = ConvertTwice(Body(Pict(in_line) + Pict(floating) + Pict(in_line) + Pict(floating)));
    EXPECT_THAT(saved.Values("//v:rect[contains(@style, 'absolute')]/@style"),
                ElementsAre(HasSubstr("z-index:251658240;"), HasSubstr("z-index:251659264;")));
}

// The ids follow the order in which the styles are met, and the built-in ones are written first.
TEST(SecondSave, StylesKeepTheirIds) {
    const std::string styles =
        "<w:styles>"
        "<w:style w:type='paragraph' w:styleId='mine'><w:name w:val='Mine'/><w:basedOn w:val='n'/></w:style>"
        "<w:style w:type='paragraph' w:default='on' w:styleId='n'><w:name w:val='Normal'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='h'><w:name w:val='heading 1'/><w:basedOn w:val='n'/>"
        "<w:next w:val='body'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='body'><w:name w:val='Body'/></w:style>"
        "</w:styles>";
    const std::string body =
        "<w:p><w:pPr><w:pStyle w:val='mine'/></w:pPr></w:p>"
        "<w:p><w:pPr><w:pStyle w:val='h'/></w:pPr></w:p>";
    const SavedXml saved = ConvertTwice(Body(body, styles));
    EXPECT_THAT(saved.Values("//w:body//w:pStyle/@w:val"), ElementsAre("a7", "2"));
    EXPECT_EQ(saved.Value("//w:style[w:name/@w:val='heading 1']/w:next/@w:val"), "a3");
}

// The host keeps them in the name; a built-in style has its own name only.
TEST(SecondSave, StylesKeepTheirAliases) {
    const std::string styles =
        "<w:styles>"
        "<w:style w:type='paragraph' w:styleId='a'><w:name w:val='Mine'/><w:aliases w:val='M,My'/></w:style>"
        "<w:style w:type='character' w:styleId='b'><w:name w:val='Body,B'/><w:aliases w:val='C'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='h'><w:name w:val='heading 1'/><w:aliases w:val='H'/></w:style>"
        "</w:styles>";
    TestDocument document(Body(P("x"), styles));
    const auto& sheet = Require<IRStyleSheet>(document);
    EXPECT_TRUE(sheet.FindStyle(u"Mine,M,My"));
    EXPECT_TRUE(sheet.FindStyle(u"Body,B,C"));
    EXPECT_EQ(sheet.FindStyle(u"heading 1"), sheet.GetBuiltinStyle(sti::kHeading1));

    const SavedXml saved = ConvertTwice(document.Save().Text());
    EXPECT_THAT(saved.Values("//w:style[w:aliases]/w:name/@w:val"), ElementsAre("Mine", "Body"));
    EXPECT_THAT(saved.Values("//w:aliases/@w:val"), ElementsAre("M,My", "B,C"));
}

// A document drops the marks of an equation's objects, and the text around them becomes one run.
TEST(SecondSave, AnEquationsTextIsWrittenInTheRunsThatItWillHave) {
    const std::string equation = M("oMath", MRun("a") + M("f", M("num", MRun("1")) + M("den", MRun("2"))) +
                                                MRun("b", MVal("sty", "p")) + MRun("c", "<m:nor/>"));
    const SavedXml saved = ConvertTwice(Body(Para(R("x") + equation)));
    EXPECT_EQ(saved.Markup("//w:body//w:r"),
              "<w:r><w:t>x</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>a12</w:t></w:r>"
              "<w:r><w:t>bc</w:t></w:r>");
}

// So does the text of an equation that is inserted or deleted, each piece in the change that it will stand in.
TEST(SecondSave, ATrackedEquationsTextIsWrittenInTheChangesThatItWillHave) {
    const std::string equation = M("oMath", MRun("a") + M("f", M("num", MRun("1")) + M("den", MRun("2"))) +
                                                MRun("b", MVal("sty", "p")) + MRun("c", "<m:nor/>"));
    for (const std::string type : {"Insertion", "Deletion"}) {
        const SavedXml saved = Convert(Body(Para(R("x") + Annotation(type, kByAnn, equation) + R("y"))));
        const std::string changes = "//aml:annotation[@w:type='Word." + type + "']";
        EXPECT_EQ(saved.Count(changes), 2) << type;
        EXPECT_THAT(saved.Values(changes + "//w:r/*[self::w:t or self::w:delText]"), ElementsAre("a12", "bc")) << type;
    }
}

// The formatting of an equation's fraction may hold a table, whose paragraph marks are then runs of the equation.
TEST(SecondSave, AParagraphMarkInAnEquationIsNoMath) {
    const std::string table = "<w:tbl><w:tr><w:tc>" + P("x") + "</w:tc></w:tr></w:tbl>";
    const std::string formatting =
        "<aml:annotation w:type='Word.Formatting'><aml:content>" + table + "</aml:content></aml:annotation>";
    TestDocument document(Body(Para(M("oMath", M("f", M("num", M("ctrlPr", formatting)))))));
    ASSERT_TRUE(PropBagFind(document.RunAt(document.Find(u"x") + 1), SpanProp_Math));

    const SavedXml saved = document.Save();
    EXPECT_TRUE(Settles(saved));
    EXPECT_EQ(saved.Markup("//w:tc/w:p"), "<w:p><w:r><w:t>x</w:t></w:r></w:p>");
}

TEST(SecondSave, AControlsStorageIsLaidOutAsBefore) {
    const Storage storage{.streams = {{u"zeta", Share("z")}, {u"contents", Share(std::string(5000, 'c'))}},
                          .storages = {{.name = u"inner", .streams = {{u"b", Share("b")}, {u"a", Share("a")}}}}};
    const std::string control =
        Pict(BinData("wordml://c.mso", EncodeBase64(WriteCompoundFile(storage))) +
             "<v:shape id='c' type='#_x0000_t75' style='width:15pt;height:9pt'/>"
             "<w:ocx w:data='wordml://c.mso' w:name='Box' w:classid='CLSID:8BD21D40-EC42-11CE-9E0D-00AA006002F3'/>");
    const SavedXml saved = ConvertTwice(Body(control));
    EXPECT_EQ(saved.Count("//w:binData"), 1);
}

// The document's OLE data holds the control as its own part does, and w:w and w:h, in whole pixels, leave the shape the
// size of its style.
TEST(SecondSave, AControlBesideAnObjectKeepsItsStorageAndSize) {
    const Storage storage{.streams = {{u"contents", Share("state")}}};
    const std::string shape = "' style='width:10pt;height:20.5pt'/>";
    const std::string body = Pict(BinData("wordml://c.mso", EncodeBase64(WriteCompoundFile(storage))) +
                                  "<v:shape id='c" + shape + "<w:ocx w:data='wordml://c.mso' w:name='Box'/>") +
                             Pict("<v:shape id='o' type='#_x0000_t75" + shape +
                                  "<o:OLEObject Type='Embed' ProgID='App' ShapeID='o' ObjectID='_1'/>");
    const SavedXml saved = ConvertTwice(
        Body(body, "<w:docOleData>" + BinData("oledata.mso", MakeOleData(u"_1", storage)) + "</w:docOleData>"));
    EXPECT_THAT(saved.Values("//v:shape/@style"),
                ElementsAre(HasSubstr("width:10pt;height:20.5pt"), HasSubstr("width:10pt;height:20.5pt")));
    EXPECT_EQ(saved.Value("//w:ocx/@w:w") + "x" + saved.Value("//w:ocx/@w:h"), "13x27");
}

// A control is written as a picture frame, which keeps its aspect ratio, whatever shape it came in.
TEST(SecondSave, AControlIsAPictureFrameFromTheStart) {
    for (const std::string type : {"#_x0000_t201", "#_x0000_t75"}) {
        const Storage storage{.streams = {{u"contents", Share("state")}}};
        const std::string control = Pict("<v:shape id='c' type='" + type + "' style='width:15pt;height:9pt'/>" +
                                         BinData("wordml://c.mso", EncodeBase64(WriteCompoundFile(storage))) +
                                         "<w:ocx w:data='wordml://c.mso'/>");
        const SavedXml saved = ConvertTwice(Body(control));
        EXPECT_EQ(saved.Value("//v:shape/@type"), "#_x0000_t75") << type;
        EXPECT_EQ(saved.Value("//v:shape/o:lock/@aspectratio"), "t") << type;
    }
}

}  // namespace
}  // namespace wordml::test
