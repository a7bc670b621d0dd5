/*
 * Feeds small documents built from VML strings through an import and a save, and checks the XML
 * that comes out with XPath queries. The small builders at the top give the markup for shapes,
 * text boxes and pictures; the tests wrap it in a body, lists or a background and pass it to
 * Convert. Where a test has to look at the model, change it or supply a layout between the two
 * steps, it uses a TestDocument and calls Save itself. The expected strings fix the order of
 * attributes and style properties as well as their values, so a harmless reordering in the writer
 * also fails here.
 */
#include "common/base64.h"
#include "hostapi/doc_layout.h"
#include "hostapi/drawing.h"
#include "runtime/compression.h"
#include "support/drawings.h"

namespace wordml::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The header of a GIF of 17 by 9 pixels.
constexpr const char* kBulletGif = "R0lGODlhEQAJAAAAADs=";

// The given style follows the fixed position and size, so it needs no leading semicolon. The
// arguments are pasted into single-quoted attributes without escaping and must not contain an
// apostrophe.
std::string Floating(const std::string& id, const std::string& style, const std::string& children = "") {
    return "<v:rect id='" + id + "' style='position:absolute;width:10pt;height:20pt;" + style + "'>" + children +
           "</v:rect>";
}

// The content lands directly inside w:txbxContent, so callers pass whole paragraphs or a w:pict
// wrapped by Pict, not bare text.
std::string TextBox(const std::string& style, const std::string& content) {
    return "<v:textbox style='" + style + "'><w:txbxContent>" + content + "</w:txbxContent></v:textbox>";
}

// There is no position in the style, which makes this an inline picture. The title attribute is
// written even when it is empty, and no id is given, so an id in the saved file comes from the
// writer.
std::string Picture(const std::string& source, const std::string& title = "") {
    return "<v:shape type='#_x0000_t75' style='width:9pt;height:6pt'><v:imagedata src='" + source + "' o:title='" +
           title + "'/></v:shape>";
}

TEST(ShapesOut, AFloatingShapeSaysOnlyWhatWasSet) {
    const SavedXml saved = Convert(Body(Pict(Floating("_x0000_s2050", "margin-left:-3pt;margin-top:4.5pt"))));
    // The writer puts the properties in its own order: the margins move in front of the size,
    // although the input has them after it. It also adds left:0, a z-index and the two relative
    // sizes, which the input does not have.
    EXPECT_EQ(saved.Markup("//w:pict/*"),
              "<v:rect id='_x0000_s2050' style='position:absolute;left:0;margin-left:-3pt;margin-top:4.5pt;width:10pt;"
              "height:20pt;z-index:251658240;mso-width-relative:page;mso-height-relative:page'/>");
    // A document with just one shape must not gain defaults, a background or an OLE part on the
    // way.
    EXPECT_EQ(saved.Count("//w:shapeDefaults | //w:bgPict | //w:docOleData"), 0);
}

