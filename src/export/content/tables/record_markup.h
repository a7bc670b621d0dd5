// Keeps the markup of the properties of a row or cell for the next one that has the same.
#pragma once

#include <optional>

#include "export/core/xml_writer.h"

namespace wordml {

// The rows and cells of a table are mostly formatted alike, and their properties come to the same bytes each time: a
// record that equals the one written last is written as its bytes. One with a formatting change is written anew, since
// the change has an id of its own.
template <class Record>
class RXmlRecordMarkup {
public:
    using WriteRecord = void (*)(const Record& record, RXmlWriter& writer);

    explicit RXmlRecordMarkup(WriteRecord write) : write_(write) {}

    void Write(const Record& record, RXmlWriter& writer) {
        if (record.revision) return write_(record, writer);
        if (record != last_) {
            bytes_ = CaptureMarkup([&](RXmlWriter& markup) { write_(record, markup); });
            last_ = record;
        }
        writer.WriteRawBytes(bytes_);
    }

private:
    WriteRecord write_;
    std::optional<Record> last_;
    Bytes bytes_;
};

}  // namespace wordml
