/*
 * Reads small WordprocessingML documents built from markup fragments and checks the characters,
 * properties and saved markup that come out. TestDocument does the reading; its Text() renders a
 * story with paragraph marks as ¶ and control characters as their decimal code in angle brackets,
 * so a line break shows as <11>. Plain text cases go through ExpectMainText, with InRun and InCell
 * supplying the surroundings of a fragment. The other tests look up property bags by character
 * position, or save the document and query the markup by path. Tests share no state, but within
 * one the text is often asserted first, because the positions used after it depend on it.
 */
#include "model/para_props.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// The content goes in as raw markup, so a case can pass child elements or a character reference
// such as &#9;, and has to be well-formed by itself.
std::string InRun(const std::string& content) {
    return "<w:p><w:r>" + content + "</w:r></w:p>";
}

// Takes block content, not runs, and can be nested in itself to get a table within a table. Around
// one paragraph the table adds two marks to that paragraph's own: InCell(P("a")) reads as a¶¶¶.
std::string InCell(const std::string& content) {
    return "<w:tbl><w:tr><w:tc>" + content + "</w:tc></w:tr></w:tbl>";
}

// The body's markup and the rendering expected of it. The whitespace test puts a complete document
// in content instead.
struct TextCase {
    std::string content;
    std::string text;
};

// A mismatch prints the markup that caused it and the loop goes on, so one run reports each
// failing case.
void ExpectMainText(std::initializer_list<TextCase> cases) {
    for (const auto& [content, text] : cases) EXPECT_EQ(TestDocument(Body(content)).Text(), text) << content;
}

// An empty body still gives one mark, and w:p without runs gives a mark of its own. Section and
// border-group wrappers add none, while an unknown element of the format takes its whole paragraph
// with it, mark included.
TEST(Text, EachParagraphGetsItsOwnMarkAndTheBodyAtLeastOne) {
    ExpectMainText({
        {"", "¶"},
        {P("a") + "<w:p/>" + P("b"), "a¶¶b¶"},
        {"<wx:sect><wx:sub-section><wx:sub-section>" + P("a") + "</wx:sub-section><wx:pBdrGroup>" + P("b") +
             "</wx:pBdrGroup></wx:sub-section></wx:sect><wx:sect>" + P("c") + "</wx:sect>",
         "a¶b¶c¶"},
        {"<w:unknown>" + P("skipped") + "</w:unknown>" + P("a"), "a¶"},
        {InCell(P("a")), "a¶¶¶"},
    });
    // The break stands after the body has closed, which needs Root, since Body would put it
    // inside. It is kept, in a paragraph of its own.
    EXPECT_EQ(TestDocument(Root("<w:body>" + P("a") + "</w:body><w:br/>")).Text(), "a¶<11>¶");
}

// A chunk's paragraphs and tables stand where it stands, in any story; what it defines for itself is passed over.
TEST(Text, AChunkIsReadAsTheContentAroundIt) {
    // The style definition comes first in each chunk, so reading has to get past it to reach the
    // content.
    const auto chunk = [](const std::string& content) {
        return "<w:cfChunk><w:styles><w:style w:type='paragraph' w:styleId='C'><w:name w:val='C'/></w:style>"
               "</w:styles>" +
               content + "</w:cfChunk>";
    };
    // Each pair holds the same content with and without the chunk around it. The second puts the
    // chunk in a cell, with a nested table inside the chunk.
    const std::pair<std::string, std::string> kCases[] = {
        {P("a") + chunk(P("b") + InCell(P("c"))) + P("d"), P("a") + P("b") + InCell(P("c")) + P("d")},
        {InCell(chunk(P("a") + InCell(P("b")))), InCell(P("a") + InCell(P("b")))},
    };
    for (const auto& [with_chunk, without] : kCases) {
        EXPECT_EQ(TestDocument(Body(with_chunk)).Text(), TestDocument(Body(without)).Text()) << with_chunk;
    }
    // Equal text would not show a wrong table level. The paragraph b is in a table within a table,
    // so its depth is 2, and the chunk between them must not count as a level.
    TestDocument nested(Body(InCell(chunk(P("a") + InCell(P("b"))))));
    EXPECT_EQ(PropBagGetValue(nested.ParagraphAt(nested.Find(u"b")), ParaProp_TableNesting).depth, 2);

    TestDocument stories(Body("<w:p><w:r><w:footnote>" + chunk(P("note")) +
                              "</w:footnote></w:r></w:p><w:sectPr><w:hdr>" + chunk(P("head")) + "</w:hdr></w:sectPr>"));
    EXPECT_EQ(stories.Text(StoryKind::Footnotes), "note¶");
    EXPECT_EQ(stories.Text(StoryKind::HeadersFooters), "head¶");
}

