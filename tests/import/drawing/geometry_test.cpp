/*
 * Checks how VML geometry becomes shape properties and boxes: paths, formulas, handles, arcs,
 * polylines, curves and the rectangles of single and grouped shapes. Property tests put a piece of
 * markup between a fixed start and end and compare the properties it yields, while the others
 * import a whole drawing and read the shape or its saved markup. Plain numbers do not mean the
 * same everywhere: pixels in a top-level style, twentieths of a point in the points of a line, and
 * the group's units inside a group.
 */
#include "import/drawing/imported_shapes.h"

namespace wordml::test {
namespace {

using Segments = std::vector<PathSegment>;
using Vertices = std::vector<Point>;

// Segments and vertices are stored as separate properties, and a path is right only if both match.
std::vector<ExpectedProp> Path(Segments segments, Vertices vertices) {
    return {{ShapeProp_SegmentInfo, std::move(segments)}, {ShapeProp_Vertices, std::move(vertices)}};
}

TEST(ShapeGeometry, Paths) {
    // A vertex can refer to a formula but not directly to an adjustment. For #2 a Sum formula with
    // the argument 329 is therefore added, and the vertex points to its index 0. The formula test
    // shows #0 as 327, so #2 is 329.
    std::vector<ExpectedProp> adjusted = Path({0x4000, 1, 0x8000}, {{0, 0}, {MakeFormulaCoordinate(0), 5}});
    adjusted.push_back({ShapeProp_Formulas, std::vector<ShapeFormula>{{FormulaOperation::Sum, 0x20, {329}}}});
    // Missing numbers count as 0. Relative points in r add up one by one, from 21600,0 to
    // 43200,21600 and 43200,43200, but the three points of a v set all start from the end of the
    // set before: after 4,1 the lone pair 0,1 gives 4,2 and two filled-up points at 4,1. Sums stop
    // at INT32_MAX, and an unknown character ends the path with what was read so far.
    ExpectShapeProps(
        "<v:shape path='",
        {
            {"m,l21600,r21600,21600,,21600xe",
             Path({0x4000, 1, 2, 0x6001, 0x8000}, {{0, 0}, {21600, 0}, {43200, 21600}, {43200, 43200}})},
            {"M1,2XM3,4", Path({0x4000, 0x6001, 0x4000}, {{1, 2}, {3, 4}})},
            {" m 1 , 2  l 3 4 5 6 e ", Path({0x4000, 1, 1, 0x8000}, {{1, 2}, {3, 4}, {5, 6}})},
            {"t1,1v1,0,2,0,3,0,0,1",
             Path({0x4001, 0x2001, 0x2001}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 1}, {4, 1}})},
            {"qb0,0,10,10nfqx1,2,3,4hi", Path({0xA902, 0xAA00, 0xA702, 0xB400}, {{0, 0}, {10, 10}, {1, 2}, {3, 4}})},
            {"m2147483647,0r1,1?l5,5", Path({0x4000, 1}, {{INT32_MAX, 0}, {INT32_MAX, 1}})},
            {"m0,0l#2,5e", adjusted},
            {"zm1,1", {}},
        },
        "'/>");
}

TEST(ShapeGeometry, ALongCommandIsSplitIntoWholeSets) {
    TestDocument document(Body(Pict("<v:shape path='r" + Repeat("1,1,", 300) + "at" + Repeat("1,1,", 256) + "'/>")));
    // A segment counts its points in the low byte, so 300 points become 255 and 45. An at arc
    // takes four points and must not be cut, so 256 points are split into 252 (0xFC) and 4.
    EXPECT_EQ(*ShapeAt(document).FindProperty(ShapeProp_SegmentInfo), (Segments{255, 45, 0xA3FC, 0xA304}));
    EXPECT_EQ(ShapeAt(document).FindProperty(ShapeProp_Vertices)->at(299), (Point{300, 300}));
}

