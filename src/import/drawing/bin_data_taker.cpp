#include "import/drawing/bin_data_taker.h"

#include "xmlfx/token.h"

namespace wordml {

std::optional<DecodedBinData> DecodedBinDataList::Take(size_t element_ordinal) {
    while (next_ < parts_.size() && parts_[next_].element_ordinal < element_ordinal) parts_[next_++].bytes = {};
    if (next_ == parts_.size() || parts_[next_].element_ordinal != element_ordinal) return std::nullopt;
    DecodedBinData part = std::move(parts_[next_++]);
    if (next_ == parts_.size()) Clear();
    return part;
}

void DecodedBinDataList::Clear() {
    parts_ = {};
    next_ = 0;
}

BinDataTaker::Kind BinDataTaker::KindOf(const SaxName& name) {
    if (name.index >= kinds_.size()) kinds_.resize(name.index + 1);
    NameKind& known = kinds_[name.index];
    if (known.uri != name.uri) {
        const bool in_w = *name.uri == tok::w::kUri;
        known = {name.uri, in_w && name.local == u"binData"      ? Kind::BinData
                           : in_w && name.local == u"docOleData" ? Kind::DocOleData
                                                                 : Kind::Other};
    }
    return known.kind;
}

void BinDataTaker::StartElement(const SaxName& name, AttributeReader& attributes) {
    ++element_ordinal_;
    const Kind kind = KindOf(name);
    if (kind == Kind::BinData && part_depth_ == 0 && (open_.empty() || open_.back() != Kind::DocOleData)) {
        if (recording_.IsWhole()) {
            part_depth_ = open_.size() + 1;
            part_ordinal_ = element_ordinal_;
            part_has_text_ = false;
        } else {
            parts_.Clear();
        }
    }
    open_.push_back(kind);
    recording_.StartElement(name, attributes);
}

void BinDataTaker::EndElement() {
    if (part_depth_ != 0 && part_depth_ == open_.size()) EndPart();
    open_.pop_back();
    recording_.EndElement();
}

// An element without text is no part, and the second pass finds none.
void BinDataTaker::EndPart() {
    part_depth_ = 0;
    Bytes bytes = bytes_.Take();
    std::optional<vml::PatternNumber> pattern = pattern_.Find();
    pattern_ = {};
    if (!recording_.IsWhole()) return parts_.Clear();
    if (part_has_text_) parts_.Add({part_ordinal_, std::move(bytes), pattern});
}

void BinDataTaker::Characters(std::string_view utf8) {
    if (part_depth_ == 0 || part_depth_ != open_.size()) return recording_.Characters(utf8);
    part_has_text_ = part_has_text_ || !utf8.empty();
    bytes_.Add(utf8);
    pattern_.Add(utf8);
}

}  // namespace wordml
