/*
 * Imports small documents built around m: markup and checks what the model and the saved equation
 * make of them. Two views are compared: TestDocument gives the text with the marks that frame
 * functions and arguments, along with ranges and run properties, while SaveEquation writes one
 * equation back as markup, chosen by its index. ConvertEquation covers the whole trip from markup
 * to markup where the model in between does not matter.
 */
#include "support/equations.h"

#include "model/span_props.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

const std::string kBold = M("ctrlPr", "<w:rPr><w:b/></w:rPr>");

// For the fraction, <26> opens the function, one <27> closes x and another closes y. The empty
// second oMath leaves neither text nor a range, so z follows 4 directly.
TEST(MathImport, MarksAndRangesFrameTheText) {
    TestDocument document(Body(Para(R("a") +
                                    M("oMath", M("f", M("num", MRun("x")) + M("den", MRun("y"))) + MRun("1") +
                                                   MRun("2") + MRun("3", M("nor")) + MRun("4")) +
                                    M("oMath") + R("z"))));
    EXPECT_EQ(document.Text(), "a<26>x<27>y<27>1234z¶");
    EXPECT_THAT(TextsOf(document, RangeKind::Math), ElementsAre("<26>x<27>y<27>1234", "x<27>", "y<27>"));
    // Runs 1 and 2 are formatted alike and join into "12". The run 3 has nor, so it stands alone
    // and keeps 4 apart from them.
    EXPECT_THAT(TextsOf(document, RangeKind::MathFunction), ElementsAre("<26>x<27>y<27>", "x", "y", "12", "3", "4"));
    EXPECT_EQ(PropBagFind(document.RunAt(document.Find(u"x")), SpanProp_Italic), Toggle::On);
    EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"3")), SpanProp_Italic));
    // Position 1, right behind "a", is the opening mark, which has to carry the math property just
    // as the text inside does.
    EXPECT_TRUE(PropBagHas(document.RunAt(1), SpanProp_Math));
    EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"z")), SpanProp_Math));

    // An ordinary save writes the equation as plain text: the marks are gone and no m: element
    // remains.
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("//w:body"), "axy1234z");
    EXPECT_EQ(saved.Count("//m:*"), 0);
}

TEST(MathImport, AnEquationInALinkOrASimpleFieldIsItsResult) {
    const std::string equation = M("oMath", MRun("x"));
    TestDocument document(Body(Para("<w:hlink w:dest='u'>" + equation + "</w:hlink><w:fldSimple w:instr='QUOTE'>" +
                                    M("oMathPara", equation) + "</w:fldSimple>")));

    EXPECT_EQ(document.Text(), "{HYPERLINK \"u\"|x}{QUOTE|x}¶");
    ASSERT_EQ(host::ListEquations(document).size(), 2);
    // Index 1 is the equation of the simple field, whose oMathPara has to survive the field around
    // it.
    EXPECT_EQ(SaveEquation(document, 1).Markup("//m:oMathPara/m:oMath/*"), MRun("x"));
}

TEST(MathImport, ValuesAreReadLeniently) {
    // A case is an element name, the properties given and those expected back. The value "ab" is
    // cut to "a", and the w:chr is of another namespace, so it does not replace m:chr. "TOPmost"
    // still counts as top, but "Skw" yields no type. "On" turns grow off, whereas grow without a
    // value turns it on.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"acc", M("chr"), MVal("chr", "")},
        {"acc", MVal("chr", "ab") + MVal("pos", "top") + "<w:chr m:val='c'/>", MVal("chr", "a")},
        {"bar", MVal("pos", "TOPmost"), MVal("pos", "top")},
        {"d", MVal("grow", "On") + MVal("begChr", "(") + MVal("shp", "centered"), MVal("grow", "0")},
        {"f", MVal("type", "noBar"), MVal("type", "nobar")},
        {"f", MVal("type", "Skw"), ""},
        {"nary", M("limLoc") + M("grow"), MVal("limLoc", "undOvr") + MVal("grow", "1")},
        {"phant", "", ""},
    };
    for (const auto& [name, given, expected] : cases) {
        const std::string properties = name + std::string("Pr");
        // Both num and e are supplied so that one template serves the fraction and the elements
        // built on e.
        TestDocument document(Equation(M(name, M(properties, given) + M("num") + M("e"))));
        EXPECT_EQ(SaveEquation(document).Markup("//m:" + properties), M(properties, expected)) << given;
    }
}

