// A tracked change of a paragraph's numbering: who made it, and the number that the paragraph had before.
#pragma once

#include <array>

#include "model/author.h"
#include "model/number_format.h"
#include "model/prop_value.h"
#include "runtime/ole_date.h"

namespace wordml {

struct TxAutoNumXst {
    struct Level {
        uint8_t position = 0;  // of its placeholder in the number text, from 1; 0 when the text has none
        NumberFormat format = NumberFormat::Decimal;
        uint32_t number = 0;

        bool operator==(const Level&) const = default;
    };

    WStr number_text;  // the characters 1 to 9 stand for the numbers of the levels
    std::array<Level, 9> levels;
    bool changed = false;
    AuthorId author = 0;
    OleDate date = 0;

    bool operator==(const TxAutoNumXst&) const = default;
};

// The value of ParaProp_ListDef. Bags share it, so it never changes.
class TxAutoNumRM final : public IRPropObject {
public:
    explicit TxAutoNumRM(TxAutoNumXst record) : record_(std::move(record)) {}

    const TxAutoNumXst& GetRecord() const { return record_; }

    bool Equals(const IRPropObject& other) const override {
        const auto* change = dynamic_cast<const TxAutoNumRM*>(&other);
        return change && change->record_ == record_;
    }

    size_t Hash() const override {
        size_t hash = HashCombine(std::hash<WStr>()(record_.number_text), std::hash<OleDate>()(record_.date));
        for (const TxAutoNumXst::Level& level : record_.levels) hash = HashCombine(hash, level.number);
        return HashCombine(hash, record_.author);
    }

private:
    const TxAutoNumXst record_;
};

}  // namespace wordml
