/*
 * Builds small WordprocessingML documents from string fragments, imports them, and checks the
 * resulting style sheet and, in several tests, the XML saved from it. The string helpers nest:
 * Para goes through Style, Format through Ref, and Styles wraps the definitions in a w:styles
 * element and passes them to Body with the text. Reading goes the other way: Find looks a style up
 * by name, and BaseOf, JcOf and SizeOf read its property bags. A paragraph style's alignment is in
 * its own bag, while its size is in that of its companion. Each test makes its own documents, so
 * the tests share no state.
 */
#include "hostapi/style_sheet.h"
#include "model/para_props.h"
#include "model/sect_props.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// The arguments are pasted in unescaped between single quotes, so an id or name must hold no
// apostrophe or markup. References in the XML go by the id, whereas Find goes by the name.
std::string Style(const std::string& type, const std::string& id, const std::string& name,
                  const std::string& rest = "") {
    return "<w:style w:type='" + type + "' w:styleId='" + id + "'><w:name w:val='" + name + "'/>" + rest + "</w:style>";
}

// One string serves as both id and name, so a test can pass the same text to Ref and to Find.
std::string Para(const std::string& id, const std::string& rest = "") {
    return Style("paragraph", id, id, rest);
}

// Fits any element that needs only a w:val attribute, so Format uses it for plain values such as
// jc and sz as well as for references to styles.
std::string Ref(const std::string& element, const std::string& id) {
    return "<w:" + element + " w:val='" + id + "'/>";
}

// The size is in half-points, as w:sz takes it. SizeOf gives ten times that number: 30 here is
// read back as 300.
std::string Format(const std::string& jc, int size) {
    return "<w:pPr>" + Ref("jc", jc) + "</w:pPr><w:rPr>" + Ref("sz", std::to_string(size)) + "</w:rPr>";
}

std::string Styles(const std::string& styles, const std::string& body = P("x")) {
    return Body(body, "<w:styles>" + styles + "</w:styles>");
}

// The result is null when no style has the name, which some tests expect, so check it before use
// where the style may be absent.
IRStyle* Find(TestDocument& document, WStrView name) {
    return Require<IRStyleSheet>(document).FindStyle(name);
}

// The base is kept in the property bag and not in a field of the style. The result is null for a
// style without one.
IRStyle* BaseOf(const IRStyle* style) {
    return GetParentStyle(style->GetProperties());
}

// An empty result compares unequal to any plain value, so the tests need no separate check that
// the property is there.
std::optional<Justification> JcOf(const IRStyle* style) {
    return PropBagFind(style->GetProperties(), ParaProp_Jc);
}

// For a paragraph style the run properties are in the companion, so looking in the style's own bag
// would be the wrong place.
std::optional<int32_t> SizeOf(const IRStyle* style) {
    return PropBagFind(GetCompanionProperties(style), SpanProp_Size);
}

TEST(StylesImport, ReferencesMayPointForward) {
    // A names B and c before either is defined, and c links back to A, so the ids can be resolved
    // only after the styles have been read.
    TestDocument document(Styles(
        Para("A", Ref("basedOn", "B") + Ref("next", "B") + Ref("link", "c") + Format("right", 30)) +
        Para("B", Ref("basedOn", "c") + Ref("next", "missing")) + Style("character", "c", "C", Ref("link", "A"))));
    const IRStyle* a = Find(document, u"A");
    const IRStyle* b = Find(document, u"B");

    EXPECT_EQ(BaseOf(a), b);
    EXPECT_EQ(a->GetNext(), b);
    EXPECT_EQ(a->GetLinked(), Find(document, u"C"));
    EXPECT_EQ(a->GetLinked()->GetLinked(), a);
    EXPECT_EQ(JcOf(a), Justification::Right);
    EXPECT_EQ(SizeOf(a), 300);
    // The companion is a style of the sheet in its own right, found under the paragraph style's
    // name with a suffix, but it is not marked as in use.
    EXPECT_EQ(a->GetCompanion(), Find(document, u"A CharProp"));
    EXPECT_TRUE(a->GetFlags().in_use);
    EXPECT_FALSE(a->GetCompanion()->GetFlags().in_use);
    // B is a paragraph style and c a character style, so that base is dropped. An id that no style
    // has leaves the next style null and does not fail the import.
    EXPECT_FALSE(BaseOf(b));
    EXPECT_FALSE(b->GetNext());
}

