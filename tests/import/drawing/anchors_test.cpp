/*
 * Imports small VML drawings inside a WordprocessingML body and compares what becomes of them: the
 * text around them, shape kinds and properties, anchor settings, text box stories and links, and
 * the saved markup. The helpers at the top build text box and table markup as plain strings, which
 * a test joins and hands to a TestDocument, or to Convert when it looks at the output. In the
 * expected texts <1> stands for an inline drawing, <8> for the anchor of a shape and ¶ for a
 * paragraph mark. Lengths come back in twentieths of a point, so 1pt is 20.
 */
#include "import/drawing/imported_shapes.h"
#include "model/span_props.h"
#include "model/table_props.h"

namespace wordml::test {
namespace {

// The arguments go into the markup unescaped, so content has to be well-formed XML. The box floats
// and is 100pt wide, the 2000 units that the table width test counts on. Pass next as the bare id,
// since the # is added here.
std::string TextBox(const std::string& id, const std::string& content, const std::string& next = "") {
    return "<v:rect id='" + id + "' style='position:absolute;width:100pt'><v:textbox style='mso-next-textbox:#" + next +
           "'><w:txbxContent>" + content + "</w:txbxContent></v:textbox></v:rect>";
}

// A shape without a story gives "". A box that was declared with empty content still has a
// paragraph, so it gives "¶" and can be told apart.
std::string TextOf(TestDocument& document, IRShape& shape) {
    const IRRangeObject* story = shape.GetTextObject().GetStory();
    return story ? document.Text(story->GetRange()) : "";
}

// Takes width as attributes without the end of their tag, such as w:w='1000' w:type='auto', and
// closes the tag itself. The table and its single cell get the same width.
std::string Table(const std::string& width, const std::string& content) {
    const std::string attributes = width + "/>";
    return "<w:tbl><w:tblPr><w:tblW " + attributes + "</w:tblPr><w:tr><w:tc><w:tcPr><w:tcW " + attributes +
           "</w:tcPr>" + content + "</w:tc></w:tr></w:tbl>";
}

TEST(Anchors, KindAndPlaceInTheText) {
    // An oval or a group in line with the text is not a bare <1>: its <8> stands as the result of
    // a SHAPE field.
    const std::string in_shape_field = "{ SHAPE  \\* MERGEFORMAT |<8>}¶";
    // An element such as v:rect fixes the kind, so o:spt='5' leaves it at 1. For v:shape the type
    // reference beats the shape's own o:spt (#_x0000_t3 with 5 gives 3), and a declared type beats
    // the number in its id (_x0000_t75 declared with 1 gives 1). Since a declaration may follow
    // the shape, the place in the text has to wait for it as well: #frame becomes 75 and therefore
    // <1>, unless the shape is a bullet.
    const struct {
        const char* xml;
        int kind;
        std::string text;
    } kCases[] = {
        {"<v:shape type='#_x0000_t75'><w10:wrap type='none'/></v:shape>", 75, "<1>¶"},
        {"<v:shape type='#_x0000_t75' style='position:absolute'/>", 75, "<8>¶"},
        {"<v:shape type='#_x0000_t75' o:bullet='t'/>", 75, "<8>¶"},
        {"<v:shapetype id='art' o:spt='136'/><v:shape type='#art'/>", 136, "<1>¶"},
        {"<v:shape type='#art'/><v:shapetype id='art' o:spt='136'/>", 136, "<1>¶"},
        {"<v:shape type='#frame'/><v:shapetype id='frame' o:spt='75'/>", 75, "<1>¶"},
        {"<v:shape type='#frame' o:bullet='t'/><v:shapetype id='frame' o:spt='75'/>", 75, "<8>¶"},
        {"<v:shape type='#_x0000_t75'/><v:shapetype id='_x0000_t75' o:spt='1'/>", 1, "<8>¶"},
        {"<v:shape type='#_x0000_t959'/><v:arc/>", 0, "<8><8>¶"},
        {"<v:shape o:spt='5' style='position:absolute'/>", 5, "<8>¶"},
        {"<v:shape type='#_x0000_t3' o:spt='5' style='position:absolute'/>", 3, "<8>¶"},
        {"<v:shape o:spt='100' style='position:absolute'/>", 0, "<8>¶"},
        {"<v:rect o:spt='5' style='position:absolute'/>", 1, "<8>¶"},
        {"<v:rect o:hr='t'><w10:wrap type='none'/></v:rect>", 1, "<1>¶"},
        {"<v:oval><w10:wrap type='none'/></v:oval>", 3, in_shape_field},
        {"<v:group><v:rect/><w10:wrap type='none'/></v:group>", 203, in_shape_field},
        {"<v:group style='position:absolute'><w10:wrap type='none'/></v:group>", 203, "<8>¶"},
        {"<v:group><v:group><w10:wrap type='none'/></v:group></v:group>", 203, "<8>¶"},
    };
    for (const auto& [xml, kind, text] : kCases) {
        TestDocument document(Body(Pict(xml)));
        EXPECT_EQ(document.Text(), text) << xml;
        EXPECT_EQ(ShapeAt(document).GetShapeType(), ShapeKind{kind}) << xml;
        // Ties the character to the object behind it: <1> needs exactly one inline drawing, and
        // the floating and field cases must leave none.
        EXPECT_EQ(document.Objects(RangeKind::InlineDrawing).size(), text == "<1>¶" ? 1u : 0u) << xml;
    }
}

TEST(Anchors, AShapeTypeGivesDefaultsWithOrWithoutANumber) {
    TestDocument document(
        Body(Pict("<v:shapetype id='a'/><v:shapetype id='b' o:spt='5' filled='f' stroked='f'/>"
                  "<v:shape type='#a'/><v:shape type='#b'/>"
                  "<v:shape type='#b' stroked='t'><v:fill on='t'/></v:shape><v:line filled='t'/>")));
    std::string looks;
    for (const IRShape* shape : Shapes(document)) {
        // The braces form an initializer list, so two characters are appended. Joined with +, they
        // would be summed as integers.
        looks += {shape->GetProperty(ShapeProp_Filled) ? 'F' : '-', shape->GetProperty(ShapeProp_Stroked) ? 'S' : '-'};
    }
    // Read in pairs, fill then stroke. Type a says nothing and gives FS, type b switches both off,
    // the third shape switches both on again over type b, and the line stays unfilled in spite of
    // filled='t'.
    EXPECT_EQ(looks, "FS--FS-S");
    EXPECT_EQ(document.Text(), "<8><8><8><8>¶");
}

// The shape's own attributes and children win over the type's, which may also be declared after the shape.
TEST(Anchors, ACustomShapeTypeGivesItsGeometryAndLook) {
    // With o:spt='100' the type stands for no preset, so its path and look must end up on the
    // shape itself when saved.
    const std::string type =
        "<v:shapetype id='t' coordsize='100,100' o:spt='100' path='m,l100,100e' adj='5,6' strokecolor='blue' "
        "stroked='f'><v:stroke dashstyle='dash' joinstyle='round'/><v:fill type='gradient' color2='green'/>"
        "</v:shapetype>";
    const std::string shape =
        "<v:shape type='#t' adj='7' stroked='t'><v:stroke dashstyle='dot'/><v:fill color2='red'/></v:shape>";
    // The merge goes value by value, not element by element. The shape's adj='7' replaces the
    // first adjustment and the type's 6 stays, giving 7,6. The dot replaces the dash while
    // joinstyle comes from the type, and red replaces green while the gradient stays. No stroked
    // attribute is left, because the shape's 't' beats the type's 'f'.
    const std::string expected =
        "<v:shape id='_x0000_s1025' style='width:0.05pt;height:0' coordsize='100,100' adj='7,6' "
        "strokecolor='#0000FF' path='m0,0l100,100e'><v:fill color2='#FF0000' type='gradient'/>"
        "<v:stroke dashstyle='dot' joinstyle='round'/></v:shape>";
    for (const std::string& xml : {type + shape, shape + type}) {
        EXPECT_EQ(Convert(Body(Pict(xml))).Markup("//v:shape"), expected) << xml;
    }

    // Without a value on the shape, the type's stroked='f' comes through. FindProperty tells an
    // explicit false from a value that is not set, so the type must really have stored it.
    TestDocument unstroked(Body(Pict("<v:shape type='#t'/>" + type)));
    EXPECT_EQ(ShapeAt(unstroked).FindProperty(ShapeProp_Stroked), false);
    EXPECT_EQ(ShapeAt(unstroked).FindProperty(ShapeProp_Filled), true);
}

// A member is finished at its end tag, before the group has declared the types that follow it.
TEST(Anchors, AMemberTakesATypeThatItsGroupDeclaresBehindIt) {
    // The first type carries the number of a preset, the second is custom, so the two take
    // different ways when saved.
    const std::string types =
        "<v:shapetype id='tri' o:spt='5' adj='5000' path='m@0,l,21600r21600,xe'/>"
        "<v:shapetype id='own' coordsize='100,100' o:spt='100' path='m,l100,100e' adj='5,6' stroked='f'>"
        "<v:fill type='gradient' color2='green'/></v:shapetype>";
    const std::string members =
        "<v:shape type='#tri' style='width:10;height:10'/>"
        "<v:group style='width:10;height:10'><v:shape type='#own' style='width:10;height:10'/>"
        "</v:group>";
    // First the types follow the members in the same group, then they sit in a sibling group after
    // the one that holds the members. Both must resolve, so a lookup limited to the member's own
    // group or its parents would not do.
    for (const std::string& content :
         {members + types, "<v:group style='width:10;height:10'>" + members + "</v:group>" +
                               "<v:group style='width:1;height:1'>" + types + "</v:group>"}) {
        const SavedXml saved = Convert(Body(Pict("<v:group style='width:10pt;height:10pt'>" + content + "</v:group>")));
        // A type with o:spt='5' turns into a reference to preset 5, although it was declared under
        // the id tri. The custom type is instead spelled out on the shape in the checks that
        // follow.
        EXPECT_EQ(saved.Value("(//v:shape)[1]/@type"), "#_x0000_t5") << content;
        EXPECT_EQ(saved.Value("(//v:shape)[2]/@path"), "m0,0l100,100e") << content;
        EXPECT_EQ(saved.Value("(//v:shape)[2]/@adj"), "5,6") << content;
        EXPECT_EQ(saved.Value("(//v:shape)[2]/@stroked"), "f") << content;
        EXPECT_EQ(saved.Markup("(//v:shape)[2]/v:fill"), "<v:fill color2='#008000' type='gradient'/>") << content;
    }

    // Only the drawing that declares a type knows it.
    TestDocument document(Body(Pict("<v:group style='width:10pt;height:10pt'><v:shape type='#tri'/></v:group>") +
                               Pict("<v:group style='width:10pt;height:10pt'>" + types + "</v:group>")));
    // If types were shared across the document, #tri would give kind 5 here.
    EXPECT_EQ(ShapeAt(document).GetChildren().GetShapes()[0]->GetShapeType(), ShapeKind::Custom);
}

// Its preset draws neither, so that the type written with it keeps the shape as the document left it.
TEST(Anchors, AnUndeclaredPictureFrameIsNeitherFilledNorStroked) {
    const SavedXml saved = Convert(Body(Pict("<v:shape type='#_x0000_t75' style='width:10pt;height:10pt'/>")));
    EXPECT_EQ(saved.Value("//v:shape/@filled"), "f");
    EXPECT_EQ(saved.Value("//v:shape/@stroked"), "f");
    // The input declares no v:shapetype, so the one found here was written by the save.
    EXPECT_EQ(saved.Value("//v:shapetype/@filled"), "f");
}

// They count where the style says nothing of what the position is measured from.
TEST(Anchors, TheWrapTellsWhatThePositionIsMeasuredFrom) {
    // In the second row the style names the margin, so the wrap's page is dropped, and the
    // vertical base stays unset instead of getting a default. In the third the wrap follows a
    // member but belongs to the group.
    const struct {
        const char* xml;
        std::optional<AnchorHorzBase> horizontal;
        std::optional<AnchorVertBase> vertical;
    } kCases[] = {
        {"<v:rect style='position:absolute'><w10:wrap anchorx='page' anchory='margin'/></v:rect>", AnchorHorzBase::Page,
         AnchorVertBase::Margin},
        {"<v:rect style='position:absolute;mso-position-horizontal-relative:margin'><w10:wrap "
         "anchorx='page'/></v:rect>",
         AnchorHorzBase::Margin, std::nullopt},
        {"<v:group style='position:absolute'><v:rect/><w10:wrap anchory='page'/></v:group>", std::nullopt,
         AnchorVertBase::Page},
    };
    for (const auto& [xml, horizontal, vertical] : kCases) {
        TestDocument document(Body(Pict(xml)));
        const IRAnchorItem& anchor = *ShapeAt(document).GetAnchor();
        EXPECT_EQ(anchor.FindProperty(AnchorProp_HorzBase), horizontal) << xml;
        EXPECT_EQ(anchor.FindProperty(AnchorProp_VertBase), vertical) << xml;
    }
}

TEST(Anchors, StyleAndWrappingReachTheAnchor) {
    TestDocument document(Body(Pict(
        "<v:rect id='_x0000_s2000' o:allowoverlap='f' wrapcoords='-1 0 2 3 4,5' style='position:absolute;z-index:-5;"
        "flip:x y;mso-position-vertical:bottom;mso-position-horizontal-relative:page;mso-width-relative:x;"
        "mso-wrap-distance-top:1pt;mso-left-percent:20000;mso-height-percent:500'>"
        "<w10:wrap type='tight' side='left'/><w10:anchorlock/></v:rect>")));
    IRShape& shape = ShapeAt(document);
    // The negative z-index gives both the order -5 and BehindText. The 1pt distance becomes 20. A
    // left percentage of 20000 is stored as kNoAnchorPercent, while a height of 500 is kept. The
    // unknown mso-width-relative:x leaves no entry, and AllowInCell is true without having been
    // written.
    EXPECT_TRUE(HasOnly(shape.GetAnchor()->GetProperties(), {{AnchorProp_HorzOffset, 0},
                                                             {AnchorProp_VertOffset, 0},
                                                             {AnchorProp_ZIndex, -5},
                                                             {AnchorProp_BehindText, true},
                                                             {AnchorProp_VertPosition, AnchorVertPosition::Bottom},
                                                             {AnchorProp_HorzBase, AnchorHorzBase::Page},
                                                             {AnchorProp_DistanceTop, 20},
                                                             {AnchorProp_LeftPercent, kNoAnchorPercent},
                                                             {AnchorProp_HeightPercent, 500},
                                                             {AnchorProp_WrapType, AnchorWrapType::Tight},
                                                             {AnchorProp_WrapSide, AnchorWrapSide::Left},
                                                             {AnchorProp_AnchorLock, true},
                                                             {AnchorProp_AllowOverlap, false},
                                                             {AnchorProp_AllowInCell, true}}));
    // Coordinates are separated by spaces. The piece "4,5" gives no point, so two points are left
    // of the list.
    EXPECT_TRUE(std::ranges::equal(shape.GetAnchor()->GetWrapPolygon(), std::vector<Point>{{-1, 0}, {2, 3}}));
    EXPECT_TRUE(shape.GetFormat().flip_horizontal && shape.GetFormat().flip_vertical);
    // The key is the number at the end of the generated id _x0000_s2000.
    EXPECT_EQ(shape.GetShapeKey(), 2000);
}

// Its members' settings do not decide for it, since they stand before its own end.
TEST(Anchors, AGroupHasItsOwnOverlapPlaceInCellsAndLock) {
    TestDocument document(
        Body(Pict("<v:group style='position:absolute' o:allowoverlap='f' o:allowincell='f'>"
                  "<v:rect o:allowincell='t'/><w10:anchorlock/></v:group>")));
    // The member says 't' for the cell setting and the group 'f'. The group's value must survive
    // the member, which is read after the group's attributes.
    const IRAnchorItem& anchor = *ShapeAt(document).GetAnchor();
    EXPECT_EQ(anchor.GetProperty(AnchorProp_AllowOverlap), false);
    EXPECT_EQ(anchor.GetProperty(AnchorProp_AllowInCell), false);
    EXPECT_EQ(anchor.GetProperty(AnchorProp_AnchorLock), true);
    const SavedXml saved = document.Save();
    // Both attributes hold f, so the result does not depend on the order in which the union
    // returns them.
    EXPECT_EQ(saved.Values("//v:group/@o:allowoverlap | //v:group/@o:allowincell"),
              (std::vector<std::string>{"f", "f"}));
    EXPECT_EQ(saved.Markup("//v:group/w10:anchorlock"), "<w10:anchorlock/>");

    // The other way round, a member's setting must not leak to a group that has none, neither into
    // the anchor nor into the saved markup.
    TestDocument unset(Body(Pict("<v:group style='position:absolute'><v:rect o:allowoverlap='f'/></v:group>")));
    EXPECT_EQ(ShapeAt(unset).GetAnchor()->FindProperty(AnchorProp_AllowOverlap), std::nullopt);
    EXPECT_EQ(unset.Save().Count("//@o:allowoverlap"), 0);
}

// Into a document that has drawings of its own they keep the order in which they came, unless the host asks.
TEST(Anchors, ShapesAreStackedByZIndexAndThenAsTheyCame) {
    // By z-index a (-1) comes first, then b, which has none and counts as 0, then c and d. Those
    // two share 5 and keep their order of arrival. Unsorted, the order is cdab.
    const std::string xml =
        Body(Pict("<v:rect alt='c' style='z-index:5'/><v:rect alt='d' style='z-index:5'/>"
                  "<v:rect alt='a' style='z-index:-1'/><v:rect alt='b'/>"));
    // A plain import sorts, and Insert1 does so with kRestackShapes. Paste with that flag and
    // kNoFinalMark keeps the order of arrival, as does a content-only import.
    const std::pair<ImportFlags, WStrView> cases[] = {
        {{}, u"abcd"},
        {ImportFlags::Of(ImportMode::Insert1), u"cdab"},
        {ImportFlags::Of(ImportMode::Insert1, ImportFlags::kRestackShapes), u"abcd"},
        {ImportFlags::Of(ImportMode::Paste, ImportFlags::kRestackShapes | ImportFlags::kNoFinalMark), u"cdab"},
        {{ImportFlags::kContentOnly}, u"cdab"},
    };
    for (const auto& [flags, expected] : cases) {
        // Each case needs a new document, since shapes left from an earlier one would join the
        // order.
        TestDocument document;
        ASSERT_EQ(document.Import(xml, flags), Result::Ok);
        WStr order;
        for (const IRShape* shape : Shapes(document)) order += *shape->FindProperty(ShapeProp_AltText);
        EXPECT_EQ(order, expected) << std::hex << flags.word;
    }
}

TEST(Anchors, AFieldTakesTheLookOfTheRun) {
    TestDocument document(
        Body("<w:p><w:r><w:rPr><w:b/></w:rPr><w:pict><v:oval><w10:wrap type='none'/></v:oval></w:pict></w:r></w:p>"));
    // SHAPE is part of the field code, which the document did not contain as text. It must take
    // the bold of the run that held the picture.
    EXPECT_TRUE(PropBagHas(document.RunAt(document.Find(u"SHAPE")), SpanProp_Bold));
}

TEST(Anchors, AShapeWidensItsCellUnlessTheTextIgnoresIt) {
    // Gives the width of the grid column for a one-cell table of automatic width whose cell holds
    // just the shape.
    const auto cell_width = [](const std::string& shape) {
        const SavedXml saved = Convert(Body(Table("w:w='1000' w:type='auto'", Pict(shape))));
        return std::stoi(saved.Value("//w:gridCol/@w:w"));
    };
    // Turned by 90 degrees, the box is 200pt across, not 100pt. Hence the limit of 4000, which an
    // unturned width of 2000 would not reach.
    const std::string box = "style='position:absolute;width:100pt;height:200pt;rotation:90'";
    const int plain = cell_width("");
    EXPECT_EQ(cell_width("<v:rect " + box + "/>"), plain);
    EXPECT_GE(cell_width("<v:rect " + box + "><w10:wrap type='square'/></v:rect>"), 4000);
    EXPECT_GE(cell_width("<v:line from='0,0' to='200pt,0'/>"), 4000);
    // The group itself has no width, and that of its member does not count for the cell.
    EXPECT_EQ(cell_width("<v:group><v:rect style='width:200pt'/></v:group>"), plain);
}

TEST(TextBoxes, TextGoesToTheStoryAndLayerOfItsPlace) {
    TestDocument document(Body(Pict(TextBox("a", P("one") + P("two")) + "<v:oval/>") +
                               "<w:sectPr><w:hdr w:type='odd'>" + Pict(TextBox("b", "")) + "</w:hdr></w:sectPr>"));
    // The main text keeps one anchor for each shape. The paragraphs of the box are not in it, as
    // they belong to a text box story.
    EXPECT_EQ(document.Text(), "<8><8>¶");
    EXPECT_EQ(TextOf(document, ShapeAt(document)), "one¶two¶");
    EXPECT_EQ(TextOf(document, ShapeAt(document, 1)), "");
    // The box in the header has its shape in the layer and its text in the story for headers, not
    // in those of the body.
    EXPECT_EQ(TextOf(document, *Shapes(document, ShapeLayer::HeadersFooters).at(0)), "¶");
    EXPECT_EQ(document.Text(StoryKind::HeaderTextBoxes), "¶");
}

// In the paragraph of the inner box's shape, which it does not split.
TEST(TextBoxes, ABoxInABoxLeavesItsTextInTheOuterOne) {
    TestDocument document(Body(Pict(TextBox("a", Pict(TextBox("b", P("inner"))) + P("rest"))) + P("body")));
    EXPECT_EQ(document.Text(), "<8>¶body¶");
    // The inner box comes first in the list and has no story. The <8> in the text of the second
    // shape is the inner box's anchor, with its paragraph put in front of it.
    EXPECT_EQ(TextOf(document, ShapeAt(document)), "");
    EXPECT_EQ(TextOf(document, ShapeAt(document, 1)), "inner<8>¶rest¶");
}

TEST(TextBoxes, ATableHasTheWidthOfTheBox) {
    const SavedXml saved = Convert(Body(Pict(TextBox("a", Table("w:w='5000' w:type='pct'", P("x"))))));
    // A pct width of 5000 means 100 percent, here of a box 100pt or 2000 units wide. The tolerance
    // accepts 1780 to 2220.
    EXPECT_NEAR(std::stoi(saved.Value("//w:gridCol/@w:w")), 2000, 220);
}

TEST(TextBoxes, ALinkMakesNoRingAndNoSecondPredecessor) {
    // The links a to b and b to c hold. From c to a would close a ring, b already follows a when d
    // asks for it, e names itself, and x does not exist.
    TestDocument document(
        Body(Pict(TextBox("a", P("a"), "b") + TextBox("b", P("b"), "c") + TextBox("c", P("c"), "a") +
                  TextBox("d", P("d"), "b") + TextBox("e", P("e"), "e") + TextBox("f", P("f"), "x"))));
    const std::vector<IRShape*> boxes = Shapes(document);
    std::string texts;
    std::vector<IRShape*> next;
    for (IRShape* box : boxes) {
        texts += TextOf(document, *box);
        next.push_back(box->GetTextObject().GetNextLinked());
    }
    // The boxes b and c continue the chain of a, so they have no story, and the text written in
    // them is gone.
    EXPECT_EQ(texts, "a¶d¶e¶f¶");
    EXPECT_EQ(next, (std::vector<IRShape*>{boxes[1], boxes[2], nullptr, nullptr, nullptr, nullptr}));
}

// Ids of the generated form are filed by their number, in or out of order. Of two boxes with one id, the later has the
// link of both.
TEST(TextBoxes, ALinkFindsItsBoxByTheWholeId) {
    TestDocument document(Body(Pict(TextBox("_x0000_s7", P("a"), "_x0000_s3") + TextBox("_x0000_i9", P("b")) +
                                    TextBox("_x0000_s3", P("c"), "_x0000_i9") + TextBox("_x0000_s7", P("d")) +
                                    TextBox("_x0000_s07", P("e"), "_x0000_s7"))));
    const std::vector<IRShape*> boxes = Shapes(document);
    std::vector<IRShape*> next;
    for (IRShape* box : boxes) next.push_back(box->GetTextObject().GetNextLinked());
    // The first box has the id _x0000_s7 too, so its link to _x0000_s3 passes to the fourth. The
    // last box shows why the number alone is not enough: s07 and s7 both end in 7 but are
    // different ids.
    EXPECT_EQ(next, (std::vector<IRShape*>{nullptr, nullptr, boxes[1], boxes[2], boxes[3]}));
}

TEST(TextBoxes, ADocumentMayBreakOffInsideOne) {
    const std::string xml = Body(Pict("<v:group>" + TextBox("a", P("cut")) + "</v:group>") + P(Repeat("x", 100)));
    TestDocument document;
    // The text stops just before "cut", with the paragraph, the box and the group still open. The
    // import has to report failure and leave a document that can be destroyed.
    EXPECT_TRUE(Failed(document.Import(xml.substr(0, xml.find("cut")))));
}

}  // namespace
}  // namespace wordml::test
