#include <set>

#include "hostapi/text_service.h"
#include "model/span_props.h"
#include "support/table_markup.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::string Edges(const std::string& name, std::initializer_list<const char*> edges, const std::string& attributes) {
    std::string children;
    for (const char* edge : edges) children += "<w:" + std::string(edge) + " " + attributes + "/>";
    return "<w:" + name + ">" + children + "</w:" + name + ">";
}

// Changes the row that holds the text, as a host's own editing might.
template <class Prop>
void SetRowProp(TestDocument& document, WStrView text, Prop prop, typename Prop::Argument value) {
    BagPtr row = RowOf(document, text);
    Cp mark = document.Find(text);
    while (document.ParagraphAt(mark) != row) ++mark;
    PropBagSet(row, prop, std::move(value));
    Require<IRReadIteratorFactory>(document).ApplyParaProperties({mark, 1}, row);
}

TEST(TableExport, WritesEveryPropertyInItsOrder) {
    const std::string line =
        "w:val='double' w:sz='4' wx:bdrwidth='30' w:space='2' w:color='00FF00' w:shadow='on' w:frame='on'";
    const std::string borders = Edges("tblBorders", {"top", "left", "bottom", "right", "insideH", "insideV"}, line);
    const std::string shading = "<w:shd w:val='pct-10' w:color='000000' w:fill='auto'/>";
    const std::string margins = Edges("tblCellMar", {"top", "left", "bottom", "right"}, "w:w='60' w:type='dxa'");
    const std::string table =
        "<w:tblpPr w:leftFromText='1' w:rightFromText='2' w:topFromText='3' w:bottomFromText='4' w:vertAnchor='page' "
        "w:horzAnchor='page' w:tblpXSpec='outside' w:tblpY='-5'/><w:tblOverlap w:val='Never'/>"
        "<w:bidiVisual w:val='on'/><w:tblStyleRowBandSize w:val='1'/><w:tblStyleColBandSize w:val='3'/>" +
        Width("tblW", 1028) + "<w:jc w:val='right'/>" + Width("tblCellSpacing", 7) + Width("tblInd", 300) + borders +
        shading + "<w:tblLayout w:type='Fixed'/>" + margins + "<w:tblLook w:val='04A0'/>";
    const std::string row =
        "<w:cantSplit w:val='on'/><w:trHeight w:val='300' w:h-rule='at-least'/>"
        "<w:tblHeader w:val='on'/>";
    const std::string as_table = Width("tblCellSpacing", 7) + "<w:jc w:val='right'/>";  // said once, of the table
    const std::string cell =
        Width("tcW", 1000) + "<w:vmerge w:val='restart'/>" +
        Edges("tcBorders", {"top", "left", "bottom", "right", "insideH", "insideV", "tl2br", "tr2bl"}, line) +
        "<w:shd w:val='solid' w:color='auto' w:fill='123456'/><w:noWrap/>" +
        Edges("tcMar", {"top", "left"}, "w:w='9' w:type='dxa'") +
        "<w:textFlow w:val='tb-rl-v'/><w:tcFitText w:val='on'/><w:vAlign w:val='both'/>";
    // The column holds the cell's width and the spacing to each side of it.
    const SavedXml saved = Convert(Body(Tbl(Grid({1028}) + Tr(TcOf(P("a"), cell), row + as_table), table)));

    EXPECT_EQ(saved.Markup("//w:tblPr/*"), table);
    EXPECT_EQ(saved.Count("//w:tblPrEx"), 0);  // the row says what its table says
    EXPECT_EQ(saved.Markup("//w:trPr/*"), row);
    EXPECT_EQ(saved.Markup("//w:tcPr/*"), cell);
}

// A table placed by the margin vertically says nothing of it, as the file did not.
TEST(TableExport, APositionSaysOnlyTheAnchorsThatTheFileSaid) {
    for (const char* position : {"<w:tblpPr w:horzAnchor='page'/>",
                                 "<w:tblpPr w:vertAnchor='text' w:horzAnchor='margin'/>", "<w:tblpPr w:tblpY='20'/>"}) {
        EXPECT_EQ(Convert(Body(Tbl(Tr(Tc("a")), position))).Markup("//w:tblpPr"), position);
    }
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a")), "<w:tblpPr w:vertAnchor='margin' w:horzAnchor='text'/>")));
    EXPECT_EQ(saved.Markup("//w:tblpPr"), "<w:tblpPr w:horzAnchor='text'/>");
}

