#include "hostapi/field_table.h"
#include "hostapi/text_service.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "support/annotations.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

const std::string kBegin = FieldChar("begin");
const std::string kSeparate = FieldChar("separate");
const std::string kEnd = FieldChar("end");

std::vector<std::string> TypeNames(TestDocument& document) {
    std::vector<std::string> names;
    for (const IRRangeObject* object : document.Objects(RangeKind::Field)) {
        names.push_back(ToUtf8(Require<IRFieldTable>(document).GetFieldAt(object->GetRange().start)->GetTypeName()));
    }
    return names;
}

std::string Ruby(const std::string& properties, const std::string& text, const std::string& base) {
    return "<w:r><w:ruby><w:rubyPr>" + properties + "</w:rubyPr><w:rt>" + text + "</w:rt><w:rubyBase>" + base +
           "</w:rubyBase></w:ruby></w:r>";
}

TEST(Fields, NestedFieldsEachHaveTheirTypeAndMarks) {
    const std::string inner = kBegin + Instruction(" PA") + Instruction("GE") + kEnd;
    TestDocument document(
        Body(Para(kBegin + Instruction("IF ") + inner + Instruction("=1") + kSeparate + R("yes") + kEnd + R("z"))));

    EXPECT_EQ(document.Text(), "{IF { PAGE|}=1|yes}z¶");
    EXPECT_THAT(TypeNames(document), ElementsAre("If", "Page"));
    EXPECT_EQ(Outline(document.Save()), "begin IF  begin  PAGE separate end =1 separate yes end z");
    EXPECT_THAT(document.Save().Values("//w:t"), ElementsAre("yes", "z"));
}

TEST(Fields, MarksMoveWithTheText) {
    TestDocument document(Body(Para("<w:fldSimple w:instr='PAGE' w:fldLock='on'>" + R("1") + "</w:fldSimple>")));
    ASSERT_EQ(document.Import(Body(P("ab")), ImportFlags::Of(ImportMode::Paste), 2), Result::Ok);

    const IRField* field = Require<IRFieldTable>(document).GetFieldAt(0);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->IsLocked());
    EXPECT_EQ(field->GetMarks().separator, document.Find(u"\x14"));
    EXPECT_EQ(field->GetMarks().end, document.Find(u"\x15"));
}

TEST(Fields, AnUnknownKeywordStillMakesAField) {
    TestDocument document(Body(Para(kBegin + Instruction("ODD") + kEnd + "<w:fldSimple w:instr='ODD'/>")));

    EXPECT_THAT(TypeNames(document), ElementsAre("AutoTextList", ""));
    EXPECT_EQ(Outline(document.Save()), "begin ODD separate end begin ODD separate end");
}

// Marks that belong to no field are not written, and the text on both sides of one is a single run.
TEST(Fields, StrayMarksCostNoText) {
    const std::string page = kBegin + Instruction("PAGE");
    const std::pair<std::string, std::string> kCases[] = {
        {kSeparate + R("a") + kEnd + R("b"), "ab"},
        {kBegin + R("a") + kSeparate + R("b"), "ab"},
        {kBegin + R("a") + kSeparate + R("b") + "<w:r><w:rPr><w:i/></w:rPr><w:t>c</w:t></w:r>", "ab c"},
        {FieldChar("other") + R("a"), "a"},
        {page + kSeparate + R("a") + kSeparate + R("b") + kEnd, "begin PAGE separate ab end"},
        {page + kSeparate + FootnoteRun(Para(R("n") + kEnd)) + R("a") + kEnd, "begin PAGE separate n a end"},
        {FootnoteRun(Para(kBegin + R("n"))) + kEnd + FootnoteRun(Para(R("m") + kEnd)) + R("a"), "n m a"},
        {"<w:fldSimple w:instr='PAGE'>" + R("a") + kEnd + R("b") + "</w:fldSimple>", "begin PAGE separate ab end"},
    };
    for (const auto& [content, outline] : kCases) {
        const SavedXml saved = Convert(Body(Para(content)));
        EXPECT_EQ(Outline(saved), outline);
        EXPECT_EQ(saved.Count("//w:instrText[. != 'PAGE']"), 0) << outline;
        EXPECT_TRUE(Settles(saved)) << outline;
    }
}

