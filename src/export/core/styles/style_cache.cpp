#include "export/core/styles/style_cache.h"

#include <algorithm>
#include <unordered_set>

#include "export/core/styles/style_entry.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr size_t kReservedPlaces = 13;

constexpr bool IsHeading(int32_t builtin_index) {
    return builtin_index >= sti::kHeading1 && builtin_index <= sti::kHeading9;
}

constexpr std::optional<size_t> GetReservedPlace(int32_t builtin_index) {
    switch (builtin_index) {
        case sti::kNormal: return 0;
        case sti::kDefaultParagraphFont: return 10;
        case sti::kNormalTable: return 11;
        case sti::kNoList: return 12;
        default: return IsHeading(builtin_index) ? std::optional<size_t>(builtin_index) : std::nullopt;
    }
}

const IRStyle* GetBase(const IRStyle& style) {
    return GetParentStyle(style.GetProperties());
}

BagPtr GetRunProperties(const IRStyle& style) {
    return style.GetType() == StyleType::Character ? style.GetProperties() : GetCompanionProperties(&style);
}

// A paragraph style does not bring its character style along.
const IRStyle* GetLinkToFollow(const IRStyle& style) {
    const IRStyle* linked = style.GetLinked();
    const bool is_character_half =
        linked && style.GetType() == StyleType::Paragraph && linked->GetType() == StyleType::Character;
    return is_character_half ? nullptr : linked;
}

}  // namespace

RXmlStyleCache::RXmlStyleCache(RXmlExportContext& context) : context_(context), entries_(kReservedPlaces) {}

RXmlStyleCache::~RXmlStyleCache() = default;

// Which styles have been collected: those of the sheet by their places in a list sorted by address, which takes a
// tenth of the memory of a hash set, and any other in a set.
class RXmlStyleCache::Collected {
public:
    explicit Collected(std::vector<IRStyle*> styles) : styles_(std::move(styles)), marks_(styles_.size()) {
        std::ranges::sort(styles_, std::less<>());
    }

    // False when the style was marked already.
    bool Mark(const IRStyle* style) {
        const auto found = std::ranges::lower_bound(styles_, style, std::less<>());
        if (found == styles_.end() || *found != style) return others_.insert(style).second;
        auto mark = marks_[found - styles_.begin()];
        if (mark) return false;
        mark = true;
        return true;
    }

private:
    std::vector<IRStyle*> styles_;
    std::vector<bool> marks_;
    std::unordered_set<const IRStyle*> others_;
};

// The styles of the reserved places are met first, in the order of their places, as they are when the file that this
// export writes is read back: so the ids that depend on the order come out the same on the next export.
void RXmlStyleCache::Fill(IRDocument& document) {
    sheet_ = Query<IRStyleSheet>(document);
    if (!sheet_) return;
    // Sorting them all would ask each style for its place again and again: only the few that have one are sorted.
    std::vector<std::pair<size_t, const IRStyle*>> placed;
    std::vector<const IRStyle*> others;
    std::vector<IRStyle*> styles = sheet_->EnumStyles();
    for (const IRStyle* style : styles) {
        if (!style->GetFlags().in_use && !style->IsDefault()) continue;
        if (const auto place = GetReservedPlace(style->GetBuiltinIndex())) {
            placed.emplace_back(*place, style);
        } else {
            others.push_back(style);
        }
    }
    std::ranges::stable_sort(placed, {}, &std::pair<size_t, const IRStyle*>::first);
    Collected collected(std::move(styles));
    for (const auto& [place, style] : placed) CollectStyle(*style, collected);
    for (const IRStyle* style : others) CollectStyle(*style, collected);
    by_style_.reserve(entries_.size());
    for (const auto& entry : entries_) {
        if (entry) by_style_.emplace_back(&entry->style, entry.get());
    }
    std::ranges::sort(by_style_, std::less<>(), &std::pair<const IRStyle*, RXmlStyleEntry*>::first);
    last_found_ = {};
}