// A line end inside w:t becomes a space, but a tab given as a reference stays a tab. A break of an
// unknown type falls back to a line break, <11>. Paragraph properties inside a run are skipped
// with the text they hold, whereas text and breaks nested in a w:t are read. In a table cell the
// page break is dropped and only the line break after it remains.
TEST(Text, ARunsChildrenBecomeCharacters) {
    ExpectMainText({
        {InRun("<w:t>a\nb&#9;c</w:t>"), "a b<9>c¶"},
        {InRun("<w:tab/><w:cr/><w:noBreakHyphen/><w:softHyphen/>"), "<9><11><30><31>¶"},
        {InRun("<w:br/><w:br w:type='page'/><w:br w:type='column'/><w:br w:type='other'/>"), "<11><15><14><11>¶"},
        {InRun("<w:pgNum/><w:separator/><w:annotationRef/>"), "<0>¶"},
        {InRun("<w:pPr><w:t>a</w:t></w:pPr><w:t>b<w:br/><w:t>c</w:t></w:t>"), "ab<11>c¶"},
        {"<w:p><m:r><m:t>a</m:t></m:r><w:br/></w:p>", "a<11>¶"},
        {InCell(InRun("<w:t>a</w:t><w:br w:type='page'/><w:br/>")), "a<11>¶¶¶"},
    });
}

TEST(Text, APageNumberIsKept) {
    const std::string header = "<w:hdr w:type='odd'><w:p><w:r><w:t>Page </w:t><w:pgNum/></w:r></w:p></w:hdr>";
    TestDocument document(Body(P("a") + "<w:sectPr>" + header + "</w:sectPr>"));
    const SavedXml saved = document.Save();

    // "Page " is five characters and <0>, the page number, three more. The comparison stops there,
    // so it does not depend on what ends the story.
    EXPECT_EQ(document.Text(StoryKind::HeadersFooters).substr(0, 8), "Page <0>");
    EXPECT_EQ(saved.Markup("//w:hdr//w:r/*"), "<w:t>Page </w:t><w:pgNum/>");
    EXPECT_TRUE(Settles(saved));
}

// The wrappers vanish at any depth, also around an element of a namespace that is not a smart
// tag's. A field is not transparent: it shows as its instruction and its result, {REF|a}.
TEST(Text, SmartTagsAreTransparentInAnyNesting) {
    const std::string tag = "<st:City>" + R("a") + "</st:City>";
    ExpectMainText({
        {"<w:p><st:Street>" + R("a") + "<st:address>" + R("b") + "</st:address></st:Street></w:p>", "ab¶"},
        {"<w:p><st:metricconverter><c:Unlisted xmlns:c='urn:schemas:contacts'>" + tag +
             "<w:br/></c:Unlisted></st:metricconverter></w:p>",
         "a<11>¶"},
        {"<w:p><aml:annotation w:type='Word.Insertion'><aml:content>" + tag + "</aml:content></aml:annotation></w:p>",
         "a¶"},
        {"<w:p><w:fldSimple w:instr='REF'>" + tag + "</w:fldSimple></w:p>", "{REF|a}¶"},
    });
}

