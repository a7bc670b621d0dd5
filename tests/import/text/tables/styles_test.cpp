#include "hostapi/style_sheet.h"
#include "model/span_props.h"
#include "support/annotations.h"
#include "support/table_markup.h"

namespace wordml::test {
namespace {

constexpr const char* kFirstRow = "100000000000";
constexpr const char* kFirstCol = "001000000000";

std::string Style(const std::string& id, const std::string& content) {
    return "<w:style w:type='table' w:styleId='" + id + "'><w:name w:val='" + id + "'/>" + content + "</w:style>";
}

std::string Format(const std::string& condition, const std::string& content) {
    return "<w:tblStylePr w:type='" + condition + "'>" + content + "</w:tblStylePr>";
}

std::string Use(const std::string& id, const std::string& look = "01E0") {
    return "<w:tblStyle w:val='" + id + "'/><w:tblLook w:val='" + look + "'/>";
}

std::string Cnf(const std::string& digits) {
    return "<w:cnfStyle w:val='" + digits + "'/>";
}

std::string Size(int half_points) {
    return "<w:rPr><w:sz w:val='" + std::to_string(half_points) + "'/></w:rPr>";
}

std::string Styled(const std::string& styles, const std::string& content) {
    return Body(content, "<w:styles>" + styles + "</w:styles>");
}

// In half points; 0 for none.
int SizeOf(TestDocument& document, WStrView text) {
    return PropBagFind(document.RunAt(document.Find(text)), SpanProp_Size).value_or(0) / 10;
}

TEST(TableStyles, ConditionsApplyByPriorityAndLook) {
    const std::string style =
        Style("S", Size(11) + Format("firstRow", Size(12)) + Format("firstCol", Size(13)) + Format("nwCell", Size(14)) +
                       Format("band1Vert", Size(15)) + Format("lastRow", Size(20)) + Format("wholeTable", Size(16)));
    const struct {
        std::string row, cell, look;
        int size;
    } kCases[] = {
        {"0", "0", "01E0", 11},
        {kFirstRow, "0", "01E0", 12},
        {kFirstRow, kFirstCol, "01E0", 12},
        {kFirstRow, "000000000100", "01E0", 14},
        {kFirstRow, "000010000100", "01E0", 15},
        {kFirstRow, kFirstCol, "0080", 13},
        {"0", "101000000000", "0080", 11},
        {"000000010000", "0", "01E0", 11},
        {"1100000000000", "0", "01E0", 11},
        {"010000000000", "0", "01E0", 0},
    };
    for (const auto& [row, cell, look, size] : kCases) {
        TestDocument document(Styled(style, Tbl(Tr(Tc("a", 1000, Cnf(cell)), Cnf(row)), Use("S", look))));
        EXPECT_EQ(SizeOf(document, u"a"), size) << row << ' ' << cell << ' ' << look;
    }
}

TEST(TableStyles, EveryTableAndLevelEndsWhereItsElementDoes) {
    const std::string styles = Style("S", Size(11) + Format("firstRow", Size(12))) + Style("T", Size(13));
    const std::string conditional_paragraph = "<w:p><w:pPr>" + Cnf(kFirstRow) + "</w:pPr>" + R("a") + "</w:p>";
    const std::string nested = Tbl(Tr(Tc("b"))) + P("c") + Tbl(Tr(Tc("d")), Use("T", "0")) + P("e");
    const std::string former = FormatChange("<w:tblPr><w:tblStyle w:val='T'/></w:tblPr>");
    TestDocument document(Styled(styles, Tbl(Tr(TcOf(conditional_paragraph + nested)) +
                                                 Tr(Tc("f"), Cnf(kFirstRow) + Cnf(kFirstRow)) + Tr(Tc("g")),
                                             Use("S") + former) +
                                             P("h")));

    const std::pair<WStrView, int> kSizes[] = {{u"a", 12}, {u"b", 0},  {u"c", 11}, {u"d", 13},
                                               {u"e", 11}, {u"f", 12}, {u"g", 11}, {u"h", 0}};
    for (const auto& [text, size] : kSizes) EXPECT_EQ(SizeOf(document, text), size) << Show(text);
}

// The style's borders of the first column stay the style's to say, and those between its cells are none.
TEST(TableStyles, TheFirstColumnsBordersGoAroundItInEveryTable) {
    const std::string style =
        Style("S", Format("firstCol",
                          "<w:tcPr><w:tcBorders><w:top w:val='wave'/><w:bottom w:val='wave'/></w:tcBorders></w:tcPr>"));
    const auto table = [](const char* texts) {
        std::string rows;
        for (const char* text = texts; *text; ++text) rows += Tr(Tc(std::string(1, *text), 1000, Cnf(kFirstCol)));
        return Tbl(rows, Use("S")) + P("");
    };
    TestDocument document(Styled(style, table("abc") + table("def")));

    const auto expect_column = [](TestDocument& read) {
        const auto kind = [&](const char16_t* text, BlockProp<TableBorder> edge) {
            return PropBagFind(FindCellProps(RowOf(read, text), 0), edge)->kind;
        };
        for (const auto& [first, middle, last] : {std::array{u"a", u"b", u"c"}, std::array{u"d", u"e", u"f"}}) {
            EXPECT_EQ(kind(first, CellProp_BorderTop), BorderKind::Wave);
            EXPECT_EQ(kind(middle, CellProp_BorderTop), BorderKind::None);
            EXPECT_EQ(kind(middle, CellProp_BorderBottom), BorderKind::None);
            EXPECT_EQ(kind(last, CellProp_BorderBottom), BorderKind::Wave);
        }
    };
    expect_column(document);
    // Reading gives them again, so the cells do not say them as their own; one that the file states stays.
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("//w:body//w:tcBorders"), 0);
    TestDocument again(saved.Text());
    expect_column(again);

