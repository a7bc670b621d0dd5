/*
 * Walks the tree of a finished equation and has the host build matching objects over its text. The
 * equation comes first, then its children: text goes in as stretches, and an object gets its
 * properties before its arguments. Arguments hold children and children hold arguments, so the
 * functions call each other as deep as the equation nests. The line breaks are added last.
 */
#include "import/math/math_emitter.h"

#include <algorithm>

#include "common/math_words.h"
#include "hostapi/math_builder.h"
#include "import/math/math_tree.h"

namespace wordml {
namespace {

void RXmlMathEmitChildren(IRMathBuilder& builder, IRMathArgument& parent, const RXmlMathArgList& list);

// True if the kinds strictly rise. Kinds 3, 5 pass, though 4 is missing; 3, 3 and 5, 3 fail as
// repeated or misplaced. The binary search in GetSplits relies on this order.
bool AreInOrder(const std::vector<RXmlMathArgList>& arguments) {
    return std::ranges::adjacent_find(arguments, std::greater_equal(), &RXmlMathArgList::kind) == arguments.end();
}

// A missing argument is empty, where the next one starts or the object ends.
std::vector<Cp> GetSplits(const RXmlMathFunction& node, MathArguments expected) {
    std::vector<Cp> splits;
    // The first argument needs no split, so a count of three gives two. If the middle of three is
    // missing and the last starts at 20, both splits are 20 and the middle one is empty.
    for (int i = 1; i < expected.fixed_count; ++i) {
        const auto next = std::ranges::lower_bound(node.arguments, expected.At(i), {}, &RXmlMathArgList::kind);
        splits.push_back(next == node.arguments.end() ? node.range.End() : next->range.start);
    }
    return splits;
}

void SetProperties(IRMathObject& object, const RXmlMathFunction& node) {
    for (const MathPropRule& rule : kMathPropRules) {
        if (rule.kind != node.kind) continue;
        // The document's value wins over the rule's initial one, and with neither the property is
        // not set. A given property that has no rule for this kind is not passed on.
        const auto given = node.properties.find(rule.prop);
        const std::optional<int32_t> value = given == node.properties.end() ? rule.initial : given->second;
        if (value) object.SetProperty(rule.prop, *value);
    }
    if (node.kind == MathKind::Matrix) object.SetColumns(node.columns);
}

void FillFixedArguments(IRMathBuilder& builder, IRMathObject& object, const RXmlMathFunction& node) {
    // Container kinds are numbered on from the object's first, so the difference is the index: the
    // kind right after the first gives 1.
    const auto first = static_cast<int32_t>(GetMathArguments(node.kind).first);
    for (const RXmlMathArgList& list : node.arguments) {
        if (IRMathArgument* argument = object.GetArgument(static_cast<int32_t>(list.kind) - first)) {
            RXmlMathEmitChildren(builder, *argument, list);
        }
    }
}

void AppendArguments(IRMathBuilder& builder, IRMathObject& object, std::span<const RXmlMathArgList> lists) {
    for (const RXmlMathArgList& list : lists) {
        if (IRMathArgument* argument = builder.CreateArgument(list.range, list.kind)) {
            object.Append(*argument);
            RXmlMathEmitChildren(builder, *argument, list);
        }
    }
}

void AppendRows(IRMathBuilder& builder, IRMathObject& matrix, const RXmlMathFunction& node) {
    const std::vector<size_t>& starts = node.row_starts;
    for (size_t row = 0; row < starts.size(); ++row) {
        // A row ends where the next one starts. With starts 0 and 3 and five cells, the rows take
        // cells 0 to 2 and 3 to 4. Two equal starts still add a row, one without cells.
        const size_t end = row + 1 < starts.size() ? starts[row + 1] : node.arguments.size();
        matrix.AddRow();
        AppendArguments(builder, matrix, std::span(node.arguments).first(end).subspan(starts[row]));
    }
}

void RXmlMathEmitObject(IRMathBuilder& builder, IRMathArgument& parent, const RXmlMathFunction& node) {
    const MathArguments expected = GetMathArguments(node.kind);
    const bool is_fixed = expected.fixed_count > 0;
    // Leaving here also skips whatever is nested in the object. Kinds without a fixed count are
    // not checked, since their arguments may share one kind and would fail the strict order.
    if (is_fixed && !AreInOrder(node.arguments)) return;
    IRMathObject* object = builder.InsertObject(parent, node.range, node.kind, GetSplits(node, expected));
    if (!object) return;

    SetProperties(*object, node);
    if (is_fixed) return FillFixedArguments(builder, *object, node);
    if (node.kind == MathKind::Matrix) return AppendRows(builder, *object, node);
    AppendArguments(builder, *object, node.arguments);
}

// Adjacent runs of one kind become one stretch of text. Any argument may have a size of its own.
void RXmlMathEmitChildren(IRMathBuilder& builder, IRMathArgument& parent, const RXmlMathArgList& list) {
    parent.SetArgSize(list.arg_size);
    for (auto next = list.children.begin(); next != list.children.end();) {
        const RXmlMathFunction& node = *next++;
        if (!IsText(node.kind)) {
            RXmlMathEmitObject(builder, parent, node);
            continue;
        }
        Range text = node.range;
        // Runs of one kind at 10 to 14 and 14 to 17 become one stretch at 10 of length 7. A gap or
        // another kind ends the stretch, and the outer loop goes on from there.
        for (; next != list.children.end() && next->kind == node.kind && next->range.start == text.End(); ++next) {
            text.length += next->range.length;
        }
        builder.InsertText(parent, text, node.kind);
    }
}

void RXmlMathEmitBreaks(IRMathEquation& equation, const RXmlMathZone& zone) {
    for (size_t i = 0; i < zone.breaks.size(); ++i) {
        // A break reaches to the next one or to the equation's end: breaks at 5 and 12 in an
        // equation that ends at 20 cover 5 to 12 and 12 to 20.
        const Cp end = i + 1 < zone.breaks.size() ? zone.breaks[i + 1].position : zone.content.range.End();
        equation.CreateBreak(Range::Between(zone.breaks[i].position, end), zone.breaks[i].align_at);
    }
}

}  // namespace

void RXmlMathEmitEquation(IRMathBuilder& builder, const RXmlMathZone& zone) {
    const Range range = zone.content.range;
    IRMathEquation* equation = range.IsEmpty() ? nullptr : builder.CreateEquation(range);
    if (!equation) return;
    if (zone.jc != MathJc::None) equation->SetJc(zone.jc);
    // The host takes an offset into the equation: position 25 in one that starts at 20 gives 5.
    if (zone.align_cp) equation->SetAlignOffset(*zone.align_cp - range.start);
    RXmlMathEmitChildren(builder, *equation, zone.content);
    RXmlMathEmitBreaks(*equation, zone);
}

}  // namespace wordml