// A document with a schema attached wraps its runs, paragraphs, cells and rows in elements of that schema's namespace,
// or of none. What they hold is read as if they were not there; the elements of the format itself are still skipped.
TEST(Text, CustomXmlElementsAreTransparentAtEveryLevel) {
    // The namespace is declared on the element itself, so the wrapper can be put at any level, and
    // inside itself, without help from the root.
    const auto tag = [](const std::string& content) { return "<c:a xmlns:c='urn:x'>" + content + "</c:a>"; };
    const std::string cell = "<w:tc>" + P("a") + "</w:tc>";
    // The wrapper is tried around runs, paragraphs, a row and a cell, then inside links, fields,
    // smart tags and insertions. In the nested table case five marks follow b: two for the inner
    // cell and row, one for the paragraph that closes the outer cell, and two for the outer row
    // and the body. The last case shows that transparency ends at an unknown element of the
    // format, even within a custom one.
    ExpectMainText({
        {"<w:p>" + tag(R("a") + "<Name>" + R("b") + "</Name>") + R("c") + "</w:p>", "abc¶"},
        {tag(P("a") + tag(P("b"))) + P("c"), "a¶b¶c¶"},
        {"<w:tbl>" + tag("<w:tr>" + cell + "</w:tr>") + "</w:tbl>", "a¶¶¶"},
        {"<w:tbl><w:tr>" + tag(cell) + "</w:tr></w:tbl>", "a¶¶¶"},
        {InCell(tag(P("a") + InCell(P("b")))), "a¶b¶¶¶¶¶"},
        {"<w:p><w:hlink w:dest='u'>" + tag(R("a")) + "</w:hlink><w:fldSimple w:instr='REF'>" + tag(R("b")) +
             "</w:fldSimple></w:p>",
         "{HYPERLINK \"u\"|a}{REF|b}¶"},
        {"<w:p><st:City>" + tag(R("a")) + "</st:City></w:p>", "a¶"},
        {"<w:p><aml:annotation w:type='Word.Insertion'><aml:content>" + tag(R("a")) +
             "</aml:content></aml:annotation>" + "</w:p>",
         "a¶"},
        {"<w:p><w:unknown>" + R("skipped") + "</w:unknown>" + tag("<w:unknown>" + R("skipped") + "</w:unknown>") +
             "</w:p>",
         "¶"},
    });
}

// Both elements are called c:a and differ only in the namespace bound to the prefix, so the match
// has to be by namespace. The skipped paragraph leaves no mark behind either.
TEST(Text, TheElementsOfAnIgnoredNamespaceAreSkippedWithAllThatTheyHold) {
    TestDocument document(Root("<w:ignoreSubtree w:val='urn:x'/><w:body><c:a xmlns:c='urn:x'>" + P("skipped") +
                               "</c:a><c:a xmlns:c='urn:y'>" + P("a") + "</c:a></w:body>"));
    EXPECT_EQ(document.Text(), "a¶");
}

TEST(Text, CustomXmlKeepsTheFormattingAndTheStoriesWithin) {
    TestDocument document(
        Body("<w:p><c:a xmlns:c='urn:x'><w:r><w:rPr><w:b/></w:rPr><w:t>a</w:t></w:r>"
             "<w:r><w:footnote><c:b xmlns:c='urn:x'>" +
             P("n") + "</c:b></w:footnote></w:r></c:a></w:p>"));
    // <2> is the footnote's reference character; the note's own text is in the Footnotes story.
    EXPECT_EQ(document.Text(), "a<2>¶");
    EXPECT_EQ(document.Text(StoryKind::Footnotes), "n¶");
    EXPECT_TRUE(PropBagHas(document.RunAt(0), SpanProp_Bold));
    // The path goes straight from paragraph to run, so it finds the run only if the custom element
    // around it is not written back.
    EXPECT_EQ(document.Save().Markup("//w:body/wx:sect/w:p/w:r[1]"), "<w:r><w:rPr><w:b/></w:rPr><w:t>a</w:t></w:r>");
}