// Word writes a shape in line with a w10:wrap and a lock, which are kept where they were and not added.
TEST(ShapesOut, AnInlineShapeSaysSoOnlyAsTheDocumentDid) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"<v:oval style='width:5pt;height:6pt'/>", ""},
        {"<v:oval style='width:5pt;height:6pt'><w10:wrap type='none'/></v:oval>", "<w10:wrap type='none'/>"},
        {"<v:oval style='width:5pt;height:6pt'><w10:anchorlock/></v:oval>", "<w10:anchorlock/>"},
        {"<v:oval style='width:5pt;height:6pt'><w10:wrap type='none'/><w10:anchorlock/></v:oval>",
         "<w10:wrap type='none'/><w10:anchorlock/>"},
        {"<v:group style='width:5pt;height:6pt' coordsize='5,6'><v:oval style='width:5;height:6'/>"
         "<w10:wrap type='none'/><w10:anchorlock/></v:group>",
         "<w10:wrap type='none'/><w10:anchorlock/>"},
        {"<v:shape type='#_x0000_t75' style='width:5pt;height:6pt'><w10:anchorlock/></v:shape>", "<w10:anchorlock/>"},
    };
    for (const auto& [in, out] : cases) {
        const SavedXml saved = Convert(Body(Pict(in)));
        // The path takes children of the outermost shape, so in the group case the wrap and lock
        // must come back on the group and not on the oval inside it.
        EXPECT_EQ(saved.Markup("//w:body//w:pict/*/w10:*"), out) << in;
        // A floating field would be a second way to say that the shape is inline; none may appear
        // around these shapes, whichever wrap or lock they carry.
        EXPECT_EQ(saved.Count("//w:fldChar | //w:instrText | //w:fldSimple"), 0) << in;
    }

    // Nor are the rest of its placement lost, though they change nothing in the line.
    const SavedXml placed = Convert(Body(
        Pict("<v:oval style='width:5pt;height:6pt' o:allowincell='f' o:allowoverlap='f' wrapcoords='0 0 5 5 10 0'/>")));
    EXPECT_EQ(placed.Value("//v:oval/@o:allowincell"), "f");
    EXPECT_EQ(placed.Value("//v:oval/@o:allowoverlap"), "f");
    EXPECT_EQ(placed.Value("//v:oval/@wrapcoords"), "0 0 5 5 10 0");

    // A SHAPE field that the document writes itself is the same, but for a picture, which needs none.
    const auto in_field = [](const std::string& shape) {
        // The shape itself has no w10:wrap here, so any that is found in the result stems from the
        // field around it.
        return Convert(Body("<w:p><w:fldSimple w:instr='SHAPE  \\* MERGEFORMAT'><w:r><w:pict>" + shape +
                            "</w:pict></w:r></w:fldSimple></w:p>"))
            .Markup("//w:pict/*/w10:*");
    };
    // The same oval without a field saves no wrap, as the first case above shows; the field is
    // what makes the difference.
    EXPECT_EQ(in_field("<v:oval style='width:5pt;height:6pt'/>"), "<w10:wrap type='none'/>");
    EXPECT_EQ(in_field("<v:shape type='#_x0000_t75' style='width:5pt;height:6pt'/>"), "");
}

// The import takes a line and a connector as unfilled, whatever they say.
TEST(ShapesOut, ALineDoesNotSayThatItIsUnfilled) {
    // The second line says filled='t' outright, and the connector is a v:shape rather than a
    // v:line, so neither the attribute nor the element's name may decide the result.
    for (const std::string vml :
         {"<v:line from='0,0' to='9pt,9pt'/>", "<v:line from='0,0' to='9pt,9pt' filled='t'/>",
          "<v:shape type='#_x0000_t32' style='width:9pt;height:9pt' o:connectortype='straight'/>"}) {
        TestDocument document(Body(Pict(vml)));
        // The model is checked before the save: a missing attribute in the file would prove little
        // if the property were still true in the model.
        EXPECT_EQ(Require<IRDocDrawing>(document)
                      .GetShapeContainer(ShapeLayer::Body)
                      .GetShapes()[0]
                      ->GetProperty(ShapeProp_Filled),
                  false)
            << vml;
        EXPECT_EQ(document.Save().Count("//w:pict/*[@filled]"), 0) << vml;
    }
}

TEST(ShapesOut, TheZIndexIsTheShapesRank) {
    // Sorted by their input values the shapes are b, c, a, with ranks 0, 1 and 2. The saved
    // numbers step by 1024 from 251658240: c becomes 251658240 + 1024 = 251659264 and a becomes
    // 251658240 + 2048 = 251660288. The input values themselves are not kept, but b stays negative
    // and so behind the text.
    const SavedXml saved = Convert(Body(Pict(Floating("a", "z-index:251659264")) + Pict(Floating("b", "z-index:-5")) +
                                        Pict(Floating("c", "z-index:251658240"))));
    EXPECT_THAT(saved.Values("//v:rect/@style"),
                ElementsAre(HasSubstr("z-index:251660288;"), HasSubstr("z-index:-251658240;"),
                            HasSubstr("z-index:251659264;")));
}