    const std::string nil = "<w:tcBorders><w:top w:val='nil'/></w:tcBorders>";
    const SavedXml stated = Convert(
        Styled(style, Tbl(Tr(Tc("a", 1000, Cnf(kFirstCol) + nil)) + Tr(Tc("b", 1000, Cnf(kFirstCol))), Use("S"))));
    EXPECT_EQ(stated.Markup("//w:body//w:tcBorders"), nil);
}

TEST(TableStyles, AStyleInheritsReachesTheHostAndComesBack) {
    const std::string margins = "<w:tblCellMar>" + Width("left", 50) + "</w:tblCellMar>";
    const std::string shading = "<w:shd w:val='clear' w:color='auto' w:fill='FF0000'/>";
    const std::string styles =
        Style("Base", "<w:tblPr>" + margins + "</w:tblPr>" + Format("firstRow", "<w:tcPr>" + shading + "</w:tcPr>")) +
        Style("S", "<w:basedOn w:val='Base'/><w:pPr><w:keepNext/></w:pPr>" + Size(20) +
                       "<w:tblPr><w:tblStyleRowBandSize w:val='2'/><w:jc w:val='center'/></w:tblPr>" +
                       "<w:trPr><w:cantSplit/></w:trPr><w:tcPr><w:noWrap/><w:textFlow w:val='tb-rl'/></w:tcPr>" +
                       Format("firstRow", "<w:trPr><w:tblHeader/></w:trPr><w:tcPr/>") +
                       Format("lastRow", "<w:tcPr><w:vAlign w:val='center'/></w:tcPr>"));
    TestDocument document(Styled(styles, Tbl(Tr(Tc("a")), Use("S"))));

    const BagPtr row = RowOf(document, u"a");
    const IRStyle* style = PropBagGetValue(row, TblProp_Style);
    ASSERT_EQ(style, Require<IRStyleSheet>(document).FindStyle(u"S"));
    EXPECT_TRUE(style->GetCompanion());
    EXPECT_EQ(PropBagFind(row, TblProp_CantSplit), true);
    EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-50, 950}));

    const SavedXml saved = document.Save();
    const std::string definition = "//w:style[@w:styleId=//w:tblStyle/@w:val]";
    // Each style says what it said itself, and leaves the rest to its base.
    const std::string base = "//w:style[@w:styleId=" + definition + "/w:basedOn/@w:val]";
    EXPECT_EQ(saved.Markup(definition + "/w:tblPr/*"), "<w:tblStyleRowBandSize w:val='2'/><w:jc w:val='center'/>");
    EXPECT_EQ(saved.Markup(base + "/w:tblPr/*"), margins);
    EXPECT_EQ(saved.Markup(base + "/w:tblStylePr[@w:type='firstRow']/w:tcPr/*"), shading);
    EXPECT_EQ(saved.Markup(definition + "/w:tcPr/*"), "<w:noWrap/>");
    EXPECT_EQ(saved.Count(definition + "/w:tblStylePr[@w:type='firstRow']/w:tcPr"), 0);
    EXPECT_EQ(saved.Markup(definition + "/w:trPr/*"), "<w:cantSplit w:val='on'/>");
    EXPECT_EQ(saved.Count("//w:body//w:trPr/w:jc"), 0);  // the table says it
    EXPECT_EQ(saved.Markup(definition + "/w:tblStylePr[@w:type='firstRow']/w:trPr/*"), "<w:tblHeader w:val='on'/>");
    EXPECT_EQ(saved.Count(definition + "//*[self::w:sz or self::w:textFlow]"), 0);
    EXPECT_EQ(saved.Count("//w:style[@w:type='table']//w:pStyle"), 0);

    // A condition says only what it adds to the whole style, and a cell that it does not shade takes the style's.
    EXPECT_EQ(saved.Count(definition + "/w:tblStylePr/w:tblPr"), 0);
    EXPECT_EQ(saved.Markup(definition + "/w:tblStylePr[@w:type='lastRow']/*"),
              "<w:tcPr><w:vAlign w:val='center'/></w:tcPr>");
}

