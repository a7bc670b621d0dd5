/*
 * Runs XML from memory through SaxParse into a handler that flattens the events into one string,
 * so that a whole parse is compared with a single literal. A failed parse gives its error text
 * instead, which lets the same helper serve good and bad documents. The later tests put a
 * SaxRecording between the parser and a handler: the first handler is fed during the parse, and a
 * second one afterwards from Replay. Both strings are then compared.
 */
#include "runtime/sax/sax_parser.h"

#include <map>

#include "runtime/limits.h"
#include "runtime/sax/sax_recording.h"
#include "support/fixture.h"
#include "support/heap.h"
#include "support/scratch_folder.h"

namespace wordml::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Writes the events down as <{uri}name attribute=value>text/
struct Recorder : ContentHandler {
    void StartPrefixMapping(WStrView, WStrView) override {}
    void StartElement(const SaxName& name, AttributeReader& attributes) override {
        events += "<" + (name.uri->empty() ? "" : "{" + ToUtf8(*name.uri) + "}") + ToUtf8(name.local);
        for (const auto& [attribute, value] : attributes.Read()) {
            events += " " + ToUtf8(attribute->local) + "=" + std::string(value);
        }
        events += ">";
    }
    // An end is written without its name, so an empty element b shows as <b>/.
    void EndElement() override { events += "/"; }
    void Characters(std::string_view utf8) override { events += utf8; }

    std::string events;
};

// On an error the events gathered so far are dropped and only the description is returned.
std::string Parse(const std::string& xml, SaxFeatures features = {}) {
    Recorder recorder;
    const auto error = SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), recorder, features);
    return error ? "error: " + error->Describe() : recorder.events;
}

// The text goes in byte for byte: the encoding is declared, not applied, so a caller can make the
// two disagree.
std::string Declared(const std::string& encoding, const std::string& text) {
    return "<?xml version='1.0' encoding='" + encoding + "'?><a>" + text + "</a>";
}

// Adds no byte order mark; a caller that wants one starts the text with U+FEFF. The letter é,
// U+00E9, becomes E9 00, or 00 E9 when big-endian.
std::string Utf16(WStrView text, bool big_endian) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(big_endian ? unit >> 8 : unit);
        bytes += static_cast<char>(big_endian ? unit : unit >> 8);
    }
    return bytes;
}

// Each entity refers ten times to the one before, so e12 stands for 10^12 copies of the seed.
// `use` is the root element that sets it off.
std::string Bomb(const std::string& seed, const std::string& use) {
    std::string entities = "<!ENTITY e0 '" + seed + "'>";
    for (int i = 1; i <= 12; ++i) {
        entities += "<!ENTITY e" + std::to_string(i) + " '" + Repeat("&e" + std::to_string(i - 1) + ";", 10) + "'>";
    }
    return "<!DOCTYPE a [" + entities + "]>" + use;
}

// The running number keeps the names distinct: " v" and "=''" with a count of 2 give " v0=''
// v1=''".
std::string Numbered(const std::string& before, const std::string& after, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text.append(before).append(std::to_string(i)).append(after);
    return text;
}

TEST(SaxParser, ResolvesNamespacesAndReferences) {
    // References are resolved once: &amp;#38; ends as the text &#38; and not as a lone ampersand.
    // The tab from &#9; is not turned into a blank, as a literal tab in an attribute would be.
    EXPECT_EQ(Parse("<p:a xmlns:p='u' p:x='1 &amp; &lt;&#9;&amp;#38;'> <b/>&amp;<![CDATA[<]]></p:a>"),
              "<{u}a x=1 & <\t&#38;> <b>/&</");
    EXPECT_EQ(Parse("<!DOCTYPE a [<!ENTITY e 'x&amp;y'><!ENTITY f '<b/>&e;'>]><a v='&e;'>&f;&f;</a>"),
              "<a v=x&y><b>/x&y<b>/x&y/");
}