TEST(ShapesOut, DistancesAreWrittenWhereTheTextComesNearOrTheDocumentGaveThem) {
    // Gives the saved style of one floating shape with the given kind of wrap. The distances go
    // into the style and the wrap into a child element, as the two are separate in VML.
    const auto style = [](const std::string& wrap, const std::string& distances = "") {
        return Convert(Body(Pict(Floating("a", distances, "<w10:wrap type='" + wrap + "'/>"))))
            .Value("//v:rect/@style");
    };
    // No distance was given in these three cases. Text beside a tight shape comes near its left
    // and right, so the left distance is written; with topAndBottom it comes near above and below,
    // so the top one is written even though it is 0.
    EXPECT_THAT(style("tight"), AllOf(HasSubstr("distance-left:9pt"), Not(HasSubstr("distance-top"))));
    EXPECT_THAT(style("topAndBottom"), AllOf(HasSubstr("distance-top:0"), Not(HasSubstr("distance-left"))));
    EXPECT_THAT(style("none"), Not(HasSubstr("distance")));

    // All four differ, so that a swapped pair shows. The search is for the whole run, which also
    // holds the writer to the order left, top, right, bottom.
    const std::string given =
        "mso-wrap-distance-left:1pt;mso-wrap-distance-top:2pt;mso-wrap-distance-right:3pt;"
        "mso-wrap-distance-bottom:4pt;";
    // With none, the distances have no effect on the text, yet they are kept because the document
    // gave them.
    for (const char* wrap : {"none", "tight", "topAndBottom"})
        EXPECT_THAT(style(wrap, given), HasSubstr(given)) << wrap;
}

TEST(ShapesOut, ALayoutSettlesAPositionInPercent) {
    // A document whose host offers a layout. The stub gives the same position for whatever shape
    // it is asked about, so a shape that keeps another position did not take it from the layout.
    struct LaidOutDocument : TestDocument {
        IRBorrowed* QueryService(ServiceId id) override {
            // Other services still come from the base class; answering them all here would take
            // away what import and save otherwise rely on.
            return id == ServiceId::Layout ? &layout : TestDocument::QueryService(id);
        }
        // The stub is a member, so the pointer handed out by QueryService is valid for as long as
        // the document is.
        struct : IRDocLayout {
            std::optional<LayoutPosition> GetShapeLayout(IRShape&) override { return LayoutPosition{70.03F, 8}; }
        } layout;
    } document;
    // The class declares no constructor that takes content, hence the separate call. The first
    // shape is placed by percentage, the second by a plain margin.
    document.Import(Body(Pict(Floating("a", "mso-left-percent:100")) + Pict(Floating("b", "margin-left:1pt"))));

    const std::vector<std::string> styles = document.Save().Values("//v:rect/@style");
    // Stops the test here if a shape is missing, since the lines below index the vector.
    ASSERT_EQ(styles.size(), 2);
    // 70.03pt is 1400.6 twentieths of a point; rounded to 1401 that is 70.05pt. The percentage has
    // to go, or it would compete with the settled margin, and the position is now stated relative
    // to the page.
    EXPECT_THAT(styles[0], AllOf(HasSubstr("margin-left:70.05pt;margin-top:8pt;width:10pt"), Not(HasSubstr("percent")),
                                 HasSubstr("mso-position-horizontal-relative:page")));
    // The layout would answer 70.03 for this shape too, but without a percentage there is nothing
    // to settle and its own margin stays.
    EXPECT_THAT(styles[1], HasSubstr("margin-left:1pt"));
}

TEST(ShapesOut, APolylineIsAShapeWithAPath) {
    const SavedXml saved = Convert(Body(Pict("<v:polyline style='position:absolute' points='10,10,110,60,210,10'/>")));
    // The points are moved so that their bounding box starts at the origin: with the least x and y
    // both 10, the points 10,10 and 110,60 and 210,10 become 0,0 and 100,50 and 200,0.
    EXPECT_EQ(saved.Value("//v:shape/@path"), "m0,0l100,50l200,0e");
    // The extent of the points after the move: 210 - 10 by 60 - 10.
    EXPECT_EQ(saved.Value("//v:shape/@coordsize"), "200,50");
    // The path is in the shape itself, so it refers to no type and none is written.
    EXPECT_EQ(saved.Count("//v:shape/@type | //v:shapetype"), 0);
}

TEST(ShapesOut, AnEmbossedShadowKeepsBothOfItsColors) {
    // Both colours are derived ones, the first from the line or fill and the second from the
    // shadow. The whole element must come back as it went in, without either being worked out to a
    // fixed colour.
    const std::string shadow = "<v:shadow type='emboss' color='lineOrFill darken(153)' color2='shadow add(102)'/>";
    EXPECT_EQ(Convert(Body(Pict(Floating("a", "", shadow)))).Markup("//v:shadow"), shadow);
}