// The inner run b sits inside the text of a bold run: it keeps the outer bold and adds italic, and
// c after it is bold only. The italic in w:pPr belongs to the paragraph mark, not to the text.
TEST(Text, RunPropertiesReachAllOfTheRunAndNothingElse) {
    TestDocument document(
        Body("<w:p><w:pPr><w:rPr><w:i/></w:rPr></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>a<w:r><w:rPr>"
             "<w:i/></w:rPr><w:t>b</w:t></w:r></w:t><w:pPr/><w:t>c</w:t></w:r>" +
             R("d") + "</w:p>" + P("e")));
    ASSERT_EQ(document.Text(), "abcd¶e¶");

    std::string bold;
    std::string italic;
    // Positions 0 to 6 are a, b, c, d, ¶, e, ¶. Bold covers the first three, italic b at 1 and the
    // first paragraph mark at 4.
    for (Cp position = 0; position < 7; ++position) {
        bold += PropBagHas(document.RunAt(position), SpanProp_Bold) ? 'B' : '-';
        italic += PropBagHas(document.RunAt(position), SpanProp_Italic) ? 'I' : '-';
    }
    EXPECT_EQ(bold, "BBB----");
    EXPECT_EQ(italic, "-I--I--");
}

TEST(Text, SymbolsAndBreaksCarryTheirOwnProperties) {
    TestDocument document(
        Body("<w:p><w:r><w:br w:clear='all'/><w:t>a</w:t><w:sym w:font='Wingdings' w:char='F04A'/>"
             "</w:r><w:br/></w:p>"));
    ASSERT_EQ(document.Text(), "<11>a(<11>¶");

    // Positions are 0 for the first break, 1 for a, 2 for the symbol and 3 for the break outside
    // the run. The symbol's place in the text is held by "(", and its real character is in
    // SpanProp_SymChar. The clear setting of the first break must not spread to a or to the last
    // break.
    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_BreakClear), BreakClear::All);
    EXPECT_TRUE(PropBagIsEmpty(document.RunAt(1)));
    EXPECT_EQ(PropBagFind(document.RunAt(2), SpanProp_SymChar), 0xF04A);
    EXPECT_TRUE(PropBagIsEmpty(document.RunAt(3)));
    EXPECT_EQ(document.Save().Value("//w:sym/@w:font"), "Wingdings");
}

// A break that stands in the paragraph, outside any run, is not the last run's; one in a run's text is that run's.
TEST(Text, ABreakOutsideARunHasNoFormatting) {
    TestDocument document(
        Body("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>a</w:t></w:r><w:br w:type='page'/><w:r><w:rPr><w:i/></w:rPr>"
             "<w:t>b<w:br/></w:t></w:r></w:p>"));
    ASSERT_EQ(document.Text(), "a<15>b<11>¶");

    EXPECT_TRUE(PropBagIsEmpty(document.RunAt(1)));
    EXPECT_TRUE(PropBagHas(document.RunAt(3), SpanProp_Italic));
    // On saving, the bare break gets a run without properties. The italic break comes out in a run
    // apart from its text b, with the default type spelled out.
    EXPECT_EQ(document.Save().Markup("//w:body//w:r[w:br]"),
              "<w:r><w:br w:type='page'/></w:r><w:r><w:rPr><w:i/></w:rPr><w:br w:type='text-wrapping'/></w:r>");
}

