#include "import/drawing/geometry/path.h"

#include <algorithm>
#include <span>

#include "vml/geometry_words.h"

namespace wordml {
namespace {

constexpr size_t kMaxPointsPerSegment = 0xFF;

enum class ValueKind { Plain, Formula, Adjust };

struct PathValue {
    ValueKind kind = ValueKind::Plain;
    int32_t number = 0;  // of the formula or the adjust value, for those

    // An adjust value has no place among the vertices: a formula stands in for it.
    int32_t Coordinate() const {
        switch (kind) {
            case ValueKind::Formula: return MakeFormulaCoordinate(static_cast<uint32_t>(number));
            case ValueKind::Adjust: return 0;
            default: return number;
        }
    }
};

PathValue ValueOfCoordinate(int32_t coordinate) {
    const std::optional<uint16_t> formula = FormulaOfCoordinate(coordinate);
    return formula ? PathValue{ValueKind::Formula, *formula} : PathValue{ValueKind::Plain, coordinate};
}

const vml::PathWord* TakeCommand(WStrView& text) {
    text = SkipSpaces(text);
    for (const vml::PathWord& word : vml::kPathWords) {
        if (!EqualsIgnoreCase(text.substr(0, word.name.size()), word.name)) continue;
        text = SkipSpaces(text.substr(word.name.size()));
        return &word;
    }
    return nullptr;
}

// Takes the comma and the white space behind the value too. A comma alone stands for 0.
std::optional<PathValue> TakeValue(WStrView& text) {
    PathValue value{.kind = text.starts_with(u'@')   ? ValueKind::Formula
                            : text.starts_with(u'#') ? ValueKind::Adjust
                                                     : ValueKind::Plain};
    WStrView rest = text.substr(value.kind == ValueKind::Plain ? 0 : 1);
    if (!text.starts_with(u',')) {
        const std::optional<int32_t> number = TakeInt32(rest);
        if (!number) return std::nullopt;
        value.number = *number;
    }
    rest = SkipSpaces(rest);
    text = SkipSpaces(rest.substr(rest.starts_with(u',') ? 1 : 0));
    return value;
}

// At least one set. The last is filled up with zeros.
std::vector<PathValue> TakeValueSets(WStrView& text, size_t values_per_set) {
    std::vector<PathValue> values;
    while (const std::optional<PathValue> value = TakeValue(text)) values.push_back(*value);
    const size_t sets = std::max<size_t>(1, (values.size() + values_per_set - 1) / values_per_set);
    values.resize(sets * values_per_set);
    return values;
}

// Gives a vertex what it cannot hold itself as a formula: a relative step added up ("sum a b c" is a + b - c), or an
// adjust value.
class StepFormulas {
public:
    explicit StepFormulas(std::vector<ShapeFormula>& formulas) : formulas_(formulas) {}

    int32_t Place(PathValue value) {
        if (value.kind != ValueKind::Adjust || formulas_.size() >= kMaxFormulas) return value.Coordinate();
        ShapeFormula formula{.operation = FormulaOperation::Sum};
        SetParameter(formula, 0, value);
        return Push(formula);
    }

    // A point given by a formula cannot be made absolute here, nor can a step given by one.
    int32_t Add(int32_t base, PathValue step) {
        const PathValue from = ValueOfCoordinate(base);
        if (from.kind == ValueKind::Plain && step.kind == ValueKind::Plain) return SaturatingAdd(base, step.number);
        if (from.kind == ValueKind::Plain && from.number == 0 && step.kind == ValueKind::Formula) {
            return step.Coordinate();
        }
        if (formulas_.size() >= kMaxFormulas) return step.Coordinate();

        ShapeFormula formula{.operation = FormulaOperation::Sum};
        size_t next = 0;
        for (const PathValue value : {from, step}) {
            if (value.kind == ValueKind::Plain && value.number < 0) {
                SetParameter(formula, 2, value);
            } else {
                SetParameter(formula, next++, value);
            }
        }
        return Push(formula);
    }

private:
    // So that a reference to the last one still fits into a parameter.
    static constexpr size_t kMaxFormulas = UINT16_MAX - ShapeFormula::kFirstFormula;

    int32_t Push(const ShapeFormula& formula) {
        formulas_.push_back(formula);
        return MakeFormulaCoordinate(static_cast<uint32_t>(formulas_.size() - 1));
    }

    static void SetParameter(ShapeFormula& formula, size_t index, PathValue value) {
        const auto clamped = [](int64_t number) {
            return static_cast<int32_t>(std::clamp<int64_t>(number, 0, INT32_MAX));
        };
        switch (value.kind) {
            case ValueKind::Plain: formula.parameters[index] = clamped(std::abs(int64_t{value.number})); return;
            case ValueKind::Formula:
                formula.parameters[index] = clamped(int64_t{value.number} + ShapeFormula::kFirstFormula);
                break;
            case ValueKind::Adjust:
                formula.parameters[index] = clamped(int64_t{value.number} + ShapeFormula::kFirstAdjust);
                break;
        }
        formula.flags |= ShapeFormula::CalculatedFlag(index);
    }

    std::vector<ShapeFormula>& formulas_;
};

// The points of a relative set are all measured from the vertex before the set.
void AddPointSet(std::span<const PathValue> values, bool relative, std::vector<Point>& vertices, StepFormulas& steps) {
    const Point base = relative && !vertices.empty() ? vertices.back() : Point{};
    for (size_t i = 0; i < values.size(); i += 2) {
        const PathValue x = values[i];
        const PathValue y = values[i + 1];
        vertices.push_back(relative ? Point{steps.Add(base.x, x), steps.Add(base.y, y)}
                                    : Point{steps.Place(x), steps.Place(y)});
    }
}

// For the commands that have a segment of their own for each set of points: the count in it.
std::optional<uint8_t> CountOfSingleSet(const vml::PathWord& word) {
    switch (word.command) {
        case PathCommand::Move: return word.relative ? std::nullopt : std::optional<uint8_t>(0);
        case PathCommand::Line: return word.relative ? std::nullopt : std::optional<uint8_t>(1);
        case PathCommand::Curve: return 1;
        case PathCommand::QuadraticBezier: return 2;
        default: return std::nullopt;
    }
}

void AddSegments(const vml::PathWord& word, size_t sets, std::vector<PathSegment>& segments) {
    if (const std::optional<uint8_t> count = CountOfSingleSet(word)) {
        segments.insert(segments.end(), sets, MakePathSegment(word.command, *count));
        return;
    }
    while (sets > 0) {
        const size_t taken = std::min(sets, kMaxPointsPerSegment / word.points_per_set);
        segments.push_back(MakePathSegment(word.command, static_cast<uint8_t>(taken * word.points_per_set)));
        sets -= taken;
    }
}

}  // namespace

ShapePath ConvertVmlPath(WStrView text, std::vector<ShapeFormula>& formulas) {
    ShapePath path;
    StepFormulas steps(formulas);
    while (const vml::PathWord* word = TakeCommand(text)) {
        const size_t values_per_set = 2 * word->points_per_set;
        if (values_per_set == 0) {
            path.segments.push_back(MakePathSegment(word->command, word->command == PathCommand::Close ? 1 : 0));
            continue;
        }
        const std::vector<PathValue> values = TakeValueSets(text, values_per_set);
        for (size_t first = 0; first < values.size(); first += values_per_set) {
            AddPointSet(std::span(values).subspan(first, values_per_set), word->relative, path.vertices, steps);
        }
        AddSegments(*word, values.size() / values_per_set, path.segments);
    }
    return path;
}

}  // namespace wordml