TEST(ShapeGeometry, FormulasHandlesAndTheTextRectangle) {
    using enum FormulaOperation;
    // In formulas @2 becomes 1026 and width 322 in either case, and the flag marks which arguments
    // are references: 0x20, 0x40 and 0x80 for the first to third, thus 0xC0 for the product.
    // Handles count differently, with @n stored as 3+n and #n as 256+n. There @97 and a plain 100
    // are both 100, and 0x2000 or 0x4000 marks the x or y that is a plain number.
    ExpectShapeProps(
        "<v:shape>",
        {
            {"<v:formulas><v:f eqn='sum #0 0 10800'/><v:f eqn='abs 1 2'/><v:f eqn='prod  -1 @2 Width'/>"
             "<v:f eqn='val width'/><v:f eqn='foo'/><v:f eqn='foo 1'/><v:h/></v:formulas>",
             {{ShapeProp_Formulas,
               {{Sum, 0x20, {327, 0, 10800}}, {Product, 0xC0, {-1, 1026, 322}}, {Sum, 0x20, {322}}, {Unknown}}}}},
            {"<v:handles><v:h position='#0,Center' polar='xCenter,7' xrange='@2,@3' yrange='height'/>"
             "<v:h radiusrange='0,#1,2'/></v:handles>",
             {{ShapeProp_Handles, {{0xB80, {256, 2}, {2, 7}, {5, 6}, {1, 0}}, {0x100, {}, {}, {0, 257}}}}}},
            {"<v:handles><v:h position='100,#4'/><v:h position='@97,2'/></v:handles>",
             {{ShapeProp_Handles, {{0x2000, {100, 260}}, {0x4000, {100, 2}}}}}},
            {"<v:path textboxrect='0,@1,width,#4'/>", {{ShapeProp_TextRect, {0, MakeFormulaCoordinate(1), 322, 4}}}},
            {"<v:path textboxrect='0,0,1,1;0,0,2,2' v='m1,1l2,2'/>", Path({0x4000, 1}, {{1, 1}, {2, 2}})},
        },
        "</v:shape>");
    ExpectShapeProps("<v:oval ", {{"path='m1,1'", {}}}, "/>");
    // The shape's own path attribute stands before the path's v.
    ExpectShapeProps("<v:shape path='m3,3l4,4'>", {{"<v:path v='m1,1l2,2'/>", {}}}, "</v:shape>");
}

TEST(ShapeGeometry, APathSaysWhatItAllows) {
    // The values alternate, so a mix-up of neighbouring attributes would show.
    ExpectShapeProps("<v:shape path='m0,0l5,5e'>",
                     {{"<v:path arrowok='t' fillok='f' strokeok='t' shadowok='f'/>",
                       {{ShapeProp_PathArrowsAllowed, true},
                        {ShapeProp_PathFillAllowed, false},
                        {ShapeProp_PathStrokeAllowed, true},
                        {ShapeProp_PathShadowAllowed, false}}}},
                     "</v:shape>");
}

TEST(ShapeGeometry, AnArcIsThePartOfTheEllipseInItsBox) {
    const std::string box = "style='position:absolute;width:20pt;height:10pt' strokecolor='red'";
    // Angles run clockwise from the top and default to 0 and 90, also when they are not finite.
    // 45.5 degrees ends at x = 10800 + 10800 sin 45.5 = 18503 and y = 10800 - 10800 cos 45.5 =
    // 3230. The arc is written twice, once as an outline without fill and once as a wedge through
    // the centre without stroke. A full turn is made of two halves that meet at the bottom.
    const std::pair<std::string, const char*> kCases[] = {
        {"", "wr0,0,21600,21600,10800,0,21600,10800nfewr0,0,21600,21600,10800,0,21600,10800l10800,10800nsxe"},
        {"startAngle='-90' endAngle='45.5'",
         "wr0,0,21600,21600,0,10800,18503,3230nfewr0,0,21600,21600,0,10800,18503,3230l10800,10800nsxe"},
        {"startAngle='180' endAngle='90'",
         "ar0,0,21600,21600,10800,21600,21600,10800nfear0,0,21600,21600,10800,21600,21600,10800l10800,10800nsxe"},
        {"endAngle='360'", "wr0,0,21600,21600,10800,0,10800,21600wa0,0,21600,21600,10800,21600,10800,0xe"},
        {"startAngle='nan' endAngle='1e999'",
         "wr0,0,21600,21600,10800,0,21600,10800nfewr0,0,21600,21600,10800,0,21600,10800l10800,10800nsxe"},
        {"path='m0,0l5,5e'", "m0,0l5,5e"},
    };
    for (const auto& [angles, path] : kCases) {
        TestDocument document(Body(Pict("<v:arc " + box + ' ' + angles + "/>")));
        const IRShape& shape = ShapeAt(document);
        EXPECT_EQ(shape.GetShapeType(), ShapeKind::Custom) << angles;
        EXPECT_EQ(BoundsOf(shape), (Rect{0, 0, 400, 200})) << angles;
        EXPECT_EQ(shape.FindProperty(ShapeProp_LineColor), 0xFF0000) << angles;
        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Value("//v:shape/@path"), path) << angles;
        EXPECT_TRUE(Settles(saved)) << angles;
    }
}