// What a run holds, standing without its run in a paragraph, a change, a link, a field, a smart tag or an element
// of a custom schema, is read as a run without properties, and saved as one. In a change it is inserted.
TEST(Text, RunContentOutsideARunIsReadAsARun) {
    // The order counts: the begin, instruction and end items make up one field when they are read
    // in sequence.
    const std::string kContent[] = {
        "<w:t>a</w:t>",
        "<w:tab/>",
        "<w:br w:type='page'/>",
        "<w:sym w:font='Wingdings' w:char='F04A'/>",
        "<w:noBreakHyphen/>",
        "<w:fldChar w:fldCharType='begin'/>",
        "<w:instrText> PAGE </w:instrText>",
        "<w:fldChar w:fldCharType='end'/>",
        "<w:pict><v:rect style='width:10pt;height:10pt'/></w:pict>",
    };
    // The opening and closing markup of each place. The first, empty pair is the paragraph itself,
    // and the last nests two containers.
    const std::pair<std::string, std::string> kPlaces[] = {
        {"", ""},
        {"<aml:annotation aml:id='1' w:type='Word.Insertion' aml:author='Ann'><aml:content>",
         "</aml:content></aml:annotation>"},
        {"<w:hlink w:dest='http://a/'>", "</w:hlink>"},
        {"<w:fldSimple w:instr=' DATE '>", "</w:fldSimple>"},
        {"<st:place>", "</st:place>"},
        {"<x:item xmlns:x='urn:x'>", "</x:item>"},
        {"<w:hlink w:dest='http://a/'><st:place>", "</st:place></w:hlink>"},
    };
    // The same items are built twice, bare and each in a w:r of its own. The second document is
    // the measure for the first, so no expected text or markup is written out for each place.
    for (const auto& [open, close] : kPlaces) {
        std::string bare;
        std::string runs;
        for (const std::string& content : kContent) {
            bare += content;
            runs += "<w:r>" + content + "</w:r>";
        }
        // The runs s and e on either side would show bare content being drawn into a neighbouring
        // run.
        const auto body = [&](const std::string& content) {
            return Body("<w:p>" + R("s") + open + content + close + R("e") + "</w:p>");
        };
        TestDocument read(body(bare));
        TestDocument expected(body(runs));
        EXPECT_EQ(read.Text(), expected.Text()) << open;
        EXPECT_EQ(read.Save().Markup("//w:body"), expected.Save().Markup("//w:body")) << open;
        // The tab occurs once in the content, so it locates an item of the run content. Without
        // marks an empty RevisionMarks stands in, which lets places outside a change compare as
        // equal too.
        const auto marks = [](TestDocument& document) {
            const RevisionMarks* found = PropBagFind(document.RunAt(document.Find(u"\t")), SpanProp_RevisionMarks);
            return found ? *found : RevisionMarks();
        };
        EXPECT_EQ(marks(read), marks(expected)) << open;
    }
}

// Neither a placeholder nor a character of the symbol font that the document did not give.
TEST(Text, ASymbolKeepsWhatItDoesNotSay) {
    // Both symbols read as the placeholder "(", one without any attribute and one with only a
    // font. Saving must write neither the placeholder nor a character attribute.
    TestDocument document(Body("<w:p><w:r><w:t>a</w:t><w:sym/><w:t>b</w:t><w:sym w:font='Wingdings'/></w:r></w:p>"));
    ASSERT_EQ(document.Text(), "a(b(¶");
    EXPECT_FALSE(PropBagHas(document.RunAt(1), SpanProp_SymChar));

    EXPECT_EQ(document.Save().Markup("//w:body//w:r/*"), "<w:t>a</w:t><w:sym/><w:t>b</w:t><w:sym w:font='Wingdings'/>");
}

// A character past 16 bits, which some programs write, is not cut to another; one of fewer digits is written with four.
TEST(Text, ASymbolKeepsEveryDigitOfItsCharacter) {
    // 1F600 needs 17 bits and would become F600 if cut to 16. 4A is padded on saving to 004A.
    TestDocument document(Body("<w:p><w:r><w:sym w:char='1F600'/><w:sym w:char='4A'/></w:r></w:p>"));
    EXPECT_EQ(PropBagFind(document.RunAt(0), SpanProp_SymChar), 0x1F600);

    EXPECT_EQ(document.Save().Markup("//w:body//w:r/*"), "<w:sym w:char='1F600'/><w:sym w:char='004A'/>");
}