// Without arrowok, a freeform's line has no arrowheads.
TEST(ShapesOut, AFreeformKeepsWhatItsPathAllows) {
    const SavedXml saved =
        Convert(Body(Pict("<v:polyline style='position:absolute' points='0,0,10,10'>"
                          "<v:stroke endarrow='block'/><v:path arrowok='t' fillok='f'/></v:polyline>")));
    // Both flags are checked together, as they differ in value: one allows and the other forbids.
    EXPECT_EQ(saved.Markup("//v:shape/v:path"), "<v:path arrowok='t' fillok='f'/>");
}

// Also where the colour that they name is given: darkened, #336699 is not #000033.
TEST(ShapesOut, ColorsMadeOfTheShapesOwnStayWhatTheyName) {
    const std::string fill = "<v:fill color='#336699' color2='fill darken(153)' type='gradient'/>";
    const std::string shadow = "<v:shadow on='t' color='#336699' color2='shadow lighten(51)'/>";
    const SavedXml saved = Convert(Body(Pict(Floating("a", "", fill + shadow))));
    // The first colour of the fill is known, so a fixed value could be computed. Writing that
    // would cut the link, and a later change of the first colour would no longer carry over to the
    // second.
    EXPECT_EQ(saved.Value("//v:fill/@color2"), "fill darken(153)");
    EXPECT_EQ(saved.Value("//v:shadow/@color2"), "shadow lighten(51)");
}

// The reader truncates, so that 0.001pt comes back as 12 EMU.
TEST(ShapesOut, LengthsAndFactorsAreAsShortAsTheyReadBack) {
    // The blank matrix entries and the plain 0 in the inset are there to show that neither is
    // filled in or given a unit.
    const std::string children =
        "<v:shadow on='t' matrix='0.9,,,,-0.001,0.0003'/><v:textbox inset='3.6pt,.001pt,0,7.2pt'/>";
    const SavedXml saved = Convert(
        Body(Pict("<v:rect style='position:absolute;margin-left:74.1pt;margin-top:-74.15pt' strokeweight='4.35pt'>" +
                  children + "</v:rect>")));
    // The semicolons at both ends make sure that the numbers are compared whole, with no further
    // digits after them.
    EXPECT_THAT(saved.Value("//v:rect/@style"), HasSubstr(";margin-left:74.1pt;margin-top:-74.15pt;"));
    EXPECT_EQ(saved.Value("//v:rect/@strokeweight"), "4.35pt");
    // The suffix f counts 65536ths: 0.9 * 65536 = 58982.4, which is held as 58982. The entries
    // left blank stay blank.
    EXPECT_EQ(saved.Value("//v:shadow/@matrix"), "58982f,,,,-0.001,0.0003");
    // A point is 12700 EMU, so 0.001pt is 12.7 and is read as 12. Written as 0.00095pt it is
    // 12.065 and truncates to 12 again, whereas 0.00094pt would be 11.938 and drop to 11.
    EXPECT_EQ(saved.Value("//v:textbox/@inset"), "3.6pt,0.00095pt,0,7.2pt");
}

TEST(ShapesOut, LinkedTextBoxesNameEachOtherAsTheyAreWritten) {
    // The first box points forward to a shape that is written after it, so the id of the second
    // has to be settled before the first is written.
    const SavedXml saved = Convert(Body(Pict(Floating("_x0000_s7000", "", TextBox("mso-next-textbox:#next", P("a")))) +
                                        Pict(Floating("next", "", TextBox("", "<w:p/>")))));
    EXPECT_THAT(saved.Values("//v:rect/@id"), ElementsAre("_x0000_s7000", "next"));
    // A single value comes back: the last box of the chain has no successor and gets no style
    // attribute.
    EXPECT_THAT(saved.Values("//v:textbox/@style"), ElementsAre("mso-next-textbox:#next"));
    EXPECT_EQ(saved.Value("(//w:txbxContent)[1]//w:t"), "a");
    // The text of the chain belongs to the first box. The empty paragraph that the second box had
    // in the input is not written.
    EXPECT_EQ(saved.Markup("(//w:txbxContent)[2]"), "<w:txbxContent/>");
}

