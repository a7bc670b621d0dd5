#include "host/list_table.h"

#include <algorithm>
#include <map>

#include "hostapi/style_sheet.h"

namespace wordml::host {
namespace {

// Only the levels that were set take up memory.
using Levels = std::map<int32_t, ListLevel>;

// The levels of many lists are formatted alike, and are kept as long as the document.
ListLevel WithSharedBags(ListLevel level, ContentPool<RPropertyBag>& bags) {
    if (level.paragraph) level.paragraph = bags.Share(level.paragraph);
    if (level.run) level.run = bags.Share(level.run);
    return level;
}

class Definition final : public IRList {
public:
    Definition(ContentPool<RPropertyBag>& bags, std::optional<uint32_t> lsid) : bags_(bags) { props_.lsid = lsid; }

    // As many as the document gave, up to the last it set; nine for a definition given none.
    int32_t GetLevelCount() const override {
        if (props_.type == ListType::SingleLevel) return 1;
        return levels_->empty() ? kListLevelCount : levels_->rbegin()->first + 1;
    }

    ListLevel GetLevel(int32_t level) const override {
        const auto entry = levels_->find(level);
        return entry == levels_->end() ? ListLevel() : entry->second;
    }

    void SetLevel(int32_t level, const ListLevel& record) override {
        (*levels_)[level] = WithSharedBags(record, bags_);
    }
    void LinkLevelToStyle(int32_t level, const IRStyle& style) override {
        (*levels_)[level].style_name = style.GetName();
    }

    bool HasOverrides() const override { return false; }
    LevelOverride GetOverrideFlags(int32_t) const override { return {}; }
    IRList& GetDefinition() override { return *this; }

    // The levels themselves are shared, so there is no chain to follow and no ring to close.
    void UseLevelsOf(IRList& definition) override {
        levels_ = static_cast<Definition&>(definition.GetDefinition()).levels_;
    }

    const ListDefinitionProps& GetDefinitionProps() const override { return props_; }
    void SetDefinitionProps(const ListDefinitionProps& props) override { props_ = props; }

private:
    ContentPool<RPropertyBag>& bags_;
    std::shared_ptr<Levels> levels_ = std::make_shared<Levels>();
    ListDefinitionProps props_;
};

class List final : public IRList {
public:
    List(IRList& definition, ContentPool<RPropertyBag>& bags) : definition_(definition), bags_(bags) {}

    // A whole level that the list gives past its definition's last is one of its levels as well.
    int32_t GetLevelCount() const override {
        const int32_t count = definition_.GetLevelCount();
        if (definition_.GetDefinitionProps().type == ListType::SingleLevel) return count;
        for (auto entry = overrides_.rbegin(); entry != overrides_.rend(); ++entry) {
            if (entry->second.overridden.whole_level) return std::max(count, entry->first + 1);
        }
        return count;
    }

    ListLevel GetLevel(int32_t level) const override {
        const LevelOverride overridden = GetOverrideFlags(level);
        if (overridden.whole_level) return overrides_.at(level);
        ListLevel record = definition_.GetLevel(level);
        if (overridden.start) record.start = overrides_.at(level).start;
        return record;
    }

    // A new start leaves the rest of an earlier override alone.
    void SetLevel(int32_t level, const ListLevel& record) override {
        ListLevel& kept = overrides_[level];
        if (record.overridden.whole_level) {
            kept = WithSharedBags(record, bags_);
        } else if (record.overridden.start) {
            kept.start = record.start;
            kept.overridden.start = true;
        }
    }

    void LinkLevelToStyle(int32_t level, const IRStyle& style) override {
        if (GetOverrideFlags(level).whole_level) {
            overrides_[level].style_name = style.GetName();
        } else {
            definition_.LinkLevelToStyle(level, style);
        }
    }

    bool HasOverrides() const override { return !overrides_.empty(); }

    LevelOverride GetOverrideFlags(int32_t level) const override {
        const auto entry = overrides_.find(level);
        return entry == overrides_.end() ? LevelOverride() : entry->second.overridden;
    }

    IRList& GetDefinition() override { return definition_; }
    void UseLevelsOf(IRList& definition) override { definition_.UseLevelsOf(definition); }

    const ListDefinitionProps& GetDefinitionProps() const override { return definition_.GetDefinitionProps(); }
    void SetDefinitionProps(const ListDefinitionProps& props) override { definition_.SetDefinitionProps(props); }

private:
    IRList& definition_;
    ContentPool<RPropertyBag>& bags_;
    Levels overrides_;
};

}  // namespace

IRList& ListTable::CreateDefinition(std::optional<uint32_t> lsid) {
    return *definitions_.emplace_back(objects_.emplace_back(std::make_unique<Definition>(bags_, lsid)).get());
}

IRList& ListTable::CreateList(IRList& definition) {
    return *objects_.emplace_back(std::make_unique<List>(definition.GetDefinition(), bags_));
}

}  // namespace wordml::host