// A carriage return that a w:t holds is text of its paragraph, not the paragraph's end nor a line break.
TEST(Text, ACarriageReturnAloneInARunStaysOne) {
    TestDocument document(
        Body("<w:p><w:r><w:t>a</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>&#13;</w:t></w:r>" + R("b") + "</w:p>"));
    // A carriage return in the text renders just like a paragraph's end, so this line alone cannot
    // tell them apart. The bold at position 1 and the three w:t elements on saving do. The
    // reference &#13; is needed because an XML parser turns a literal carriage return into a line
    // feed.
    ASSERT_EQ(document.Text(), "a¶b¶");
    EXPECT_TRUE(PropBagHas(document.RunAt(1), SpanProp_Bold));

    EXPECT_EQ(document.Save().Markup("//w:body//w:r/*[not(self::w:rPr)]"), "<w:t>a</w:t><w:t>&#13;</w:t><w:t>b</w:t>");
}

// Without xml:space="preserve", the white space at either end of a text that holds a line end only lays the markup out,
// on lines of its own; any other white space is text, and a line end within the text a space.
TEST(Text, WhiteSpaceThatLaysOutTheMarkupIsNotText) {
    const std::string indented = "<w:p>\n  <w:r>\n    <w:t>\n  Hello\tworld\n    </w:t>\n  </w:r>\n</w:p>\n";
    const std::string loose = "<w:p><w:r><w:t> a </w:t><w:t>b\nc\n</w:t><w:t>\t\n</w:t></w:r></w:p>";
    // Removes the first xml:space='preserve', the one that Body writes ahead of the content; one
    // inside the fragment survives. If there were none, find would give npos and replace would
    // throw, so a case cannot pass unnoticed with the attribute still in force.
    const auto without_space = [](std::string xml) {
        const std::string preserve = " xml:space='preserve'";
        return xml.replace(xml.find(preserve), preserve.size(), "");
    };
    // In the loose text " a " has no line end and keeps its spaces, "b\nc\n" gives "b c", and a
    // tab with a line end gives nothing. With white space preserved, the indented text keeps three
    // spaces before Hello (line end and two) and five after world (line end and four). The nearest
    // attribute decides: the default on one w:t strips it, while its neighbour still yields a
    // space.
    const TextCase cases[] = {
        {without_space(Body(indented)), "Hello<9>world¶"},
        {without_space(Body(loose)), " a b c¶"},
        {without_space(Body("<w:p xml:space='preserve'>\n<w:r><w:t>\n a\n</w:t></w:r></w:p>")), "  a ¶"},
        {Body(indented), "   Hello<9>world     ¶"},
        {Body("<w:p><w:r><w:t xml:space='default'>\n a\n</w:t><w:t>\n</w:t></w:r></w:p>"), "a ¶"},
    };
    for (const auto& [xml, text] : cases) EXPECT_EQ(TestDocument(xml).Text(), text) << xml;
}

// A text box holds no note: the note's text joins the paragraph of its reference, which keeps its properties.
TEST(Text, ANoteWhereNoneCanStandKeepsItsTextInTheParagraphOfItsReference) {
    const std::string note =
        "<w:r><w:footnote><w:p><w:pPr><w:jc w:val='center'/></w:pPr><w:r><w:footnoteRef/>"
        "</w:r><w:r><w:t>one</w:t></w:r></w:p>" +
        P("two") + "</w:footnote></w:r>";
    TestDocument document(
        Body("<w:p><w:r><w:pict><v:rect style='width:9pt;height:9pt'><v:textbox><w:txbxContent>"
             "<w:p><w:pPr><w:jc w:val='right'/></w:pPr>" +
             R("box") + note + R("after") + "</w:p></w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>"));

    // The note's two paragraphs are parted by a line break, with none added between them and the
    // text around. No reference character is left, and no footnote is made.
    EXPECT_EQ(document.Text(StoryKind::TextBoxes), "boxone<11>twoafter¶");
    EXPECT_EQ(document.Text(StoryKind::Footnotes), "");
    // Right is the text box paragraph's own alignment; the note's centring is lost with its
    // paragraph.
    EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"box")), ParaProp_Jc), Justification::Right);
    EXPECT_EQ(document.Save().Count("//w:txbxContent/w:p"), 1);
}