TEST(SaxParser, ReadsEveryEncoding) {
    // Where the declaration contradicts the bytes, as utf-16, UCS-2 and IBM037 do here over
    // eight-bit text, the text is read as UTF-8. Latin-1 is read as windows-1252, so 0x93 is a
    // curly quote, but a byte without a character there, such as 0x81, becomes the control
    // character of that number. The long texts would show any multibyte character that was cut in
    // two.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF<a>é</a>", "é"},
        {Utf16(u"\uFEFF<?xml version='1.0' encoding='UTF-16'?><a>é𝒙</a>", false), "é𝒙"},
        {Utf16(u"\uFEFF<a>é</a>", true), "é"},
        {Declared("utf-16", "é"), "é"},
        {Declared("UCS-2", "é"), "é"},
        {Declared("IBM037", "é"), "é"},
        {Declared("windows-1252", "\x80"), "€"},
        {Declared("ISO-8859-1", "\x93\xE9\x80\x81"), "“é€\u0081"},
        {Declared("latin1", "\x9D"), "\u009D"},
        {Declared("GB2312", Repeat("\xCB\xCE", 50000) + "x\xCC\xE5"), Repeat("宋", 50000) + "x体"},
        {Declared("UTF-8", Repeat("宋", 50000)), Repeat("宋", 50000)},
    };
    for (const auto& [xml, text] : cases) {
        EXPECT_EQ(Parse(xml), "<a>" + text + "/");
        // Skipping bad sequences must not change a text that has none.
        EXPECT_EQ(Parse(xml, {.skip_bad_src_seq = true}), "<a>" + text + "/");
    }
    EXPECT_EQ(Parse(Declared("nonesuch", "")), "error: unsupported encoding NONESUCH");
}

TEST(SaxParser, PassesOverBadSequencesOnlyWhenAsked) {
    // In the first case 0xC3 opens a two-byte sequence that y does not continue, so the y must
    // survive. Under a declared windows-1252 the byte 0x81 is bad, unlike under ISO-8859-1 above.
    // The lone surrogate is added as a number because a string literal cannot spell it.
    for (const std::string& xml : {Declared("UTF-8", "x\xFF\xC3y"), Declared("windows-1252", "x\x81y"),
                                   Utf16(u"\uFEFF<a>x"s + char16_t{0xD800} + u"y</a>", false)}) {
        EXPECT_EQ(Parse(xml, {.skip_bad_src_seq = true}), "<a>xy/");
        EXPECT_THAT(Parse(xml), HasSubstr("error: "));
    }
    // ASCII is passed over in blocks: a bad byte may stand at any place of one.
    for (size_t length = 0; length < 70; ++length) {
        // The 70 lengths put the bad byte at each offset of a block of up to 64 bytes. The é at
        // the end shows that decoding goes on properly afterwards.
        const std::string ascii(length, 'x');
        EXPECT_EQ(Parse(Declared("UTF-8", ascii + "\xFF" + ascii + "é"), {.skip_bad_src_seq = true}),
                  "<a>" + ascii + ascii + "é/");
    }
}