// A style that turns off a switch that its base, or its own whole table, turns on says so; a table turns off its
// style's too. Off against nothing is left unsaid.
TEST(TableStyles, ASwitchTurnedOffAgainstWhatIsInheritedStaysOff) {
    const std::string on = "<w:tblPr><w:bidiVisual/></w:tblPr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>";
    const std::string off =
        "<w:tblPr><w:bidiVisual w:val='off'/></w:tblPr>"
        "<w:trPr><w:cantSplit w:val='off'/><w:tblHeader w:val='off'/></w:trPr>";
    const std::string styles =
        Style("Base", on + Format("firstRow", "<w:tcPr><w:tcFitText/></w:tcPr>")) +
        Style("S", "<w:basedOn w:val='Base'/>" + off +
                       Format("firstRow", "<w:tcPr><w:tcFitText w:val='off'/></w:tcPr>") +
                       Format("lastRow", "<w:trPr><w:cantSplit/></w:trPr>")) +
        Style("T", "<w:basedOn w:val='S'/>" + Format("lastRow", "<w:trPr><w:cantSplit w:val='off'/></w:trPr>")) +
        Style("Alone", off);
    const SavedXml saved = Convert(Styled(styles, Tbl(Tr(Tc("a")), Use("Base") + "<w:bidiVisual w:val='off'/>")));
    const auto style = [](const std::string& id) { return "//w:style[w:name/@w:val='" + id + "']"; };
    EXPECT_EQ(saved.Markup(style("S") + "/w:tblPr/*"), "<w:bidiVisual w:val='off'/>");
    EXPECT_EQ(saved.Markup(style("S") + "/w:trPr/*"), "<w:cantSplit w:val='off'/><w:tblHeader w:val='off'/>");
    EXPECT_EQ(saved.Markup(style("S") + "/w:tblStylePr[@w:type='firstRow']/w:tcPr/w:tcFitText"),
              "<w:tcFitText w:val='off'/>");
    EXPECT_EQ(saved.Markup(style("T") + "/w:tblStylePr[@w:type='lastRow']/w:trPr/*"), "<w:cantSplit w:val='off'/>");
    EXPECT_EQ(saved.Count(style("Alone") + "/*[self::w:tblPr or self::w:trPr]"), 0);
    EXPECT_EQ(saved.Markup("//w:body//w:tblPr/w:bidiVisual"), "<w:bidiVisual w:val='off'/>");
}