// Depth first through the base, the link and the next style. A chain of them may be too long for recursion.
void RXmlStyleCache::CollectStyle(const IRStyle& selected, Collected& collected) {
    struct Visit {
        const IRStyle* style;
        bool follow_link;
    };
    std::vector<Visit> pending{{&selected, true}};
    while (!pending.empty()) {
        const auto [style, follow_link] = pending.back();
        pending.pop_back();
        if (!style || style->GetFlags().excluded || !collected.Mark(style)) continue;

        AddStyle(*style);
        if (style->GetType() == StyleType::Paragraph) pending.push_back({style->GetNext(), true});
        if (follow_link) pending.push_back({GetLinkToFollow(*style), false});
        pending.push_back({GetBase(*style), true});
    }
}

void RXmlStyleCache::AddStyle(const IRStyle& style) {
    const auto place = GetReservedPlace(style.GetBuiltinIndex());
    auto& entry = place && !entries_[*place] ? entries_[*place] : entries_.emplace_back();
    entry = std::make_unique<RXmlStyleEntry>(RXmlStyleEntry{style, MakeStyleId(style)});
}

WStr RXmlStyleCache::MakeStyleId(const IRStyle& style) {
    return (IsHeading(style.GetBuiltinIndex()) ? u"" : u"a") + ToWStr(++id_counter_);
}

// A style's tabs and toggles are written against those of its base, so that is built first, wherever its place is.
void RXmlStyleCache::BuildRecords() {
    std::vector<RXmlStyleEntry*> unbuilt;
    for (const auto& entry : entries_) {
        unbuilt.clear();
        for (const IRStyle* style = entry ? &entry->style : nullptr; style; style = GetBase(*style)) {
            RXmlStyleEntry* link = Find(style);
            if (link && link->toggles) break;
            if (link) unbuilt.push_back(link);
        }
        for (auto link = unbuilt.rbegin(); link != unbuilt.rend(); ++link) BuildEntry(**link);
    }
}

void RXmlStyleCache::BuildEntry(RXmlStyleEntry& entry) {
    const RXmlStyleRecords records = entry.BuildRecords(context_);
    entry.list_level = records.format.paragraph->list.GetLevelKey();
    entry.toggles = GetToggleChain(&entry.style);
    entry.toggles->SetWritten(*records.format.run);
}

StyleToggleChain RXmlStyleCache::GetToggleChain(const IRStyle* style) const {
    StyleToggleChain chain;
    std::vector<const IRStyle*> unbuilt;
    for (; style; style = GetBase(*style)) {
        if (const RXmlStyleEntry* entry = Find(style); entry && entry->toggles) {
            chain = *entry->toggles;
            break;
        }
        unbuilt.push_back(style);
    }
    for (auto link = unbuilt.rbegin(); link != unbuilt.rend(); ++link) chain = chain.Derive(GetRunProperties(**link));
    return chain;
}

// A paragraph and its runs ask for the same style several times over, and most runs for none.
RXmlStyleEntry* RXmlStyleCache::Find(const IRStyle* style) const {
    if (!style) return nullptr;
    if (style == last_found_.first) return last_found_.second;
    const auto found =
        std::ranges::lower_bound(by_style_, style, std::less<>(), &std::pair<const IRStyle*, RXmlStyleEntry*>::first);
    last_found_ = {style, found != by_style_.end() && found->first == style ? found->second : nullptr};
    return last_found_.second;
}

std::optional<WStrView> RXmlStyleCache::GetStyleId(const IRStyle* style) const {
    const RXmlStyleEntry* entry = Find(style);
    return entry ? std::optional<WStrView>(entry->id) : std::nullopt;
}

std::optional<WStrView> RXmlStyleCache::GetStyleIdByName(WStrView own_name) const {
    return sheet_ ? GetStyleId(sheet_->FindStyle(own_name)) : std::nullopt;
}

}  // namespace wordml
