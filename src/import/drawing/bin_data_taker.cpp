/*
 * Decodes binary parts while the first pass is recorded, and hands them out again by element
 * ordinal. BinDataTaker passes its events on to the recording, except for a part's own text, which
 * feeds the base64 decoder and the pattern search until the end tag files the result. Take then
 * walks the list forward only, so it must be asked with rising ordinals.
 */
#include "import/drawing/bin_data_taker.h"

#include "xmlfx/token.h"

namespace wordml {

// With parts at ordinals 5 and 9, Take(7) empties part 5 and finds nothing, and a later Take(9)
// still gets its part.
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

// Remembers the kind, so that the names are compared as text once. KindOf comes back here when an
// index turns up with another URI pointer, and the entry is replaced.
BinDataTaker::Kind BinDataTaker::KindOfNew(const SaxName& name) {
    if (name.index >= kinds_.size()) kinds_.resize(name.index + 1);
    const bool in_w = *name.uri == tok::w::kUri;
    kinds_[name.index] = {name.uri, in_w && name.local == u"binData"      ? Kind::BinData
                                    : in_w && name.local == u"docOleData" ? Kind::DocOleData
                                                                          : Kind::Other};
    return kinds_[name.index].kind;
}

void BinDataTaker::StartElement(const SaxName& name, AttributeReader& attributes) {
    // Counts every start tag, whatever its kind, or the ordinals would not match those that Take
    // is given.
    ++element_ordinal_;
    ++depth_;
    const Kind kind = KindOf(name);
    if (kind == Kind::DocOleData && ole_data_depth_ == 0) ole_data_depth_ = depth_;
    if (kind == Kind::BinData && part_depth_ == 0 && ole_data_depth_ == 0) {
        if (recording_.IsWhole()) {
            part_depth_ = depth_;
            part_ordinal_ = element_ordinal_;
            part_has_text_ = false;
        } else {
            parts_.Clear();
        }
    }
    recording_.StartElement(name, attributes);
}

void BinDataTaker::EndElement() {
    // Both tests need the depth of the element that is ending, so they come before the decrement.
    // A depth of 0 means none and cannot match here.
    if (part_depth_ == depth_) EndPart();
    if (ole_data_depth_ == depth_) ole_data_depth_ = 0;
    --depth_;
    recording_.EndElement();
}

// An element without text is no part, and the second pass finds none.
void BinDataTaker::EndPart() {
    part_depth_ = 0;
    Bytes bytes = bytes_.Take();
    std::optional<vml::PatternNumber> pattern = pattern_.Find();
    // Reset even when the part is dropped, so that the next one starts afresh.
    pattern_ = {};
    if (!recording_.IsWhole()) return parts_.Clear();
    if (part_has_text_) parts_.Add({part_ordinal_, std::move(bytes), pattern});
}

void BinDataTaker::Characters(std::string_view utf8) {
    // Text of an element nested in the part is recorded as usual.
    if (part_depth_ == 0 || part_depth_ != depth_) return recording_.Characters(utf8);
    part_has_text_ = part_has_text_ || !utf8.empty();
    bytes_.Add(utf8);
    pattern_.Add(utf8);
}

}  // namespace wordml