// A style keeps its widths, its layout and a row's alignment apart from its table's, and a table states a width that
// its style repeats.
TEST(TableStyles, AStyleKeepsItsWidthsLayoutAndRowAlignment) {
    const std::string table = Width("tblW", 5000, "pct") + "<w:jc w:val='center'/><w:tblLayout w:type='Fixed'/>";
    const std::string styles =
        Style("S", "<w:tblPr>" + table + "</w:tblPr><w:trPr><w:jc w:val='right'/></w:trPr><w:tcPr>" +
                       Width("tcW", 1000) + "</w:tcPr>" +
                       Format("firstRow", "<w:tblPr>" + Width("tblW", 2000) + "</w:tblPr><w:tcPr>" + Width("tcW", 500) +
                                              "</w:tcPr>"));
    TestDocument document(Styled(styles, Tbl(Tr(Tc("a", 1000) + TcOf(P("b"))), Use("S"))));
    // The columns take the width that the style gives a cell without one.
    EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-108, 892, 1892}));

    const SavedXml saved = document.Save();
    const std::string style = "//w:style[w:name/@w:val='S']";
    EXPECT_EQ(saved.Markup(style + "/w:tblPr/*"), table);
    EXPECT_EQ(saved.Markup(style + "/w:trPr/*"), "<w:jc w:val='right'/>");
    EXPECT_EQ(saved.Markup(style + "/w:tcPr/*"), Width("tcW", 1000));
    EXPECT_EQ(saved.Markup(style + "/w:tblStylePr/w:tblPr/*"), Width("tblW", 2000));
    EXPECT_EQ(saved.Markup(style + "/w:tblStylePr/w:tcPr/*"), Width("tcW", 500));
    EXPECT_EQ(saved.Markup("//w:body//w:tc[1]/w:tcPr/w:tcW"), Width("tcW", 1000));
}

// The host shows what the style gives each table, row and cell, but the saved body says only what they say themselves:
// a table that repeated its style would hide a later change of it.
TEST(TableStyles, ATableWritesOnlyWhatItStatesItself) {
    const std::string borders = "<w:tblBorders><w:top w:val='single' w:sz='4'/></w:tblBorders>";
    const std::string margins = "<w:tblCellMar>" + Width("left", 50) + "</w:tblCellMar>";
    const std::string placed = Width("tblInd", 720) + "<w:jc w:val='center'/>";
    const std::string style =
        Style("S", "<w:tblPr>" + placed + borders + margins + "</w:tblPr><w:trPr><w:cantSplit/></w:trPr>" +
                       "<w:tcPr><w:vAlign w:val='center'/></w:tcPr>");
    const std::string own_borders = "<w:tblBorders><w:left w:val='double' w:sz='4'/></w:tblBorders>";
    const std::string cells = Tc("a") + Tc("b", 1000, "<w:vAlign w:val='bottom'/>");
    // The usual alignment, which is otherwise left unsaid, is said against the style's.
    const std::string own_place = "<w:jc w:val='left'/>" + Width("tblInd", 0);
    const std::string off = "<w:cantSplit w:val='off'/>";
    TestDocument document(Styled(style, Tbl(Tr(cells) + Tr(Tc("c") + Tc("d"), off), Use("S")) + P("") +
                                            Tbl(Tr(Tc("e")), Use("S") + own_place + own_borders)));

    const BagPtr row = RowOf(document, u"a");
    EXPECT_EQ(PropBagFind(row, TblProp_CantSplit), true);
    EXPECT_EQ(PropBagFind(row, TblProp_CellMarginLeft), 50);
    EXPECT_EQ(PropBagFind(FindCellProps(row, 0), CellProp_VAlign), CellVAlign::Center);
    EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-50, 950, 1950}));

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("//w:body//w:tblCellMar | (//w:body//w:tbl)[1]//w:jc"), 0);
    EXPECT_EQ(saved.Markup("//w:body//w:cantSplit"), off);  // the usual, against the style
    EXPECT_EQ(saved.Count("(//w:body//w:tbl)[1]//w:tblInd"), 0);
    EXPECT_EQ(saved.Markup("(//w:body//w:tbl)[2]/w:tblPr/w:jc | (//w:body//w:tbl)[2]/w:tblPr/w:tblInd"), own_place);
    EXPECT_EQ(saved.Count("(//w:body//w:tbl)[2]//w:trPr"), 0);
    EXPECT_EQ(saved.Values("//w:body//w:vAlign/@w:val"), std::vector<std::string>{"bottom"});
    EXPECT_EQ(saved.Count("(//w:body//w:tbl)[1]//w:tblBorders"), 0);
    EXPECT_THAT(saved.Values("(//w:body//w:tbl)[2]/w:tblPr/w:tblBorders/*/@w:val"), testing::ElementsAre("double"));
}