// A field of a w:fldChar that was begun in an element's result ends with it. One outside it does not end there.
TEST(Fields, AFieldOfAnElementEndsWithIt) {
    const std::string page = "<w:fldSimple w:instr='PAGE'>";
    const std::pair<std::string, std::string> kCases[] = {
        {page + R("a") + kBegin + Instruction("DATE") + kSeparate + R("d") + "</w:fldSimple>" + R("b") + kEnd,
         "begin PAGE separate a begin DATE separate d end end b"},
        {kBegin + Instruction("IF ") + page + R("a") + kEnd + "</w:fldSimple>" + kSeparate + R("r") + kEnd,
         "begin IF  begin PAGE separate a end separate r end"},
        {"<w:hlink w:bookmark='x'>" + kBegin + Instruction("PAGE") + "</w:hlink>" + R("b"),
         "begin HYPERLINK \\l\"x\" separate begin PAGE separate end end b"},
        {Ruby("", R("t"), R("B") + kBegin + Instruction("PAGE")) + R("b"),
         "begin EQ \\* jc0 \\* hps\\o\\ac(\\s\\up (t),B begin PAGE separate end ) separate end b"},
    };
    for (const auto& [content, outline] : kCases) {
        const SavedXml saved = Convert(Body(Para(content)));
        EXPECT_EQ(Outline(saved), outline);
        EXPECT_TRUE(Settles(saved)) << outline;
    }
}

TEST(Fields, AFieldWithoutSeparatorEndsItsOwnCode) {
    TestDocument document(
        Body(Para(kBegin + "<w:fldSimple w:instr='PAGE'>" + R("1") + "</w:fldSimple>" + R("x") + R("after"))));
    // Only a host makes such a field: the import gives each a separator.
    ASSERT_EQ(Require<IRReadIteratorFactory>(document).InsertSpecialChar(document.Find(u"after"), ch::kFieldEnd,
                                                                         document.RunAt(0)),
              Result::Ok);
    Require<IRFieldTable>(document).CreateField({.begin = 0, .end = document.Find(u"after") - 1}, "", false);

    const HostOnlyState host_only("a file's field is given a separator");
    const SavedXml saved = document.Save();
    EXPECT_THAT(saved.Values("//w:t"), ElementsAre("1", "after"));
    EXPECT_THAT(saved.Values("//w:instrText"), ElementsAre("PAGE", "x"));
}

TEST(Fields, TextBeforeATabIsStillInstruction) {
    const std::string code = "<w:r><w:instrText>TC a</w:instrText><w:tab/><w:instrText>b</w:instrText></w:r>";
    EXPECT_THAT(Convert(Body(Para(kBegin + code + kEnd))).Values("//w:instrText"), ElementsAre("TC a", "b"));
}

TEST(Fields, LinksAndSimpleFieldsBecomeInstructions) {
    const std::pair<std::string, std::string> kCases[] = {
        {"<w:hlink w:bookmark='top'>" + R("a") + "</w:hlink>", R"({HYPERLINK \l"top"|a})"},
        {R"(<w:hlink w:arbLocation='s' w:target='t' w:screenTip='say "hi"\' w:dest='c:\"x'/>)",
         R"({HYPERLINK "c:\\\"x"\o"say \"hi\"\\"\t"t"\s"s"|})"},
        {"<w:hlink><w:fldSimple w:instr='PAGE'>" + R("1") + "</w:fldSimple>" + R("a") + "</w:hlink>",
         "{HYPERLINK |{PAGE|1}a}"},
        {"<w:hlink><st:City>" + R("a") + "</st:City>" + R("b") + "</w:hlink>", "{HYPERLINK |ab}"},
        {"<w:fldSimple>" + R("kept") + "</w:fldSimple>", "{|kept}"},
    };
    for (const auto& [content, text] : kCases) EXPECT_EQ(TestDocument(Body(Para(content))).Text(), text + "¶");
}

