// The text of the in-memory document, and the one place through which it changes.
#pragma once

#include "host/text/range_tables.h"
#include "hostapi/data_notify.h"
#include "hostapi/text_service.h"
#include "model/content_pool.h"

namespace wordml::host {

class TextModel final : public IRReadIteratorFactory, public IRDataNotifyRegistry {
public:
    explicit TextModel(const BagPtr& guard_paragraph) : stories_(guard_paragraph) {}

    Stories& GetStories() { return stories_; }
    RangeTables& GetRangeTables() { return range_tables_; }

    std::unique_ptr<IRReadIterator> CreateReadIterator(Range limits) override;
    WStr GetText(Range range) const override;
    Result InsertText(Cp position, WStrView text, const BagPtr& run) override;
    Result InsertSpecialChar(Cp position, char16_t character, const BagPtr& run) override;
    void ApplyParaProperties(Range range, const BagPtr& paragraph) override;
    void ApplyProperties(Range range, const BagPtr& run) override;
    void DeleteRange(Range range) override;

    void Advise(std::string_view, IRZorDataNotifyReceiver& receiver) override { receivers_.push_back(&receiver); }
    void Unadvise(IRZorDataNotifyReceiver& receiver) override { std::erase(receivers_, &receiver); }

private:
    // The one bag that the document keeps for all that are equal to this; null is an empty one.
    const BagPtr& Share(const BagPtr& bag, const PropBagSchema& schema);

    Result Insert(Cp position, WStrView text, const BagPtr& run, bool may_join);
    void OnChanged(const Story& story, Cp position, Cp delta);

    Stories stories_;
    RangeTables range_tables_{stories_};
    ContentPool<RPropertyBag> bags_;
    std::vector<IRZorDataNotifyReceiver*> receivers_;
};

}  // namespace wordml::host