// So it is for the paragraphs and runs in the cells, and a paragraph's own style keeps what it sets. A note in a cell
// takes nothing from the style, and keeps all that it says.
TEST(TableStyles, ATablesTextWritesOnlyWhatItStatesItself) {
    const std::string styles =
        "<w:style w:type='paragraph' w:styleId='P'><w:name w:val='P'/><w:pPr><w:keepNext/></w:pPr></w:style>" +
        Style("S", "<w:pPr><w:jc w:val='center'/></w:pPr><w:rPr><w:i/></w:rPr>");
    const std::string styled = "<w:p><w:pPr><w:pStyle w:val='P'/></w:pPr>" + R("a") + "</w:p>";
    const std::string bold = "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>b</w:t></w:r></w:p>";
    const std::string note =
        "<w:p><w:r><w:footnote><w:p><w:r><w:rPr><w:i/></w:rPr><w:t>n</w:t></w:r></w:p></w:footnote></w:r></w:p>";
    TestDocument document(Styled(styles, Tbl(Tr(TcOf(styled + bold + note)), Use("S")) + P("c")));

    const BagPtr paragraph = document.ParagraphAt(document.Find(u"a"));
    EXPECT_FALSE(PropBagHas(paragraph, ParaProp_KeepNext));
    EXPECT_EQ(PropBagGetValue(paragraph, ParaProp_KeepNext), true);
    EXPECT_EQ(PropBagFind(paragraph, ParaProp_Jc), Justification::Center);
    EXPECT_EQ(PropBagFind(document.RunAt(document.Find(u"b")), SpanProp_Italic), Toggle::On);
    EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"c")), SpanProp_Italic));

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Markup("//w:body//w:pPr/*"),
              "<w:pStyle w:val='" + saved.Value("//w:style[w:name/@w:val='P']/@w:styleId") + "'/>");
    EXPECT_EQ(saved.Markup("//w:body//w:rPr[not(ancestor::w:footnote)]/*"), "<w:b/>");
    EXPECT_EQ(saved.Markup("//w:footnote//w:rPr/*"), "<w:i/>");
}

// A condition that repeats what the whole style says keeps it: it matters where a condition of lower rank says another.
TEST(TableStyles, AConditionKeepsWhatItRepeats) {
    const auto shade = [](const std::string& fill) {
        return "<w:tcPr><w:shd w:val='clear' w:color='auto' w:fill='" + fill + "'/></w:tcPr>";
    };
    const std::string style =
        Style("S", shade("00FF00") + Format("firstRow", shade("FF0000")) + Format("nwCell", shade("00FF00")));
    TestDocument document(Styled(style, Tbl(Tr(Tc("a", 1000, Cnf("100000000100")), Cnf(kFirstRow)), Use("S"))));

    const IRStyle* host_style = Require<IRStyleSheet>(document).FindStyle(u"S");
    ASSERT_TRUE(host_style);
    const auto own =
        PropBagFind(host_style->GetCondProps(static_cast<int32_t>(TableCondition::NwCell)).cell, CellProp_Shading);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->fill, PropBagFind(FindCellProps(RowOf(document, u"a"), 0), CellProp_Shading)->fill);

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("//w:tblStylePr[@w:type='nwCell']/w:tcPr/w:shd/@w:fill"), "00FF00");
    EXPECT_EQ(saved.Value("//w:tblStylePr[@w:type='firstRow']/w:tcPr/w:shd/@w:fill"), "FF0000");
}

