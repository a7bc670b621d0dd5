/*
 * Sends equation markup through an export and compares it with what comes back, so that anything
 * lost, moved or added shows as a difference. Where the markup alone matters, ConvertEquation
 * makes the round trip on a string. Where the surroundings matter, a TestDocument is built first:
 * SaveEquation then writes one equation of it, and Save the whole document. The last test calls
 * the export's entry point directly, with a host that asks for a single object and has none.
 */
#include "host/filter_hosts.h"
#include "runtime/stream.h"
#include "support/drawings.h"
#include "support/equations.h"
#include "wordml/filter.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

// The flags come out in the order of the names, which must be the schema's, as the result is
// compared as text.
std::string On(std::initializer_list<const char*> names) {
    std::string flags;
    for (const char* name : names) flags += MVal(name, "1");
    return flags;
}

// One group of neighbouring matrix columns: count says how many share the alignment jc.
std::string Columns(const std::string& count, const std::string& jc) {
    return M("mc", M("mcPr", MVal("count", count) + MVal("mcJc", jc)));
}

// Each object's properties stand in the schema's order, in which they come back.
TEST(EquationExport, EveryKindComesBackNestedWithItsProperties) {
    const struct {
        std::string name;
        std::string properties;
        std::vector<std::string> arguments;
    } kinds[] = {
        {"acc", MVal("chr", "~"), {"e"}},
        {"bar", MVal("pos", "top"), {"e"}},
        {"box", On({"opEmu"}) + MVal("noBreak", "0") + On({"diff"}), {"e"}},
        {"borderBox",
         On({"hideTop", "hideBot", "hideLeft", "hideRight", "strikeH", "strikeV", "strikeBLTR", "strikeTLBR"}),
         {"e"}},
        {"d",
         MVal("begChr", "[") + MVal("sepChr", ";") + MVal("endChr", "") + MVal("grow", "0") + MVal("shp", "match"),
         {"e", "e", "e"}},
        {"eqArr",
         MVal("baseJc", "bot") + On({"maxDist", "objDist"}) + MVal("rSpRule", "2") + MVal("rSp", "-3"),
         {"e", "e"}},
        {"f", MVal("type", "skw"), {"num", "den"}},
        {"func", "", {"fName", "e"}},
        {"groupChr", MVal("chr", "^") + MVal("pos", "top") + MVal("vertJc", "bot"), {"e"}},
        {"limLow", "", {"e", "lim"}},
        {"limUpp", "", {"e", "lim"}},
        {"m",
         MVal("baseJc", "top") + On({"plcHide"}) + MVal("rSpRule", "6") + MVal("cGpRule", "3") + MVal("rSp", "5") +
             MVal("cSp", "4") + MVal("cGp", "2") + M("mcs", Columns("1", "left")),
         {"mr", "mr"}},
        {"nary", MVal("chr", "S") + MVal("limLoc", "subSup") + On({"grow", "subHide", "supHide"}), {"sub", "sup", "e"}},
        {"phant", MVal("show", "0") + On({"zeroWid", "zeroAsc", "zeroDesc", "transp"}), {"e"}},
        {"rad", On({"degHide"}), {"deg", "e"}},
        {"sPre", "", {"sub", "sup", "e"}},
        {"sSub", "", {"e", "sub"}},
        {"sSubSup", On({"alnScr"}), {"e", "sub", "sup"}},
        {"sSup", "", {"e", "sup"}},
    };
    // Grows by one object in each round: after acc and bar it is a bar whose e holds an acc whose
    // e holds the run x.
    std::string nested = MRun("x");
    for (const auto& [name, properties, arguments] : kinds) {
        std::string content = M(name + "Pr", properties);
        for (const std::string& argument : arguments) {
            // Compares addresses, not names: d has three arguments called e, and the nested
            // equation goes into the first alone. It needs the loop variable to be a reference
            // into the vector. The other arguments hold a run with their own name as text.
            const std::string inside = &argument == &arguments.front() ? nested : MRun(argument);
            content += M(argument, argument == "mr" ? M("e", inside) : inside);
        }
        nested = M(name, content);
        // Stops at the first kind that fails, since the later ones contain it and would fail too.
        ASSERT_EQ(ConvertEquation(nested), nested) << name;
    }
}