TEST(ShapeGeometry, AHandleKeepsAPositionThatIsAPlainNumber) {
    // Stored without their flags, 100 would read as @97 and 260 as #4, so the first handle would
    // come back changed.
    const SavedXml saved = TestDocument(Body(Pict("<v:shape><v:handles><v:h position='100,260'/><v:h position='@97,2'/>"
                                                  "<v:h position='#0,center'/></v:handles></v:shape>")))
                               .Save();
    EXPECT_EQ(saved.Values("//v:h/@position"), (std::vector<std::string>{"100,260", "@97,2", "#0,center"}));
}

TEST(ShapeGeometry, APolylineIsMeasuredFromItsCorner) {
    TestDocument document(Body(Pict("<v:polyline points='1pt,100,120,50,220,100,9'/>")));
    const IRShape& shape = ShapeAt(document);
    // The points are 20,100 then 120,50 and 220,100, and the odd 9 is dropped. The vertices are
    // taken from the corner 20,50, and the coordinate size equals the width, so one unit stays one
    // unit.
    EXPECT_EQ(BoundsOf(shape), (Rect{20, 50, 220, 100}));
    EXPECT_EQ(*shape.FindProperty(ShapeProp_Vertices), (Vertices{{0, 50}, {100, 0}, {200, 50}}));
    EXPECT_EQ(shape.FindProperty(ShapeProp_CoordSizeX), 200);
}

TEST(ShapeGeometry, ACurveIsAPathFromItsCorner) {
    TestDocument document(Body(Pict("<v:curve from='1pt,100' control1='120,50' control2='220,100' to='20,9'/>")));
    const IRShape& shape = ShapeAt(document);
    EXPECT_EQ(shape.GetShapeType(), ShapeKind::Custom);
    // The box also encloses the control points: its right edge, 220, comes from control2. Taking
    // off the corner 20,9 turns the start 20,100 into 0,91.
    EXPECT_EQ(BoundsOf(shape), (Rect{20, 9, 220, 100}));
    EXPECT_EQ(*shape.FindProperty(ShapeProp_SegmentInfo), (Segments{0x4000, 0x2001, 0x8000}));
    EXPECT_EQ(*shape.FindProperty(ShapeProp_Vertices), (Vertices{{0, 91}, {100, 41}, {200, 91}, {0, 0}}));
    EXPECT_EQ(document.Save().Value("//v:shape/@path"), "m0,91c100,41,200,91,0,0e");
}