// What a condition of the style gives the rows, cells, paragraphs and runs that take it is shown, and left to the
// style when saved: a setting of their own would hide a later change of the style. What they say against it stays.
TEST(TableStyles, WhatAConditionGivesIsLeftToTheStyle) {
    const std::string style =
        Style("S", Format("firstRow",
                          "<w:pPr><w:jc w:val='center'/></w:pPr><w:rPr><w:b/></w:rPr><w:tblPr/>"
                          "<w:trPr><w:tblHeader/></w:trPr>"
                          "<w:tcPr><w:shd w:val='clear' w:color='auto' w:fill='00FF00'/></w:tcPr>"));
    const std::string taking = "<w:p><w:pPr>" + Cnf(kFirstRow) + "</w:pPr>" + R("a") + "</w:p>";
    const std::string refusing = "<w:p><w:pPr>" + Cnf(kFirstRow) + "<w:jc w:val='right'/></w:pPr>" +
                                 "<w:r><w:rPr><w:b w:val='off'/></w:rPr><w:t>b</w:t></w:r></w:p>";
    const std::string cell = Width("tcW", 1000) + Cnf(kFirstRow);
    const std::string first = Tr(TcOf(taking, cell), Cnf(kFirstRow));
    const std::string second = Tr(TcOf(refusing, cell), Cnf(kFirstRow) + "<w:tblHeader w:val='off'/>");
    TestDocument document(Styled(style, Tbl(first + second + Tr(Tc("c")), Use("S"))));

    EXPECT_EQ(PropBagFind(document.RunAt(document.Find(u"a")), SpanProp_Bold), Toggle::On);
    EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"a")), ParaProp_Jc), Justification::Center);
    EXPECT_EQ(PropBagFind(RowOf(document, u"a"), TblProp_Header), true);
    EXPECT_TRUE(PropBagHas(FindCellProps(RowOf(document, u"a"), 0), CellProp_Shading));

    const SavedXml saved = document.Save();
    const std::string first_row = "//w:body//w:tr[1]";
    EXPECT_EQ(saved.Markup(first_row + "/w:trPr/*"), Cnf(kFirstRow));
    EXPECT_EQ(saved.Markup(first_row + "/w:tc/w:tcPr/*[not(self::w:tcW)]"), Cnf(kFirstRow));
    EXPECT_EQ(saved.Markup(first_row + "//w:pPr/*"), Cnf(kFirstRow));
    EXPECT_EQ(saved.Count(first_row + "//w:rPr"), 0);
    const std::string second_row = "//w:body//w:tr[2]";
    EXPECT_EQ(saved.Markup(second_row + "/w:trPr/w:tblHeader"), "<w:tblHeader w:val='off'/>");
    EXPECT_EQ(saved.Markup(second_row + "//w:pPr/w:jc"), "<w:jc w:val='right'/>");
    EXPECT_EQ(saved.Markup(second_row + "//w:rPr/*"), "<w:b w:val='off'/>");
    EXPECT_EQ(saved.Count("//w:body//w:tr[3]//w:shd"), 0);
}

