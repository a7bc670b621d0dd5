/*
 * Drives RXmlWriter against streams held in memory or in a temporary file and compares the bytes
 * that arrive with literal text. Written collects the output of a callback, while WriteTo pushes
 * plain bytes into a GrudgingStream and turns a thrown XrbException into a Result. The last test
 * runs one callback through two writers, so that a stream written with its binary parts left out
 * can be joined again and compared with the direct output. In each path the writer is closed
 * before its stream is read.
 */
#include "export/core/xml_writer.h"

#include "support/fixture.h"

namespace wordml::test {
namespace {

using namespace std::string_literals;

std::string Written(const std::function<void(RXmlWriter&)>& write) {
    const auto stream = MakeRef<MemoryStream>();
    RXmlWriter writer(stream);
    write(writer);
    writer.Close();
    // Copies the bytes out, as the local stream is released on return.
    return std::string(AsChars(stream->GetBytes()));
}

// Takes at most `take` bytes of a write, after `failures` writes that fail.
struct GrudgingStream : MemoryStream {
    Result Write(ByteView bytes, size_t& written) override {
        // Recorded before a write can fail or be shortened, so it measures what the writer asked
        // for, not what was taken.
        largest = std::max(largest, bytes.size());
        // The size is tested first, so writes that fit the buffer use up no failures.
        if (bytes.size() > RXmlOutBuffer::kCapacity && failures-- > 0) return Result::WriteFault;
        return MemoryStream::Write(bytes.first(std::min(bytes.size(), take)), written);
    }
    Result Commit() override { return commit; }