TEST(ShapeGeometry, Boxes) {
    // Left and margin add up, 4pt + 6pt = 200, and a bare top of 2 is pixels, 30 units. Unusable
    // sizes fall back to a width of 1 and a height of 0, and huge ones stop at INT32_MAX. A line
    // keeps its direction, so its left may exceed its right.
    const std::pair<const char*, Rect> kCases[] = {
        {"<v:rect style='width:100pt;left:4pt;height:50pt;margin-left:6pt;top:2'/>", {200, 30, 2200, 1030}},
        {"<v:rect style='top:50pt;width:100.05pt;height:50pt;rotation:90'/>", {0, 1000, 2001, 2000}},
        {"<v:rect style='width:100pt;height:50pt;rotation:-45.5'/>", {0, 0, 2000, 1000}},
        {"<v:group style='width:100pt;height:50pt;rotation:-45'/>", {0, 0, 2000, 1000}},
        {"<v:rect style='width:50%;height:1e300pt;left:nan'/>", {0, 0, 1, 0}},
        {"<v:rect style='left:1e8pt;margin-left:1e8pt;width:1e8pt;height:1pt'/>", {INT32_MAX, 0, INT32_MAX, 20}},
        {"<v:line from='72pt,10' to='0,10'/>", {1440, 10, 0, 10}},
        {"<v:line from='5,100' to='5'/>", {5, 100, 5, 0}},
    };
    for (const auto& [xml, bounds] : kCases) {
        TestDocument document(Body(Pict(xml)));
        EXPECT_EQ(BoundsOf(ShapeAt(document)), bounds) << xml;
    }
}

TEST(ShapeGeometry, AnInsertedShapeOnItsSideHasItsBoxTurned) {
    TestDocument document(Body(P("x")));
    const std::string xml = Body(Pict("<v:rect style='width:10pt;height:5pt;rotation:90'/>"));
    ASSERT_EQ(document.Import(xml, ImportFlags::Of(ImportMode::Insert2), 0), Result::Ok);
    // The box of 200 by 100 is turned about its centre 100,50 to 100 by 200. On a plain import the
    // box of a shape rotated by 90 stays as written.
    EXPECT_EQ(BoundsOf(ShapeAt(document)), (Rect{50, -50, 150, 150}));
}

TEST(ShapeGeometry, AGroupHoldsItsShapesInItsOwnUnits) {
    // Inside a group the unit is ignored, so 10pt is read as 10 group units.
    const std::string box = "left:10pt;top:0;width:200;height:100;mso-position-horizontal:right;rotation:";
    TestDocument document(
        Body(Pict("<v:group style='position:absolute;width:1in;height:1in' coordorigin='10,20' coordsize='300,400'>"
                  "<v:rect alt='a' style='" +
                  box + "90'/><v:VMLFrame/><v:oval style='" + box +
                  "-45'/>"
                  "<v:group style='" +
                  box + "90'><v:line from='1,2' to='3,4'/></v:group></v:group>")));

    IRShape& group = ShapeAt(document);
    EXPECT_EQ(document.Text(), "<8>¶");
    EXPECT_EQ(BoundsOf(group), (Rect{0, 0, 1440, 1440}));
    EXPECT_EQ(group.GetCoordinateRect(), (Rect{10, 20, 310, 420}));
    // The members' mso-position-horizontal:right must not reach the anchor of the group.
    EXPECT_EQ(group.GetAnchor()->GetProperty(AnchorProp_HorzPosition), AnchorHorzPosition::Absolute);

    const auto children = group.GetChildren().GetShapes();
    ASSERT_EQ(children.size(), 3u);
    // The box 10,0 to 210,100 turned about its centre 110,50. The oval at -45 and the inner group
    // at 90 get it, while the first rectangle keeps its box as written.
    const Rect turned{60, -50, 160, 150};
    EXPECT_EQ(*children[0]->FindProperty(ShapeProp_ChildRect), (Rect{10, 0, 210, 100}));
    EXPECT_EQ(*children[1]->FindProperty(ShapeProp_ChildRect), turned);
    // The unknown element between the two must not carry the first shape's alt text over to the
    // oval.
    EXPECT_FALSE(children[1]->FindProperty(ShapeProp_AltText));
    EXPECT_EQ(*children[2]->FindProperty(ShapeProp_ChildRect), turned);
    EXPECT_EQ(*children[2]->GetChildren().GetShapes()[0]->FindProperty(ShapeProp_ChildRect), (Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace wordml::test