// A cell that its style shades, as it shades all its cells alike, says nothing of it: in the file, a shading of its own
// would hide the style's. Where a condition shades some cells otherwise, a cell keeps what it shows.
TEST(TableStyles, ACellShadedByItsStyleSaysNothingOfIt) {
    const auto shade = [](const std::string& fill) {
        return "<w:shd w:val='clear' w:color='auto' w:fill='" + fill + "'/>";
    };
    const std::string whole = "<w:tcPr>" + shade("00FF00") + "</w:tcPr>";
    const std::string cells = Tc("a") + Tc("b", 1000, shade("0000FF")) + Tc("c", 1000, shade("00FF00"));
    const struct {
        std::string style;
        std::vector<std::string> fills;
    } kCases[] = {
        {Style("S", whole), {"0000FF"}},
        {Style("Base", "<w:tcPr/>" + Format("firstRow", whole)) + Style("S", "<w:basedOn w:val='Base'/>" + whole),
         {"00FF00", "0000FF", "00FF00"}},
        {Style("S", whole + Format("lastRow", "<w:tcPr>" + shade("FF0000") + "</w:tcPr>")),
         {"00FF00", "0000FF", "00FF00"}},
    };
    for (const auto& [style, fills] : kCases) {
        const SavedXml saved = Convert(Styled(style, Tbl(Tr(cells), Use("S"))));
        EXPECT_EQ(saved.Values("//w:body//w:tcPr/w:shd/@w:fill"), fills) << style;
    }

    // Nor does a cell that has no shading clear the style's, which it shows.
    const std::string banded = Style("S", Format("firstRow", "<w:tcPr>" + shade("FF0000") + "</w:tcPr>"));
    EXPECT_EQ(Convert(Styled(banded, Tbl(Tr(Tc("a")), Use("S")))).Count("//w:body//w:shd"), 0);

    // The style's table shading, which its cells' own would hide, is its table's.
    const std::string table = "<w:tblPr>" + shade("FFFF00") + "</w:tblPr>";
    const SavedXml saved = Convert(Styled(Style("S", table + whole), Tbl(Tr(Tc("a")), Use("S"))));
    const std::string definition = "//w:style[@w:styleId=//w:tblStyle/@w:val]";
    EXPECT_EQ(saved.Markup(definition + "/w:tblPr/* | " + definition + "/w:tcPr/*"), shade("FFFF00") + shade("00FF00"));
}

// A chunk's styles are its own: they change neither how the document's tables are laid out nor what they name.
// A change of the style itself, in its whole table or in a condition.
TEST(TableStyles, AStylesFormattingChangesAreKept) {
    const auto change = [](const std::string& element, const std::string& now, const std::string& before) {
        return "<" + element + ">" + now +
               Annotation("Formatting", kByAnn, "<" + element + ">" + before + "</" + element + ">") + "</" + element +
               ">";
    };
    const std::string style =
        Style("t", change("w:pPr", "<w:jc w:val='center'/>", "<w:jc w:val='right'/>") +
                       change("w:rPr", "<w:b/>", "<w:caps/>") +
                       Format("firstRow", change("w:rPr", "<w:u w:val='single'/>", "<w:strike/>")));
    const SavedXml saved = Convert(Styled(style, P("x")));

    const std::string table_style = "//w:style[@w:type='table'][w:name/@w:val='t']";
    EXPECT_EQ(saved.Value(table_style + "/w:pPr/aml:annotation//w:jc/@w:val"), "right");
    EXPECT_EQ(saved.Count(table_style + "/w:rPr[w:b]/aml:annotation//w:caps"), 1);
    EXPECT_EQ(saved.Count(table_style + "/w:rPr/w:caps"), 0);  // what the change took away is not said to be off
    EXPECT_EQ(saved.Count(table_style + "/w:tblStylePr/w:rPr[w:u]/aml:annotation//w:strike"), 1);
}

TEST(TableStyles, AChunksStylesAreNotTheDocuments) {
    const auto margin = [](int left) {
        return Style("T", "<w:tblPr><w:tblCellMar>" + Width("left", left) + "</w:tblCellMar></w:tblPr>");
    };
    const std::string chunk = "<w:cfChunk><w:styles>" + margin(300) + "</w:styles>" + P("in chunk") + "</w:cfChunk>";
    TestDocument document(Styled(margin(50), chunk + Tbl(Tr(Tc("a")), Use("T"))));
    EXPECT_EQ(BoundariesOf(document, u"a"), (CellBoundaries{-50, 950}));
}

}  // namespace
}  // namespace wordml::test