// As the result of a field of w:fldChar elements may. The paragraph that holds the field goes on behind it.
TEST(Fields, ASimpleFieldsResultMayHoldParagraphsAndTables) {
    const std::string table =
        "<w:tbl><w:tblGrid><w:gridCol w:w='3000'/></w:tblGrid><w:tr><w:tc>" + P("cell") + "</w:tc></w:tr></w:tbl>";
    const std::string kCases[] = {"fldSimple w:instr=' TOC '", "hlink w:dest='http://x/'"};
    for (const std::string& field : kCases) {
        const std::string name = field.substr(0, field.find(' '));
        TestDocument document(Body(Para(R("a") + "<w:" + field + "><w:p><w:pPr><w:jc w:val='right'/></w:pPr>" +
                                        R("in") + "</w:p>" + table + R("tail") + "</w:" + name + ">" + R("z"))));

        EXPECT_THAT(document.Text(), testing::EndsWith("|in¶cell¶¶tail}z¶")) << name;
        EXPECT_EQ(PropBagFind(document.ParagraphAt(0), ParaProp_Jc), Justification::Right) << name;
        const SavedXml saved = document.Save();
        EXPECT_THAT(saved.Values("//w:body//w:t"), ElementsAre("a", "in", "cell", "tail", "z")) << name;
        EXPECT_EQ(saved.Count("//w:body/wx:sect/w:p[w:r/w:fldChar]"), 2) << name;
    }
}

// A note in a text box is read into the box's paragraph, whose mark and properties it keeps.
TEST(Fields, TheParagraphsOfAResultJoinAParagraphWithoutMark) {
    const std::string note = FootnoteRun(Para("<w:fldSimple w:instr=' TOC '><w:p><w:pPr><w:jc w:val='right'/></w:pPr>" +
                                              R("in") + "</w:p></w:fldSimple>" + R("n")));
    const std::string box =
        "<w:txbxContent><w:p><w:pPr><w:jc w:val='center'/></w:pPr>" + R("a") + note + R("z") + "</w:p></w:txbxContent>";
    TestDocument document(Body(Para("<w:r><w:pict><v:shape style='width:90pt;height:40pt'><v:textbox>" + box +
                                    "</v:textbox></v:shape></w:pict></w:r>")));

    EXPECT_THAT(document.Text(StoryKind::TextBoxes), testing::HasSubstr("a{ TOC |<11>in}nz¶"));
    EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"in\x15")), ParaProp_Jc), Justification::Center);
}

// Its result follows the separator at once, and is no code.
TEST(Fields, AFieldWithoutCodeKeepsItsResult) {
    const std::string kCases[] = {
        kBegin + kSeparate + R("res") + kEnd,
        "<w:fldSimple w:instr=''>" + R("res") + "</w:fldSimple>",
        "<w:fldSimple>" + R("res") + "</w:fldSimple>",
    };
    for (const std::string& field : kCases) {
        TestDocument document(Body(Para(field)));
        EXPECT_EQ(document.Text(), "{|res}¶");
        EXPECT_EQ(Outline(document.Save()), "begin separate res end") << field;
    }
}

// An add-in keeps what it knows of its field there, such as a citation's record.
TEST(Fields, AFieldKeepsItsOwnData) {
    const std::string data = "<w:fldData xml:space='preserve'>QUJD\nREVG</w:fldData>";
    const std::string inner = FieldChar("begin", data) + Instruction(" ADDIN X.DATA ") + kEnd;
    TestDocument document(Body(Para(kBegin + Instruction(" ADDIN X ") + inner + kSeparate + R("(1)") + kEnd +
                                    "<w:fldSimple w:instr=' ADDIN Y '>" + data + R("(2)") + "</w:fldSimple>")));

    const IRFieldTable& fields = Require<IRFieldTable>(document);
    EXPECT_TRUE(fields.GetFieldAt(0)->GetData().empty());
    for (const WStrView code : {u"\x13 ADDIN X.DATA", u"\x13 ADDIN Y"}) {
        const ByteView kept = fields.GetFieldAt(document.Find(code))->GetData();
        EXPECT_EQ(AsChars(kept), "ABCDEF");
    }
    EXPECT_THAT(document.Save().Values("//w:fldData"), ElementsAre("QUJDREVG", "QUJDREVG"));
}

