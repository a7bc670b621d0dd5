/*
 * Imports small pieces of VML and checks which shape properties come out of them. Most tests hand
 * a table of cases to ExpectShapeProps, which imports each case beside the same shape without the
 * tested markup and compares the differences, so an unexpected property fails a case just as a
 * missing one does. A value equal to the plain shape's drops out of the comparison and is not
 * listed. The last two tests read the background and the shape defaults, which the drawing
 * interface hands out apart from the shapes in a layer.
 */
#include "import/drawing/imported_shapes.h"

namespace wordml::test {
namespace {

// The XML of a case becomes the content of a v:rect, and the plain shape is an empty v:rect.
// Attributes of the rectangle itself cannot be tested this way, since its start tag is closed
// already.
void ExpectChildren(const std::vector<PropsCase>& cases) {
    ExpectShapeProps("<v:rect>", cases, "</v:rect>");
}

TEST(ShapeLooks, APlainShapeIsFilledAndStroked) {
    TestDocument document(Body(Pict("<v:rect/>")));
    const IRShape& shape = ShapeAt(document);
    // The tables below build on these values: a case that turns the fill or the stroke off shows a
    // difference from the plain shape, while one that turns it on would show none.
    EXPECT_EQ(shape.FindProperty(ShapeProp_Filled), true);
    EXPECT_EQ(shape.FindProperty(ShapeProp_Stroked), true);
    EXPECT_EQ(shape.FindProperty(ShapeProp_PathKindFlag), false);
}

// A text effect gets every property of its text path, and the defaults it has then are not the schema's: it is not
// kerned. Another shape gets only those that were read.
TEST(ShapeLooks, OnlyATextEffectHasTheWholeTextPath) {
    const auto text_path_props = [](const IRShape& shape) {
        std::vector<uint32_t> indexes;
        for (const PropEntry& entry : PropBagEntries(shape.GetProperties())) {
            const uint32_t index = entry.id.Index();
            // Both ends count, and this relies on the text path's properties having consecutive
            // indexes from TextPathOn to TextPathSmallCaps.
            if (index >= ShapeProp_TextPathOn.Index() && index <= ShapeProp_TextPathSmallCaps.Index()) {
                indexes.push_back(index);
            }
        }
        return indexes;
    };
    // Shape type 136 is what makes this one a text effect; the oval above all has a v:textpath
    // too, but keeps only the string that it states.
    const std::string effect = "<v:shape type='#_x0000_t136' style='position:absolute;width:9pt;height:9pt'>";
    TestDocument document(Body(Pict("<v:rect/>") + Pict("<v:oval><v:textpath string='a'/></v:oval>") +
                               Pict(effect + "<v:textpath string='b'/></v:shape>")));
    EXPECT_EQ(text_path_props(ShapeAt(document, 0)), std::vector<uint32_t>{});
    EXPECT_EQ(text_path_props(ShapeAt(document, 1)), std::vector<uint32_t>{ShapeProp_TextPathText.Index()});
    const IRShape& text_effect = ShapeAt(document, 2);
    EXPECT_EQ(text_path_props(text_effect).size(), 18u);
    EXPECT_EQ(text_effect.FindProperty(ShapeProp_TextPathOn), true);
    EXPECT_EQ(text_effect.FindProperty(ShapeProp_TextPathKern), false);

    // The defaults show again on saving: the source states neither on nor a font size, yet both
    // are written. The rectangle must not gain a text path of its own.
    const SavedXml saved = Convert(Body(Pict(effect + "<v:textpath string='b'/></v:shape>") + Pict("<v:rect/>")));
    EXPECT_EQ(saved.Markup("//v:shape/v:textpath"), "<v:textpath on='t' style='font-size:36pt' string='b'/>");
    EXPECT_EQ(saved.Markup("//v:rect/v:textpath"), "");
}

TEST(ShapeLooks, Attributes) {
    // Each case stands inside the start tag. Lengths become EMUs, 12700 to the point, so 1.5pt is
    // 19050; a weight in an unknown unit falls back to one point. In adj, an empty entry sets
    // nothing and -7.9 is cut to -7. An arcsize is a share of 21600 and wins over adj: 6554f is
    // 6554 / 65536 of it, 2160 after rounding down. Numbers that are not finite or too large set
    // nothing, and neither do unreadable colors.
    ExpectShapeProps(
        "<v:rect ",
        {
            {"fillcolor='red' strokecolor='blue'", {{ShapeProp_FillColor, 0xFFFF0000}, {ShapeProp_LineColor, 0xFF}}},
            {"fillcolor='nonsense' strokecolor='nonsense'", {}},
            {"stroked='t' strokecolor='none' filled='f'", {{ShapeProp_Stroked, false}, {ShapeProp_Filled, false}}},
            {"strokeweight='1.5pt'", {{ShapeProp_LineWeight, 19050}}},
            {"strokeweight='1.5em'", {{ShapeProp_LineWeight, 12700}}},
            {"strokeweight='4.35pt'", {{ShapeProp_LineWeight, 55245}}},  // a hair short of it as a double product
            {"adj='5,,-7.9' coordsize='10,20'",
             {{ShapeProp_Adjust1, 5},
              {IntProp{0xE000003A}, -7},
              {ShapeProp_CoordSizeX, 10},
              {ShapeProp_CoordSizeY, 20}}},
            {"adj='5' arcsize='6554f'", {{ShapeProp_Adjust1, 2160}}},
            {"arcsize='10%'", {{ShapeProp_Adjust1, 2160}}},
            {"arcsize='1e300' adj='1e300' coordsize='nan,inf'", {}},
            {"alt='a' title='b' href='#c'",
             {{ShapeProp_AltText, u"a"}, {ShapeProp_Title, u"b"}, {ShapeProp_HyperlinkBookmark, u"c"}}},
            {"href='http://a/' o:button='t' o:preferrelative='f' o:connectortype='elbow'",
             {{ShapeProp_HyperlinkAddress, u"http://a/"},
              {ShapeProp_Button, true},
              {ShapeProp_PreferRelative, false},
              {ShapeProp_ConnectorType, ConnectorType::Elbow}}},
            {"o:bwmode='grayScale'", {{ShapeProp_BlackWhiteMode, BlackWhiteMode::GrayScale}}},
            {"o:bwmode='undrawn'", {}},
            {"style='rotation:-30; visibility : hidden;z-index:-5;mso-wrap-style:none'",
             {{ShapeProp_Rotation, -30 * kFixedOne},
              {ShapeProp_Hidden, true},
              {ShapeProp_ZIndex, -5},
              {ShapeProp_TextWrap, TextboxWrap::None}}},
        },
        "/>");
}

TEST(ShapeLooks, Fills) {
    // A v:fill without a focus still sets the focus to 0, which an empty rectangle does not have,
    // so nearly every case lists it.
    const ExpectedProp no_focus{ShapeProp_FillFocus, 0};
    // Fractions are stored in 1/65536, so 50% is 32768, and an opacity of 1.5 is held at 1. An
    // angle loses its full turns: -450 becomes -90. When both spellings of the second opacity
    // occur, o:opacity2 wins over opacity2, and the type in a nested o:fill wins over that of the
    // v:fill. The amount in darken() is kept in the stored color, 153 as the byte 0x99 and 254 as
    // 0xFE, and the first color does not alter it.
    ExpectChildren({
        {"<v:fill on='f'/>", {no_focus, {ShapeProp_Filled, false}}},
        {"<v:fill color='?' color2='#?' method='none' aspect='atMost' type='solid'/>", {no_focus}},
        {"<v:fill angle='-450' focus='-50%' opacity='1.5' o:opacity2='50%' focusposition='.5, .25' focussize='1'/>",
         {{ShapeProp_FillAngle, -90 * kFixedOne},
          {ShapeProp_FillFocus, -50},
          {ShapeProp_FillOpacity, kFixedOne},
          {ShapeProp_FillOpacity2, 32768},
          {ShapeProp_FillFocusPositionX, 32768},
          {ShapeProp_FillFocusPositionY, 16384},
          {ShapeProp_FillFocusSizeX, kFixedOne}}},
        {"<v:fill type='gradientRadial' method='x' colors='1 red'><o:fill type='gradientUnscaled'/></v:fill>",
         {no_focus,
          {ShapeProp_FillType, ShapeFillType::GradientUnscaled},
          {ShapeProp_FillMethod, ShapeFillMethod::Linear},
          {ShapeProp_FillGradientMode, ShapeGradientMode::Unscaled},
          {ShapeProp_FillGradientStops, {{0xFF, kFixedOne}}}}},
        {"<v:fill opacity2='25%'/>", {no_focus, {ShapeProp_FillOpacity2, 16384}}},
        {"<v:fill o:opacity2='50%' opacity2='25%'/>", {no_focus, {ShapeProp_FillOpacity2, 32768}}},
        {"<v:fill color2='fill darken(153)'/>", {no_focus, {ShapeProp_FillColor2, 0x109901F0}}},
        {"<v:fill color='gray' color2='fill darken(254)'/>",
         {no_focus, {ShapeProp_FillColor, 0x808080}, {ShapeProp_FillColor2, 0x10FE01F0}}},
        {"<v:fill color='gray' color2='fill darken(254)' method='linear sigma'/>",
         {no_focus,
          {ShapeProp_FillColor, 0x808080},
          {ShapeProp_FillColor2, 0x10FE01F0},
          {ShapeProp_FillMethod, ShapeFillMethod::LinearSigma}}},
    });
}

TEST(ShapeLooks, StrokesAndShadows) {
    // A v:stroke without an on attribute turns the line on. The suffix f marks a raw number, so an
    // origin of .5 is stored as 32768 but 7f as 7. Empty list entries set nothing, as with the x
    // offset. The perspective entries of a shadow matrix have a finer scale than the others: -0.5
    // becomes -8388608, which is -0.5 times 2 to the power of 24. The 1e300 after it does not fit
    // and is dropped.
    ExpectChildren({
        {"<v:stroke on='f' dashstyle='Dash'/>", {{ShapeProp_LineOn, false}}},
        {"<v:stroke weight='2pt' dashstyle='1 1' linestyle='thinThin' endarrow='open' startarrowwidth='wide'/>",
         {{ShapeProp_LineOn, true},
          {ShapeProp_LineWeight, 25400},
          {ShapeProp_LineDashStyle, ShapeDashStyle::ShortDot},
          {ShapeProp_LineStyle, ShapeLineStyle::ThinThin},
          {ShapeProp_LineEndArrow, ArrowType::Open},
          {ShapeProp_LineStartArrowWidth, ArrowWidth::Wide}}},
        {"<v:stroke miterlimit='3.5'/>", {{ShapeProp_LineOn, true}, {ShapeProp_LineMiterLimit, 229376}}},
        {"<v:shadow on='t' color='gray' color2='shadow add(1)' offset=',1pt' origin='.5,7f'/>",
         {{ShapeProp_ShadowOn, true},
          {ShapeProp_ShadowColor, 0x808080},
          {ShapeProp_ShadowColor2, 0x100103F3},
          {ShapeProp_ShadowOffsetY, 12700},
          {ShapeProp_ShadowOriginX, 32768},
          {ShapeProp_ShadowOriginY, 7}}},
        {"<v:shadow matrix=',3f,,,-0.5,1e300'/>",
         {{ShapeProp_ShadowMatrixXY, 3}, {ShapeProp_ShadowPerspectiveX, -8388608}}},
    });
}

TEST(ShapeLooks, ExtrusionsPicturesAndLocks) {
    // A rotation angle of 100 is out of range and becomes 0, while -30 stays; a skew angle is
    // brought into a full turn instead, -135 plus 360 being 225. A readable extrusion color also
    // sets the flag that there is one, and color='none' sets neither. The lock attribute verticies
    // is spelt as the VML schema has it. A v:alt child gives the same property as the alt
    // attribute.
    ExpectChildren({
        {"<o:extrusion shininess='7'/>", {{ShapeProp_ExtrusionShininess, 7}}},
        {"<o:extrusion rotationangle='100,-30' skewangle='-135' color='#102030' plane='zx' type='Perspective'/>",
         {{ShapeProp_ExtrusionRotationAngle1, 0},
          {ShapeProp_ExtrusionRotationAngle2, -30 * kFixedOne},
          {ShapeProp_ExtrusionSkewAngle, 225 * kFixedOne},
          {ShapeProp_ExtrusionColor, 0x102030},
          {ShapeProp_ExtrusionColorSet, true},
          {ShapeProp_ExtrusionPlane, ExtrusionPlane::XY},
          {ShapeProp_ExtrusionParallel, false}}},
        {"<o:extrusion lightface='t' lockrotationcenter='f' lightlevel='38000f' viewpoint=',,1pt' color='none'/>",
         {{ShapeProp_ExtrusionLockRotationCenter, false},
          {ShapeProp_ExtrusionLightLevel, 38000},
          {ShapeProp_ExtrusionViewpointZ, 12700}}},
        {"<v:imagedata cropleft='-1311f' gain='2' chromakey='red' bilevel='t'/>",
         {{ShapeProp_PictureCropLeft, -1311},
          {ShapeProp_PictureGain, 2 * kFixedOne},
          {ShapeProp_PictureChromaKey, 0xFF},
          {ShapeProp_PictureBilevel, true}}},
        {"<o:lock aspectratio='t' verticies='f'/><v:alt>a</v:alt>",
         {{ShapeProp_LockAspectRatio, true}, {ShapeProp_LockVertices, false}, {ShapeProp_AltText, u"a"}}},
    });
}

TEST(ShapeLooks, Text) {
    // A lone line feed in the string becomes a carriage return and line feed, and a pair that is
    // there already is not doubled. Keywords in a style match in any case, as BOLD and Right do,
    // but a font size in percent sets nothing. An inset of 0.1in is 91440 EMUs, the empty top
    // inset is skipped, and a stated 0 is still set. Of the two rotations, the 45 does not replace
    // the -90 before it.
    ExpectChildren({
        {"<v:textpath string='a&#10;b&#13;&#10;' trim='t' style='font-family:\"Arial Black\";font-size:20pt'/>",
         {{ShapeProp_TextPathText, u"a\r\nb\r\n"},
          {ShapeProp_TextPathKern, true},
          {ShapeProp_TextPathFont, u"Arial Black"},
          {ShapeProp_TextPathSize, 20 * kFixedOne}}},
        {"<v:textpath on='t' style='font-size:50%;font-weight:BOLD;v-text-align:Right;v-text-spacing:58982f'/>",
         {{ShapeProp_TextPathBold, true},
          {ShapeProp_TextPathAlign, TextPathAlign::Right},
          {ShapeProp_TextPathSpacing, 58982}}},
        {"<v:textbox inset='0.1in,,0' style='v-text-anchor:middle;layout-flow:vertical;mso-fit-shape-to-text:t'/>",
         {{TextboxProp_InsetLeft, 91440},
          {TextboxProp_InsetRight, 0},
          {TextboxProp_TextAnchor, TextboxAnchor::Middle},
          {TextboxProp_LayoutFlow, TextboxFlow::Vertical},
          {TextboxProp_FitShapeToText, true}}},
        {"<v:textbox style='mso-rotate:-90;mso-rotate:45'/>", {{TextboxProp_Rotate, -1}}},
    });
}

TEST(Background, TakesItsColorAndItsFill) {
    // The fillcolor cannot be read, so the color must come from w:bgcolor. The picture's part
    // stands after the fill that names it.
    TestDocument document(
        Root("<w:bgPict><w:background w:bgcolor='#00FF00'/><v:background fill='t' fillcolor='?' o:bwmode='white'>"
             "<v:fill type='tile' src='wordml://1.png'/></v:background>" +
             BinData("wordml://1.png", kOnePixelPng) + "</w:bgPict>"));
    const IRShape* background = Require<IRDocDrawing>(document).GetBackgroundShape();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->FindProperty(ShapeProp_FillColor), 0xFF00FF00);
    EXPECT_EQ(background->FindProperty(ShapeProp_FillType), ShapeFillType::Tile);
    EXPECT_TRUE(PropBagHas(background->GetProperties(), ShapeProp_FillPicture));
    EXPECT_EQ(background->FindProperty(ShapeProp_BlackWhiteMode), BlackWhiteMode::White);
}

TEST(ShapeDefaults, ReachTheDocumentWithoutAnyText) {
    TestDocument document(
        Root("<w:shapeDefaults><o:shapedefaults strokecolor='red'><v:stroke color='blue'/>"
             "<v:textbox inset='1pt'><w:txbxContent>" +
             P("lost") + "</w:txbxContent></v:textbox></o:shapedefaults></w:shapeDefaults>"));
    BagPtr defaults = PropBagCreate(GetShapePropSchema());
    Require<IRDocDrawing>(document).FillShapeDefaults(defaults);
    // The strokecolor attribute wins over the color of the v:stroke child: the result is red,
    // 0xFF0000. The child still turns the line on.
    EXPECT_TRUE(HasOnly(defaults, {{ShapeProp_LineColor, 0xFF0000},
                                   {ShapeProp_LineOn, true},
                                   {ShapeProp_PathKindFlag, true},
                                   {TextboxProp_InsetLeft, 12700}}));
    // The text box inside the defaults gives its inset but not its content: the main story has
    // just its paragraph mark, and no text box story arises.
    EXPECT_EQ(document.Text() + document.Text(StoryKind::TextBoxes), "¶");
}

}  // namespace
}  // namespace wordml::test