// Which conditions of its style a row, cell or paragraph has, and the block of a web page that a row or paragraph
// stands in.
TEST(TableExport, ARowACellAndAParagraphKeepTheirConditionsAndBlock) {
    const std::string row = "<w:cnfStyle w:val='100000000000'/><w:divId w:val='7'/>";
    const std::string cell = "<w:cnfStyle w:val='001000000001'/>";
    const std::string paragraph = "<w:divId w:val='3'/><w:cnfStyle w:val='101000000000'/>";
    const std::string content = "<w:p><w:pPr>" + paragraph + "</w:pPr><w:r><w:t>a</w:t></w:r></w:p>";
    TestDocument document(
        Body(Tbl(Tr(TcOf(content, cell + Width("tcW", 1000)), row) + Tr(Tc("b")), "<w:tblLook w:val='04a0'/>")));
    EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"a")), ParaProp_DivId), 3);
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//w:tr[1]/w:trPr/*"), row);
    EXPECT_EQ(saved.Markup("//w:tr[1]/w:tc/w:tcPr/w:cnfStyle"), cell);
    EXPECT_EQ(saved.Markup("//w:tr[1]//w:p/w:pPr/*"), paragraph);
    EXPECT_EQ(saved.Count("//w:tr[2]//w:cnfStyle | //w:tr[2]//w:divId"), 0);

    // What a row had before a change of its format says nothing of them, as the file said nothing.
    const SavedXml changed = Convert(Body(Tbl(Tr(Tc("a"), row + "<w:cantSplit/>" + FormatChange("")))));
    EXPECT_EQ(changed.Markup("//w:trPr/w:cnfStyle | //w:trPr/w:divId"), row);
    EXPECT_EQ(changed.Count("//aml:content//w:cnfStyle | //aml:content//w:divId"), 0);
}

// A width before or after a row, where no columns stand, moves nothing, but is what the file said.
TEST(TableExport, AWidthBesideARowWithoutColumnsIsKept) {
    for (const std::string element : {"wBefore", "wAfter"}) {
        const std::string width = Width(element, 20, "pct");
        TestDocument document(Body(Tbl(Tr(Tc("a"), width) + Tr(Tc("b")))));
        EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-108, 892})) << element;
        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Markup("//w:tr[1]/w:trPr/*"), width);
        EXPECT_EQ(saved.Count("//w:tr[2]/w:trPr | //w:gridBefore | //w:gridAfter | //w:tblInd"), 0) << element;

        const SavedXml changed = Convert(Body(Tbl(Tr(Tc("a"), width + "<w:cantSplit/>" + FormatChange("")))));
        EXPECT_EQ(changed.Count("//w:trPr/w:" + element), 1);
        EXPECT_EQ(changed.Count("//aml:content//w:" + element), 0);
    }
}

// The schema lets a table that is not placed say that it keeps off others, and a style may place it later.
TEST(TableExport, AnOverlapIsKeptWithoutAPosition) {
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a")), "<w:tblOverlap w:val='Never'/>")));
    EXPECT_EQ(saved.Markup("//w:tblPr/w:tblOverlap"), "<w:tblOverlap w:val='Never'/>");
    EXPECT_EQ(Convert(Body(Tbl(Tr(Tc("a")), "<w:tblOverlap w:val='Overlap'/>"))).Count("//w:tblOverlap"), 0);
}

TEST(TableExport, ACellThatMayWrapSaysOffAsTheSchemaSpellsIt) {
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a", 1000, "<w:noWrap w:val='off'/>")))));
    EXPECT_EQ(saved.Markup("//w:noWrap"), "<w:noWrap w:val='off'/>");
}

TEST(TableExport, TheGridHasEveryRowsBoundaries) {
    TestDocument document(Body(Tbl(Tr(Tc("a") + Tc("b")) + Tr(Tc("c") + Tc("d")) + Tr(Tc("e")))));
    SetRowProp(document, u"a", TblProp_ColumnPositions, {0, 1000, 3000});
    SetRowProp(document, u"c", TblProp_ColumnPositions, {0, 2000, 3000});
    SetRowProp(document, u"e", TblProp_ColumnPositions, {1000, 2000});
    const HostOnlyState host_only("a file's cell is as wide as its columns");
    const SavedXml saved = document.Save();

    EXPECT_EQ(saved.Markup("//w:tblGrid"), Grid({1000, 1000, 1000}));
    EXPECT_EQ(saved.Markup("//w:tblW"), Width("tblW", 0, "auto"));
    EXPECT_THAT(saved.Values("//w:tc[w:tcPr/w:gridSpan/@w:val=2]"), ElementsAre("b", "c"));
    EXPECT_EQ(saved.Markup("//w:trPr/*"),
              "<w:gridBefore w:val='1'/><w:gridAfter w:val='1'/>" + Width("wBefore", 1000) + Width("wAfter", 1000));
}