// Word gives a shape's name as its id and its number as o:spid; a watermark is known by that name.
TEST(ShapesOut, AShapeKeepsItsNameButNotOneOfTheGeneratedForm) {
    const std::string watermark = "<v:rect id='PowerPlusWaterMarkObject1' o:spid='_x0000_s2049' style='width:9pt'/>";
    const SavedXml saved = Convert(
        Body(Pict(watermark) + Pict(Floating("_x0000_i3000", "")) + Pict(Floating("PowerPlusWaterMarkObject1", ""))));
    // The first shape keeps its name. The second had an id of the generated form, which is not
    // taken as a name, so it gets a fresh number. The third repeats the first one's name, and
    // since ids must be unique in a file it gets the next number instead.
    EXPECT_THAT(saved.Values("//v:rect/@id"), ElementsAre("PowerPlusWaterMarkObject1", "_x0000_s1025", "_x0000_s1026"));
}

// A host may give a shape a name of the generated form, which an earlier shape has by its number.
TEST(ShapesOut, ANameOfTheGeneratedFormIsTakenByTheNumberThatGivesIt) {
    TestDocument document(Body(Pict(Floating("_x0000_s3000", "")) + Pict(Floating("b", "")) + Pict(Floating("c", ""))));
    // The names are set on the shapes of the imported document, in document order, so index 1 is b
    // and index 2 is c.
    const auto shapes = Require<IRDocDrawing>(document).GetShapeContainer(ShapeLayer::Body).GetShapes();
    shapes[1]->SetName(u"_x0000_s3000");
    // The leading zero makes this a different string from any id built from the number 3000, so it
    // collides with nothing.
    shapes[2]->SetName(u"_x0000_s03000");
    const HostOnlyState host_only("a file's name of the generated form is read as the shape's number");
    const SavedXml saved = document.Save();
    // The first shape holds _x0000_s3000 by its number, so b must give way and is numbered 1025.
    // The name of c is free and is written as set.
    EXPECT_THAT(saved.Values("//v:rect/@id"), ElementsAre("_x0000_s3000", "_x0000_s1025", "_x0000_s03000"));
}

TEST(PicturesOut, APartAndAShapeTypeAreWrittenOnceBeforeTheirFirstUse) {
    // The same part is used twice: first by a picture in a text box inside the group, then by a
    // picture directly in the group. The part itself is declared ahead of both.
    const std::string in_box = "<v:rect>" + TextBox("", Pict(Picture("wordml://a.jpg"))) + "</v:rect>";
    const SavedXml saved = Convert(Body(Pict(BinData("wordml://a.jpg", kOnePixelPng) + "<v:group coordsize='9,9'>" +
                                             in_box + Picture("wordml://a.jpg", "Title") + "</v:group>")));

    // One part and one shape type, so neither is repeated for the second picture.
    EXPECT_EQ(saved.Count("//w:binData | //v:shapetype"), 2);
    // The first use in reading order is the one in the text box, so both belong there, with the
    // shape type ahead of the part.
    EXPECT_EQ(saved.Count("//w:txbxContent//v:shapetype[@o:spt=75]/following-sibling::w:binData"), 1);
    // The part came in as a .jpg but its bytes are a PNG, and the new name follows the bytes.
    EXPECT_EQ(saved.Value("//w:binData/@w:name"), "wordml://image1.png");
    EXPECT_THAT(saved.Values("//v:imagedata/@src"), ElementsAre("wordml://image1.png", "wordml://image1.png"));
    EXPECT_EQ(saved.Value("//v:group/v:shape/v:imagedata/@o:title"), "Title");
    // The picture in the box is inline, and inline shapes get ids that begin with _x0000_i rather
    // than _x0000_s.
    EXPECT_THAT(saved.Value("//w:txbxContent//v:shape/@id"), testing::StartsWith("_x0000_i"));
}

TEST(PicturesOut, UnknownBytesAreKeptInLinesOf76) {
    // The character is itself valid base64, and 76 of them are 19 whole groups of four, so the
    // data can be decoded and encoded again to the same text. The last group, QQ==, adds a single
    // byte and makes a short last line.
    const std::string line(76, 'Q');
    const SavedXml saved =
        Convert(Body(Pict(BinData("wordml://a.wmz", line + line + "QQ==") + Picture("wordml://a.wmz"))));
    // The bytes are not compressed, so the name changes from .wmz to .wmf. The last line is closed
    // by a line break too.
    EXPECT_THAT(saved.Text(), HasSubstr(".wmf\">" + line + "\r\n" + line + "\r\nQQ==\r\n</w:binData>"));
    EXPECT_EQ(saved.Value("//v:imagedata/@o:title"), "");
}

