#include "import/text/styles/style_links.h"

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

// Whatever a style does not state is looked for in all its bases, for each run anew.
void CutLongChains(const std::vector<IRStyle*>& heirs, const std::unordered_map<IRStyle*, IRStyle*>& bases) {
    std::unordered_map<const IRStyle*, size_t> depths;
    for (IRStyle* style : heirs) {
        std::vector<IRStyle*> path;
        for (; !depths.contains(style) && bases.contains(style); style = bases.at(style)) path.push_back(style);
        for (size_t depth = depths[style]; !path.empty(); path.pop_back()) {
            depth = depth < kMaxStyleDepth ? depth + 1 : 0;
            if (depth == 0) SetBase(*path.back(), nullptr);
            depths[path.back()] = depth;
        }
    }
}

}  // namespace

void ResolveStyleLinks(const RXmlStyleContext& styles, StyleType type) {
    std::vector<IRStyle*> heirs;
    std::unordered_map<IRStyle*, IRStyle*> bases;  // several identifiers may stand for one style
    for (StyleIndex index = 0; index < styles.GetStyleCount(); ++index) {
        const auto& [style, base_index, next_index] = styles.GetRecord(index, type);
        if (!style) continue;
        if (IRStyle* next = styles.GetRecord(next_index, type).style) style->SetNext(next);
        IRStyle* base = styles.GetRecord(base_index, type).style;
        if (base && base != style && bases.insert_or_assign(style, base).second) heirs.push_back(style);
    }

    for (IRStyle* style : heirs) SetBase(*style, nullptr);
    RootFinder roots;
    for (IRStyle* style : heirs) {
        if (roots.Find(bases[style]) != style) {
            SetBase(*style, bases[style]);
        } else {
            bases.erase(style);
        }
    }
    CutLongChains(heirs, bases);
}

}  // namespace wordml