// The schema wants one column at least.
TEST(TableExport, ATableWithoutWidthsHasAColumnOfNoWidthForEachCell) {
    const SavedXml saved = Convert(Body(Tbl(Grid({0, 0}) + Tr(TcOf(P("a")) + TcOf(P("b"))) + Tr(TcOf(P("c"))))));
    EXPECT_EQ(saved.Markup("//w:tblGrid"), Grid({0, 0}));
    EXPECT_EQ(Convert(saved.Text()).Text(), saved.Text());
}

// Such a cell comes of a column of no width that gives it its width. Without a column of its own it would take one
// from its neighbours when the file is read again.
TEST(TableExport, ACellOfNoWidthHasAColumnOfNone) {
    const SavedXml one_row = Convert(Body(Tbl(Grid({1000, 0}) + Tr(Tc("a") + Tc("b", 0)))));
    EXPECT_EQ(one_row.Markup("//w:tblGrid"), Grid({1000, 0}));
    EXPECT_TRUE(Settles(one_row));

    const SavedXml two_rows = Convert(Body(Tbl(Grid({1000, 0, 500}) + Tr(Tc("a") + Tc("b", 0) + Tc("c", 500)) +
                                               Tr(Tc("d", 1500, "<w:gridSpan w:val='3'/>")))));
    EXPECT_EQ(two_rows.Markup("//w:tblGrid"), Grid({1000, 0, 500}));
    EXPECT_EQ(two_rows.Value("//w:tc[.='d']/w:tcPr/w:gridSpan/@w:val"), "3");
    EXPECT_TRUE(Settles(two_rows));
}

TEST(TableExport, WidthAndIndentFollowFromTheRows) {
    const auto wide = Convert(Body(Tbl(Tr(Tc("a", 10000) + Tc("b", 30000)), Width("tblW", 40000))));
    EXPECT_EQ(wide.Markup("//w:tblGrid"), Grid({7918, 23755}));
    EXPECT_THAT(wide.Values("//w:tcW/@w:w"), ElementsAre("7918", "23755"));
    EXPECT_TRUE(Settles(wide));

    const auto nested = Convert(Body(Tbl(Tr(TcOf(Tbl(Tr(Tc("a")), Width("tblInd", 720)), Width("tcW", 5000))))));
    EXPECT_THAT(nested.Values("//w:tblInd/@w:w"), ElementsAre("720"));

    const auto bare = Convert(Body("<w:tbl>" + Tr(Tc("a")) + "</w:tbl>"));
    EXPECT_EQ(bare.Markup("//w:tblPr/* | //w:tblGrid"), Width("tblW", 0, "auto") + Grid({1000}));

    TestDocument in_percent(Body(Tbl(Tr(Tc("a")))));
    SetRowProp(in_percent, u"a", TblProp_Width, PackWidth({2500, WidthType::Percent}));
    SetRowProp(in_percent, u"a", TblProp_FixedLayout, false);
    const HostOnlyState host_only("a file's table is laid out in twips with a fixed layout");
    EXPECT_EQ(in_percent.Save().Markup("//w:tblW | //w:tblLayout | //w:tblGrid"),
              Width("tblW", 2500, "pct") + Grid({1000}));
}