TEST(StylesImport, BuiltInStylesAreKnownByNameOrIndex) {
    TestDocument document(Styles(Para("heading 1") + Para("Heading 2") + Para("Titel", Ref("sti", "62")) +
                                 Para("Normal", Ref("basedOn", "Titel") + Format("center", 24))));
    const IRStyleSheet& sheet = Require<IRStyleSheet>(document);

    EXPECT_EQ(sheet.GetBuiltinStyle(1), Find(document, u"heading 1"));
    // The match of built-in names heeds case: "heading 1" is taken as built-in style 1, but
    // "Heading 2" with a capital becomes a user style.
    EXPECT_EQ(Find(document, u"Heading 2")->GetBuiltinIndex(), sti::kUser);
    // The index in w:sti is enough, even though the name is not the one the host has for it.
    EXPECT_EQ(sheet.GetBuiltinStyle(62), Find(document, u"Titel"));
    // The body's paragraph names no style, so it shows the Normal that the document redefined.
    EXPECT_EQ(JcOf(GetParentStyle(document.ParagraphAt(0))), Justification::Center);
    // Normal asked for Titel as its base, and that reference is dropped.
    EXPECT_FALSE(BaseOf(sheet.GetBuiltinStyle(sti::kNormal)));
}

// A style of another type gives way as well, and its runs keep it.
TEST(StylesImport, ASecondStyleOfOneNameGivesWay) {
    TestDocument document(Styles(
        Style("paragraph", "1", "A", Format("left", 10)) + Style("paragraph", "2", "A", Format("right", 20)) +
            Style("character", "other type", "A", "<w:rPr><w:b/></w:rPr>") + Repeat(Style("paragraph", "n", "A"), 100),
        "<w:p><w:r><w:rPr><w:rStyle w:val='other type'/></w:rPr><w:t>x</w:t></w:r></w:p>"));

    EXPECT_EQ(JcOf(Find(document, u"A")), Justification::Left);
    EXPECT_EQ(SizeOf(Find(document, u"A")), 100);
    // The first A keeps its name and each later one is renamed with a suffix: the second paragraph
    // style, of size 20, becomes "A Char".
    EXPECT_EQ(SizeOf(Find(document, u"A Char")), 200);
    IRStyle* other_type = Find(document, u"A Char Char");
    EXPECT_EQ(other_type->GetType(), StyleType::Character);
    EXPECT_EQ(PropBagFind(other_type->GetProperties(), SpanProp_Bold), Toggle::On);
    // The run refers to the style by id, so renaming the style does not break the link.
    EXPECT_EQ(GetParentStyle(document.RunAt(0)), other_type);
    EXPECT_EQ(Find(document, u"A Char Char Char")->GetType(), StyleType::Paragraph);
    // With " Char" added for each clash, the last of the 103 styles named A would have 1 + 102 * 5
    // = 511 characters, so names must stop growing that way.
    EXPECT_LT(Require<IRStyleSheet>(document).EnumStyles().back()->GetName().size(), 60);
}

// The GUID is the same on each reading of the file, and another for each nameless style.
TEST(StylesImport, OnlyStylesOfTheFourTypesAreMadeAndANamelessOneGetsAGuid) {
    const std::string xml = Styles(Style("list", "l", "L") + Style("odd", "o", "O") +
                                   "<w:style w:type='character'/><w:style w:type='character' w:styleId='c'/>");
    TestDocument document(xml);
    TestDocument again(xml);

    EXPECT_EQ(Find(document, u"L")->GetType(), StyleType::List);
    EXPECT_FALSE(Find(document, u"O"));
    std::vector<std::string> names;
    for (TestDocument* each : {&document, &again}) {
        const std::vector<IRStyle*> styles = Require<IRStyleSheet>(*each).EnumStyles();
        // The two nameless styles come last in the XML, and the loop relies on the sheet listing
        // them last too. Names 0 and 1 are then from the first reading, 2 and 3 from the second.
        for (auto style = styles.end() - 2; style != styles.end(); ++style)
            names.push_back(ToUtf8((*style)->GetName()));
    }
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("\\{[-0-9a-f]{36}\\}")));
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(names[0], names[2]);
    EXPECT_EQ(names[1], names[3]);
}