// Nor do a note, a comment or a text box hold a text box: the box's text joins the paragraph of its shape in the same
// way, and the shape keeps the formatting of its own run.
TEST(Text, ATextBoxWhereNoneCanStandKeepsItsTextInTheParagraphOfItsShape) {
    const auto box = [](const std::string& content) {
        return "<w:r><w:pict><v:rect style='width:9pt;height:9pt'><v:textbox><w:txbxContent>" + content +
               "</w:txbxContent></v:textbox></v:rect></w:pict></w:r>";
    };
    const std::string inner =
        box("<w:p><w:pPr><w:jc w:val='center'/></w:pPr><w:r><w:rPr><w:b/></w:rPr>"
            "<w:t>one</w:t></w:r></w:p>" +
            P("two"));
    const std::string paragraph = "<w:p><w:pPr><w:jc w:val='right'/></w:pPr>" + R("in") + inner + R("after") + "</w:p>";
    // The same paragraph is put in a note, a comment and a text box, each with the story where its
    // text is to be found.
    const struct {
        std::string body;
        StoryKind story;
    } kCases[] = {
        {"<w:p><w:r><w:footnote>" + paragraph + "</w:footnote></w:r></w:p>", StoryKind::Footnotes},
        {"<w:p><w:r><aml:annotation aml:id='0' w:type='Word.Comment'><aml:content>" + paragraph +
             "</aml:content></aml:annotation></w:r></w:p>",
         StoryKind::Comments},
        {"<w:p>" + box(paragraph) + "</w:p>", StoryKind::TextBoxes},
    };
    for (const auto& [body, story] : kCases) {
        TestDocument document(Body(body));
        // <8> is the character of the inner shape, which follows the text taken out of its box.
        EXPECT_EQ(document.Text(story), "inone<11>two<8>after¶") << body;
        EXPECT_EQ(PropBagFind(document.ParagraphAt(document.Find(u"in")), ParaProp_Jc), Justification::Right) << body;
        EXPECT_TRUE(PropBagHas(document.RunAt(document.Find(u"one")), SpanProp_Bold)) << body;
        // Three past the start of "two" is the shape's character. It must not pick up bold from
        // the box's text.
        EXPECT_FALSE(PropBagHas(document.RunAt(document.Find(u"two") + 3), SpanProp_Bold)) << body;
        // Selects "one" only within the paragraph that also holds "in", so it must be saved there,
        // and once.
        EXPECT_EQ(document.Save().Count("//w:p[.//w:t='in']//w:t[.='one']"), 1) << body;
    }
}

TEST(Text, ADeletionInAStyledTableStaysDeleted) {
    TestDocument document(Body(
        "<w:tbl><w:tblPr><w:tblStyle w:val='t'/></w:tblPr><w:tr><w:tc><w:p><aml:annotation w:type='Word.Deletion' "
        "aml:author='A'><aml:content><w:r><w:delText>a</w:delText></w:r></aml:content></aml:annotation></w:p></w:tc>"
        "</w:tr></w:tbl>",
        "<w:styles><w:style w:type='table' w:styleId='t'><w:name "
        "w:val='T'/><w:rPr><w:b/></w:rPr></w:style></w:styles>"));

    // The bold comes from the table style and the revision marks from the deletion. Both must be
    // on the same character: applying the style may not displace the marks.
    EXPECT_TRUE(PropBagHas(document.RunAt(0), SpanProp_Bold));
    EXPECT_TRUE(PropBagHas(document.RunAt(0), SpanProp_RevisionMarks));
}

}  // namespace
}  // namespace wordml::test
