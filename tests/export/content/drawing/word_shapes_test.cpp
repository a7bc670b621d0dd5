// Shapes as Word writes them: what of them is saved, and that a second save keeps it.
#include "hostapi/drawing.h"
#include "support/drawings.h"

namespace wordml::test {
namespace {

// One check of a saved shape. An empty expectation means that nothing may be found at the path, as
// for an attribute that must not be added.
struct SavedCase {
    std::string vml;
    std::string xpath;  // into the saved w:pict
    std::string expected;
};

// Saves the shape twice over, and gives what the first save wrote at the path. The ids are left out of it.
std::string SavedTwice(const std::string& vml, const std::string& xpath) {
    // The second document is made from the text of the first, so what is compared is whether the
    // writer's own output is read and written again unchanged.
    const SavedXml first = Convert(Body(Pict(vml)));
    const SavedXml second = Convert(first.Text());
    const std::string path = "//w:pict" + xpath;
    // Markup and values are both compared, since a path may lead to elements or to attributes.
    EXPECT_EQ(second.Markup(path), first.Markup(path));
    EXPECT_EQ(second.Values(path), first.Values(path));
    // An @ anywhere in the path is taken to mean an attribute. A path to elements with an
    // attribute in a predicate would therefore be read as a value, so the cases select by
    // position() instead.
    return xpath.find('@') == std::string::npos ? first.Markup(path) : first.Value(path);
}

void ExpectSaved(const std::vector<SavedCase>& cases) {
    for (const auto& [vml, xpath, expected] : cases) {
        // A failure inside SavedTwice names only the path's results, so the trace adds the shape
        // that caused it.
        SCOPED_TRACE(vml);
        EXPECT_EQ(SavedTwice(vml, xpath), expected) << xpath;
    }
}

// The style is fixed here, so the attributes passed in must not contain another one; a repeated
// attribute is not well-formed XML.
std::string Shape(const std::string& attributes, const std::string& children = "") {
    return "<v:shape style='position:absolute;width:9pt;height:9pt' " + attributes + ">" + children + "</v:shape>";
}

// The order of the equations matters: the first is @0, the next @1, and paths and handles refer to
// them by that number.
std::string Formulas(std::initializer_list<const char*> equations) {
    std::string xml = "<v:formulas>";
    for (const char* equation : equations) xml += "<v:f eqn='" + std::string(equation) + "'/>";
    return xml + "</v:formulas>";
}

TEST(WordShapes, NamesInFormulasAndHandlesAreSpelledAsWordSpellsThem) {
    const std::string shape =
        Shape("path='m@0,0l@1,0e'",
              Formulas({"prod @0 pixelWidth lineDrawn", "SUM xcenter EmuWidth pixelLineWidth", "Val PIXELHEIGHT"}) +
                  "<v:handles><v:h position='#0,bottomRight' polar='XCENTER,yCenter'/>"
                  "<v:h position='topLeft,Center'/></v:handles>");
    // Names are matched without regard to case and written in one spelling. A val has no form of
    // its own in the output: it becomes a sum with two zeros.
    ExpectSaved({
        {shape, "//v:formulas/*",
         "<v:f eqn='prod @0 pixelWidth lineDrawn'/><v:f eqn='sum xCenter emuWidth pixelLineWidth'/>"
         "<v:f eqn='sum pixelHeight 0 0'/>"},
        {shape, "//v:handles/*",
         "<v:h position='#0,bottomRight' polar='xCenter,yCenter'/><v:h position='topLeft,center'/>"},
    });
}

TEST(WordShapes, AFormulaKeepsItsConstantsWhateverTheirSign) {
    // The constants reach past 16 bits, and -2147483648 is the lowest 32-bit integer, whose
    // positive counterpart does not fit the type.
    ExpectSaved({{Shape("", Formulas({"sum #0 0 -5", "prod -21600 70000 @0", "val -2147483648"})), "//v:formulas/*",
                  "<v:f eqn='sum #0 0 -5'/><v:f eqn='prod -21600 70000 @0'/><v:f eqn='sum -2147483648 0 0'/>"}});
}

TEST(WordShapes, ARelativeStepFromAPointOfAFormulaKeepsItsMeaning) {
    const std::string formulas = Formulas({"val 10", "val 20"});
    // A sum is the first operand plus the second minus the third. In the first path r-100,100
    // starts at 21600,@1: x is plain, 21600 - 100 = 21500, but y needs a new formula, @1 + 100,
    // which becomes @2. In the second, each step starts where the last ended: 5 + 3 = 8 and @1 - 7
    // = @2, then 8 + @0 = @3 and @2 + #1 = @4. A negative step goes into the third operand as a
    // positive number.
    ExpectSaved({
        {Shape("path='m@0,l21600,@1r-100,100xe'", formulas), "/*/@path", "m@0,0l21600,@1l21500,@2xe"},
        {Shape("path='m@0,l21600,@1r-100,100xe'", formulas), "//v:formulas/*",
         "<v:f eqn='sum 10 0 0'/><v:f eqn='sum 20 0 0'/><v:f eqn='sum @1 100 0'/>"},
        {Shape("path='m5,@1r3,-7,@0,#1e'", formulas), "/*/@path", "m5,@1l8,@2l@3,@4e"},
        {Shape("path='m5,@1r3,-7,@0,#1e'", formulas), "//v:formulas/*[position() > 2]",
         "<v:f eqn='sum @1 0 7'/><v:f eqn='sum 8 @0 0'/><v:f eqn='sum @2 #1 0'/>"},
        {Shape("path='m@0,@1r70000,-90000e'", formulas), "//v:formulas/*[position() > 2]",
         "<v:f eqn='sum @0 70000 0'/><v:f eqn='sum @1 0 90000'/>"},
    });
}

TEST(WordShapes, AnAdjustValueAtAPointOfAPathIsKeptByAFormula) {
    const std::string formulas = Formulas({"val 10", "val 20"});
    // The references are replaced in the order in which the path uses them, so #1 becomes @2 and
    // #0 becomes @3. The new formulas go at the end, because inserting them earlier would shift
    // the numbers of the existing ones.
    ExpectSaved({
        {Shape("path='m@1,#1l#0,5e'", formulas), "/*/@path", "m@1,@2l@3,5e"},
        {Shape("path='m@1,#1l#0,5e'", formulas), "//v:formulas/*[position() > 2]",
         "<v:f eqn='sum #1 0 0'/><v:f eqn='sum #0 0 0'/>"},
    });
}

TEST(WordShapes, AShapeTakesTheGeometryThatItsTypeHolds) {
    const std::string type =
        "<v:shapetype id='arrow' coordsize='100,200' o:spt='100' adj='5,6' path='m@0,0l100,@1e'>" +
        Formulas({"val #0", "val #1"}) +
        "<v:handles><v:h position='#0,topLeft'/></v:handles><v:path textboxrect='0,0,@0,@1'/></v:shapetype>";
    // This shape has nothing but the reference, so all the geometry in its result comes from the
    // type.
    const std::string typed = type + Shape("type='#arrow'");
    // This one overrides the path, size and formulas, and the first of the two adjust values.
    const std::string own =
        type + Shape("type='#arrow' path='m1,1l2,2e' adj='7' coordsize='10,10'", Formulas({"val 3"}));
    // The path is written before the handles, although the type has them the other way round.
    const std::string geometry =
        "<v:formulas><v:f eqn='sum #0 0 0'/><v:f eqn='sum #1 0 0'/></v:formulas>"
        "<v:path textboxrect='0,0,@0,@1'/><v:handles><v:h position='#0,topLeft'/></v:handles>";
    // The type itself is not saved, so the shape must carry its geometry or lose it. Adjust values
    // are merged by position: 7 over 5,6 gives 7,6, and a blank keeps the type's value, so ,-1
    // gives 5,-1. Formulas are replaced as a whole list, while the text rectangle and handles
    // still come from the type.
    ExpectSaved({
        {typed, "/v:shape/@path", "m@0,0l100,@1e"},
        {typed, "/v:shape/@coordsize", "100,200"},
        {typed, "/v:shape/@adj", "5,6"},
        {typed, "/v:shape/*", geometry},
        {typed, "/v:shapetype", ""},
        {"<v:shapetype id='t' path='m,l50,50e'/>" + Shape("type='#t'"), "/v:shape/@path", "m0,0l50,50e"},
        {own, "/v:shape/@path", "m1,1l2,2e"},
        {own, "/v:shape/@coordsize", "10,10"},
        {own, "/v:shape/@adj", "7,6"},
        {type + Shape("type='#arrow' adj=',-1'"), "/v:shape/@adj", "5,-1"},
        {own, "/v:shape/*",
         "<v:formulas><v:f eqn='sum 3 0 0'/></v:formulas><v:path textboxrect='0,0,@0,@1'/>"
         "<v:handles><v:h position='#0,topLeft'/></v:handles>"},
    });
}

TEST(WordShapes, SystemColoursAreThoseOfALightTheme) {
    const auto rect = [](const std::string& attributes) {
        return "<v:rect style='position:absolute;width:10pt;height:20pt' " + attributes + "/>";
    };
    // The names are resolved to fixed colours whatever their case, and the index in brackets is
    // not written back.
    ExpectSaved({
        {rect("fillcolor='buttonFace [67]' strokecolor='WINDOWTEXT'"), "/*/@fillcolor", "#F0F0F0"},
        {rect("fillcolor='buttonFace [67]' strokecolor='WINDOWTEXT'"), "/*/@strokecolor", "#000000"},
        {rect("fillcolor='window'"), "/*/@fillcolor", "#FFFFFF"},
        {"<v:rect style='position:absolute;width:10pt;height:20pt'><v:fill type='gradient' color='infoBackground [80]'"
         " color2='highlight [13]'/></v:rect>",
         "/*/v:fill/@color2", "#3399FF"},
    });
}

TEST(WordShapes, TheTextAnchorInAShapesStyle) {
    const auto shape = [](const std::string& anchor, const std::string& children = "") {
        return "<v:shape style='position:absolute;width:9pt;height:9pt;v-text-anchor:" + anchor + "'>" + children +
               "</v:shape>";
    };
    // The first two shapes have no text box of their own; one is written to hold the anchor. Where
    // the shape and its text box disagree, as in the third, the text box wins.
    ExpectSaved({
        {shape("middle"), "/*/v:textbox/@style", "v-text-anchor:middle"},
        {shape("bottom-center"), "/*/v:textbox/@style", "v-text-anchor:bottom-center"},
        {shape("middle", "<v:textbox style='v-text-anchor:bottom'/>"), "/*/v:textbox/@style", "v-text-anchor:bottom"},
    });
    // The anchor also stays at the end of the shape's own style, so it is written in both places.
    EXPECT_THAT(Convert(Body(Pict(shape("middle")))).Value("//v:shape/@style"),
                testing::EndsWith(";v-text-anchor:middle"));
    TestDocument document(Body(Pict(shape("middle-center"))));
    IRShape& imported = *Require<IRDocDrawing>(document).GetShapeContainer(ShapeLayer::Body).GetShapes()[0];
    // Checks the imported value directly, since the text alone would also match if the anchor were
    // merely copied through.
    EXPECT_EQ(imported.GetProperty(TextboxProp_TextAnchor), TextboxAnchor::MiddleCenter);
}

TEST(WordShapes, AHorizontalRuleKeepsItsShadeAndWhetherItIsStandard) {
    const auto rule = [](const std::string& attributes) {
        return "<v:rect style='width:0;height:1.5pt' o:hr='t' " + attributes + " fillcolor='gray' stroked='f'/>";
    };
    // The two flags are independent: setting one must not make the other appear, which the empty
    // expectations check.
    ExpectSaved({
        {rule("o:hralign='center' o:hrnoshade='t'"), "/*/@o:hrnoshade", "t"},
        {rule("o:hralign='center' o:hrnoshade='t'"), "/*/@o:hrstd", ""},
        {rule("o:hrstd='t'"), "/*/@o:hrstd", "t"},
        {rule("o:hrstd='t'"), "/*/@o:hrnoshade", ""},
    });
}

}  // namespace
}  // namespace wordml::test