// Its paragraphs and the saved file keep a style that states no type, as a paragraph style.
TEST(StylesImport, AStyleOfNoTypeIsAParagraphStyle) {
    TestDocument document(Styles("<w:style w:styleId='t'><w:name w:val='T'/>" + Format("center", 30) + "</w:style>",
                                 "<w:p><w:pPr><w:pStyle w:val='t'/></w:pPr><w:r><w:t>x</w:t></w:r></w:p>"));

    IRStyle* style = Find(document, u"T");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetType(), StyleType::Paragraph);
    EXPECT_EQ(JcOf(style), Justification::Center);
    EXPECT_EQ(SizeOf(style), 300);
    EXPECT_EQ(GetParentStyle(document.ParagraphAt(0)), style);
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("//w:style[w:name/@w:val='T']/@w:type"), "paragraph");
    // The id may change on saving, so the paragraph's reference is compared with the id the style
    // has in the saved file and not with 't'.
    EXPECT_EQ(saved.Value("//w:body//w:pStyle/@w:val"), saved.Value("//w:style[w:name/@w:val='T']/@w:styleId"));
}

// A paragraph that names no style has the one that the document makes the default, the last if several are, and
// keeps it when it is saved: the style stays the default one, of the host too. So do a character and a table style.
TEST(StylesImport, AParagraphWithoutAStyleHasTheDefaultOne) {
    // The three paragraphs cover no properties at all, direct formatting without a style, and
    // Normal named outright although Body is the default.
    const std::string body = P("bare") + "<w:p><w:pPr><w:ind w:left='5'/></w:pPr><w:r><w:rPr><w:b/></w:rPr>" +
                             "<w:t>bold</w:t></w:r></w:p>" + "<w:p><w:pPr><w:pStyle w:val='Normal'/></w:pPr>" +
                             R("normal") + "</w:p>";
    const auto by_default = [](const std::string& type, const std::string& id, const std::string& rest) {
        return "<w:style w:type='" + type + "' w:default='on' w:styleId='" + id + "'><w:name w:val='" + id + "'/>" +
               rest + "</w:style>";
    };
    const std::string styles =
        Para("Normal", "<w:pPr><w:jc w:val='right'/></w:pPr>") + Style("paragraph", "First", "First", "") +
        by_default("paragraph", "Body", Format("center", 30) + "<w:rPr><w:b/></w:rPr>") +
        by_default("character", "Strong", "<w:rPr><w:b/></w:rPr>") + by_default("table", "Grid", "");
    TestDocument document(Styles(styles, body));
    const IRStyle* default_style = Find(document, u"Body");
    for (const WStrView text : {u"bare", u"bold"}) {
        EXPECT_EQ(GetParentStyle(document.ParagraphAt(document.Find(text))), default_style) << ToUtf8(text);
    }
    for (const WStrView name : {u"Body", u"Strong", u"Grid"}) EXPECT_TRUE(Find(document, name)->IsDefault());
    EXPECT_FALSE(Find(document, u"Normal")->IsDefault());

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("string(//w:style[w:name/@w:val='Normal']/@w:styleId)"),
              saved.Value("string(//w:body//w:p[w:r/w:t='normal']/w:pPr/w:pStyle/@w:val)"));
    // Only the paragraph in Normal needs to name its style. The two in Body leave it out, since a
    // reader gives them the default.
    EXPECT_EQ(saved.Count("//w:body//w:pStyle"), 1);
    EXPECT_EQ(saved.Count("//w:style[@w:default='on']/w:name/@w:val[.='Body' or .='Strong' or .='Grid']"), 3);
    EXPECT_EQ(saved.Count("//w:style[@w:default='on']"), 4);  // and No List
    EXPECT_EQ(saved.Markup("//w:style[w:name/@w:val='Body']/w:pPr/w:jc"), "<w:jc w:val='center'/>");
    // Body is bold, and that must stay in the style and not be written on the run as direct
    // formatting.
    EXPECT_EQ(saved.Markup("//w:body//w:r[w:t='bare']/w:rPr"), "");

    // Without a default of the document's own, the host's Normal stays it; an insertion leaves the host's.
    TestDocument plain(Styles(Para("Normal", "<w:pPr><w:jc w:val='right'/></w:pPr>") + Para("Other")));
    EXPECT_EQ(GetParentStyle(plain.ParagraphAt(0)), Require<IRStyleSheet>(plain).GetBuiltinStyle(sti::kNormal));
    ASSERT_EQ(plain.Import(Styles(by_default("paragraph", "Body", "")), ImportFlags::Of(ImportMode::Insert2)),
              Result::Ok);
    EXPECT_TRUE(Require<IRStyleSheet>(plain).GetBuiltinStyle(sti::kNormal)->IsDefault());
}

