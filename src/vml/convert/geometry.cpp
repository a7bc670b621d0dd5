/*
 * Turns the stored geometry of a custom shape into VML text. AddGeometry fetches the lists from
 * the property source and hands them on: segments and vertices are walked together into the path
 * attribute, while formulas, the text rectangle and handles become child elements. The parts refer
 * to one another by number, an @ naming a formula by its place in the list and a # naming an
 * adjust value, so the order and count of the formulas must survive the conversion.
 */
#include "vml/convert/geometry.h"

#include <algorithm>

#include "vml/geometry_words.h"

namespace wordml::vml {
namespace {

constexpr auto kAdjustCount = static_cast<int32_t>(kShapeAdjustCount);

std::string FormatCoordinate(int32_t coordinate) {
    // A coordinate may stand for a formula: if FormulaOfCoordinate gives 3, the text is @3,
    // otherwise it is the number itself.
    const auto formula = FormulaOfCoordinate(coordinate);
    return formula ? '@' + FormatInteger(*formula) : FormatInteger(coordinate);
}

// ---- Path

size_t CountPoints(const PathWord& word, size_t count) {
    if (word.points_per_set == 0) return 0;
    // A curve segment counts curves, not points: a count of 2 with 3 points per set uses up 6
    // vertices. For the other commands that take points the count is of points already, and a move
    // counted as 0 still takes one.
    if (word.command == PathCommand::Curve) return count * word.points_per_set;
    return word.command == PathCommand::Move ? std::max<size_t>(count, 1) : count;
}

// A reader makes a segment of each point of a move or a line, so that a segment of several points, as a relative
// step gives, is written as that many words: else the second saving would differ from the first.
void AppendSegment(std::string& text, const PathWord& word, std::span<const Point> points) {
    const bool word_per_point = word.command == PathCommand::Move || word.command == PathCommand::Line;
    text += word.name;
    for (const Point& point : points) {
        // The name is already in the text before the first point. Points 1,2 and 3,4 give l1,2l3,4
        // under a line word l, but c1,2,3,4 under a curve word c.
        if (&point != points.data()) text += word_per_point ? word.name : ",";
        text += FormatCoordinate(point.x) + ',' + FormatCoordinate(point.y);
    }
}

// The path ends where its vertices do.
std::string FormatPath(std::span<const PathSegment> segments, std::span<const Point> vertices) {
    std::string text;
    for (const PathSegment segment : segments) {
        const PathWord* word = std::ranges::find(kPathWords, CommandOfSegment(segment), &PathWord::command);
        if (word == std::end(kPathWords)) continue;
        const size_t count = CountPoints(*word, CountOfSegment(segment));
        // A segment that needs more vertices than are left is not written even in part, which also
        // keeps first and subspan within range. A command without a word was skipped above and
        // used up no vertices.
        if (count > vertices.size()) break;
        // A word that takes no points is written bare, but a line or curve counted as 0 is left
        // out.
        if (count > 0 || word->points_per_set == 0) AppendSegment(text, *word, vertices.first(count));
        vertices = vertices.subspan(count);
    }
    return text;
}

// ---- Formulas

std::string_view FindBuiltin(int32_t code) {
    return LookupEnumName(kFormulaBuiltins, static_cast<FormulaBuiltin>(code));
}

std::string FormatParameter(const ShapeFormula& formula, size_t index) {
    const int32_t value = formula.parameters[index];
    // Without its calculated flag a parameter is a plain number. With it, the built-in names are
    // tried first, then the formulas, and what remains refers to an adjust value. So kFirstFormula
    // + 2, if no built-in has that code, gives @2.
    if ((formula.flags & ShapeFormula::CalculatedFlag(index)) == 0) return FormatInteger(value);
    if (const std::string_view builtin = FindBuiltin(value); !builtin.empty()) return std::string(builtin);
    if (value >= ShapeFormula::kFirstFormula) return '@' + FormatInteger(value - ShapeFormula::kFirstFormula);
    return '#' + FormatInteger(value - ShapeFormula::kFirstAdjust);
}

// A formula that means nothing still keeps its place, by which the later ones are known.
std::string FormatFormula(const ShapeFormula& formula) {
    const FormulaOperator* found = std::ranges::find(kFormulaOperators, formula.operation, &FormulaOperator::operation);
    if (found == std::end(kFormulaOperators)) return "val 0";
    std::string text(found->name);
    // The operator's entry, not the formula, says how many parameters are written, so
    // parameter_count must not exceed what a formula holds.
    for (size_t i = 0; i < found->parameter_count; ++i) text += ' ' + FormatParameter(formula, i);
    return text;
}

RVmlElement ConvertFormulas(std::span<const ShapeFormula> formulas) {
    RVmlElement element{"v:formulas"};
    for (const ShapeFormula& formula : formulas) element.AddChild({"v:f", {{"eqn", FromUtf8(FormatFormula(formula))}}});
    return element;
}

// ---- Handles

// A position without its flag of a plain number is a reference, kept to the ranges that a handle can refer to.
constexpr int32_t kHandleFormulaCount = 128;

// Adjust values are tested first, so a value in both ranges counts as one of them. Each range
// leaves out its upper end: with a formula_count of 128, the last formula is kFirstFormula + 127.
std::string FormatHandleReference(int32_t value, int32_t formula_count) {
    if (value >= ShapeHandle::kFirstAdjust && value < ShapeHandle::kFirstAdjust + kAdjustCount) {
        return '#' + FormatInteger(value - ShapeHandle::kFirstAdjust);
    }
    if (value >= ShapeHandle::kFirstFormula && value < ShapeHandle::kFirstFormula + formula_count) {
        return '@' + FormatInteger(value - ShapeHandle::kFirstFormula);
    }
    return FormatInteger(value);
}

std::string FormatHandlePosition(int32_t value, bool constant) {
    if (constant) return FormatInteger(value);
    if (value < ShapeHandle::kTopLeft || value > ShapeHandle::kCenter) {
        return FormatHandleReference(value, kHandleFormulaCount);
    }
    return std::string(LookupEnumName(kHandlePositions, value));
}

std::string FormatHandleField(int32_t value, bool calculated, FormulaBuiltin center) {
    if (!calculated) return FormatInteger(value);
    // The stored centre is one value for both axes, so the caller passes the built-in that it
    // means here, XCenter or YCenter.
    const FormulaBuiltin builtin = value == ShapeHandle::kCenter        ? center
                                   : value == ShapeHandle::kBottomRight ? FormulaBuiltin::Height
                                                                        : static_cast<FormulaBuiltin>(value);
    const std::string_view name = LookupEnumName(kFormulaBuiltins, builtin);
    return name.empty() ? FormatHandleReference(value, ShapeHandle::kFirstAdjust) : std::string(name);
}

// Empty for a pair that was not given, which is 0,0.
std::string FormatHandlePair(const ShapeHandle& handle, ShapeHandle::Pair pair, uint32_t flag,
                             std::array<FormulaBuiltin, 2> centers) {
    if (pair == ShapeHandle::Pair{}) return {};
    // The flag passed in belongs to the first number of the pair and the next higher bit to the
    // second; << binds tighter than &, so the shift is done first.
    return FormatHandleField(pair[0], handle.flags & flag, centers[0]) + ',' +
           FormatHandleField(pair[1], handle.flags & flag << 1, centers[1]);
}

RVmlElement ConvertHandle(const ShapeHandle& handle) {
    using enum FormulaBuiltin;
    // Made first because its presence also names a later attribute: with a polar pair, x_range is
    // written as radiusrange instead of xrange.
    const std::string polar = FormatHandlePair(handle, handle.polar, ShapeHandle::kPolarCalculated, {XCenter, YCenter});
    RVmlElement element{"v:h"};
    constexpr uint32_t kConstant = ShapeHandle::kPositionConstant;
    element.Add("position", FormatHandlePosition(handle.position[0], handle.flags & kConstant) + ',' +
                                FormatHandlePosition(handle.position[1], handle.flags & kConstant << 1));
    element.Add("polar", polar);
    element.Add(polar.empty() ? "xrange" : "radiusrange",
                FormatHandlePair(handle, handle.x_range, ShapeHandle::kXRangeCalculated, {XCenter, XCenter}));
    element.Add("yrange", FormatHandlePair(handle, handle.y_range, ShapeHandle::kYRangeCalculated, {YCenter, YCenter}));
    return element;
}

RVmlElement ConvertHandles(std::span<const ShapeHandle> handles) {
    RVmlElement element{"v:handles"};
    for (const ShapeHandle& handle : handles) element.AddChild(ConvertHandle(handle));
    return element;
}

constexpr AttributeRule kPathAttributes[] = {
    {"arrowok", ShapeProp_PathArrowsAllowed, FormatBool},
    {"fillok", ShapeProp_PathFillAllowed, FormatBool},
    {"strokeok", ShapeProp_PathStrokeAllowed, FormatBool},
    {"shadowok", ShapeProp_PathShadowAllowed, FormatBool},
};

RVmlElement ConvertPath(const PropertySource& source) {
    RVmlElement path{"v:path"};
    if (const ShapeTextRect* rect = source.Find(ShapeProp_TextRect)) {
        std::array<std::string, std::tuple_size_v<ShapeTextRect>> sides;
        // Each side goes through FormatCoordinate as the vertices do, so a side can be a reference
        // such as @3.
        std::ranges::transform(*rect, sides.begin(), FormatCoordinate);
        path.Add("textboxrect", FromUtf8(JoinValues(sides)));
    }
    source.AddAttributes<kPathAttributes>(path);
    return path;
}

// A list that is not set comes back as an empty span. Otherwise the span points into the list
// found in the source's bag and must not outlive it.
template <class T>
std::span<const T> GetList(const PropertySource& source, BlockProp<std::vector<T>> prop) {
    const std::vector<T>* list = source.Find(prop);
    return list ? std::span<const T>(*list) : std::span<const T>();
}

}  // namespace

void AddGeometry(RVmlElement& shape, const PropertySource& source) {
    shape.Add("path", FormatPath(GetList(source, ShapeProp_SegmentInfo), GetList(source, ShapeProp_Vertices)));
    shape.AddChild(ConvertFormulas(GetList(source, ShapeProp_Formulas)));
    shape.AddChild(ConvertPath(source));
    shape.AddChild(ConvertHandles(GetList(source, ShapeProp_Handles)));
}

}  // namespace wordml::vml
