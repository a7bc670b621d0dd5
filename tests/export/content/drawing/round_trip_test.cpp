// Whatever the import stores is written so that importing it again gives the same shapes.
#include "common/base64.h"
#include "hostapi/drawing.h"
#include "hostapi/pictures.h"
#include "support/drawings.h"
#include "vml/patterns.h"

namespace wordml::test {
namespace {

using Facts = std::vector<std::string>;

// Turns a value into text that can be compared between two documents. Pictures are separate
// objects in each, so they are told apart by their data, or by their source name if they have
// none. For anything else the hash has to depend on the content alone; two values with equal low
// 32 bits of hash would count as the same.
std::string Describe(const PropValue& value) {
    if (const auto* picture = dynamic_cast<const IRPictureObject*>(value.object.get())) {
        return picture->HasData() ? EncodeBase64(*picture->GetData()) : ToUtf8(picture->GetSourceName());
    }
    return std::to_string(static_cast<int32_t>(value.Hash()));
}

// A colour's top byte says nothing unless it makes a reference.
PropValue WithoutAlpha(PropId id, PropValue value) {
    for (const PropId color : {ShapeProp_FillColor, ShapeProp_FillColor2, ShapeProp_LineColor, ShapeProp_LineColor2,
                               ShapeProp_ShadowColor, ShapeProp_ShadowColor2}) {
        // Applies to these six properties only. A reference such as 0x109901F0 keeps its top byte,
        // because without it the value would read as a plain colour.
        if (id == color && !ShapeColorReference::Is(static_cast<ShapeColor>(value.word))) value.word &= kRgbMask;
    }
    return value;
}

void AddProperties(Facts& facts, const BagPtr& bag, std::initializer_list<PropId> ignored) {
    for (const auto& [id, value] : PropBagEntries(bag)) {
        // A property set to its default counts as absent, so the export may leave it out or write
        // it. The ignored ones are not compared at all: a loss there goes unnoticed by these
        // tests.
        if (PropValueEquals(value, bag->GetSchema().GetDefault(id)) || std::ranges::count(ignored, id) > 0) continue;
        // The id is part of the fact, so equal values under different properties do not match, and
        // a failure shows which property changed.
        facts.push_back(FormatHex(id.value, 8) + '=' + Describe(WithoutAlpha(id, value)));
    }
}

// Makes one fact of a name and its numbers, in the order given, so that two facts differ as soon
// as one number does.
void AddNumbers(Facts& facts, std::string name, std::initializer_list<int32_t> numbers) {
    for (const int32_t number : numbers) name += ' ' + std::to_string(number);
    facts.push_back(name);
}

void AddAnchor(Facts& facts, const IRAnchorItem& anchor) {
    // The stacking number is left out: these tests say nothing about whether z-index is kept.
    AddProperties(facts, anchor.GetProperties(), {AnchorProp_ZIndex});
    AddNumbers(facts, "size", {anchor.GetWidth(), anchor.GetHeight()});
    AddNumbers(facts, "rule", {anchor.GetRuleWidth(), static_cast<int32_t>(anchor.GetRuleAlignment())});
    // One fact for each point, in order, so a polygon that is reversed or starts elsewhere counts
    // as different.
    for (const auto& [x, y] : anchor.GetWrapPolygon()) AddNumbers(facts, "wrap", {x, y});
}

// Describes a shape and then its children, depth first. Facts are compared as a sequence, so the
// order of shapes matters too, but nothing marks where a group ends.
void AddShape(Facts& facts, IRShape& shape, TestDocument& document) {
    const auto [flip_x, flip_y, connector] = shape.GetFormat();
    const IRShapeTextBox& text = shape.GetTextObject();
    AddNumbers(facts, "shape",
               {static_cast<int32_t>(shape.GetShapeType()), flip_x, flip_y, text.IsHorizontalRule(),
                text.IsStandardRule(), text.IsRuleNoShade()});
    // Besides the stacking number, the switch for the line is not compared, so a change in it must
    // be tested elsewhere.
    AddProperties(facts, shape.GetProperties(), {ShapeProp_ZIndex, ShapeProp_LineOn});
    const auto [left, top, right, bottom] = shape.GetCoordinateRect();
    AddNumbers(facts, "space", {left, top, right, bottom});
    // Not every shape has an anchor or a text; what is missing adds no fact, so an anchor or text
    // that appears or disappears changes the list.
    if (shape.GetAnchor()) AddAnchor(facts, *shape.GetAnchor());
    if (text.GetStory()) facts.push_back(document.Text(text.GetStory()->GetRange()));
    for (IRShape* child : shape.GetChildren().GetShapes()) AddShape(facts, *child, document);
}

Facts DescribeShapes(TestDocument& document) {
    Facts facts;
    // Only the shapes of the body layer are described. Those of other layers would have to be
    // added here before a test could see them.
    for (IRShape* shape : Require<IRDocDrawing>(document).GetShapeContainer(ShapeLayer::Body).GetShapes()) {
        AddShape(facts, *shape, document);
    }
    return facts;
}

// Imports the VML, saves it, imports the result and compares the two sets of shapes. The saved XML
// need not resemble the source: only what the import stores is compared.
void ExpectSameAgain(const std::string& vml) {
    SCOPED_TRACE(vml);
    TestDocument first(Body(Pict(vml)));
    const SavedXml saved = first.Save();
    TestDocument second(saved.Text());
    // The first document is described after it has been saved, so its facts include any change
    // that saving makes to it.
    const Facts facts = DescribeShapes(first);
    // If the import dropped the shape altogether, both lists would be empty and equal, and the
    // comparison alone would pass.
    EXPECT_FALSE(facts.empty());
    EXPECT_EQ(DescribeShapes(second), facts) << saved.Markup("//w:pict");
}

// The style is fixed and absolute, so the shape has a position and size of its own. The attributes
// are added beside it and must not contain another style.
std::string Rectangle(const std::string& attributes, const std::string& children = "") {
    return "<v:rect style='position:absolute;width:10pt;height:20pt' " + attributes + ">" + children + "</v:rect>";
}

TEST(DrawingRoundTrip, Kinds) {
    // Covers what decides the kind of a shape: built-in types, a type defined in the file with a
    // negative number, and a path with its own formulas and handles. The line ends to the left of
    // its start, 30pt to -4pt, with flip:y besides, so its direction has to survive as well as its
    // box. In adj=',-5,7' the first value is missing and the others must keep their places.
    for (const char* vml : {
             "<v:oval style='position:absolute;width:1in;height:2cm' filled='f' stroked='f'/>",
             "<v:roundrect style='position:absolute;width:9pt;height:9pt' arcsize='10923f'/>",
             "<v:line style='position:absolute;flip:y' from='30pt,-7pt' to='-4pt,50pt'/>",
             "<v:shape type='#_x0000_t34' style='position:absolute;width:9pt' o:connectortype='elbow' adj=',-5,7'/>",
             "<v:shapetype id='t' o:spt='-7' filled='f'/><v:shape type='#t' style='position:absolute;width:9pt'/>",
             "<v:rect style='width:0;height:1.5pt' o:hr='t' o:hrpct='500' o:hralign='right'><w10:anchorlock/></v:rect>",
             "<v:shape style='position:absolute;width:9pt;height:9pt' coordorigin='7,-8' coordsize='100,200' adj='5'"
             " path='m@0,0l-5,@1c1,2,3,4,5,6xmqx1,2qb1,2,3,4at1,2,3,4,5,6,7,8nfe'>"
             "<v:formulas><v:f eqn='val #0'/><v:f eqn='prod @0 43200 width'/><v:f eqn='abs emuwidth'/></v:formulas>"
             "<v:path textboxrect='@0,0,100,@1'/><v:handles><v:h position='#0,center' xrange='@1,500'/>"
             "<v:h position='@1,10800' polar='xcenter,ycenter' radiusrange='0,#1' yrange='width,height'/></v:handles>"
             "</v:shape>",
             "<v:shape type='#_x0000_t136' style='position:absolute;width:9pt;height:9pt'>"
             "<v:textpath string='a&#10;&lt;b' fitpath='t' fitshape='t' trim='t' style='font-family:\"A B\";"
             "font-size:20.5pt;font-weight:bold;font-style:italic;text-decoration:underline;font-variant:small-caps;"
             "mso-text-shadow:t;v-rotate-letters:t;v-same-letter-heights:t;v-text-align:justify;v-text-reverse:t;"
             "v-text-spacing-mode:tracking;v-text-spacing:58982f'/></v:shape>",
         }) {
        ExpectSameAgain(vml);
    }
}

TEST(DrawingRoundTrip, Looks) {
    ExpectSameAgain(Rectangle(
        "href='#mark' title='t' alt='a' o:button='t' o:preferrelative='f' o:bwmode='grayScale' fillcolor='red' "
        "strokecolor='#123456' strokeweight='1mm'"));
    // The address has both a query with an escaped ampersand and a part after #, which have to be
    // escaped and joined again on saving.
    ExpectSameAgain(Rectangle("href='http://example.org/?a&amp;b#c'"));
    // One child at a time, so the trace names the one that failed. Many lists have gaps, such as
    // offset2=',7pt' or orientation='1,,3': a value left out must stay out and not move its
    // neighbours. Fractions come as decimals, percentages and 65536ths, for instance 19661f for
    // about 0.3, and must reach the same stored number after saving. The text box also compares
    // its two paragraphs of text.
    for (const char* child : {
             "<v:fill type='gradientRadial' angle='-45' color2='fill darken(153)' method='linear sigma' focus='-50%'"
             " opacity='.3' o:opacity2='0' rotate='t' alignshape='f' aspect='atLeast' o:detectmouseclick='t'"
             " focusposition='.5,.25' focussize=',1' colors='0 red;19661f #123456;1 #0f8' o:title='x'>"
             "<o:fill type='gradientCenter'/></v:fill>",
             "<v:fill type='gradientUnscaled' color='blue' color2='fill lighten(200)' method='sigma' on='f'/>",
             "<v:stroke color2='teal' opacity='40%' filltype='tile' linestyle='thinThick' dashstyle='1 1' rotate='t'"
             " joinstyle='bevel' miterlimit='3.5' endcap='round' startarrow='oval' startarrowwidth='wide' "
             "startarrowlength='long'"
             " endarrow='open' endarrowwidth='narrow' endarrowlength='short' weight='4.35pt'/>",
             "<v:shadow on='t' type='double' color='lineOrFill darken(153)' color2='shadow add(102)' opacity='.5'"
             " origin='-.5,.5' offset='-1mm,3pt' offset2=',7pt' matrix=',92680f,,-1,,-95367431641e-17'/>",
             "<o:extrusion on='t' type='perspective' render='wireFrame' specularity='80000f' diffusity='43712f'"
             " shininess='7' metal='t' edge='2pt' foredepth='1in' backdepth='9600pt' plane='ZX' color='#102030'"
             " rotationangle='-12.5,7000000f' orientation='1,,3' orientationangle='-33.3' rotationcenter='1pt,2pt,3pt'"
             " lockrotationcenter='f' autorotationcenter='t' viewpoint='-34.7mm,0,5in' viewpointorigin='-.5,.3'"
             " skewangle='-45' skewamt='20' brightness='4000f' lightface='f' lightposition='-50000,5' lightharsh='f'"
             " lightlevel='52000f' lightposition2='1,2,3' lightlevel2='14000f' lightharsh2='t'/>",
             "<o:extrusion color='fill darken(118)'/>",
             "<o:lock aspectratio='t' verticies='t' text='t'/>",
             "<v:textbox inset='0,1pt,,2.5pt' style='layout-flow:vertical;mso-layout-flow-alt:bottom-to-top;"
             "mso-fit-shape-to-text:t;mso-fit-text-to-shape:t;mso-rotate:-90;v-text-anchor:bottom-center'>"
             "<w:txbxContent><w:p><w:r><w:t>in</w:t></w:r></w:p><w:p/></w:txbxContent></v:textbox>",
         }) {
        ExpectSameAgain(Rectangle("", child));
    }
}

TEST(DrawingRoundTrip, PicturesAndPatterns) {
    // The crops use four notations: .1, -5f, 10% and 1. One is negative and one is the whole side,
    // so neither may be cut to a range on the way.
    ExpectSameAgain(BinData("wordml://1.png", kOnePixelPng) +
                    "<v:shape type='#_x0000_t75' style='width:9pt;height:9pt'><v:imagedata src='wordml://1.png'"
                    " croptop='.1' cropbottom='-5f' cropleft='10%' cropright='1' chromakey='#102030' gain='2.5'"
                    " blacklevel='-.2' gamma='.4' grayscale='t' bilevel='t'/></v:shape>");
    // With no data to write, the picture is known only by its source name, and the space in that
    // name must survive.
    ExpectSameAgain("<v:shape type='#_x0000_t75' style='width:9pt;height:9pt'><v:imagedata src='a b.png'/></v:shape>");
    // The fill has its data and the stroke does not, so a single shape tests both ways of
    // describing a picture.
    ExpectSameAgain(BinData("wordml://1.png", kOnePixelPng) +
                    Rectangle("", "<v:fill type='frame' src='wordml://1.png'/><v:stroke src='missing.gif'/>"));

    // The text of this pattern is not the one that encoding its bytes gives.
    ExpectSameAgain(BinData("wordml://1.gif", vml::GetPatternImage(10)) +
                    Rectangle("", "<v:fill type='pattern' src='wordml://1.gif'/><v:stroke src='wordml://1.gif'/>"));
}

TEST(DrawingRoundTrip, Anchors) {
    // Each style is joined below with the same size, wrap polygon and lock. They cover offsets,
    // alignments, percentages relative to an area, and wrap distances. The last two pair a
    // rotation with odd offsets: 33.35pt is 667 twips.
    for (const std::string style : {
             "margin-left:-10pt;margin-top:-.05in;z-index:-5;visibility:hidden;mso-wrap-style:none;flip:x y",
             "mso-position-horizontal-relative:char;mso-position-vertical-relative:line;rotation:-1234567fd",
             "mso-position-horizontal:inside;mso-position-vertical:bottom;mso-position-vertical-relative:margin",
             "mso-width-percent:400;mso-height-percent:200;mso-width-relative:margin;mso-height-relative:margin",
             "mso-left-percent:-50;mso-top-percent:300;mso-position-horizontal-relative:left-margin-area",
             "mso-wrap-distance-left:1pt;mso-wrap-distance-right:0;mso-wrap-distance-top:3pt",
             "margin-left:33.35pt;margin-top:70pt;rotation:90",
             "margin-left:-33.35pt;margin-top:-70pt;rotation:-45",
         }) {
        // The width of 100.05pt is 2001 twips, an odd number, so half of it is no whole twip.
        // Converting between the turned and unturned box about the centre must still give back the
        // same position. The wrap polygon reaches outside the shape, to -5, and has only three
        // points.
        ExpectSameAgain("<v:rect style='position:absolute;width:100.05pt;height:20pt;" + style +
                        "' wrapcoords='0 0 -5 21600 21600 0' o:allowoverlap='f' o:allowincell='f'>"
                        "<w10:wrap type='square' side='largest'/><w10:anchorlock/></v:rect>");
    }
}

TEST(DrawingRoundTrip, RotatedGroupsAndChildren) {
    // The angles stand on the diagonals, where a box changes between upright and sideways, and
    // between them. -135.5 lies just past one and is no whole degree; -405 is more than a full
    // turn and has the direction of -45.
    for (const std::string rotation : {"0", "45", "90", "135", "-45", "-90", "-135", "-135.5", "-405"}) {
        // Width 301 is odd and height 100 even, so a quarter turn about the centre falls between
        // whole units and would shift the box if rounded differently on the way out and back.
        const std::string box =
            "style='position:absolute;left:-7;top:200;width:301;height:100;rotation:" + rotation + "'";
        // The oval and the inner group have the same box and the same rotation as the outer group,
        // so angles add up through the levels. The inner group has its own space of 9 by 9 units,
        // stretched over 301 by 100, and a line in it that runs right to left.
        ExpectSameAgain("<v:group style='position:absolute;margin-left:5pt;width:90pt;height:40pt;rotation:" +
                        rotation + "' coordorigin='-10,20' coordsize='1000,500'><v:oval " + box + "/><v:group " + box +
                        " coordsize='9,9'><v:line from='8,1' to='2,7'/></v:group></v:group>");
    }
}

}  // namespace
}  // namespace wordml::test
