/*
 * Keeps the styles in creation order and finds them by name through a hash table, or by built-in
 * index through a map. Each style enters through CreateStyle, the constructor's four defaults
 * included: it makes room in the table, claims a place for the name and appends the style that the
 * place refers to. The sheet holds a counted reference to each style, while the map, the default
 * slots and the links between styles are plain pointers. No style is removed before the sheet
 * goes, so these and the numbers in the table stay valid.
 */
#include "host/style_sheet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "model/para_props.h"
#include "model/span_props.h"

namespace wordml::host {
namespace {

struct DefaultStyle {
    int32_t builtin_index;
    WStrView name;
    StyleType type;
};

constexpr DefaultStyle kDefaultStyles[] = {
    {sti::kNormal, u"Normal", StyleType::Paragraph},
    {sti::kDefaultParagraphFont, u"Default Paragraph Font", StyleType::Character},
    {sti::kNormalTable, u"Normal Table", StyleType::Table},
    {sti::kNoList, u"No List", StyleType::List},
};

class Style final : public IRStyle {
public:
    Style(int32_t builtin_index, WStrView name, StyleType type, StyleFlags flags)
        : builtin_index_(builtin_index), name_(name), type_(static_cast<uint8_t>(type)), flags_(flags) {}

    int32_t GetBuiltinIndex() const override { return builtin_index_; }
    const WStr& GetName() const override { return name_; }
    StyleType GetType() const override { return static_cast<StyleType>(type_); }

    bool IsDefault() const override { return is_default_; }
    void SetDefault(bool is_default) { is_default_ = is_default; }

    StyleFlags GetFlags() const override { return flags_; }
    void SetFlags(StyleFlags flags) override { flags_ = flags; }
    void SetLocked(bool locked) override { flags_.locked = locked; }
    void EndDefine() override { flags_.in_use = true; }

    const BagPtr& GetProperties() const override { return properties_; }
    void SetProperties(BagPtr properties) override { properties_ = std::move(properties); }

    // Reading allocates nothing: a style without conditional formats answers with one shared empty
    // format. Once it has them, a condition outside the array makes at() throw.
    const ConditionalFormat& GetCondProps(int32_t condition) const override {
        static const ConditionalFormat kNone;
        return rare_ && rare_->conditions ? rare_->conditions->at(condition) : kNone;
    }

    void SetCondProps(int32_t condition, const ConditionalFormat& format) override {
        std::unique_ptr<Conditions>& conditions = GetRare().conditions;
        if (!conditions) conditions = std::make_unique<Conditions>();
        conditions->at(condition) = format;
    }

    IRStyle* GetNext() const override { return next_; }
    void SetNext(IRStyle* next) override { next_ = next; }

    IRStyle* GetLinked() const override { return rare_ ? rare_->linked : nullptr; }
    void MarkLinkTarget() override {}  // SetLinked has linked both ways

    // Sets both ends, so either style finds the other through GetLinked. The cast requires a style
    // made by this host.
    void SetLinked(IRStyle& character_style) override {
        GetRare().linked = &character_style;
        static_cast<Style&>(character_style).GetRare().linked = this;
    }

    IRStyle* GetCompanion() const override { return companion_; }
    int32_t GetCompanionKey(WStrView, int32_t) const override { return 0; }  // pairs are kept by pointer

    void SetCompanion(IRStyle& owner) override {
        companion_ = &owner;
        static_cast<Style&>(owner).companion_ = this;
    }

    void DropBags() {
        properties_ = nullptr;
        if (rare_) rare_->conditions = nullptr;
    }

private:
    // What few styles have: only a table style has conditional formats, and a document may have many thousands of
    // styles without a link.
    using Conditions = std::array<ConditionalFormat, kTableConditionCount>;
    struct Rare {
        std::unique_ptr<Conditions> conditions;
        IRStyle* linked = nullptr;
    };

    Rare& GetRare() {
        if (!rare_) rare_ = std::make_unique<Rare>();
        return *rare_;
    }