TEST(StylesImport, SemiHiddenIsNotHidden) {
    TestDocument document(Styles(Para("P", "<w:semiHidden/>") + Style("character", "C", "C", "<w:semiHidden/>")));
    for (const WStrView name : {u"P", u"C"}) {
        EXPECT_TRUE(Find(document, name)->GetFlags().semi_hidden);
        EXPECT_FALSE(Find(document, name)->GetFlags().hidden);
    }
}

TEST(StylesImport, AStyleKeepsHowItIsShownAndRedefined) {
    // An element without w:val counts as on, so Q has to say 'off' to show that the value is read
    // and not just the element's presence.
    TestDocument document(Styles(Para("P", "<w:autoRedefine/><w:hidden/>") +
                                 Para("Q", "<w:autoRedefine w:val='off'/><w:hidden w:val='off'/>")));
    const StyleFlags p = Find(document, u"P")->GetFlags();
    const StyleFlags q = Find(document, u"Q")->GetFlags();
    EXPECT_TRUE(p.auto_redefine && p.hidden && !p.semi_hidden);
    EXPECT_FALSE(q.auto_redefine || q.hidden);

    TestDocument mail(Styles(Para("P", "<w:personal/><w:personalReply/><w:rsid w:val='00AD42A7'/>") +
                             Para("Q", "<w:personal w:val='off'/><w:personalCompose/>")));
    const StyleFlags personal = Find(mail, u"P")->GetFlags();
    const StyleFlags composing = Find(mail, u"Q")->GetFlags();
    // The three mail flags are independent: P has two of them without the third, and Q has only
    // the third.
    EXPECT_TRUE(personal.personal && !personal.personal_compose && personal.personal_reply);
    // The w:rsid value is read as hexadecimal, and a style without one has 0.
    EXPECT_EQ(personal.rsid, 0x00AD42A7u);
    EXPECT_TRUE(!composing.personal && composing.personal_compose && !composing.personal_reply);
    EXPECT_EQ(composing.rsid, 0u);
}

// The latent styles are the built-in ones. A document whose formatting is limited to the styles that are not locked may
// lock them all by default, and its own styles stay free unless they lock themselves.
TEST(StylesImport, ALockOfItsOwnWinsOverTheLatentOne) {
    // Title takes the default lock and Subtitle is excepted from it. A is not built-in, so the
    // default does not reach it, B is locked by an exception that names it, and C locks itself.
    TestDocument document(
        Styles("<w:latentStyles w:defLockedState='on'><w:lsdException w:name='Subtitle' w:locked='off'/>"
               "<w:lsdException w:name='B' w:locked='on'/></w:latentStyles>" +
               Para("Title") + Para("Subtitle") + Para("A") + Para("B") + Para("C", "<w:locked/>")));

    for (const WStrView locked : {u"Title", u"B", u"C"}) EXPECT_TRUE(Find(document, locked)->GetFlags().locked);
    for (const WStrView free : {u"Subtitle", u"A"}) EXPECT_FALSE(Find(document, free)->GetFlags().locked);
    // The document does not define Normal, yet the default lock applies to the host's own.
    EXPECT_TRUE(Require<IRStyleSheet>(document).GetBuiltinStyle(sti::kNormal)->GetFlags().locked);

    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("//w:style[w:name/@w:val='C']/w:locked"), 1);
    EXPECT_EQ(saved.Count("//w:style[w:name/@w:val='A' or w:name/@w:val='Subtitle']/w:locked"), 0);
}