TEST(SaxParser, SaysWhatIsWrongAndWhere) {
    // The limits are passed by one where a constant gives them. The column 9140 can be counted:
    // "<b" takes 2 characters, v0 to v999 take 8890 and v1000 to v1023 take 240, so it is the
    // opening quote of v1024, the 1025th attribute. The error thus points to where the count ran
    // over, not to the end of the tag, and a > inside a value does not end the tag. Attributes
    // defaulted by an ATTLIST count although the tags write none.
    const std::pair<std::string, const char*> cases[] = {
        {"<a>\n<b></a>", "line 2, column 8: Opening and ending tag mismatch"},
        {"<a><b>text", "the document is cut off"},
        {"<a/><a/>", "Extra content"},
        {"<a><p:b/></a>", "Namespace prefix p on b is not defined"},
        {Repeat("<a>", kMaxElementDepth + 1), "nested too deeply"},
        {"<a" + Numbered(" v", "=''", kMaxAttributesOfElement + 1) + "/>",
         "line 1, column [0-9]+: an element has too many attributes"},
        {"<a>\n\n<b" + Numbered(" v", "='>'", 1'000'000) + "/>",
         "line 3, column 9140: an element has too many attributes"},
        {"<a" + Numbered(" xmlns:p", "='u'", kMaxNamespacesInScope + 1) + "/>", "too many namespaces"},
        {"<a>\n" + Numbered("<b", "/>", kMaxDistinctNames) + "</a>", "line 2, column [0-9]+: there are too many names"},
        {"<!DOCTYPE a [<!ATTLIST a b (" + Numbered("v", "|", 200'000) + "z) #IMPLIED>]><a/>", "prolog is too long"},
        {"<!DOCTYPE a [<!ATTLIST b" + Numbered(" v", " CDATA ''", 4000) + ">]><a>" + Repeat("<b/>", 50'000) + "</a>",
         "too many attributes"},
        {"", "error: "},
    };
    for (const auto& [xml, message] : cases) EXPECT_THAT(Parse(xml), testing::ContainsRegex(message));
    // Exactly the permitted depth must still pass.
    EXPECT_THAT(Parse(Repeat("<a>", kMaxElementDepth) + Repeat("</a>", kMaxElementDepth)), testing::EndsWith("//"));
}

// libxml2 parses an entity anew at each reference, so that a bomb takes long to reach the limit. These cases stand
// apart from the others, to run beside them.
TEST(SaxParser, SaysWhenEntitiesExpandTooFar) {
    // The empty seed adds no characters at all, so the references themselves must count towards
    // the limit. Defaulted attribute values count as well: 200 elements with 100,000 characters
    // each make 20 million out of a small document.
    const std::pair<std::string, const char*> cases[] = {
        {Bomb("ha", "<a>&e12;</a>"), "expand to too much"},
        {Bomb("", "<a>&e12;</a>"), "expand to too much"},
        {Bomb("ha", "<a v='&e12;'/>"), "expand to too much"},
        {"<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>", "error: "},
        {"<!DOCTYPE a [<!ATTLIST b v CDATA '" + Repeat("x", 100'000) + "'>]><a>" + Repeat("<b/>", 200) + "</a>",
         "expand to too much"},
    };
    for (const auto& [xml, message] : cases) EXPECT_THAT(Parse(xml), testing::ContainsRegex(message));
}

TEST(SaxParser, ReadsNothingButItsStream) {
    const ScratchFolder folder;
    // The files exist and can be read, so the references come out empty because the parser does
    // not load them, not because the paths are wrong.
    const std::string secret = folder.Write("secret", "secret");
    const std::string dtd = folder.Write("dtd", "<!ENTITY outer 'secret'>");
    EXPECT_EQ(Parse("<!DOCTYPE a SYSTEM '" + dtd + "' [<!ENTITY e SYSTEM '" + secret + "'><!ENTITY % p SYSTEM '" + dtd +
                    "'>%p;]><a>x&e;&e;&outer;y</a>"),
              "<a>xy/");
}

TEST(SaxParser, TakesHugeText) {
    const std::string text(40'000'000, 'x');
    // The 4 extra characters are "<a>" and the closing "/".
    EXPECT_EQ(Parse("<a>" + text + "</a>").size(), text.size() + 4);
    EXPECT_EQ(Parse("<a><![CDATA[" + text + "]]></a>").size(), text.size() + 4);
}

TEST(SaxParser, LetsAHandlersExceptionOut) {
    struct Thrower : Recorder {
        void EndElement() override { throw std::logic_error("stop"); }
    } thrower;
    EXPECT_THROW(SaxParse(*MakeRef<MemoryStream>(AsBytes("<a><b/><c/></a>")), thrower), std::logic_error);
    // The throw comes at the end of b, before anything is written for it. The element c must not
    // be reported afterwards.
    EXPECT_EQ(thrower.events, "<a><b>");
}

// Also writes down the prefixes and each name's index, and checks that a URI keeps one address.
struct NameRecorder : Recorder {
    void StartPrefixMapping(WStrView prefix, WStrView uri) override {
        events += "[" + ToUtf8(prefix) + "=" + ToUtf8(uri) + "]";
    }
    void StartElement(const SaxName& name, AttributeReader& attributes) override {
        Note(name);
        // The base class calls Read again below, so a second call must give the same attributes.
        for (const SaxAttribute& attribute : attributes.Read()) Note(*attribute.name);
        Recorder::StartElement(name, attributes);
    }

    void Note(const SaxName& name) {
        events += "#" + std::to_string(name.index);
        // The map keeps the first address seen for a URI, and a later name with an equal URI must
        // point to that same address.
        EXPECT_EQ(uris.try_emplace(*name.uri, name.uri).first->second, name.uri) << ToUtf8(name.local);
    }

    std::map<WStr, const WStr*> uris;
};

TEST(SaxRecording, GivesASecondPassWhatTheFirstWasGiven) {
    const std::string xml =
        "<!DOCTYPE a [<!ENTITY e 'x&amp;y'>]><p:a xmlns:p='u' xmlns='v' p:x='&e;' y='2'> <b z='3'>t&e;</b>"
        "<p:b p:x=''/><![CDATA[<]]>" +
        Repeat("<c>text</c>", 30000) + "<d v='" + Repeat("v", 200) + "'>" + Repeat("w", 100000) + "</d></p:a>";
    NameRecorder first;
    // SIZE_MAX leaves the recording in effect without a limit.
    SaxRecording recording(first, SIZE_MAX);
    ASSERT_FALSE(SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), recording));
    ASSERT_TRUE(recording.IsWhole());
    NameRecorder second;
    recording.Replay(second);
    EXPECT_EQ(second.events, first.events);
    // An index belongs to a URI and local name together, in the order of first use: b in v is 3
    // and b in u is 5, while the second p:x gets 1 again.
    EXPECT_THAT(first.events,
                testing::StartsWith("[p=u][=v]#0#1#2<{u}a x=x&y y=2> #3#4<{v}b z=3>tx&y/#5#1<{u}b x=>/<"));
}

// The parser cuts a text at each reference; the second pass is given it whole.
TEST(SaxRecording, GivesTheSecondPassATextInOnePiece) {
    struct Pieces : Recorder {
        void Characters(std::string_view utf8) override { events += "[" + std::string(utf8) + "]"; }
    };
    const std::string xml = "<a>x&amp;y&#65;<b/>z<c>&lt;</c>w&amp;</a>";
    Pieces first;
    SaxRecording recording(first, SIZE_MAX);
    ASSERT_FALSE(SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), recording));
    EXPECT_EQ(first.events, "<a>[x][&][y][A]<b>/[z]<c>[<]/[w][&]/");
    Pieces second;
    recording.Replay(second);
    // Pieces are joined only up to the next tag, so the z stays apart from the text before b.
    EXPECT_EQ(second.events, "<a>[x&yA]<b>/[z]<c>[<]/[w&]/");
}