TEST(MathImport, MissingArgumentsAreEmptyAndMisplacedOnesLeaveText) {
    // An absent argument stays absent, but the property element is added. When den comes before
    // num, or a second e follows the first, the structure is given up and the text survives as an
    // italic run.
    const std::pair<std::string, std::string> cases[] = {
        {M("f", MArg("den")), M("f", M("fPr") + MArg("den"))},
        {M("nary", MArg("sub") + MArg("e")), M("nary", M("naryPr") + MArg("sub") + MArg("e"))},
        {M("sSubSup", MArg("e") + "<x/>"), M("sSubSup", M("sSubSupPr") + MArg("e"))},
        {M("f") + M("r") + M("m", MArg("e")) + M("rad", M("deg")), M("rad", M("radPr") + M("deg"))},
        {M("f", MArg("den") + M("num")), "<m:r><w:rPr><w:i/></w:rPr><m:t>den</m:t></m:r>"},
        {M("acc", M("e") + MArg("e")), "<m:r><w:rPr><w:i/></w:rPr><m:t>e</m:t></m:r>"},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(ConvertEquation(given), expected) << given;
}

TEST(MathImport, MarksTakeControlProperties) {
    const std::string accent = M("acc", M("accPr", kBold) + M("e"));
    // Only the accent is given control properties, yet num comes back with the same bold ones,
    // while the empty den gets none.
    EXPECT_EQ(ConvertEquation(M("f", M("num", accent) + M("den"))),
              M("f", M("fPr") + M("num", accent + kBold) + M("den")));

    const std::string tracked =
        M("ctrlPr", Annotation("Insertion", kByAnn, Annotation("Deletion", kByAnn, "<w:rPr><w:i/></w:rPr>")));
    TestDocument document(Equation(M("d", M("e", kBold) + M("e", tracked) + M("e"))));
    const SavedXml saved = SaveEquation(document);
    // The nesting must survive, with the insertion around the deletion.
    EXPECT_THAT(saved.Values("//m:e[2]/m:ctrlPr//@w:type"), ElementsAre("Word.Insertion", "Word.Deletion"));
    EXPECT_EQ(saved.Markup("//m:ctrlPr//w:rPr/*"), "<w:b/><w:i/>");
}

TEST(MathImport, TheFirstAlignmentAndEveryBreakReachTheHost) {
    TestDocument document(Body(
        Para(R("a") + M("oMath", MRun("1", MVal("aln", "off")) + MRun("2", "<m:brk m:alnAt='3'/>" + M("aln")) +
                                     M("box", M("boxPr", M("aln") + "<m:brk m:alnAt='2'/>" + kBold) + MArg("e"))))));
    const auto* equation = host::ListEquations(document).at(0)->GetDataAs<host::MathEquation>();
    using Break = host::MathEquation::Break;
    // Offsets count from the start of the equation, not of the document: "1" is at 0 and "2" at 1.
    // The aln that is "off" does not count, and of the two that do, the host is given the first.
    EXPECT_EQ(equation->GetAlignOffset(), 1);
    // The second break covers the whole box, three characters from offset 2: its opening mark, e
    // and its closing mark.
    EXPECT_THAT(equation->GetBreaks(), ElementsAre(Break{{1, 1}, 3}, Break{{2, 3}, 2}));
    EXPECT_EQ(SaveEquation(document).Markup("//m:rPr/* | //m:boxPr/*"),
              "<m:brk m:alnAt='3'/><m:aln/><m:brk m:alnAt='2'/><m:aln/>" + kBold);
}

TEST(MathImport, EachMathParagraphHasItsOwnJustification) {
    const std::string equation = M("oMath", MRun("x"));
    const auto aligned = [&](const char* jc) { return M("oMathPara", M("oMathParaPr", MVal("jc", jc)) + equation); };
    TestDocument document(Body(Para(aligned("right") + M("oMathPara", equation) + aligned("odd") + equation)));
    // The unknown "odd" becomes centerGroup, while a missing justification stays missing, as it
    // does for the bare oMath at the end.
    const char* const expected[] = {"right", "", "centerGroup", ""};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const SavedXml saved = SaveEquation(document, i);
        EXPECT_EQ(saved.Value("//m:oMathParaPr/m:jc/@m:val"), expected[i]) << i;
        EXPECT_EQ(saved.Markup("//m:oMath"), equation) << i;
    }
}

TEST(MathImport, AnEquationInsideAnotherLeavesThatWhole) {
    const std::string in_note = M("r", "<w:footnote>" + Para(M("oMath", MRun("n"))) + "</w:footnote>" + M("t", "a"));
    const std::string in_change = Annotation("Insertion", kByAnn, M("oMath", MRun("i")));
    TestDocument document(Equation(M("f", M("num", in_note + in_change) + MArg("den"))));
    // The outer equation comes first and keeps the text "i" of the one inside it. The note's
    // equation comes last, because its text stands in another story.
    EXPECT_EQ(SaveEquation(document, 0).Value("concat(//m:num, '/', //m:den)"), "ai/den");
    EXPECT_EQ(SaveEquation(document, 1).Value("//m:oMath"), "i");
    EXPECT_EQ(SaveEquation(document, 2).Value("//m:oMath"), "n");
    // Three characters past the start of "den" is the mark that closes it. It must still be math,
    // so the end of an inner equation may not end the outer one.
    EXPECT_TRUE(PropBagHas(document.RunAt(document.Find(u"den") + 3), SpanProp_Math));
}

TEST(MathImport, ASimpleFieldKeepsItsInstructionAndItsObjects) {
    TestDocument document(Equation("<w:fldSimple w:instr='PAGE'>" + M("d", MArg("e")) + MRun("1") + "</w:fldSimple>"));
    EXPECT_EQ(document.Text(), "{PAGE|<26>e<27>1}¶");
    // The field's code returns as instrText in a math run, and the delimiter in its result is
    // still an object with its e.
    EXPECT_EQ(SaveEquation(document).Value("concat(//m:r/w:instrText, //m:d/m:e)"), "PAGEe");
}

}  // namespace
}  // namespace wordml::test