// The columns are laid out in twips, but a width in percent or left to the content stays what the file said, and a
// table says nothing of what its file did not.
TEST(TableExport, AWidthKeepsItsKindAndNothingUnsaidIsWritten) {
    const std::string cells = TcOf(P("a"), Width("tcW", 1667, "pct")) + TcOf(P("b"), Width("tcW", 0, "auto"));
    const SavedXml saved = Convert(Body(Tbl(Grid({1905, 3906}) + Tr(cells) + Tr(cells), Width("tblW", 5000, "pct"))));
    EXPECT_EQ(saved.Markup("//w:tblPr/*"), Width("tblW", 5000, "pct"));
    EXPECT_THAT(saved.Values("//w:tr[1]//w:tcW/@w:type"), ElementsAre("pct", "auto"));
    EXPECT_THAT(saved.Values("//w:tr[1]//w:tcW/@w:w"), ElementsAre("1667", "0"));
    EXPECT_EQ(saved.Count("//w:tblPrEx | //w:tblInd | //w:tblCellMar"), 0);
    EXPECT_EQ(saved.Count("//w:gridCol[@w:w > 0]"), 2);

    TestDocument document(Body(Tbl(Tr(cells), Width("tblW", 5000, "pct"))));
    const BagPtr row = RowOf(document, u"a");
    EXPECT_EQ(PropBagFind(row, TblProp_Width), PackWidth({5000, WidthType::Percent}));
    EXPECT_EQ(PropBagFind(FindCellProps(row, 0), CellProp_Width), PackWidth({1667, WidthType::Percent}));
    EXPECT_EQ(PropBagGetValue(row, TblProp_CellMarginLeft), kDefaultSideMargin);
    EXPECT_FALSE(PropBagHas(row, TblProp_CellMarginLeft));

    // Before a change as after it. A change of the table is one of each cell too, whose width is kept, so that no
    // cell is written as changed; a cell's own change keeps the kind of its former width.
    const std::string pct = Width("tcW", 2500, "pct");
    const std::string former = FormatChange("<w:tblPr>" + Width("tblW", 2500, "pct") + "</w:tblPr>");
    const SavedXml changed =
        Convert(Body(Tbl(Tr(TcOf(P("a"), pct) + TcOf(P("b"), pct)), Width("tblW", 5000, "pct") + former)));
    EXPECT_THAT(changed.Values("//w:tcPr//w:tcW/@w:type"), ElementsAre("pct", "pct"));
    EXPECT_EQ(changed.Count("//w:tcPr/aml:annotation"), 0);
    EXPECT_EQ(changed.Value("//w:tblPr//aml:content/w:tblW/@w:w"), "2500");
    const std::string cell_change = FormatChange(pct + "<w:vAlign w:val='center'/>");
    const SavedXml cell_changed =
        Convert(Body(Tbl(Tr(TcOf(P("a"), pct + "<w:vAlign w:val='bottom'/>" + cell_change) + TcOf(P("b"), pct)),
                         Width("tblW", 5000, "pct"))));
    EXPECT_THAT(cell_changed.Values("//w:tcPr//w:tcW/@w:type"), ElementsAre("pct", "pct", "pct"));

    const SavedXml unsized =
        Convert(Body("<w:tbl><w:tblPr><w:jc w:val='center'/></w:tblPr>" + Tr(Tc("a")) + "</w:tbl>"));
    EXPECT_EQ(unsized.Markup("//w:tblPr/*"), "<w:jc w:val='center'/>");

    // A table of no width at all says so, is laid out as one of automatic width, and so was it before a change.
    const std::string none = Width("tblW", 0, "nil");
    const std::string centered = FormatChange("<w:tblPr>" + none + "<w:jc w:val='center'/></w:tblPr>");
    TestDocument nil(Body("<w:tbl><w:tblPr>" + none + centered + "</w:tblPr>" + Tr(Tc("a")) + "</w:tbl>"));
    TestDocument automatic(Body(Tbl(Tr(Tc("a")))));
    EXPECT_EQ(BoundariesOf(nil, u"a"), BoundariesOf(automatic, u"a"));
    const SavedXml saved_nil = nil.Save();
    EXPECT_EQ(saved_nil.Markup("//w:tblPr/w:tblW"), none);
    EXPECT_EQ(saved_nil.Markup("//w:tblPr//aml:content/w:tblW"), none);
}

TEST(TableExport, ATableKeepsEveryAlignmentOfAParagraph) {
    for (const char* jc : {"both", "distribute", "thai-distribute", "list-tab", "low-kashida", "high-kashida"}) {
        const std::string markup = std::string("<w:jc w:val='") + jc + "'/>";
        EXPECT_EQ(Convert(Body(Tbl(Tr(Tc("a")), markup))).Markup("//w:tblPr/w:jc"), markup);
    }
    // A word that is no alignment is the default, which is not written.
    EXPECT_EQ(Convert(Body(Tbl(Tr(Tc("a")), "<w:jc w:val='sideways'/>"))).Count("//w:jc"), 0);
}