// Past its limit, a recording keeps nothing, and the first pass is given every event all the same.
TEST(SaxRecording, IsGivenUpBeyondItsLimit) {
    const std::string xml = "<a x='1'>" + Repeat("<b>text</b>", 100) + "</a>";
    Recorder first;
    // The hundred texts alone take 400 bytes, twice the limit.
    SaxRecording recording(first, 200);
    ASSERT_FALSE(SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), recording));
    EXPECT_FALSE(recording.IsWhole());
    EXPECT_EQ(first.events, Parse(xml));
}

// The recording's limit bounds its memory: an event that takes more than half of a block leaves no half block unused.
TEST(SaxRecording, HoldsLittleMoreThanItKeeps) {
    constexpr int kElements = 16;
    const std::string value(140'000, 'v');
    const auto stream = MakeRef<MemoryStream>(AsBytes("<a>" + Repeat("<b v='" + value + "'/>", kElements) + "</a>"));
    Recorder first;
    // Measured after the stream was made, so the source document is not counted.
    const size_t before = HeapInUse();
    SaxRecording recording(first, SIZE_MAX);
    ASSERT_FALSE(SaxParse(*stream, recording));
    first.events.clear();
    // Clearing alone would keep the string's capacity, which would then count as held by the
    // recording.
    first.events.shrink_to_fit();
    const size_t held = HeapInUse() - before;
    // The values take 16 * 140,000 = 2,240,000 bytes, so the bound is 2,800,000.
    EXPECT_LT(held, kElements * value.size() * 5 / 4);
}

}  // namespace
}  // namespace wordml::test
