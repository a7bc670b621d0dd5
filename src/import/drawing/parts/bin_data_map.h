// The binary parts of a document: the w:binData elements, which its drawings refer to by name.
#pragma once

#include <optional>

#include "model/picture_data.h"
#include "runtime/picture_info.h"
#include "runtime/wstr_map.h"
#include "vml/patterns.h"

namespace wordml {

struct RXmlBinData {
    PictureType type = PictureType::Unknown;
    SharedBytes bytes;  // never null; shared with every picture that shows the part
    PictureInfo picture;
    std::optional<vml::PatternNumber> pattern;
};

// The part of these decoded bytes. A compressed metafile is expanded, and taken from the budget. One that cannot be
// expanded stays as it is.
RXmlBinData MakeBinData(WStrView name, Bytes bytes, std::optional<vml::PatternNumber> pattern,
                        size_t& expansion_budget);

class RXmlBinDataMap {
public:
    // Replaces an earlier part of that name.
    void Add(WStrView name, RXmlBinData part);

    // Room for so many parts in all, so that the map need not grow part by part.
    void Reserve(size_t count) { parts_.reserve(count); }

    bool IsEmpty() const { return parts_.empty(); }

    // A "wordml:" name that is not found as it stands may differ in case and in the number of its slashes.
    const RXmlBinData* Find(WStrView name) const;

private:
    void IndexFileName(WStrView name) const;

    WStrMap<RXmlBinData> parts_;
    // By what follows "wordml://", in lower case. Made on the first name that is not found as it stands, which few
    // documents have, and kept up from then on.
    mutable std::optional<WStrMap<WStr>> names_by_file_name_;
};

}  // namespace wordml