TEST(PicturesOut, ALinkedPictureStaysALinkInOneField) {
    // The picture goes through two conversions. A writer that wrapped the link in a field each
    // time would show up with a second one here.
    const SavedXml saved = Convert(Convert(Body(Pict(Picture("/etc/hostname")))).Text());
    EXPECT_EQ(saved.Value("//v:imagedata/@src"), "/etc/hostname");
    // Although the path may exist on the machine, nothing is read from it and embedded.
    EXPECT_EQ(saved.Count("//w:binData"), 0);
    EXPECT_EQ(saved.Count("//w:fldChar[@w:fldCharType='begin']"), 1);
}

TEST(PicturesOut, ALinkedPictureInAGroupGainsNoField) {
    // The linked picture is inside the group here, and a field can stand around the whole group at
    // most; the link therefore rests on the src alone.
    const SavedXml saved = Convert(Body(Pict("<v:group alt='Both'>" + Picture("a.png") + "</v:group>")));
    EXPECT_EQ(saved.Value("//v:imagedata/@src"), "a.png");
    EXPECT_EQ(saved.Value("//v:group/@alt"), "Both");
    EXPECT_EQ(saved.Count("//w:fldChar"), 0);
}

TEST(PicturesOut, ShapesThatShareAPartKeepTheirTitles) {
    const std::string part = "wordml://a.png";
    const SavedXml saved = Convert(Body(Pict(BinData(part, kOnePixelPng) + Picture(part, "One")) +
                                        Pict(Picture(part, "Two")) + Pict(Picture(part))));
    // A title belongs to the shape, not to the part it shares. The third has none and must not
    // inherit that of an earlier shape.
    EXPECT_THAT(saved.Values("//v:imagedata/@o:title"), ElementsAre("One", "Two", ""));
    EXPECT_EQ(saved.Count("//w:binData"), 1);
}

TEST(PicturesOut, ASidewaysPictureTakesTheSideThatIsMissing) {
    const SavedXml saved =
        Convert(Body(Pict(BinData("wordml://a.png", kOnePixelPng) +
                          "<v:shape type='#_x0000_t75' style='width:9pt;rotation:90' coordsize='5,x'>"
                          "<v:imagedata src='wordml://a.png'/></v:shape>")));
    // The height is missing and is taken from the picture: one pixel at 96 to the inch is 72 / 96
    // = 0.75pt. The rotation does not swap the sides, so the given 9pt stays the width.
    EXPECT_EQ(saved.Value("//v:shape/@style"), "width:9pt;height:0.75pt;rotation:90");
    // The second number cannot be read and falls back to 21600, while the first is kept.
    EXPECT_EQ(saved.Value("//v:shape/@coordsize"), "5,21600");
}

TEST(PicturesOut, ABulletIsNamedByItsTypeAndSizedByItsBytes) {
    // Starts in the middle of a tag, with the quote that closes the value of w:ilvl, so that the
    // two levels below differ in their digit alone.
    const std::string level = "'><w:lvlPicBulletId w:val='7'/></w:lvl>";
    const SavedXml saved = Convert(
        Body("<w:p><w:pPr><w:listPr><w:ilfo w:val='1'/></w:listPr></w:pPr></w:p>",
             "<w:lists><w:listPicBullet w:listPicBulletId='7'><w:pict>" + BinData("wordml://b.jpg", kBulletGif) +
                 "</w:pict></w:listPicBullet><w:listDef w:listDefId='0'><w:lvl w:ilvl='0" + level + "<w:lvl w:ilvl='1" +
                 level + "</w:listDef><w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists>"));

    // The bytes are a GIF but the part was named .jpg, and the saved name follows the extension.
    // The size comes from the bytes: 17 by 9 pixels are 12.75 by 6.75pt, cut to 12 by 6. The data
    // ends in a bare line feed, unlike that of other pictures.
    EXPECT_EQ(saved.Markup("//w:lists/*[1]"),
              "<w:listPicBullet w:listPicBulletId='0'><w:pict>" +
                  BinData("wordml://02000401.jpg", std::string(kBulletGif) + "\n") +
                  "<v:shape id='1025' style='width:12pt;height:6pt' o:bullet='t'>"
                  "<v:imagedata src='wordml://02000401.jpg' o:title=''/></v:shape></w:pict></w:listPicBullet>");
    // The bullet is renumbered from 7 to 0, and both levels that referred to it must follow, or
    // they would point at nothing.
    EXPECT_THAT(saved.Values("//w:lvlPicBulletId/@w:val"), ElementsAre("0", "0"));
}