// An edge that the file leaves out is left to the style, which a nil border would hide.
TEST(TableExport, TheBordersAreTheEdgesThatTheFileSaid) {
    const std::string top = "<w:top w:val='single' w:sz='4' wx:bdrwidth='10' w:space='0' w:color='auto'/>";
    const std::string borders = "<w:tblBorders>" + top + "<w:insideV w:val='nil'/></w:tblBorders>";
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a")) + Tr(Tc("b")), borders)));
    EXPECT_EQ(saved.Markup("//w:tblPr/w:tblBorders"), borders);
    EXPECT_EQ(saved.Count("//w:tblPrEx"), 0);
}

// A table keeps a border's width in 16 bits: a wider one is the widest, and comes back so.
TEST(TableExport, ABorderWiderThanTheHostHoldsIsTheWidest) {
    const std::string widest = "<w:top w:val='single' w:sz='26214' wx:bdrwidth='65535' w:space='0' w:color='auto'/>";
    for (const std::string size : {"26214", "32768", "4294967295"}) {
        const std::string borders = "<w:tblBorders><w:top w:val='single' w:sz='" + size + "'/></w:tblBorders>";
        EXPECT_EQ(Convert(Body(Tbl(Tr(Tc("a")), borders))).Markup("//w:tblPr/w:tblBorders/*"), widest) << size;
    }
}

// A measure past what 32 bits hold is the largest that the host holds, not the number that its low bits make.
TEST(TableExport, AMeasureOutOfRangeIsTheNearestThatTheHostHolds) {
    const std::string huge = "4294967295";
    const std::string largest = "2147483647";
    const SavedXml saved =
        Convert(Body(Tbl(Tr(Tc("a", 2000, "<w:tcMar><w:right w:w='" + huge + "' w:type='dxa'/></w:tcMar>"),
                            "<w:divId w:val='" + huge + "'/><w:wBefore w:w='" + huge +
                                "' w:type='dxa'/><w:trHeight w:val='" + huge + "'/>"),
                         "<w:tblpPr w:tblpX='" + huge + "' w:tblpY='2147483648'/><w:tblCellMar><w:top w:w='" + huge +
                             "' w:type='dxa'/></w:tblCellMar>")));
    const std::pair<const char*, std::string> kValues[] = {
        {"//w:tblpPr/@w:tblpX", largest},    {"//w:tblpPr/@w:tblpY", largest}, {"//w:tblCellMar/w:top/@w:w", largest},
        {"//w:tcMar/w:right/@w:w", largest}, {"//w:divId/@w:val", largest},    {"//w:trHeight/@w:val", largest},
        {"//w:wBefore/@w:w", "1073741823"},  // a width keeps 30 bits
    };
    for (const auto& [path, value] : kValues) EXPECT_EQ(saved.Value(path), value) << path;
    EXPECT_TRUE(Settles(saved));
}

// A table laid out by its content stays so, before a change as after it, though its columns are saved as they lay.
TEST(TableExport, ATableIsFixedOnlyWhereItSaysSo) {
    const std::string fixed = "<w:tblLayout w:type='Fixed'/>";
    const std::tuple<std::string, std::string, int> kCases[] = {
        {"", "", 0},
        {fixed, "", 1},
        {fixed, FormatChange("<w:tblPr>" + Width("tblInd", 720) + "</w:tblPr>"), 1},
        {"", FormatChange("<w:tblPr>" + fixed + "</w:tblPr>"), 1},
    };
    for (const auto& [layout, change, count] : kCases) {
        const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a")), layout + change)));
        EXPECT_EQ(saved.Count("//w:tblPr/w:tblLayout[@w:type='Fixed']"), layout.empty() ? 0 : 1) << layout + change;
        EXPECT_EQ(saved.Count("//w:tblLayout"), count) << layout + change;
        EXPECT_EQ(saved.Markup("//w:tblPr/w:tblW"), Width("tblW", 0, "auto")) << layout + change;
    }
    EXPECT_EQ(Convert(Body("<w:tbl>" + Tr(Tc("a")) + "</w:tbl>")).Count("//w:tblLayout"), 0);
}

