#include "import/drawing/bin_data_taker.h"

#include "support/fixture.h"
#include "xmlfx/token.h"

namespace wordml::test {
namespace {

// Writes the events down as <name>text/
struct Recorder : ContentHandler {
    void StartPrefixMapping(WStrView, WStrView) override {}
    void StartElement(const SaxName& name, AttributeReader&) override { events += "<" + ToUtf8(name.local) + ">"; }
    void EndElement() override { events += "/"; }
    void Characters(std::string_view utf8) override { events += utf8; }

    std::string events;
};

std::string Document(const std::string& content) {
    return "<w:wordDocument xmlns:w='" + ToUtf8(tok::w::kUri) + "' xmlns:v='urn:schemas-microsoft-com:vml'>" + content +
           "</w:wordDocument>";
}

std::string TakenText(DecodedBinDataList& parts, size_t element_ordinal) {
    const std::optional<DecodedBinData> part = parts.Take(element_ordinal);
    return part ? std::string(AsChars(part->bytes)) : "none";
}

// The elements are counted from 1 as the dispatcher counts them: wordDocument, binData at 2 and 3, shape, its binData
// at 5, x, docOleData, its binData at 8. Only the text that a part is made of leaves the recording.
TEST(BinDataTaker, DecodesThePartsAndLeavesTheirTextOutOfTheRecording) {
    const std::string xml = Document(
        "<w:binData w:name='a'>QUJD\nREVG</w:binData><w:binData w:name='e'/>"
        "<v:shape><w:binData>QU<x>kept</x>JD</w:binData></v:shape>"
        "<w:docOleData><w:binData>T0xF</w:binData></w:docOleData><w:t>text</w:t>");
    Recorder first;
    SaxRecording recording(first, SIZE_MAX);
    DecodedBinDataList parts;
    BinDataTaker taker(recording, parts);
    ASSERT_FALSE(SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), taker));
    ASSERT_TRUE(recording.IsWhole());
    Recorder second;
    recording.Replay(second);
    EXPECT_EQ(second.events,
              "<wordDocument><binData>/<binData>/<shape><binData><x>kept///<docOleData><binData>T0xF//"
              "<t>text//");
    EXPECT_EQ(second.events, first.events);

    EXPECT_EQ(TakenText(parts, 2), "ABCDEF");
    EXPECT_EQ(TakenText(parts, 3), "none");
    EXPECT_EQ(TakenText(parts, 5), "ABC");
    EXPECT_EQ(TakenText(parts, 2), "none");
    EXPECT_EQ(TakenText(parts, 8), "none");
}

// A recording given up leaves the second pass to parse again and decode every part itself.
TEST(BinDataTaker, KeepsNoPartOfARecordingGivenUp) {
    const std::string xml =
        Document("<w:binData>QUJD</w:binData>" + Repeat("<w:p>text</w:p>", 50) + "<w:binData>REVG</w:binData>");
    for (const size_t limit : {100, 10'000}) {
        Recorder first;
        SaxRecording recording(first, limit);
        DecodedBinDataList parts;
        BinDataTaker taker(recording, parts);
        ASSERT_FALSE(SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), taker));
        EXPECT_EQ(recording.IsWhole(), limit > 100);
        EXPECT_EQ(TakenText(parts, 2), recording.IsWhole() ? "ABC" : "none") << limit;
    }
}

}  // namespace
}  // namespace wordml::test