TEST(EquationExport, EveryArgumentKeepsItsSize) {
    const std::string size = M("argPr", MVal("argSz", "-1"));
    // The size stands on both arguments with different values, then on the first alone, then on
    // the second of two with the same name, so that a size moved to a neighbour is noticed.
    const std::string sized[] = {
        M("sSup", M("sSupPr") + M("e", size) + M("sup", M("argPr", MVal("argSz", "2")))),
        M("f", M("fPr") + M("num", size) + M("den")),
        M("d", M("dPr") + M("e") + M("e", size)),
    };
    for (const std::string& equation : sized) EXPECT_EQ(ConvertEquation(equation), equation);
}

TEST(EquationExport, MatrixRowsKeepTheirOwnCells) {
    const std::string inner = M("m", M("mPr", M("mcs", Columns("1", "center"))) + M("mr", M("e")));
    // Rows of 3, 1 and 4 cells; the single cell of the second holds a whole matrix, whose row and
    // column must not be counted with the outer ones.
    const std::string rows = M("mr", Repeat(M("e"), 3)) + M("mr", M("e", inner)) + M("mr", Repeat(M("e"), 4));
    const std::string given = Columns("0", "left") + Columns("1", "right") + Columns("4000000000", "left");
    // The group of 0 columns and the empty rows at both ends go. The huge count shrinks to 2, so
    // that the groups add up to 1 + 2 = 3, the cells of the first row that is kept, though the
    // last row has 4.
    EXPECT_EQ(ConvertEquation(M("m", M("mPr", M("mcs", given)) + M("mr") + rows + M("mr"))),
              M("m", M("mPr", M("mcs", Columns("1", "right") + Columns("2", "left"))) + rows));
}

TEST(EquationExport, EveryPieceOfARunHasItsStyle) {
    const std::string bold = MVal("sty", "b");
    const std::string runs = MRun("i") + MRun("p", MVal("sty", "p")) + MRun("n", M("nor")) + MRun("l", M("lit")) +
                             MRun("L", M("lit") + bold) + MRun("s", MVal("scr", "fraktur") + MVal("sty", "bi"));
    EXPECT_EQ(ConvertEquation(runs), runs);
    // A tab has no place in an m:t, so the run becomes three, and the bold style must be repeated
    // on each of them.
    EXPECT_EQ(ConvertEquation(MRun("a\tb", bold)),
              MRun("a", bold) + M("r", M("rPr", bold) + "<w:rPr/><w:tab/>") + MRun("b", bold));
    // Normal text takes no math style: the bold moves from the math properties to the w:rPr.
    EXPECT_EQ(ConvertEquation(MRun("n", M("nor") + bold)),
              M("r", M("rPr", M("nor")) + "<w:rPr><w:b/></w:rPr><m:t>n</m:t>"));
}

TEST(EquationExport, TrackedChangesStandInsideTheRun) {
    // A deletion within an insertion: both annotations must come back, the insertion outside.
    const std::string both = Annotation("Insertion", kByAnn, Annotation("Deletion", kByAnn, M("t", "x")));
    const std::string deleted = Annotation("Deletion", kByAnn, M("rPr", M("lit")) + M("t", "y"));
    TestDocument document(Equation(M("r", both) + M("r", deleted)));
    const SavedXml saved = SaveEquation(document);
    EXPECT_THAT(saved.Values("//m:oMath/m:r//@w:type"),
                ElementsAre("Word.Insertion", "Word.Deletion", "Word.Deletion"));
    // The math properties stay with the text inside the annotation's content instead of moving up
    // to the run.
    EXPECT_EQ(saved.Markup("//aml:content/m:*"), M("t", "x") + M("rPr", M("lit")) + M("t", "y"));
    EXPECT_EQ(document.Save().Value("//w:body"), "xy");

    // Here the change surrounds the equation, and an ordinary save is made: the two texts become
    // one deleted text.
    TestDocument whole(Body(Para(Annotation("Deletion", kByAnn, M("oMath", M("r", M("t", "a") + M("t", "b")))))));
    EXPECT_THAT(whole.Save().Values("//w:delText"), ElementsAre("ab"));
}