// The look is the table's as it stands: the format has none for the table before a change.
TEST(TableExport, ALookIsWrittenOnceWhateverTheChanges) {
    const std::string look = "<w:tblLook w:val='01E0'/>";
    const SavedXml saved =
        Convert(Body(Tbl(Tr(Tc("a")), look + FormatChange("<w:tblPr>" + Width("tblInd", 720) + "</w:tblPr>"))));
    EXPECT_EQ(saved.Markup("//w:tblLook"), look);
    EXPECT_EQ(saved.Count("//w:tblPrEx/w:tblLook"), 0);
}

// The table keeps its own alignment where its first row has another, and the rows say only what differs from it.
TEST(TableExport, ATableKeepsAnAlignmentThatItsFirstRowDoesNotHave) {
    const auto jc = [](const char* word) { return std::string("<w:jc w:val='") + word + "'/>"; };
    const struct {
        std::string table, first_row, second_row, saved_table, saved_rows;
    } kCases[] = {
        {jc("center"), jc("right"), "", jc("center"), jc("right")},
        {jc("center"), jc("right"), jc("right"), jc("center"), jc("right") + jc("right")},
        {"", jc("right"), "", "", jc("right")},
        {jc("center"), jc("center"), jc("right"), jc("center"), jc("right")},
        {"<w:bidiVisual/>" + jc("center"), jc("right"), "", jc("center"), jc("right")},
    };
    for (const auto& c : kCases) {
        const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a"), c.first_row) + Tr(Tc("b"), c.second_row), c.table)));
        EXPECT_EQ(saved.Markup("//w:tblPr/w:jc"), c.saved_table) << c.table << c.first_row;
        EXPECT_EQ(saved.Markup("//w:trPr/w:jc"), c.saved_rows) << c.table << c.first_row;
    }
}

// The spacing is kept doubled in 16 bits, and a negative one lays out as none.
TEST(TableExport, ACellSpacingIsSavedAsItWasTaken) {
    const std::pair<int64_t, std::string> kCases[] = {{-20, ""}, {20, "20"}, {40000, "16383"}, {2147483647, "16383"}};
    for (const auto& [spacing, saved_spacing] : kCases) {
        const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a") + Tc("b")), Width("tblCellSpacing", spacing))));
        EXPECT_EQ(saved.Value("//w:tblPr/w:tblCellSpacing/@w:w"), saved_spacing) << spacing;
        EXPECT_TRUE(Settles(saved)) << spacing;
    }
}

TEST(TableExport, AnIndentComesBackFromEverySaving) {
    const std::string no_left_margin = "<w:tblCellMar>" + Width("left", 0) + "</w:tblCellMar>";
    const std::string triple = "<w:tblBorders><w:left w:val='triple' w:sz='6'/></w:tblBorders>";
    const std::pair<std::string, std::string> kCases[] = {
        {triple + no_left_margin, "360"},
        {no_left_margin, "-200"},
        {triple, "360"},
    };
    for (const auto& [props, indent] : kCases) {
        const SavedXml once = Convert(Body(Tbl(Tr(Tc("a")), Width("tblInd", std::stoi(indent)) + props)));
        const SavedXml twice = Convert(once.Text());
        EXPECT_EQ(once.Value("//w:tblInd/@w:w"), indent) << props;
        EXPECT_EQ(twice.Value("//w:tblInd/@w:w"), indent) << props;
    }
}

// A negative cell margin lays out as none, and an indent that would carry the columns past 32 bits is the nearest that
// keeps them: the table keeps its indent and its columns.
TEST(TableExport, AnIndentOutOfRangeKeepsTheColumns) {
    const std::string left_margin = "<w:tblCellMar><w:left w:w='-1' w:type='dxa'/></w:tblCellMar>";
    const std::tuple<std::string, std::string> kCases[] = {
        {left_margin, ""},
        {"<w:tblCellMar><w:left w:w='4294967295' w:type='dxa'/></w:tblCellMar>", ""},
        {Width("tblInd", 2147483648), "2147479755"},  // the first boundary lies 108 left of the text
    };
    for (const auto& [props, indent] : kCases) {
        const SavedXml saved = Convert(Body(Tbl(Grid({2000, 2000}) + Tr(Tc("a", 2000) + Tc("b", 2000)), props)));
        EXPECT_EQ(saved.Value("//w:tblInd/@w:w"), indent) << props;
        EXPECT_EQ(saved.Markup("//w:tblGrid"), "<w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>")
            << props;
        EXPECT_TRUE(Settles(saved)) << props;
    }
}

