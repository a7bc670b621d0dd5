/*
 * Splits the text of a numbering change into literal characters, which go to the record's number
 * text, and level placeholders, which go there as a character whose code is the level. The groups
 * behind a placeholder fill that level's number and format.
 */
#include "import/text/annotations/number_text.h"

#include "runtime/numbers.h"

namespace wordml {
namespace {

uint32_t TakeDigits(WStrView& text) {
    // A group without digits counts as 0, and so does a number that cannot be read.
    return !text.empty() && IsDigit(text.front()) ? TakeUInt32(text).value_or(0) : 0;
}

class NumberTextParser {
public:
    explicit NumberTextParser(TxAutoNumXst& record) : record_(record) {}

    // "%1:3:0:.%2:1:4:)" gives four characters: code 1, a full stop, code 2 and a bracket. Level 1
    // gets position 1, number 3 and format 0; level 2 gets position 3, number 1 and format 4.
    void Parse(WStrView text) {
        record_.number_text.clear();
        while (!text.empty()) {
            const char16_t character = text.front();
            text.remove_prefix(1);
            if (character == u':') {
                // The colon that ends a pair of groups comes here too, but no level is open by
                // then, so it adds nothing.
                ReadGroup(TakeDigits(text));
            } else if (character == u'%' && !text.empty() && IsDigit(text.front())) {
                ReadPlaceholder(text.front() - u'0');
                text.remove_prefix(1);
            } else {
                record_.number_text += character;
            }
        }
    }

private:
    // There is no level 0.
    void ReadPlaceholder(int level) {
        level_ = level == 0 ? nullptr : &record_.levels[level - 1];
        group_count_ = 0;
        if (!level_) return;
        record_.number_text += static_cast<char16_t>(level);
        // Taken after the append, so positions count from 1.
        level_->position = static_cast<uint8_t>(record_.number_text.size());
    }

    void ReadGroup(uint32_t value) {
        if (!level_) return;
        if (group_count_++ == 0) {
            level_->number = value;
        } else {
            level_->format = static_cast<NumberFormat>(static_cast<uint8_t>(value));
            level_ = nullptr;
        }
    }

    TxAutoNumXst& record_;
    TxAutoNumXst::Level* level_ = nullptr;  // the one that the next group describes
    int group_count_ = 0;
};

}  // namespace

void ParseNumberText(WStrView original, TxAutoNumXst& record) {
    // Tested before parsing, because the parser would drop a lone colon instead of keeping it as
    // the bullet.
    if (original.size() == 1) {
        record.number_text = original;
        for (TxAutoNumXst::Level& level : record.levels) level.format = NumberFormat::Bullet;
    } else if (!original.empty()) {
        NumberTextParser(record).Parse(original);
    }
}

}  // namespace wordml
