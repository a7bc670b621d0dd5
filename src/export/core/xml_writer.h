// The XML writer, through which every byte of an export goes.
#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "export/core/out_buffer.h"
#include "runtime/guid.h"
#include "runtime/ole_date.h"

namespace wordml {

enum class NumberMode {
    Rgb,      // RRGGBB
    HashRgb,  // #RRGGBB
    Decimal,
    Hex8,
    Hex4,
};

// Writes UTF-8, keeps no element stack and never indents. Names are ASCII or UTF-8 and are never escaped. A narrow
// value or text is in code page 936, which ASCII is a part of. A failure of the stream throws XrbException.
//
// Attributes belong right behind their StartElement. An attribute writer that is given `skip_if` writes nothing when
// the value is that default; each tells whether it wrote.
class RXmlWriter {
public:
    using Name = std::string_view;
    template <class T>
    using Default = std::optional<T>;

    // A writer that sets the binary parts aside leaves their text out of its stream, to be written where that stream
    // is appended to another writer, and holds the parts until then.
    enum class Parts { Inline, Aside };

    explicit RXmlWriter(RefPtr<IStream> stream, Parts parts = Parts::Inline)
        : out_(std::move(stream)), parts_aside_(parts == Parts::Aside) {}

    void WriteProlog(std::string_view prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");
    void Close() { out_.Close(); }
    void Discard() { out_.Discard(); }

    // ---- Elements

    void StartElement(Name name);
    void EndElement(Name name);

    // `content` writes the attributes and then the children.
    template <std::invocable Content>
    void WriteElement(Name name, const Content& content) {
        StartElement(name);
        content();
        EndElement(name);
    }

    void WriteEmptyElement(Name name);

    // <name w:val="value"/>
    void WriteValElement(Name name, WStrView value);
    void WriteValElement(Name name, std::string_view value);
    void WriteValElement(Name name, int32_t value);

    // <name/> for on, <name w:val="off"/> for off.
    void WriteOnOffElement(Name name, bool on);

    // ---- Attributes

    bool WriteStringAttr(Name name, WStrView value, Default<WStrView> skip_if = {});
    bool WriteNarrowAttr(Name name, std::string_view value, Default<std::string_view> skip_if = {});
    bool WriteRawStringAttr(Name name, WStrView value, Default<WStrView> skip_if = {});
    bool WriteBoolAttr(Name name, bool value, Default<bool> skip_if = {});  // "1" or "0"
    bool WriteIntAttr(Name name, int32_t value, Default<int32_t> skip_if = {});
    bool WriteInt64Attr(Name name, int64_t value, Default<int64_t> skip_if = {});
    bool WriteUIntAttr(Name name, uint32_t value, NumberMode mode, Default<uint32_t> skip_if = {});
    bool WriteFloatAttr(Name name, float value, Default<float> skip_if = {});     // the shortest text of the float
    bool WriteDoubleAttr(Name name, double value, Default<double> skip_if = {});  // the shortest text
    void WriteDateAttr(Name name, OleDate date);

    // ---- Text

    void WriteText(WStrView text);
    void WriteNarrowText(std::string_view text);
    void WriteRawNarrowText(std::string_view text);
    void WriteRawBytes(ByteView bytes);

    // The base64 of a binary part, in lines of 76 digits, each ended by CRLF. Bytes that are shared stay as they are
    // until the export ends, and may be set aside.
    void WriteBase64Lines(ByteView bytes);
    void WriteBase64Lines(const SharedBytes& bytes);

    // The rest of a stream that a writer wrote, with the parts that it set aside.
    void WriteRawStream(IStream& from, std::span<const RXmlAsidePart> parts = {});
    std::vector<RXmlAsidePart> TakeAsideParts() { return std::exchange(aside_parts_, {}); }

    void WriteColorText(uint32_t rgb, NumberMode mode);
    void WriteBoolText(bool value);  // "True" or "False"
    void WriteIntText(int64_t value);

private:
    enum class Escape { None, Text, Attribute };

    void CloseStartTag();
    template <class Text>
    bool WriteAttribute(Name name, Text value, Escape escape);
    void Put(WStrView text, Escape escape);
    void Put(std::string_view text, Escape escape);

    RXmlOutBuffer out_;
    bool start_tag_open_ = false;
    bool parts_aside_;
    std::vector<RXmlAsidePart> aside_parts_;
};

class RMsXml2003Writer final : public RXmlWriter {
public:
    using RXmlWriter::RXmlWriter;
};

// The bytes that `write` gives a writer of their own, to be written again as they stand where the same markup recurs.
template <std::invocable<RXmlWriter&> Write>
Bytes CaptureMarkup(Write&& write) {
    const auto stream = MakeRef<MemoryStream>();
    RXmlWriter writer(stream);
    write(writer);
    writer.Close();
    return stream->GetBytes();
}

}  // namespace wordml