TEST(TableExport, ARowCancelsWhatOnlyTheFirstRowHas) {
    const std::string first =
        "<w:jc w:val='center'/><w:shd w:val='solid'/><w:tblBorders><w:top w:val='single'/></w:tblBorders>" +
        Width("tblCellSpacing", 5) + "<w:tblCellMar>" + Width("left", 50) + "</w:tblCellMar>";
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a")), first) + "<w:tbl>" + Tr(Tc("b")) + "</w:tbl>"));

    EXPECT_EQ(saved.Markup("//w:tr[2]/w:trPr/w:tblCellSpacing | //w:tr[2]/w:trPr/w:jc"),
              Width("tblCellSpacing", 0) + "<w:jc w:val='left'/>");
    EXPECT_EQ(saved.Markup("//w:tr[2]/w:tblPrEx/w:tblBorders/*"), "<w:top w:val='nil'/>");  // the edge that it said
    EXPECT_EQ(saved.Value("//w:tr[2]/w:tblPrEx/w:shd/@w:val"), "clear");
    EXPECT_THAT(saved.Values("//w:tr[2]//w:tblCellMar/*/@w:w"), ElementsAre("0", "108", "0", "108"));
    EXPECT_EQ(saved.Count("//w:tr[1]/w:tblPrEx"), 0);
    EXPECT_EQ(saved.Count("//w:tcPr/w:shd"), 0);  // the cells leave it to the table and the row
}

TEST(TableExport, EachStoryCountsItsOwnDepth) {
    const std::string comment = "<w:p><w:r><aml:annotation aml:id='1' w:type='Word.Comment'><aml:content>" +
                                Tbl(Tr(Tc("a"))) + "</aml:content></aml:annotation></w:r></w:p>";
    const SavedXml saved =
        Convert(Body(P("") + "<w:sectPr><w:hdr w:type='odd'>" + Tbl(Tr(TcOf(comment))) + "</w:hdr></w:sectPr>"));
    EXPECT_EQ(saved.Value("//w:hdr/w:tbl//aml:content/w:tbl/w:tr/w:tc"), "a");
}

TEST(TableExport, MarkersAtARowsEndAreKept) {
    const std::string starts =
        "<aml:annotation aml:id='1' w:type='Word.Bookmark.Start' w:name='m'/>"
        "<w:permStart w:id='2' w:edGrp='everyone'/>";
    const std::string end = "<aml:annotation aml:id='1' w:type='Word.Bookmark.End'/>";
    const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a") + starts) + end + Tr(Tc("b")) + "<w:permEnd w:id='2'/>")));

    EXPECT_THAT(saved.Values("//w:tr[1]/aml:annotation/@w:type | //w:tbl/aml:annotation/@w:type"),
                ElementsAre("Word.Bookmark.Start", "Word.Bookmark.End"));
    EXPECT_EQ(saved.Count("//w:tr[1]/w:permStart | //w:tbl/w:permEnd"), 2);
    EXPECT_EQ(saved.Count("//aml:annotation"), 2);
}

// A cell without shading of its own shows its table's, or none: a clear one would be a setting that it did not have.
TEST(TableExport, ACellWithoutShadingSaysNothingOfIt) {
    const std::string shading = "<w:shd w:val='clear' w:color='auto' w:fill='FF0000'/>";
    for (const std::string& table : {std::string(), shading}) {
        const SavedXml saved = Convert(Body(Tbl(Tr(Tc("a")), table)));
        EXPECT_EQ(saved.Count("//w:tcPr/w:shd"), 0) << table;
        EXPECT_EQ(saved.Markup("//w:tblPr/w:shd"), table);
    }
}

