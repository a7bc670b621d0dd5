/*
 * Turns a property bag into the export record of a paragraph, a style or a list level. The three
 * builders share CollectWithRevisions, which records the formatting from before a tracked change
 * and then collects what is in force now. Collecting runs the bag through kParaCollectors, where
 * each group of properties fills its own fields. Tab stops and numbering changes follow, because
 * they depend on the list and level found by then. The builders for styles and list levels also
 * store their tab stops in the context's tab sets.
 */
#include "export/core/props/para_pr.h"

#include "export/core/export_context.h"
#include "export/core/props/collectors.h"
#include "export/core/props/detach_bag.h"
#include "export/core/styles/style_cache.h"
#include "export/core/styles/style_entry.h"
#include "hostapi/list_table.h"

namespace wordml::msxml2003 {
namespace {

constexpr int32_t kAutomaticGap = 100;
constexpr int32_t kBodyTextOutlineLevel = 9;

template <auto Prop, auto Field>
constexpr auto kCopy = kCopyProperty<RXmlParaPr, Prop, Field>;

// The preferred property wins wherever the bag holds it, even with a value of 0; the other is read
// only when it is absent.
template <class T>
std::optional<T> FindEither(const BagPtr& bag, PlainProp<T> preferred, PlainProp<T> other) {
    const auto value = PropBagFind(bag, preferred);
    return value ? value : PropBagFind(bag, other);
}

// A paragraph without w:pStyle has the default style.
void CollectStyle(const CollectorInput& input, RXmlParaPr& record) {
    const IRStyle* style = GetParentStyle(input.bag);
    if (style && !style->IsDefault()) {
        record.style_id = input.context.GetStyleCache().GetStyleId(style);
    }
}

void CollectFrame(const CollectorInput& input, RXmlParaPr& record) {
    record.frame = RXmlFramePr::Build(input.bag);
}

void CollectList(const CollectorInput& input, RXmlParaPr& record) {
    record.list.CollectList(input.bag, input.context);
}

void CollectWordWrap(const CollectorInput& input, RXmlParaPr& record) {
    // The stored flag has the opposite sense to the record's field.
    record.word_wrap = !ParaProp_WordWrap.Unwrap(input.value);
}

void CollectJc(const CollectorInput& input, RXmlParaPr& record) {
    // Looked up in the bag, since input.value belongs to whichever of the two properties the bag
    // gave first.
    record.jc = FindEither(input.bag, ParaProp_Jc, ParaProp_JcLtr);
}

void CollectOutlineLevel(const CollectorInput& input, RXmlParaPr& record) {
    const int32_t level = ParaProp_OutlineLvl.Unwrap(input.value);
    // The bag counts levels from 1 and has 0 for body text; the record counts from 0 and has 9 for
    // it. So 1 becomes 0, 3 becomes 2, and 0 becomes 9.
    record.outline_level = level > 0 ? level - 1 : kBodyTextOutlineLevel;
}

void CollectCnfStyle(const CollectorInput& input, RXmlParaPr& record) {
    record.cnf_style = static_cast<ConditionMask>(ParaProp_CnfStyle.Unwrap(input.value));
}

// Runs once for all the borders, so it looks for each of them itself. The array comes into being
// with the first one found, and a border's index is its place in kParaBorders.
void CollectBorders(const CollectorInput& input, RXmlParaPr& record) {
    for (size_t i = 0; i < std::size(kParaBorders); ++i) {
        if (const RXmlBorderRecord* border = PropBagFind(input.bag, kParaBorders[i].prop)) {
            GetOrCreate(record.borders)[i] = RXmlBorder::BuildLine(*border, input.context.GetDocument());
        }
    }
}

void CollectShading(const CollectorInput& input, RXmlParaPr& record) {
    record.shading = RXmlShd::Build(input.bag, kParaShading, input.context.GetDocument());
}

void CollectLineSpacing(const CollectorInput& input, RXmlParaPr& record) {
    const LineSpacing spacing = ParaProp_LineSpacing.Unwrap(input.value);
    record.spacing.line = spacing.Line();
    record.spacing.line_rule = spacing.Rule();
}

RXmlSpacing::Gap BuildGap(const BagPtr& bag, IntProp twips, IntProp lines, BoolProp automatic) {
    RXmlSpacing::Gap gap{PropBagFind(bag, twips), PropBagFind(bag, lines), PropBagFind(bag, automatic)};
    // An automatic gap without a size, or with 0, gets 100 twips; one that states 240 keeps it.
    if (gap.automatic == true && gap.twips.value_or(0) == 0) gap.twips = kAutomaticGap;
    // The stored mark for "no lines" must not reach the file as a number.
    if (gap.lines == kLinesNotSet) gap.lines.reset();
    return gap;
}

void CollectSpaceBefore(const CollectorInput& input, RXmlParaPr& record) {
    record.spacing.before =
        BuildGap(input.bag, ParaProp_SpaceBefore, ParaProp_SpaceBeforeLines, ParaProp_SpaceBeforeAuto);
}

void CollectSpaceAfter(const CollectorInput& input, RXmlParaPr& record) {
    RXmlSpacing::Gap& after = record.spacing.after;
    after = BuildGap(input.bag, ParaProp_SpaceAfter, ParaProp_SpaceAfterLines, ParaProp_SpaceAfterAuto);
    // With 200 twips and 0 lines, only the twips are kept. The test comes after BuildGap has
    // filled in an automatic gap's 100 twips, so such a gap loses its 0 lines too. An unset value
    // passes neither comparison.
    if (after.lines == 0 && after.twips > 0) after.lines.reset();
}

// An indent that was given in characters alone is stored as the indent in twips as well.
void CollectLeftIndent(const CollectorInput& input, RXmlParaPr& record) {
    RXmlInd& indent = record.indent;
    indent.left = FindEither(input.bag, ParaProp_IndLeft, ParaProp_IndLeftLtr);
    indent.left_chars = PropBagFind(input.bag, ParaProp_IndLeftChars);
    // Equal values of 200 and 200 mean that only the characters were given, so the twips go. Two
    // unset values also compare equal, and the reset then does nothing.
    if (indent.left_chars != 0 && indent.left_chars == indent.left) indent.left.reset();
    // The reverse case: 0 characters beside 720 twips say nothing, and the twips stay.
    if (indent.left_chars == 0 && indent.left > 0) indent.left_chars.reset();
}

void CollectRightIndent(const CollectorInput& input, RXmlParaPr& record) {
    record.indent.right = FindEither(input.bag, ParaProp_IndRight, ParaProp_IndRightLtr);
    record.indent.right_chars = PropBagFind(input.bag, ParaProp_IndRightChars);
}

void CollectFirstLineIndent(const CollectorInput& input, RXmlParaPr& record) {
    // ParaProp_IndFirstLine2 is the one used where the bag holds both.
    record.indent.first_line = FindEither(input.bag, ParaProp_IndFirstLine2, ParaProp_IndFirstLine);
    record.indent.first_line_chars = PropBagFind(input.bag, ParaProp_IndFirstLineChars);
}

// Off is written only against a style that is on: left to right, say, where the paragraph would take the style's
// direction.
template <auto Prop, std::optional<bool> RXmlParaPr::*Field>
void CollectOnAgainstStyle(const CollectorInput& input, RXmlParaPr& record) {
    if (Prop.Unwrap(input.value)) {
        record.*Field = true;
    } else if (const IRStyle* style = GetParentStyle(input.bag)) {
        // Where the style is off as well, or there is no style, the field stays unset and nothing
        // is said.
        if (PropBagGetValue(style->GetProperties(), Prop)) record.*Field = false;
    }
}

// Properties named in one pair of braces share a collector, which runs once at the first of them
// that the bag holds, so it must read the others from the bag. A property that stands in no group,
// such as ParaProp_Tabs, is passed over by the dispatch and has to be read elsewhere. Should two
// groups name the same property, the later group gets it.
constexpr auto kParaCollectors = LoadCollectorMap<RXmlParaPr>({
    kCopy<ParaProp_KeepNext, &RXmlParaPr::keep_next>,
    kCopy<ParaProp_KeepLines, &RXmlParaPr::keep_lines>,
    kCopy<ParaProp_PageBreakBefore, &RXmlParaPr::page_break_before>,
    kCopy<ParaProp_WidowControl, &RXmlParaPr::widow_control>,
    kCopy<ParaProp_SuppressLineNumbers, &RXmlParaPr::suppress_line_numbers>,
    kCopy<ParaProp_SuppressAutoHyphens, &RXmlParaPr::suppress_auto_hyphens>,
    kCopy<ParaProp_Kinsoku, &RXmlParaPr::kinsoku>,
    kCopy<ParaProp_OverflowPunct, &RXmlParaPr::overflow_punct>,
    kCopy<ParaProp_TopLinePunct, &RXmlParaPr::top_line_punct>,
    kCopy<ParaProp_AutoSpaceDE, &RXmlParaPr::auto_space_de>,
    kCopy<ParaProp_AutoSpaceDN, &RXmlParaPr::auto_space_dn>,
    {{ParaProp_Bidi}, CollectOnAgainstStyle<ParaProp_Bidi, &RXmlParaPr::bidi>},
    {{ParaProp_ContextualSpacing}, CollectOnAgainstStyle<ParaProp_ContextualSpacing, &RXmlParaPr::contextual_spacing>},
    kCopy<ParaProp_AdjustRightInd, &RXmlParaPr::adjust_right_ind>,
    kCopy<ParaProp_SnapToGrid2, &RXmlParaPr::snap_to_grid>,
    kCopy<ParaProp_TextAlignment, &RXmlParaPr::text_alignment>,
    kCopy<ParaProp_SuppressOverlap, &RXmlParaPr::suppress_overlap>,
    kCopy<ParaProp_TextDirection, &RXmlParaPr::text_direction>,
    kCopy<ParaProp_DivId, &RXmlParaPr::div_id>,
    {{PropParent}, CollectStyle},
    {{ParaProp_BlockGroup}, CollectFrame},
    {{ParaProp_ListObject, ParaProp_ListLevel}, CollectList},
    {{ParaProp_WordWrap}, CollectWordWrap},
    {{ParaProp_Jc, ParaProp_JcLtr}, CollectJc},
    {{ParaProp_OutlineLvl}, CollectOutlineLevel},
    {{ParaProp_CnfStyle}, CollectCnfStyle},
    {{ParaProp_BorderTop, ParaProp_BorderLeft, ParaProp_BorderBottom, ParaProp_BorderRight, ParaProp_BorderBetween,
      ParaProp_BorderBar},
     CollectBorders},
    {{ParaProp_ShadingColor, ParaProp_ShadingPattern, ParaProp_ShadingFill}, CollectShading},
    {{ParaProp_LineSpacing}, CollectLineSpacing},
    {{ParaProp_SpaceBefore, ParaProp_SpaceBeforeLines, ParaProp_SpaceBeforeAuto}, CollectSpaceBefore},
    {{ParaProp_SpaceAfter, ParaProp_SpaceAfterLines, ParaProp_SpaceAfterAuto}, CollectSpaceAfter},
    {{ParaProp_IndLeft, ParaProp_IndLeftLtr, ParaProp_IndLeftChars}, CollectLeftIndent},
    {{ParaProp_IndRight, ParaProp_IndRightLtr, ParaProp_IndRightChars}, CollectRightIndent},
    {{ParaProp_IndFirstLine, ParaProp_IndFirstLine2, ParaProp_IndFirstLineChars}, CollectFirstLineIndent},
});

struct TypographyRule {
    BoolProp prop;
    std::optional<bool> RXmlParaPr::*field;
};

constexpr TypographyRule kStyleTypography[] = {
    {ParaProp_TopLinePunct, &RXmlParaPr::top_line_punct},
    {ParaProp_Kinsoku, &RXmlParaPr::kinsoku},
    {ParaProp_AutoSpaceDE, &RXmlParaPr::auto_space_de},
    {ParaProp_AutoSpaceDN, &RXmlParaPr::auto_space_dn},
};

// Clears only what is on in both the paragraph and its style. A value of off is kept, whatever the
// style has.
void DropStyleTypography(const IRStyle& style, RXmlParaPr& record) {
    for (const auto& [prop, field] : kStyleTypography) {
        if (record.*field == true && PropBagFind(style.GetProperties(), prop) == true) (record.*field).reset();
    }
}

// Without a tab block the paragraph has its style's stops; with an empty one it has none.
void CollectTabChanges(const BagPtr& paragraph, RXmlParaPr& record, RXmlExportContext& context) {
    const TabStops* tabs = PropBagFind(paragraph, ParaProp_Tabs);
    if (!tabs) return;
    const RXmlStyleEntry* style = context.GetStyleCache().FindEntry(GetParentStyle(paragraph));
    // A list found for the paragraph decides the level; otherwise the style's list level does. A
    // record with list 3 and no level gives the key of list 3, level 0, and one without a list or
    // a style gives none.
    const auto level = record.list.number || !style ? record.list.GetLevelKey() : style->list_level;
    record.tabs = context.GetTabSets().NormalizeTabs(*tabs, style ? WStrView(style->id) : u"", level);
}

void CollectFormatting(const BagPtr& paragraph, RXmlParaPr& record, RXmlExportContext& context) {
    // The dispatch has to run first: the tab step reads record.list, and the typography step
    // clears fields that the dispatch has set.
    DispatchProperties(kParaCollectors, paragraph, record, context);
    CollectTabChanges(paragraph, record, context);
    if (const IRStyle* style = GetParentStyle(paragraph)) DropStyleTypography(*style, record);
}

// What a reader gives a paragraph for what a change took away: its list level's, before its style's where it names
// the list itself and after them otherwise, and else what a paragraph has without formatting.
PropValue GetUndoneValue(PropId id, const BagPtr& own, const BagPtr& former, const IRStyle* style) {
    // A list that the current properties name comes before one that only the former properties
    // name.
    const BagPtr& numbered = PropBagHas(own, ParaProp_ListObject) ? own : former;
    const bool names_list = PropBagHas(numbered, ParaProp_ListObject);
    const BagPtr style_props = style ? style->GetProperties() : nullptr;
    const PropValue* styled = style ? PropBagFindInherited(style_props, id) : nullptr;
    // Without a list of its own the paragraph takes the style's value at once. With one, the
    // style's value waits until the list level has been asked.
    if (styled && !names_list) return *styled;

    const BagPtr& listed = names_list ? numbered : style_props;
    const IRList* list = PropBagFindInherited(listed, ParaProp_ListObject).value_or(nullptr);
    // The level is the one stated beside the paragraph's own list, else the one inherited where
    // the list was found, else 0.
    const int32_t level = (names_list ? PropBagFind(own, ParaProp_ListLevel) : std::nullopt)
                              .value_or(PropBagFindInherited(listed, ParaProp_ListLevel).value_or(0));
    // ParaProp_ListObject can hold a null list, and a level can lie outside the list: level 9 of a
    // list with 9 levels is skipped and not looked up.
    if (list && level >= 0 && level < list->GetLevelCount()) {
        if (const PropValue* value = PropBagFind(list->GetLevel(level).paragraph, id)) return *value;
    }
    if (styled) return *styled;
    static const BagPtr kUnformatted = PropBagCreate(GetParaPropSchema());
    return PropBagGetValue(kUnformatted, id);
}

// What the paragraph has from before a change, or states only to undo what the change took away, need not be said
// where its style or list gives it: a reader takes it so without a word.
void DropStyleValues(const BagPtr& former, const IRStyle* style, BagPtr& current) {
    // The loop walks this bag while entries leave `current`, so each value is judged against the
    // full set, whatever has been removed before it.
    const BagPtr detached = current;
    for (const PropEntry& entry : PropBagEntries(detached)) {
        // A property that the former bag lacks was set by the change itself, and stays even where
        // it equals the style's value. Entries up to PropSubBag's index are not compared at all.
        if (entry.id.Index() <= PropSubBag.Index() || !PropBagHas(former, entry.id)) continue;
        if (PropValueEquals(entry.value, GetUndoneValue(entry.id, detached, former, style))) {
            PropBagRemove(current, entry.id);
        }
    }
}

// Gives the properties that are in force now.
BagPtr CollectWithRevisions(BagPtr paragraph, RXmlParaPr& record, RXmlExportContext& context) {
    const BagPtr former = PropBagGetSubBag(paragraph);
    if (former) {
        // The former properties are collected into a record of their own by the same steps as the
        // current ones, but without numbering revisions.
        record.format_change = BuildFormatRevision(PropBagFind(paragraph, ParaProp_Revision), context, [&] {
            RXmlParaPr original;
            CollectFormatting(former, original, context);
            return original;
        });
    }
    // Where no format change was recorded, the bag is collected as it stands, without the former
    // properties laid under it.
    if (record.format_change) {
        // The paragraph stands in its own frame, or in none, whatever frame it had before.
        const BagPtr own = paragraph;
        // This replaces `paragraph`, so `own` has to be taken before it: after the merge, a frame
        // from the former bag looks just like one that the paragraph states.
        DetachPropertyBag(paragraph);
        for (const PropId id : {PropId(ParaProp_BlockGroup), PropId(ParaProp_DropCap)}) {
            if (!PropBagHas(own, id)) PropBagRemove(paragraph, id);
        }
        // Has to come before the collecting below, so that the dropped values never reach the
        // record.
        DropStyleValues(former, GetParentStyle(own), paragraph);
    }
    CollectFormatting(paragraph, record, context);
    // Reads the level that CollectFormatting has just put in record.list, to format the number
    // from before the change.
    record.list.CollectRevisions(paragraph, context);
    // The callers need this bag for their tab stops, because the one they passed in may hold only
    // what the change set.
    return paragraph;
}

}  // namespace

// Against a record made once.
bool RXmlParaPr::IsEmpty() const {
    static const RXmlParaPr kEmpty;
    return *this == kEmpty;
}

RXmlParaPr RXmlParaPr::Build(const BagPtr& paragraph, RXmlExportContext& context) {
    RXmlParaPr record;
    CollectWithRevisions(paragraph, record, context);
    return record;
}

RXmlParaPr RXmlParaPr::BuildForStyle(const BagPtr& paragraph, WStrView style_id, RXmlExportContext& context) {
    RXmlParaPr record;
    const BagPtr current = CollectWithRevisions(paragraph, record, context);
    // A style without stops is the same as an unknown one, and a document may have many thousands of them.
    if (const TabStops* tabs = PropBagFindInherited(current, ParaProp_Tabs); tabs && !tabs->empty()) {
        // The whole set goes in, with stops inherited from a base style, while record.tabs is made
        // only from those that the style itself states.
        context.GetTabSets().by_style[style_id] = *tabs;
    }
    return record;
}

RXmlParaPr RXmlParaPr::BuildForListLevel(const BagPtr& paragraph, ListLevelKey level, RXmlExportContext& context) {
    RXmlParaPr record;
    const BagPtr current = CollectWithRevisions(paragraph, record, context);
    if (const TabStops* tabs = PropBagFind(current, ParaProp_Tabs)) {
        // Replaces what CollectTabChanges made of the stops. Unlike a style's, an empty set is
        // stored too.
        record.tabs = context.GetTabSets().by_list_level[level] = *tabs;  // a level inherits none
    }
    return record;
}

}  // namespace wordml::msxml2003