    const int32_t builtin_index_;
    // Constant because the name table files the style under this name's hash; a rename in place
    // would make it unfindable.
    const WStr name_;
    const uint8_t type_;  // a StyleType
    bool is_default_ = false;
    StyleFlags flags_;
    BagPtr properties_;
    std::unique_ptr<Rare> rare_;
    IRStyle* next_ = nullptr;
    IRStyle* companion_ = nullptr;
};

}  // namespace

StyleSheet::StyleSheet() {
    for (const auto& [builtin_index, name, type] : kDefaultStyles) {
        // Table and list styles take the paragraph schema too; only character styles have span
        // properties.
        const PropBagSchema& schema = type == StyleType::Character ? GetSpanPropSchema() : GetParaPropSchema();
        IRStyle* style = CreateStyle(builtin_index, name, type, {}, 0);
        style->SetProperties(PropBagCreate(schema));
        SetDefaultStyle(*style);
    }
}

void StyleSheet::SetDefaultStyle(IRStyle& style) {
    // The slots count from Paragraph, which gets slot 0; at() throws for a type beyond the four.
    IRStyle*& current = defaults_.at(static_cast<size_t>(style.GetType()) - static_cast<size_t>(StyleType::Paragraph));
    // Clearing comes before setting, so that a style which already is the default ends up with its
    // flag on.
    if (current) static_cast<Style*>(current)->SetDefault(false);
    current = &style;
    static_cast<Style&>(style).SetDefault(true);
}

// A bag holds its parent: a tracked change in a style can close a ring, and a long chain of bases would fill the stack.
StyleSheet::~StyleSheet() {
    for (const RefPtr<IRStyle>& style : styles_) static_cast<Style&>(*style).DropBags();
}

IRStyle* StyleSheet::FindStyle(WStrView name) const {
    // Before the first style there are no places, and FindPlace needs at least one to look at.
    if (by_name_.empty()) return nullptr;
    const NamePlace& place = by_name_[FindPlace(name, std::hash<WStrView>()(name))];
    return place.style == kFree ? nullptr : styles_[place.style].get();
}

size_t StyleSheet::FindPlace(WStrView name, size_t hash) const {
    // The size is a power of two, so the mask replaces a division: among 16 places, hash 35 starts
    // at 3 and, if other names hold that, tries 4, then on past 15 to 0. The search ends because
    // free places always remain.
    const size_t mask = by_name_.size() - 1;
    for (size_t place = hash & mask;; place = (place + 1) & mask) {
        const auto [style, low_hash] = by_name_[place];
        // The stored half of the hash rules out nearly all other names without touching their
        // styles; equal halves still need the full comparison.
        if (style == kFree || (low_hash == static_cast<uint32_t>(hash) && styles_[style]->GetName() == name)) {
            return place;
        }
    }
}

void StyleSheet::Grow() {
    std::vector<NamePlace> old =
        std::exchange(by_name_, std::vector<NamePlace>(std::max<size_t>(16, 2 * by_name_.size())));
    const size_t mask = by_name_.size() - 1;
    for (const NamePlace& entry : old) {
        if (entry.style == kFree) continue;
        size_t place = entry.hash & mask;  // the low half of the hash is all that a place needs
        while (by_name_[place].style != kFree) place = (place + 1) & mask;
        by_name_[place] = entry;
    }
}

IRStyle* StyleSheet::GetBuiltinStyle(int32_t builtin_index) const {
    const auto entry = by_builtin_index_.find(builtin_index);
    return entry == by_builtin_index_.end() ? nullptr : entry->second;
}

std::optional<bool> StyleSheet::FindLatentStyleLock(int32_t builtin_index) const {
    const auto lock = latent_locks_.find(builtin_index);
    return lock == latent_locks_.end() ? std::nullopt : std::optional(lock->second);
}

// In creation order; the sheet keeps ownership of what the pointers lead to.
std::vector<IRStyle*> StyleSheet::EnumStyles() const {
    std::vector<IRStyle*> styles;
    styles.reserve(styles_.size());
    for (const RefPtr<IRStyle>& style : styles_) styles.push_back(style.get());
    return styles;
}

IRStyle* StyleSheet::CreateStyle(int32_t builtin_index, WStrView name, StyleType type, StyleFlags flags, int32_t) {
    // Growing must come before the search, since it replaces the vector that the reference below
    // points into. With 16 places the eighth style still fits, and the ninth (18 > 16) makes it
    // 32.
    if (2 * (styles_.size() + 1) > by_name_.size()) Grow();
    const size_t hash = std::hash<WStrView>()(name);
    NamePlace& place = by_name_[FindPlace(name, hash)];
    if (place.style != kFree) return nullptr;
    // The first style to take a built-in index keeps it; a later one with another name becomes a
    // user style.
    if (by_builtin_index_.contains(builtin_index)) builtin_index = sti::kUser;
    // The size before the append is the number that the new style is about to get.
    place = {static_cast<uint32_t>(styles_.size()), static_cast<uint32_t>(hash)};
    IRStyle* style = styles_.emplace_back(MakeRef<Style>(builtin_index, name, type, flags)).get();
    // User styles share one index, so they are found by name only.
    if (builtin_index < sti::kUser) by_builtin_index_.emplace(builtin_index, style);
    return style;
}

}  // namespace wordml::host