TEST(StylesImport, NoRingOfBasesIsEverClosed) {
    const auto strong = [](const std::string& rest) { return Style("character", "s", "Strong", rest); };
    // A's link to B is kept, and B's link to A is dropped because it would close the ring. Strong
    // is given twice, the second time with a w:rStyle naming D, which already names Strong, so a
    // ring could also arise from a redefinition.
    TestDocument document(Styles(Para("A", Ref("basedOn", "B")) + Para("B", Ref("basedOn", "A")) +
                                 Para("C", Ref("basedOn", "C")) + strong("") +
                                 Style("character", "d", "D", "<w:rPr>" + Ref("rStyle", "s") + "</w:rPr>") +
                                 strong("<w:rPr>" + Ref("rStyle", "d") + "</w:rPr>")));

    EXPECT_EQ(BaseOf(Find(document, u"A")), Find(document, u"B"));
    for (const WStrView name : {u"B", u"C", u"Strong"}) EXPECT_FALSE(BaseOf(Find(document, name)));
}

// Its properties may hold a run or a w:sectPr, as may a list level's and a table style's condition's: they are skipped.
TEST(StylesImport, AStyleHoldsNoTextAndEndsNoSection) {
    // The alignment comes before the stray run and section, so the test also shows that skipping
    // those does not lose the valid property.
    const std::string stray =
        "<w:pPr><w:jc w:val='center'/><w:r><w:t>stray</w:t></w:r><w:sectPr><w:pgSz w:w='1000'/></w:sectPr></w:pPr>";
    const std::string list = "<w:lists><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'>" + stray +
                             "</w:lvl></w:listDef><w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists>";
    const std::string condition = "<w:tblStylePr w:type='firstRow'>" + stray + "</w:tblStylePr>";
    TestDocument document(Body(
        P("x"), list + "<w:styles>" + Para("P", stray) + Style("table", "T", "T", stray + condition) + "</w:styles>"));

    EXPECT_EQ(document.Text(), "x¶");
    // The width of 1000 appears only inside the stray w:sectPr, so finding any width here would
    // mean that it had reached the document's section.
    EXPECT_FALSE(PropBagHas(document.Section(), SectProp_PageWidth));
    EXPECT_EQ(JcOf(Find(document, u"P")), Justification::Center);
}

TEST(StylesImport, ALongChainOfBasesDoesNotFillTheStack) {
    constexpr int kCount = 20000;
    std::string styles;
    // Each style is based on the one defined after it, and the last, 19999, names an id that does
    // not exist. Code that recursed once per base would nest 20000 calls deep.
    for (int i = 0; i < kCount; ++i) styles += Para(std::to_string(i), Ref("basedOn", std::to_string(i + 1)));
    TestDocument document(Styles(styles));

    EXPECT_EQ(BaseOf(Find(document, u"0")), Find(document, u"1"));
}

TEST(StylesImport, ASecondStylesElementDefinesNothing) {
    // The first w:styles is empty but still counts as the document's one, so A in the second is
    // ignored.
    TestDocument document(Body(P("x"), "<w:styles/><w:styles>" + Para("A") + "</w:styles>"));
    EXPECT_FALSE(Find(document, u"A"));
}