TEST(EquationExport, TheDocumentIsOneParagraphWhateverTheEquationHolds) {
    // The first paragraph ends a section, so the equation's text brings both a paragraph mark and
    // a section break that must not reach the output.
    const std::string paragraphs = "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>" + P("text");
    TestDocument document(
        Equation(Marker("Bookmark.Start", 1, "w:name='b'") + M("r", M("t", paragraphs)) + Marker("Bookmark.End", 1)));
    const SavedXml saved = SaveEquation(document);
    EXPECT_EQ(saved.Value("/w:wordDocument/w:body/wx:sect/w:p/m:oMathPara/m:oMath"), "text");
    // Three matches in total: the document's properties, its settings and the one paragraph.
    EXPECT_EQ(saved.Count("/*/o:DocumentProperties | /*/w:docPr | //w:p"), 3);
    EXPECT_EQ(saved.Count("//w:fonts | //w:styles | //w:sectPr | //aml:annotation"), 0);
}

TEST(EquationExport, ATextBoxInAnEquationHoldsOrdinaryRuns) {
    // An equation inside a text box inside an equation; the inner one is written as plain w:r and
    // w:t, the outer one stays math.
    const std::string text = Para(M("oMath", M("acc", MArg("e"))));
    const std::string box = "<w:pict><v:rect style='width:9pt;height:9pt'><v:textbox><w:txbxContent>" + text +
                            "</w:txbxContent></v:textbox></v:rect></w:pict>";
    TestDocument document(Equation(M("r", box) + MRun("x")));
    const SavedXml saved = SaveEquation(document);
    EXPECT_EQ(saved.Value("//m:r/w:pict//w:r/w:t"), "e");
    EXPECT_EQ(saved.Count("//w:pict//m:*"), 0);
    EXPECT_EQ(saved.Value("//m:r/m:t"), "x");
}

TEST(EquationExport, TheRootTellsOnlyOfTheEquationsOwnObjects) {
    const std::string object =
        "<w:pict><v:shape id='s' style='width:9pt;height:9pt' o:ole=''/>"
        "<o:OLEObject Type='Embed' ProgID='Package' ShapeID='s' ObjectID='_1'/></w:pict>";
    // The object's data belongs to the document as a whole, while only the first equation shows
    // the object. A flag taken from the document would say yes for both.
    TestDocument document(Body(Para(M("oMath", M("r", object)) + M("oMath", MRun("x"))),
                               "<w:docOleData>" + BinData("oledata.mso", MakeOleData(u"_1", {})) + "</w:docOleData>"));
    EXPECT_EQ(SaveEquation(document, 0).Value("concat(/*/@w:embeddedObjPresent, /*/@w:ocxPresent)"), "yesno");
    EXPECT_EQ(SaveEquation(document, 1).Value("/*/@w:embeddedObjPresent"), "no");
}

TEST(EquationExport, WithoutAnEquationNothingIsWritten) {
    // Asks for a single object, which makes the export look for an equation that the empty
    // document lacks.
    struct Host : host::ExportHost {
        using ExportHost::ExportHost;
        uint32_t GetOptions() const override { return kExportSingleObject; }
    };
    TestDocument document;
    Host without_equation(document);
    const auto stream = MakeRef<MemoryStream>();
    const FilterMedium medium(stream.get());
    EXPECT_EQ(filterpluginBuiltinExport(kFilterInterfaceVersion, nullptr, &medium, &without_equation),
              Result::Unexpected);
    // A failed export must leave no half-written document behind, so the stream is checked as well
    // as the result.
    EXPECT_TRUE(stream->GetBytes().empty());
}

}  // namespace
}  // namespace wordml::test