TEST(Ruby, EachBecomesAnEquationFieldOfItsOwn) {
    const std::string layout = "<w:rubyAlign w:val='left'/><w:hps w:val='20'/><w:hpsRaise w:val='19'/>";
    const std::string text = "<w:r><w:rPr><w:rFonts w:ascii='F'/></w:rPr><w:t>r</w:t></w:r>" + R("t");
    TestDocument document(Body(Para(Ruby(layout, text, R("B")) + Ruby("", R("(a,b)"), R("c\\,)")))));

    EXPECT_EQ(document.Text(), R"x({EQ \* jc3 \* "font:F"\* hps20\o\al(\s\up 9(rt),B)|})x"
                               R"x({EQ \* jc0 \* hps\o\ac(\s\up (\(a\,b\)),c\\\,\))|}¶)x");
    EXPECT_THAT(TypeNames(document), ElementsAre("EQ", "EQ"));
}

// The instruction has no switch for them: the ruby text takes the language, and each base run that says no size of its
// own takes the base text's.
TEST(Ruby, TheLanguageAndTheBaseTextsSizeBecomeTheTextsFormatting) {
    const std::string layout =
        "<w:hps w:val='10'/><w:hpsRaise w:val='18'/><w:hpsBaseText w:val='21'/><w:lid w:val='JA'/>";
    const std::string own_size = "<w:r><w:rPr><w:sz w:val='30'/></w:rPr><w:t>b</w:t></w:r>";
    TestDocument document(Body(Para(R("x") + Ruby(layout, R("r"), R("a") + own_size) + R("y"))));
    const auto run_at = [&](WStrView text) { return document.RunAt(document.Find(text)); };

    EXPECT_EQ(PropBagFind(run_at(u"(r)"), SpanProp_LangFareast), 1041);
    EXPECT_FALSE(PropBagHas(run_at(u"(r)"), SpanProp_Size));
    EXPECT_EQ(PropBagFind(run_at(u"ab"), SpanProp_Size), 210);
    EXPECT_EQ(PropBagFind(run_at(u"b)"), SpanProp_Size), 300);
    EXPECT_FALSE(PropBagHas(run_at(u"x"), SpanProp_LangFareast));
    EXPECT_FALSE(PropBagHas(run_at(u"y"), SpanProp_LangFareast));
    EXPECT_FALSE(PropBagHas(run_at(u"y"), SpanProp_Size));
    EXPECT_EQ(document.Save().Markup("//w:r[w:instrText]/w:rPr/*"),
              "<w:lang w:fareast='JA'/><w:sz w:val='21'/><w:sz w:val='30'/>");
}

// The vertical alignment is the sixth of the field's numbers, as it is the sixth word of the format's.
TEST(Ruby, EachAlignmentHasItsNumberAndSwitch) {
    const std::pair<const char*, const char*> kCases[] = {
        {"right", "jc4 \\* hps\\o\\ar("},
        {"rightVertical", "jc5 \\* hps\\o\\ar("},
        {"odd", "jc0 \\* hps\\o\\ac("},
    };
    for (const auto& [alignment, switches] : kCases) {
        const std::string layout = std::string("<w:rubyAlign w:val='") + alignment + "'/>";
        EXPECT_THAT(TestDocument(Body(Para(Ruby(layout, "", R("b"))))).Text(), testing::HasSubstr(switches))
            << alignment;
    }
}

TEST(Ruby, ItsMarksHaveTheFormattingOfItsRunAndNotOfItsBase) {
    const std::string base = "<w:r><w:rPr><w:i/></w:rPr><w:t>b</w:t></w:r>";
    TestDocument document(
        Body(Para("<w:r><w:rPr><w:b/></w:rPr><w:ruby><w:rt/><w:rubyBase>" + base + "</w:rubyBase></w:ruby></w:r>")));
    for (const WStrView mark : {u"\x13", u"\x14", u"\x15"}) {
        const BagPtr run = document.RunAt(document.Find(mark));
        EXPECT_EQ(PropBagFind(run, SpanProp_Bold), Toggle::On);
        EXPECT_FALSE(PropBagHas(run, SpanProp_Italic));
    }
    EXPECT_EQ(document.Save().Markup("//w:r[w:fldChar]/w:rPr/*"), "<w:b/><w:b/><w:b/>");
}

TEST(Ruby, WithoutAFontOfItsOwnItTakesTheRuns) {
    const std::string run = "<w:r><w:rPr><w:rFonts w:ascii='Outer'/></w:rPr><w:ruby><w:rt/></w:ruby></w:r>";
    EXPECT_THAT(TestDocument(Body(Para(run))).Text(), testing::HasSubstr("\"font:Outer\""));
}

}  // namespace
}  // namespace wordml::test