// The name is all that tells a reader what the bytes are.
TEST(PicturesOut, EachKindOfBulletKeepsItsKind) {
    // Case does not matter, and longer spellings such as .tiff and .PICT are shortened. What
    // counts is the last extension: a.jpg.x ends in an unknown one and falls back to .png instead
    // of being taken as a JPEG.
    const std::pair<std::string, std::string> cases[] = {
        {"a.gif", "wordml://01000401.gif"},   {"a.jpg", "wordml://02000401.jpg"},  {"a.png", "wordml://03000401.png"},
        {"a.bmp", "wordml://03000401.bmp"},   {"a.tif", "wordml://03000401.tif"},  {"a.tiff", "wordml://03000401.tif"},
        {"a.emf", "wordml://06000401.emz"},   {"a.wmf", "wordml://08000401.wmz"},  {"a.pct", "wordml://02000401.pct"},
        {"a.PICT", "wordml://02000401.pct"},  {"A.JPEG", "wordml://02000401.jpg"}, {"a.Gif", "wordml://01000401.gif"},
        {"a.jpg.x", "wordml://03000401.png"},
    };
    // The bytes are the same GIF in every round, so a difference between the results can come from
    // the name alone.
    for (const auto& [name, saved_name] : cases) {
        const SavedXml saved = Convert(
            Body("<w:p><w:pPr><w:listPr><w:ilfo w:val='1'/></w:listPr></w:pPr></w:p>",
                 "<w:lists><w:listPicBullet w:listPicBulletId='0'><w:pict>" + BinData("wordml://" + name, kBulletGif) +
                     "</w:pict></w:listPicBullet><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'>"
                     "<w:lvlPicBulletId w:val='0'/></w:lvl></w:listDef>"
                     "<w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists>"));
        EXPECT_EQ(saved.Value("//w:listPicBullet//w:binData/@w:name"), saved_name) << name;
    }
}

// Decodes and inflates the text of a part, with no practical limit on the size. Data that fails to
// inflate gives empty bytes, which then fail the comparison in the test.
Bytes Expanded(const std::string& base64) {
    size_t budget = SIZE_MAX;
    return ZlibInflate(DecodeBase64(FromUtf8(base64)), DeflateFormat::Gzip, SIZE_MAX, budget).value_or(Bytes());
}

// A reader expands a part whose name ends in z; the others it takes as they are.
TEST(PicturesOut, ACompressedMetafileStaysCompressedUnderItsOwnName) {
    // The long run of one letter gives the compressor something to shrink, so compressed and plain
    // data differ clearly.
    const auto metafile = [](const std::string& header) {
        const std::string text = header + std::string(4000, 'm');
        return Bytes(text.begin(), text.end());
    };
    // The suffix s matters: the literal contains zero bytes, and without it the string would end
    // at the first of them.
    const Bytes wmf = metafile("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x64\0\xC8\0\x64\0"s);
    // The pieces add up to 4 + 28 + 8 = 40 bytes ahead of " EMF", the offset at which a metafile
    // of this kind has its signature.
    const Bytes emf = metafile("\1\0\0\0"s + std::string(28, 0) + "\xEC\x09\0\0\xF6\x04\0\0 EMF"s);
    // Builds a part by the rule above: the data is gzipped if the name ends in z, in either case.
    // That way c.WMZ is compressed and b.wmf is not.
    const auto part = [](const std::string& name, const Bytes& bytes) {
        const bool compressed = name.ends_with('z') || name.ends_with('Z');
        return BinData(name, EncodeBase64(compressed ? ZlibCompress(bytes, DeflateFormat::Gzip) : bytes));
    };
    const SavedXml saved = Convert(
        Body(Pict(part("wordml://a.emz", emf) + Picture("wordml://a.emz")) +
                 Pict(part("wordml://b.wmf", wmf) + Picture("wordml://b.wmf")) +
                 "<w:p><w:pPr><w:listPr><w:ilfo w:val='1'/></w:listPr></w:pPr></w:p>",
             "<w:lists><w:listPicBullet w:listPicBulletId='0'><w:pict>" + part("wordml://c.WMZ", wmf) +
                 "</w:pict></w:listPicBullet><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'>"
                 "<w:lvlPicBulletId w:val='0'/></w:lvl></w:listDef><w:list w:ilfo='1'><w:ilst w:val='0'/></w:list>"
                 "</w:lists>"));

    // The lists come before the body in the file, so the bullet is the first part. It takes no
    // number from the others, which start at image1.
    EXPECT_THAT(saved.Values("//w:binData/@w:name"),
                ElementsAre(testing::EndsWith(".wmz"), "wordml://image1.emz", "wordml://image2.wmf"));
    const std::vector<std::string> parts = saved.Values("//w:binData");
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(Expanded(parts[0]), wmf);
    EXPECT_EQ(Expanded(parts[1]), emf);
    // Decoded without inflating: a metafile that came in plain must not be compressed on the way
    // out.
    EXPECT_EQ(DecodeBase64(FromUtf8(parts[2])), wmf);
    // The input gives no size for the bullet, so this one is read from the metafile, which has to
    // be inflated for it.
    EXPECT_EQ(saved.Value("//w:listPicBullet//v:shape/@style"), "width:72pt;height:144pt");
    // Saving the result again must give the same text, which also covers the names and compression
    // of all three parts.
    EXPECT_EQ(Convert(saved.Text()).Text(), saved.Text());
}

