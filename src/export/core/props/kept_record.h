// An export record that a cache keeps for the whole export. A document may call for many thousands of them, most of
// them empty, so an empty one takes no room.
#pragma once

#include <memory>

namespace wordml {

// Reads as an empty record when it was given an empty one.
template <class Record>
class RXmlKeptRecord {
public:
    RXmlKeptRecord() = default;

    // Implicit, so that a record that has been built can be assigned.
    RXmlKeptRecord(Record record)
        : record_(record == GetEmpty() ? nullptr : std::make_unique<const Record>(std::move(record))) {}

    bool IsEmpty() const { return !record_; }
    const Record& operator*() const { return record_ ? *record_ : GetEmpty(); }
    const Record* operator->() const { return &**this; }

private:
    static const Record& GetEmpty() {
        static const Record empty{};
        return empty;
    }

    std::unique_ptr<const Record> record_;
};

}  // namespace wordml
