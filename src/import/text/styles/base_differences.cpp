/*
 * Gives each newly created style the formatting it would lose because its base is a style that
 * this import did not create. The file's chain of bases and the host's styles along that chain are
 * each folded into one pair of bags, and the difference is added to the new style. For a paragraph
 * style, the run part goes to its companion character style, which is found or created on the way.
 * Adding only fills gaps, so what the new style sets itself is kept.
 */
#include "import/text/styles/base_differences.h"

#include "import/text/styles/style_context.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr uint32_t kOwnCompanionsOnly = 0x1000;  // an import flag, as the only option

StyleBags CreateEmptyBags() {
    return {PropBagCreate(GetParaPropSchema()), PropBagCreate(GetSpanPropSchema())};
}

// What is already in the destination wins, so a chain has to be merged from the nearest base
// outwards.
void MergeMissing(const StyleBags& source, StyleBags& destination) {
    PropBagMergeMissing(source.paragraph, destination.paragraph);
    PropBagMergeMissing(source.run, destination.run);
}

StyleBags GetHostBags(const IRStyle& style, StyleType type) {
    // A character style has no paragraph side, and its own bag is the run side.
    if (type == StyleType::Character) return {nullptr, style.GetProperties()};
    return {style.GetProperties(), GetCompanionProperties(&style)};
}

// What must be laid over the reference to get the wanted formatting. Parents and tracked changes are no formatting.
BagPtr PropBagDifference(const BagPtr& reference, const BagPtr& wanted) {
    BagPtr difference = PropBagCreate(wanted->GetSchema());
    for (const auto& [id, value] : PropBagEntries(wanted)) {
        const PropValue* present = PropBagFind(reference, id);
        if (!present || !PropValueEquals(*present, value)) difference->Put(id, value);
    }
    // A property that only the reference has would show through, so it is set back to the schema's
    // default. If the host's base is bold and the file's says nothing of it, the difference holds
    // the default for bold.
    for (const PropEntry& entry : PropBagEntries(reference)) {
        if (!PropBagHas(wanted, entry.id)) difference->Put(entry.id, wanted->GetSchema().GetDefault(entry.id));
    }
    // Erased at the end because either loop above may have put them in.
    difference->Erase(PropParent);
    difference->Erase(PropSubBag);
    return difference;
}

StyleBags CompareChains(StyleIndex base, StyleType type, const StyleDefinitions& definitions,
                        const RXmlStyleContext& styles) {
    // Both sides start as empty bags, not null, since PropBagDifference takes the schema from the
    // wanted bag even if no base defines anything.
    StyleBags imported = CreateEmptyBags();
    StyleBags present = CreateEmptyBags();
    std::unordered_set<StyleIndex> visited;
    // The visited set ends the walk if the bases form a ring.
    for (; base != kNoStyle && visited.insert(base).second; base = styles.GetRecord(base, type).base) {
        if (const auto bags = definitions.bags.find(base); bags != definitions.bags.end()) {
            MergeMissing(bags->second, imported);
        }
        if (const IRStyle* style = styles.GetRecord(base, type).style) MergeMissing(GetHostBags(*style, type), present);
    }
    return {PropBagDifference(present.paragraph, imported.paragraph), PropBagDifference(present.run, imported.run)};
}

void AddMissing(const BagPtr& difference, IRStyle& style) {
    BagPtr properties = style.GetProperties();
    PropBagMergeMissing(difference, properties);
    // A style that still has no bag takes the difference itself.
    style.SetProperties(properties ? properties : difference);
}

bool MayServeAsCompanion(const IRStyle& candidate, const IRStyle& owner, ImportFlags flags) {
    if (candidate.GetType() != StyleType::Character) return false;
    if (flags.Options() != kOwnCompanionsOnly) return true;
    const IRStyle* paired = candidate.GetCompanion();
    // Under that option, a character style qualifies only if it is already paired, either with a
    // style that is no paragraph style or with one of the owner's name.
    return paired && (paired->GetType() != StyleType::Paragraph || paired->GetName() == owner.GetName());
}

IRStyle* EnsureCompanionStyle(IRStyle& owner, IRStyleSheet& sheet, ImportFlags flags) {
    if (owner.GetCompanion()) return owner.GetCompanion();
    const WStr name = MakeCompanionName(owner.GetName());
    IRStyle* companion = sheet.FindStyle(name);
    if (!companion || !MayServeAsCompanion(*companion, owner, flags)) {
        WStr free_name = name;
        // If the plain name is taken, 1, 2 and so on are appended to it until no style has the
        // result.
        for (int32_t number = 1; sheet.FindStyle(free_name); ++number) free_name = name + ToWStr(number);
        const int32_t key = owner.GetCompanionKey(owner.GetName(), owner.GetBuiltinIndex());
        companion = sheet.CreateStyle(sti::kUser, free_name, StyleType::Character, kCompanionFlags, key);
    }
    if (companion) companion->SetCompanion(owner);
    return companion;
}

}  // namespace

void TransferBaseDifferences(StyleType type, const StyleDefinitions& definitions, const RXmlStyleContext& styles,
                             IRStyleSheet& sheet, ImportFlags flags) {
    for (const StyleIndex index : definitions.created) {
        const StyleRecord& record = styles.GetRecord(index, type);
        // A base that was created too needs nothing here, since it gets its own differences in its
        // own turn.
        if (!record.style || record.base == kNoStyle || definitions.created.contains(record.base)) continue;
        const StyleBags difference = CompareChains(record.base, type, definitions, styles);
        if (type == StyleType::Character) {
            AddMissing(difference.run, *record.style);
            continue;
        }
        AddMissing(difference.paragraph, *record.style);
        if (IRStyle* companion = EnsureCompanionStyle(*record.style, sheet, flags)) {
            AddMissing(difference.run, *companion);
        }
    }
}

}  // namespace wordml
