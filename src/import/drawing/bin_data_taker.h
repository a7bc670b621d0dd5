// The first pass decodes the binary parts, so that the recording of its events need not keep their base64.
#pragma once

#include <optional>
#include <vector>

#include "common/base64.h"
#include "runtime/sax/sax_recording.h"
#include "vml/patterns.h"

namespace wordml {

// A w:binData's bytes, decoded before the second pass comes to the element.
struct DecodedBinData {
    size_t element_ordinal;  // as the dispatcher counts the start tags
    Bytes bytes;
    std::optional<vml::PatternNumber> pattern;
};

// The parts decoded by the first pass, which the second takes in their order.
class DecodedBinDataList {
public:
    void Add(DecodedBinData part) { parts_.push_back(std::move(part)); }

    // How many are still to be taken.
    size_t GetCount() const { return parts_.size() - next_; }

    // That of the element with this ordinal, once. Those of earlier elements, which the second pass passed over, go.
    std::optional<DecodedBinData> Take(size_t element_ordinal);

    void Clear();

private:
    std::vector<DecodedBinData> parts_;  // by ordinal
    size_t next_ = 0;
};

// Stands between the parser and the recording of the first pass. The text of each w:binData that the second pass reads
// as a part, that is of any outside the document's OLE data, is decoded into the list and left out of the recording.
// Once the recording is given up, the second pass parses again: the list is cleared, and nothing more is taken.
class BinDataTaker final : public ContentHandler {
public:
    BinDataTaker(SaxRecording& recording, DecodedBinDataList& parts) : recording_(recording), parts_(parts) {}

    void StartPrefixMapping(WStrView prefix, WStrView uri) override { recording_.StartPrefixMapping(prefix, uri); }
    void StartElement(const SaxName& name, AttributeReader& attributes) override;
    void EndElement() override;
    void Characters(std::string_view utf8) override;

private:
    enum class Kind : char { Unknown, BinData, DocOleData, Other };
    struct NameKind {
        const WStr* uri = nullptr;
        Kind kind = Kind::Unknown;
    };

    Kind KindOf(const SaxName& name) {
        if (name.index < kinds_.size() && kinds_[name.index].uri == name.uri) return kinds_[name.index].kind;
        return KindOfNew(name);
    }
    [[gnu::noinline]] Kind KindOfNew(const SaxName& name);
    void EndPart();

    SaxRecording& recording_;
    DecodedBinDataList& parts_;
    size_t element_ordinal_ = 0;
    std::vector<NameKind> kinds_;  // by the name's index
    size_t depth_ = 0;             // of the innermost element open, counted from 1
    size_t ole_data_depth_ = 0;    // of the w:docOleData open, or 0
    // The part whose text is taken while it is the innermost element: its depth, or 0.
    size_t part_depth_ = 0;
    size_t part_ordinal_ = 0;
    bool part_has_text_ = false;
    Base64Decoder bytes_;
    vml::PatternImageText pattern_;
};

}  // namespace wordml