TEST(StylesImport, AnInsertionRedefinesOnlyBuiltInStylesThatAreUntouched) {
    TestDocument document(Styles(Para("A", Format("left", 10)) + Para("Title", Format("left", 10))));
    const std::string other = Format("right", 20);
    ASSERT_EQ(
        document.Import(Styles(Para("A", other) + Para("Title", other) + Para("Normal", other) + Para("New", other)),
                        ImportFlags::Of(ImportMode::Insert2)),
        Result::Ok);

    // Both were defined by the document before the insertion, so they keep size 10, read as 100.
    // Being built-in does not open Title to change once the document has set it.
    for (const WStrView kept : {u"A", u"Title"}) {
        EXPECT_EQ(JcOf(Find(document, kept)), Justification::Left);
        EXPECT_EQ(SizeOf(Find(document, kept)), 100);
    }
    // Normal had not been touched by the document and New did not exist, so both take size 20,
    // read as 200.
    for (const WStrView taken : {u"Normal", u"New"}) {
        EXPECT_EQ(JcOf(Find(document, taken)), Justification::Right);
        EXPECT_EQ(SizeOf(Find(document, taken)), 200);
    }
}

TEST(StylesImport, APastedStyleKeepsItsLookOnTheTargetsBase) {
    TestDocument document(Styles(Para("Base", "<w:pPr><w:keepNext/></w:pPr><w:rPr><w:sz w:val='10'/></w:rPr>")));
    ASSERT_EQ(document.Import(Styles(Para("Base", Format("right", 20)) + Para("Heir", Ref("basedOn", "Base"))),
                              ImportFlags::Of(ImportMode::Paste)),
              Result::Ok);
    const IRStyle* heir = Find(document, u"Heir");

    EXPECT_EQ(BaseOf(heir), Find(document, u"Base"));
    // The target's Base wins the clash of names and keeps its size of 10.
    EXPECT_EQ(SizeOf(BaseOf(heir)), 100);
    // Heir states no formatting itself. What it had from the source's Base is written into Heir,
    // or it would now show the target's size.
    EXPECT_EQ(SizeOf(heir), 200);
    EXPECT_EQ(JcOf(heir), Justification::Right);
    // The target's Base turns keepNext on and the source's does not, so Heir must hold an explicit
    // false. A property that is merely absent would not equal false.
    EXPECT_EQ(PropBagFind(heir->GetProperties(), ParaProp_KeepNext), false);
}

// A change of a style's own run properties is weighed against that style's bases alone, and not against the default
// paragraph style, whose run properties it neither gains nor keeps from before the change.
TEST(StylesImport, AStylesFormattingChangeTakesNothingFromTheDefaultStyle) {
    // The outer w:rPr is the formatting now, bold, and the one inside the annotation is the
    // formatting before the change, italic.
    const std::string changed =
        "<w:rPr><w:b/><aml:annotation w:type='Word.Formatting' aml:author='Ann'><aml:content>"
        "<w:rPr><w:i/></w:rPr></aml:content></aml:annotation></w:rPr>";
    TestDocument document(
        Styles("<w:style w:type='paragraph' w:default='on' w:styleId='Normal'><w:name w:val='Normal'/>"
               "<w:rPr><w:sz w:val='24'/><w:color w:val='FF0000'/></w:rPr></w:style>" +
               Style("character", "C", "C", changed)));

    const BagPtr& now = Find(document, u"C")->GetProperties();
    // The earlier formatting is a bag nested in the current one, so both have to be searched for
    // values leaked from Normal.
    const BagPtr before = PropBagGetSubBag(now);
    ASSERT_TRUE(before);
    for (const BagPtr& bag : {now, before}) {
        EXPECT_FALSE(PropBagHas(bag, SpanProp_Size));
        EXPECT_FALSE(PropBagHas(bag, SpanProp_Color));
    }
    const SavedXml saved = document.Save();
    // The descendant search covers the style's current run properties and those inside its
    // annotation alike.
    EXPECT_EQ(saved.Count("//w:style[@w:type='character'][w:name/@w:val='C']//w:sz"), 0);
    EXPECT_EQ(saved.Count("//w:style[@w:type='character'][w:name/@w:val='C']//w:color"), 0);
}

}  // namespace
}  // namespace wordml::test
