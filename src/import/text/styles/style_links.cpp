#include "import/text/styles/style_links.h"

#include <optional>
#include <unordered_map>

#include "import/text/styles/style_context.h"
#include "runtime/limits.h"

namespace wordml {
namespace {

// Finds the style at the top of a chain of bases, and remembers the way, so that long chains stay cheap. Right only
// while no style that has a base is given another.
class RootFinder {
public:
    const IRStyle* Find(const IRStyle* style) {
        std::vector<const IRStyle*> path;
        while (const IRStyle* above = GetAncestor(style)) path.push_back(std::exchange(style, above));
        for (const IRStyle* passed : path) ancestors_[passed] = style;
        return style;
    }

private:
    const IRStyle* GetAncestor(const IRStyle* style) const {
        const auto known = ancestors_.find(style);
        return known != ancestors_.end() ? known->second : GetParentStyle(style->GetProperties());
    }

    std::unordered_map<const IRStyle*, const IRStyle*> ancestors_;
};

// A bag that only its style holds is changed in place, which spares a copy of each.
void SetBase(IRStyle& style, IRStyle* base) {
    if (const BagPtr& own = style.GetProperties(); own && !own->IsShared()) {
        if (base) {
            own->Put(PropParent, PropParent.Wrap(base));
        } else {
            own->Erase(PropParent);
        }
        return;
    }
    BagPtr properties = style.GetProperties();
    PropBagSetParent(properties, base);
    style.SetProperties(std::move(properties));
}

// The styles of one type that have a base, each once, with the last base that an identifier of it names.
struct Heirs {
    std::vector<IRStyle*> styles;
    std::vector<IRStyle*> bases;
    std::vector<bool> kept;  // whether the style keeps its base
    std::unordered_map<const IRStyle*, size_t> numbers;

    // The number of a style that keeps its base.
    std::optional<size_t> FindKept(const IRStyle* style) const {
        const auto found = numbers.find(style);
        return found != numbers.end() && kept[found->second] ? std::optional(found->second) : std::nullopt;
    }
};

// Whatever a style does not state is looked for in all its bases, for each run anew.
void CutLongChains(const Heirs& heirs) {
    std::vector<std::optional<size_t>> depths(heirs.styles.size());
    std::vector<size_t> path;
    for (const IRStyle* style : heirs.styles) {
        path.clear();
        std::optional<size_t> heir = heirs.FindKept(style);
        for (; heir && !depths[*heir]; heir = heirs.FindKept(heirs.bases[*heir])) path.push_back(*heir);
        for (size_t depth = heir ? *depths[*heir] : 0; !path.empty(); path.pop_back()) {
            depth = depth < kMaxStyleDepth ? depth + 1 : 0;
            if (depth == 0) SetBase(*heirs.styles[path.back()], nullptr);
            depths[path.back()] = depth;
        }
    }
}

}  // namespace

void ResolveStyleLinks(const RXmlStyleContext& styles, StyleType type) {
    Heirs heirs;  // several identifiers may stand for one style
    for (StyleIndex index = 0; index < styles.GetStyleCount(); ++index) {
        const auto& [style, base_index, next_index] = styles.GetRecord(index, type);
        if (!style) continue;
        if (IRStyle* next = styles.GetRecord(next_index, type).style) style->SetNext(next);
        IRStyle* base = styles.GetRecord(base_index, type).style;
        if (!base || base == style) continue;
        if (const auto [number, is_new] = heirs.numbers.try_emplace(style, heirs.styles.size()); is_new) {
            heirs.styles.push_back(style);
            heirs.bases.push_back(base);
        } else {
            heirs.bases[number->second] = base;
        }
    }

    for (IRStyle* style : heirs.styles) SetBase(*style, nullptr);
    heirs.kept.resize(heirs.styles.size());
    RootFinder roots;
    for (size_t heir = 0; heir < heirs.styles.size(); ++heir) {
        if (roots.Find(heirs.bases[heir]) == heirs.styles[heir]) continue;
        SetBase(*heirs.styles[heir], heirs.bases[heir]);
        heirs.kept[heir] = true;
    }
    CutLongChains(heirs);
}

}  // namespace wordml