    size_t take = SIZE_MAX;
    int failures = 0;
    Result commit = Result::Ok;
    size_t largest = 0;
};

// A loss of bytes that nothing reports comes back as Fail, which no caller here expects, so it
// cannot pass for one of the intended errors.
Result WriteTo(const RefPtr<GrudgingStream>& stream, size_t size) {
    try {
        RXmlWriter writer(stream);
        writer.WriteRawBytes(Bytes(size, 'x'));
        writer.Close();
        return stream->GetBytes().size() == size ? Result::Ok : Result::Fail;
    } catch (const XrbException& failure) {
        return failure.GetResult();
    }
}

TEST(XmlWriter, EscapesTextAndAttributes) {
    // The s suffix keeps the embedded null, which a plain literal would end at. The null, the
    // unpaired surrogate and U+FFFE are missing from the expected output, while U+0001 is spelled
    // out as _x0001_.
    const WStr text = u"a<b&\"'>\t\n\r\1\0é𝒙"s + char16_t{0xD800} + u"A\uFFFE";
    EXPECT_EQ(Written([&](RXmlWriter& writer) {
                  writer.WriteElement("e", [&] {
                      // The tab is escaped here but not in the text below: a parser turns a
                      // literal tab in an attribute into a space.
                      writer.WriteStringAttr("v", text);
                      writer.WriteText(text);
                      // The bytes CB CE are 宋 in GBK.
                      writer.WriteNarrowText("<\xCB\xCE");
                      writer.WriteEmptyElement("f");
                  });
              }),
              "<e v=\"a&lt;b&amp;&quot;'&gt;&#9;&#10;&#13;_x0001_é𝒙A\">"
              "a&lt;b&amp;&quot;'&gt;\t&#10;&#13;_x0001_é𝒙A&lt;宋<f/></e>");
    EXPECT_EQ(Written([](RXmlWriter& writer) { writer.WriteText(FromUtf8(Repeat("\1𝒙", 2000))); }),
              Repeat("_x0001_𝒙", 2000));
    // Plain blocks, and blocks with one character to escape or encode anywhere in them, across the buffer's end.
    EXPECT_EQ(Written([](RXmlWriter& writer) { writer.WriteText(FromUtf8(Repeat("plain text é&", 700))); }),
              Repeat("plain text é&amp;", 700));
}

TEST(XmlWriter, FormatsValuesAndSkipsDefaults) {
    const std::string written = Written([](RXmlWriter& writer) {
        EXPECT_FALSE(writer.WriteIntAttr("skipped", 0, 0));
        // A difference of 1e-10 still counts as the default.
        EXPECT_FALSE(writer.WriteDoubleAttr("skipped", 1 + 1e-10, 1));
        // Only the low three bytes are written, so 0x12345678 gives 345678; Hex4 below keeps the
        // low two, 5678.
        writer.WriteUIntAttr("a", 0x12345678, NumberMode::HashRgb);
        writer.WriteUIntAttr("b", 0x12345678, NumberMode::Hex4);
        writer.WriteFloatAttr("c", 0.1F);
        writer.WriteDoubleAttr("d", 74.1);
        writer.WriteInt64Attr("e", INT64_MIN);
        // Day 0 is 1899-12-30, so 2.5 is noon on 1 January 1900.
        writer.WriteDateAttr("f", 2.5);
        writer.WriteRawStringAttr("g", u"&x;");
        writer.WriteColorText(0xFF00AB, NumberMode::Rgb);
        writer.WriteBoolText(true);
    });
    EXPECT_EQ(written, R"( a="#345678" b="5678" c="0.1" d="74.1" e="-9223372036854775808")"
                       R"( f="1900-01-01T12:00:00" g="&x;"FF00ABTrue)");
}

TEST(XmlWriter, OnlyLargeWritesAreRetried) {
    const auto stream = [](size_t take, int failures, Result commit = Result::Ok) {
        auto made = MakeRef<GrudgingStream>();
        std::tie(made->take, made->failures, made->commit) = std::tie(take, failures, commit);
        return made;
    };
    // Nineteen failures are survived and twenty, below, are not: a large write gets twenty
    // attempts. Each accepted write is also short, and the writer goes on with the rest.
    const auto patient = stream(500'000, 19);
    EXPECT_EQ(WriteTo(patient, 3'000'000), Result::Ok);
    EXPECT_EQ(patient->largest, 1'024'000);

    EXPECT_EQ(WriteTo(stream(SIZE_MAX, 20), 3'000'000), Result::WriteFault);
    EXPECT_EQ(WriteTo(stream(SIZE_MAX, 1), 100'000), Result::WriteFault);
    EXPECT_EQ(WriteTo(stream(10, 0), 100), Result::StorageAccessDenied);
    EXPECT_EQ(WriteTo(stream(SIZE_MAX, 0, Result::MediumFull), 100), Result::MediumFull);
}

// A writer that sets the binary parts aside leaves their text out of its stream, and the writer that appends the stream
// writes each in its place: the bytes of a writer that wrote them at once, whether the stream is a file or in memory.
TEST(XmlWriter, PartsSetAsideAreWrittenInTheirPlacesWhereTheStreamIsAppended) {
    const auto part = [](size_t size) {
        Bytes bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + size);
        return std::make_shared<const Bytes>(std::move(bytes));
    };
    // A part at the start, an empty one, and text between parts both shorter and longer than a piece of the stream.
    const std::vector<SharedBytes> parts = {part(100), part(0), part(57 * 3), part(300'000), part(1)};
    const auto write = [&](RXmlWriter& writer) {
        writer.WriteBase64Lines(parts[0]);
        for (size_t i = 1; i < parts.size(); ++i) {
            writer.WriteElement("w:binData", [&] {
                writer.WriteIntAttr("n", static_cast<int32_t>(i));
                writer.WriteBase64Lines(parts[i]);
            });
            writer.WriteRawBytes(Bytes(i == 2 ? 600'000 : 10, 'x'));
        }
    };
    const std::string whole = Written(write);
    // An empty part adds no text, so its element closes itself.
    ASSERT_EQ(whole.substr(whole.find("<w:binData n=\"1\""), 20), "<w:binData n=\"1\"/>xx");

    for (const bool on_disk : {true, false}) {
        const RefPtr<IStream> aside_stream =
            on_disk ? CreateTemporaryStream("wordml-test-") : RefPtr<IStream>(MakeRef<MemoryStream>());
        ASSERT_TRUE(aside_stream);
        RXmlWriter aside(aside_stream, RXmlWriter::Parts::Aside);
        write(aside);
        aside.Close();
        ASSERT_EQ(aside_stream->Seek(0), Result::Ok);

        const auto out = MakeRef<MemoryStream>();
        RXmlWriter writer(out);
        // These three bytes shift the output against the appended stream, so the places of the
        // parts must be counted from that stream's start.
        writer.WriteRawBytes(AsBytes("<r>"));
        writer.WriteRawStream(*aside_stream, aside.TakeAsideParts());
        writer.Close();
        EXPECT_TRUE(AsChars(out->GetBytes()) == "<r>" + whole) << on_disk;
    }
}

}  // namespace
}  // namespace wordml::test
