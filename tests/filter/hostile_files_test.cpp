// Documents that are made to exhaust time, memory or the stack.
#include "common/base64.h"
#include "runtime/limits.h"
#include "runtime/stream.h"
#include "support/drawings.h"
#include "support/equations.h"

namespace wordml::test {
namespace {

using testing::HasSubstr;

// Each $ becomes the number of its copy.
std::string Numbered(const std::string& pattern, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) {
        // For example, "n$" taken twice gives "n0n1".
        for (const char letter : pattern) text += letter == '$' ? std::to_string(i) : std::string(1, letter);
    }
    return text;
}

// Opens the elements of `path` again and again, to just below the limit.
std::string Nested(const std::vector<std::string>& path, const std::string& content) {
    // Levels left free for the elements around the nest and for its content.
    constexpr size_t kRoomForTheRest = 16;
    std::string start;
    std::string end;
    for (const std::string& tag : path) {
        start += "<" + tag + ">";
        // The end tag takes the name alone: "w:hlink w:dest='x'" closes as w:hlink. Inserting at
        // the front closes the elements in reverse order.
        end.insert(0, "</" + tag.substr(0, tag.find(' ')) + ">");
    }
    // The division rounds down, so a path of several elements is never left half open and the
    // limit is not passed.
    const auto times = static_cast<int>((kMaxElementDepth - kRoomForTheRest) / path.size());
    return Repeat(start, times) + content + Repeat(end, times);
}

TEST(HostileFiles, QuotesOutsideATagAreNoAttributes) {
    const std::string quotes = Repeat("a='' ", 50'000);
    // The same run of quotes stands in a comment, in text and in a CDATA section. Only the last
    // two give text, hence the count of 2.
    const SavedXml saved = Convert(Body("<!-- " + quotes + "-->" + P(quotes) + P("<![CDATA[" + quotes + "]]>")));
    EXPECT_EQ(saved.Count("//w:t"), 2);
}

TEST(HostileFiles, TheDeepestNestingKeepsItsText) {
    const std::string cases[] = {
        Nested({"w:tbl", "w:tr", "w:tc"}, P("core")),
        Nested({"wx:sub-section"}, P("core")),
        Nested({"w:p", "w:r", "w:footnote"}, P("core")),
        Para(Nested({"st:City"}, R("core"))),
        Para(Nested({"w:hlink w:dest='x'"}, R("core"))),
        Para(Nested({"w:r", "w:ruby", "w:rubyBase"}, R("core"))),
        Para(M("oMath", Nested({"m:f", "m:num"}, MRun("core")))),
        Pict(Nested({"v:group"},
                    "<v:rect><v:textbox><w:txbxContent>" + P("core") + "</w:txbxContent></v:textbox></v:rect>")),
    };
    for (const std::string& content : cases) {
        TestDocument document(Body(content));
        document.Find(u"core");
        const auto stream = MakeRef<MemoryStream>();
        EXPECT_EQ(document.Export(FilterMedium(stream.get())), Result::Ok) << content.substr(0, 60);
    }
}

TEST(HostileFiles, AFileCutAnywhereFails) {
    const std::string xml = Body(Para(FootnoteRun(P("a")) + M("oMath", MRun("b"))) + Pict("<v:rect/>"));
    // Tries each length from the start of the body to one character short of the end. Each round
    // is a full import, so the document has to stay small.
    for (size_t size = xml.find("<w:body>"); size < xml.size(); ++size) {
        EXPECT_EQ(TestDocument().Import(xml.substr(0, size)), Result::Fail) << size;
    }
}

TEST(HostileFiles, NotesBeyondTheLimitLeaveTheirTextInTheHeader) {
    // Copies are numbered from 0, so the one note too many carries the number kMaxHeaderNotes,
    // which is looked for in the header's text below.
    const std::string notes = Para(Numbered(FootnoteRun(P("n$")), kMaxHeaderNotes + 1));
    TestDocument document(Body("<w:sectPr><w:hdr w:type='odd'>" + notes + "</w:hdr></w:sectPr>"));
    EXPECT_EQ(document.Objects(RangeKind::Footnote).size(), kMaxHeaderNotes);
    EXPECT_THAT(document.Save().Value("//w:hdr"), HasSubstr("n" + std::to_string(kMaxHeaderNotes)));
}

TEST(HostileFiles, AnAuthorsNameIsCutBetweenCharacters) {
    // Each of these characters takes two UTF-16 units, so the name is twice the limit. Half as
    // many fit, and for an odd limit the division drops the unit that would split a pair.
    const std::string name = Repeat("😀", kMaxAuthorLength);
    const SavedXml saved = Convert(Body(Para(Annotation("Insertion", "aml:author='" + name + "'", R("a")))));
    EXPECT_EQ(saved.Value("//@aml:author"), Repeat("😀", kMaxAuthorLength / 2));
}

// How many of `times` objects that all name this one get its data.
size_t CountSavedCopies(const Storage& object, size_t times) {
    // The shapes get ids of their own, s0, s1 and so on, but all of them name the one object _1.
    const std::string objects = Numbered(
        Pict("<v:shape id='s$'/><o:OLEObject Type='Embed' ProgID='Package' ShapeID='s$' ObjectID='_1'/>"), times);
    const std::string data = "<w:docOleData>" + BinData("oledata.mso", MakeOleData(u"_1", object)) + "</w:docOleData>";
    const std::string saved = Convert(Body(objects, data)).Value("//w:docOleData/w:binData");
    // Counts the streams at the top level of the saved compound file; value() throws if the data
    // cannot be read as one.
    return ReadCompoundFile(DecodeBase64(FromUtf8(saved))).value().streams.size();
}

TEST(HostileFiles, AnObjectThatIsNamedAgainAndAgainIsSavedOnlyAFewTimes) {
    // At a third of the limit each, three copies fit and a fourth would pass it, so 97 of the 100
    // shapes go without data.
    const Storage large{.streams = {{u"Data", std::make_shared<const Bytes>(kMaxRepeatedObjectBytes / 3)}}};
    EXPECT_EQ(CountSavedCopies(large, 100), 3);
}

}  // namespace
}  // namespace wordml::test