// A first row's exceptions stay its own: the table is saved with what it said itself, and the rows with what each said.
TEST(TableExport, AFirstRowKeepsItsExceptionsApartFromItsTable) {
    const std::string shading = "<w:shd w:val='clear' w:color='auto' w:fill='FF0000'/>";
    const std::string borders =
        "<w:tblBorders><w:top w:val='single' w:sz='4' wx:bdrwidth='10' w:space='0' "
        "w:color='auto'/></w:tblBorders>";
    const std::string margins = "<w:tblCellMar><w:left w:w='50' w:type='dxa'/></w:tblCellMar>";
    const std::string spacing = Width("tblCellSpacing", 20);
    const struct {
        const char* name;
        std::string table, exceptions, first_row;
    } kCases[] = {
        {"shading", "", shading, ""},
        {"borders and margins", "", borders + margins, ""},
        {"spacing", "", "", spacing},
        {"all, over the table's own", "<w:shd w:val='clear' w:color='auto' w:fill='00FF00'/>", borders + shading,
         spacing},
    };
    for (const auto& c : kCases) {
        const std::string first = "<w:tr><w:tblPrEx>" + c.exceptions + "</w:tblPrEx><w:trPr>" + c.first_row +
                                  "</w:trPr>" + Tc("a") + "</w:tr>";
        TestDocument document(Body(Tbl(first + Tr(Tc("b")), c.table)));
        EXPECT_EQ(PropBagHas(RowOf(document, u"a"), TblProp_Shading), c.exceptions.find("w:shd") != std::string::npos)
            << c.name;
        const SavedXml saved = document.Save();
        EXPECT_EQ(saved.Markup("//w:tblPr/*[not(self::w:tblW)]"), c.table) << c.name;
        EXPECT_EQ(saved.Markup("//w:tr[1]/w:tblPrEx/*"), c.exceptions) << c.name;
        EXPECT_EQ(saved.Markup("//w:tr[1]/w:trPr/*"), c.first_row) << c.name;
        EXPECT_EQ(saved.Count("//w:tr[2]/w:tblPrEx"), 0) << c.name;
        EXPECT_EQ(saved.Count("//w:tr[2]/w:trPr"), 0) << c.name;
    }
}

// Cells formatted alike share one bag, within a row and across rows; a cell without shading leaves it to its row, and
// each formatting change takes an id of its own.
TEST(TableExport, EachRowAndCellHasItsOwnFormatAmongOnesAlike) {
    const auto row = [](const std::string& fill, const std::string& texts, const std::string& props) {
        std::string cells;
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string own = i == 1 ? "<w:shd w:val='clear' w:color='auto' w:fill='123456'/>" : "";
            cells += Tc(texts.substr(i, 1), 1000, own + props);
        }
        return "<w:tr><w:tblPrEx><w:shd w:val='clear' w:color='auto' w:fill='" + fill + "'/></w:tblPrEx><w:trPr/>" +
               cells + "</w:tr>";
    };
    const std::string change = FormatChange("<w:tcPr><w:vmerge/></w:tcPr>");
    const SavedXml saved =
        Convert(Body(Tbl(row("AAAAAA", "abc", "") + row("BBBBBB", "def", "") + row("CCCCCC", "ghi", change))));

    EXPECT_THAT(saved.Values("//w:tc/w:tcPr/w:shd/@w:fill"), ElementsAre("123456", "123456", "123456"));
    const std::vector<std::string> ids = saved.Values("//w:tc/w:tcPr/aml:annotation/@aml:id");
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3);
    EXPECT_EQ(saved.Count("//w:tblPrEx"), 3);
    EXPECT_EQ(saved.Count("//w:trPr"), 0);

    const auto height = [](int twips) { return "<w:trHeight w:val='" + std::to_string(twips) + "'/>"; };
    const SavedXml rows = Convert(
        Body(Tbl(Tr(Tc("a"), height(300)) + Tr(Tc("b"), height(300)) + Tr(Tc("c"), height(500)) + Tr(Tc("d")))));
    EXPECT_THAT(rows.Values("//w:tr/w:trPr/w:trHeight/@w:val"), ElementsAre("300", "300", "500"));

    // More kinds than are kept, in turns, so that each comes back after it was replaced.
    std::string banded;
    for (const int twips : {100, 200, 100, 300, 400, 500, 600, 100, 200}) banded += Tr(Tc("x"), height(twips));
    EXPECT_THAT(Convert(Body(Tbl(banded))).Values("//w:tr/w:trPr/w:trHeight/@w:val"),
                ElementsAre("100", "200", "100", "300", "400", "500", "600", "100", "200"));
}

TEST(TableExport, AnInsertedRowSaysSo) {
    TestDocument document(Body(Tbl(Tr(Tc("a")))));
    BagPtr run = PropBagCreate(GetSpanPropSchema());
    PropBagSet(run, SpanProp_RevisionMarks, {.insertion = {RevisionMark::kNoAuthor}});
    Require<IRReadIteratorFactory>(document).ApplyProperties({2, 1}, run);

    EXPECT_EQ(document.Save().Count("//w:trPr/aml:annotation[@w:type='Word.Insertion']/aml:content"), 1);
}

}  // namespace
}  // namespace wordml::test
