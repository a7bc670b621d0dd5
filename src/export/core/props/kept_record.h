// An export record that is kept for long, by the caches that hold many of them, and only where it writes something.
#pragma once

#include <memory>

namespace wordml {

// Reads as an empty record when the one it was given was empty.
template <class Record>
class RXmlKeptRecord {
public:
    RXmlKeptRecord() = default;

    // Implicit, so that a record that has been built can be assigned.
    RXmlKeptRecord(Record record)
        : record_(record == Record() ? nullptr : std::make_unique<const Record>(std::move(record))) {}

    const Record& operator*() const { return record_ ? *record_ : GetEmpty(); }
    const Record* operator->() const { return &**this; }

private:
    static const Record& GetEmpty() {
        static const Record empty;
        return empty;
    }

    std::unique_ptr<const Record> record_;
};

}  // namespace wordml
