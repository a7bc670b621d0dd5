// Keeps the markup of the properties of a row or cell for the next one that has the same.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "export/core/xml_writer.h"

namespace wordml {

// The rows and cells of a table are mostly formatted alike, and their properties come to the same bytes each time: a
// record that equals one of those written last is written as its bytes. A few are kept, since rows are often banded,
// shaded in turns. One with a formatting change is written anew, since the change has an id of its own.
template <class Record>
class RXmlRecordMarkup {
public:
    using WriteRecord = void (*)(const Record& record, RXmlWriter& writer);

    explicit RXmlRecordMarkup(WriteRecord write) : write_(write) {}

    void Write(const Record& record, RXmlWriter& writer) {
        if (record.revision) return write_(record, writer);
        if (const auto found = Find(record)) {
            last_ = *found;
        } else {
            last_ = std::exchange(oldest_, (oldest_ + 1) % kept_.size());
            kept_[last_] = {record, CaptureMarkup([&](RXmlWriter& markup) { write_(record, markup); })};
        }
        writer.WriteRawBytes(kept_[last_].bytes);
    }

private:
    struct Kept {
        std::optional<Record> record;
        Bytes bytes;
    };

    // The one written last is looked at first.
    std::optional<size_t> Find(const Record& record) const {
        if (kept_[last_].record == record) return last_;
        for (size_t i = 0; i < kept_.size(); ++i) {
            if (kept_[i].record == record) return i;
        }
        return std::nullopt;
    }

    WriteRecord write_;
    std::array<Kept, 4> kept_;
    size_t last_ = 0;    // written last
    size_t oldest_ = 0;  // to be replaced next
};

}  // namespace wordml