TEST(BackgroundOut, BlackIsAColorAndThePartPrecedesTheFill) {
    const SavedXml saved =
        Convert(Root("<w:bgPict><w:background w:bgcolor='black'/>" + BinData("wordml://a.png", kOnePixelPng) +
                     "<v:background><v:fill type='tile' src='wordml://a.png'/></v:background></w:bgPict>"));
    // Black has zero in every channel, so it is easily mistaken for no colour at all. It must be
    // written, and as a number instead of a name.
    EXPECT_EQ(saved.Markup("//w:bgPict/*[1]"), "<w:background w:bgcolor='#000000'/>");
    EXPECT_EQ(saved.Value("//w:bgPict/*[2]/@w:name"), "wordml://image1.png");
    // The part stands before the background that uses it, so a reader that goes through the file
    // once has the bytes when it meets the src.
    EXPECT_EQ(saved.Markup("//w:bgPict/*[3]"),
              "<v:background id='_x0000_s1025'><v:fill src='wordml://image1.png' type='tile'/></v:background>");
}

TEST(BackgroundOut, KeepsHowItPrintsInBlackAndWhite) {
    // The last mode is not a known one; it is dropped and not passed through.
    const std::pair<std::string, std::string> kCases[] = {{"white", "white"}, {"grayScale", "grayScale"}, {"pale", ""}};
    for (const auto& [mode, saved] : kCases) {
        const std::string background = "<w:bgPict><w:background w:bgcolor='#FFCC99'/><v:background o:bwmode='" + mode +
                                       "' fillcolor='#fc9'/></w:bgPict>";
        EXPECT_EQ(Convert(Root(background)).Value("//v:background/@o:bwmode"), saved) << mode;
    }
}

TEST(BackgroundOut, APageThatIsNotFilledHasNone) {
    // Switching off the fill removes the whole w:bgPict, not just the fill inside it.
    EXPECT_EQ(Convert(Root("<w:bgPict><v:background><v:fill on='f'/></v:background></w:bgPict>")).Count("//w:bgPict"),
              0);
}

TEST(ShapeDefaultsOut, ComeBackAndLeaveTheShapesAlone) {
    // The fill and line are switched off while the line still has a dash style and weight. Those
    // must survive, and so must the blank second entry of the inset.
    const std::string defaults =
        "<o:shapedefaults v:ext='edit' fillcolor='#9CBEE0' strokecolor='#739CC3'><v:fill on='f'/>"
        "<v:stroke on='f' dashstyle='dash' weight='1.25pt'/><v:shadow on='t'/>"
        "<v:textbox style='mso-fit-shape-to-text:t' inset='1pt,,0'/></o:shapedefaults>";
    const SavedXml saved =
        Convert(Body(Pict(Floating("a", "")), "<w:shapeDefaults>" + defaults + "</w:shapeDefaults>"));
    EXPECT_EQ(saved.Markup("//w:shapeDefaults/*"), defaults);
    // The defaults apply to new shapes. Copying them into the existing one would give it a fill
    // colour and children that it never had.
    EXPECT_EQ(saved.Count("//v:rect/* | //v:rect/@fillcolor"), 0);
}

}  // namespace
}  // namespace wordml::test
