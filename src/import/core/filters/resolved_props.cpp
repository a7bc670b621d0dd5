/*
 * Completes a bag by walking from its nearest style to the farthest base, so that nearer values
 * win. A run takes in everything on the way, first from its own style chain and then from the
 * paragraph's, and ends without a parent. A paragraph gets just its indents, outline level, tabs
 * and frame written out and keeps its parent for the rest.
 */
#include "import/core/filters/resolved_props.h"

#include "hostapi/list_table.h"
#include "hostapi/style_sheet.h"
#include "model/frame_atom.h"
#include "model/para_props.h"
#include "model/span_props.h"

namespace wordml {
namespace {

constexpr ToggleProp kToggles[] = {
    SpanProp_Bold, SpanProp_Italic,    SpanProp_BoldCs, SpanProp_ItalicCs,     SpanProp_Outline, SpanProp_Vanish,
    SpanProp_Caps, SpanProp_SmallCaps, SpanProp_Strike, SpanProp_DoubleStrike, SpanProp_Emboss,  SpanProp_Imprint,
};

constexpr IntProp kIndents[] = {
    ParaProp_IndLeftChars,      ParaProp_IndLeft,       ParaProp_IndLeftLtr,
    ParaProp_IndFirstLineChars, ParaProp_IndFirstLine2, ParaProp_IndFirstLine,
    ParaProp_IndRightChars,     ParaProp_IndRight,      ParaProp_IndRightLtr,
};

const IRStyle* BaseOf(const IRStyle& style) {
    return GetParentStyle(style.GetProperties());
}

constexpr Toggle Opposite(Toggle toggle) {
    switch (toggle) {
        case Toggle::Off: return Toggle::On;
        // While the value above is itself undecided, the inversion stays pending for the next
        // style up; two inversions cancel out.
        case Toggle::Inherit: return Toggle::Invert;
        case Toggle::Invert: return Toggle::Inherit;
        default: return Toggle::Off;
    }
}

void ResolveToggle(BagPtr& run, ToggleProp prop, Toggle above) {
    // Read once, before either write, so that a value set by the first test is not inverted by the
    // second. A toggle that the run lacks is left for PropBagMergeMissing.
    const auto own = PropBagFind(run, prop);
    if (own == Toggle::Inherit) PropBagSet(run, prop, above);
    if (own == Toggle::Invert) PropBagSet(run, prop, Opposite(above));
}

void Inherit(BagPtr& run, const BagPtr& above) {
    // Toggles must be combined before the merge. If the merge came first, an Invert that the run
    // lacks would be copied from the style and then combined with that same style, giving Inherit
    // instead of Invert.
    for (const ToggleProp prop : kToggles) {
        if (const auto toggle = PropBagFind(above, prop)) ResolveToggle(run, prop, *toggle);
    }
    PropBagMergeMissing(above, run);
}

BagPtr GetListLevelProps(const BagPtr& paragraph) {
    const IRList* list = PropBagGetValue(paragraph, ParaProp_ListObject);
    const int32_t level = PropBagGetValue(paragraph, ParaProp_ListLevel);
    // A level outside 0 to GetLevelCount() - 1 gives null, as does a paragraph without a list.
    return list && level >= 0 && level < list->GetLevelCount() ? list->GetLevel(level).paragraph : nullptr;
}

void ResolveIndents(BagPtr& paragraph) {
    const BagPtr level = GetListLevelProps(paragraph);
    for (const IntProp indent : kIndents) {
        // The list level is asked before the styles: with no indent of its own, a level's 720 and
        // a style's 360, the paragraph gets 720. The lookup below then finds the value just set.
        if (!PropBagHas(paragraph, indent)) PropBagSetIfPresent(paragraph, indent, PropBagFind(level, indent));
        PropBagSetIfPresent(paragraph, indent, PropBagFindInherited(paragraph, indent));
    }
}

// A built-in heading has its level without saying so.
std::optional<int32_t> FindOutlineLevel(const BagPtr& paragraph) {
    auto level = PropBagFind(paragraph, ParaProp_OutlineLvl);
    for (const IRStyle* style = GetParentStyle(paragraph); style && !level; style = BaseOf(*style)) {
        const int32_t index = style->GetBuiltinIndex();
        level = PropBagFind(style->GetProperties(), ParaProp_OutlineLvl);
        // A level stated by the style goes before the one implied by its index. The third heading
        // gives kHeading1 + 2 - kHeading1 + 1 = 3.
        if (!level && index >= sti::kHeading1 && index <= sti::kHeading9) level = index - sti::kHeading1 + 1;
    }
    return level;
}

// Each bag holds all the stops that are in force, so the nearest has those of its bases merged in already.
void ResolveTabs(BagPtr& paragraph) {
    if (const PropValue* tabs = PropBagFindInherited(paragraph, PropId(ParaProp_Tabs))) {
        PropBagSet(paragraph, PropId(ParaProp_Tabs), *tabs);
    }
}

void ResolveFrame(BagPtr& paragraph) {
    const RFrameAtom* own = PropBagFind(paragraph, ParaProp_BlockGroup);
    BagPtr frame = own ? own->GetProperties() : nullptr;
    bool is_inherited = false;
    // The walk goes on after a frame is found, since a farther base may still supply frame
    // properties that the nearer ones leave out.
    for (const IRStyle* style = GetParentStyle(paragraph); style; style = BaseOf(*style)) {
        if (const RFrameAtom* atom = PropBagFind(style->GetProperties(), ParaProp_BlockGroup)) {
            if (!frame) frame = atom->GetProperties();
            PropBagMergeMissing(atom->GetProperties(), frame);
            is_inherited = true;
        }
    }
    // A frame that is wholly the paragraph's own needs no rewriting, so neither the nesting flags
    // nor the atom is touched.
    if (!is_inherited) return;
    TableNesting nesting = PropBagGetValue(paragraph, ParaProp_TableNesting);
    nesting.flags |= TableNesting::kInFrame;
    PropBagSet(paragraph, ParaProp_TableNesting, nesting);
    PropBagSet(paragraph, ParaProp_BlockGroup, MakeRef<RFrameAtom>(std::move(frame)));
}

}  // namespace

BagPtr ResolveRunProps(BagPtr run, const IRStyle* para_style) {
    for (const IRStyle* style = GetParentStyle(run); style; style = BaseOf(*style)) {
        Inherit(run, style->GetProperties());
    }
    for (const IRStyle* style = para_style; style; style = BaseOf(*style)) Inherit(run, GetCompanionProperties(style));
    // Nothing is left above the last style, so Off stands in for it: a remaining Inherit becomes
    // Off and a remaining Invert becomes On.
    for (const ToggleProp prop : kToggles) ResolveToggle(run, prop, Toggle::Off);
    // The parent is where the style walk begins, so it can go only after the walk.
    PropBagRemove(run, PropParent);
    PropBagRemove(run, PropSubBag);
    return run;
}

BagPtr ResolveParaProps(BagPtr paragraph) {
    ResolveIndents(paragraph);
    PropBagSetIfPresent(paragraph, ParaProp_OutlineLvl, FindOutlineLevel(paragraph));
    ResolveTabs(paragraph);
    ResolveFrame(paragraph);
    return paragraph;
}

}  // namespace wordml
