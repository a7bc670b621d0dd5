#include "import/drawing/geometry/path.h"

#include <span>

#include "vml/geometry_words.h"

namespace wordml {
namespace {

constexpr size_t kMaxPointsPerSegment = 0xFF;

struct PathValue {
    int32_t coordinate = 0;
    bool is_plain = true;  // neither a formula's result nor an adjust value
};

const vml::PathWord* TakeCommand(WStrView& text) {
    text = SkipSpaces(text);
    for (const vml::PathWord& word : vml::kPathWords) {
        if (!EqualsIgnoreCase(text.substr(0, word.name.size()), word.name)) continue;
        text = SkipSpaces(text.substr(word.name.size()));
        return &word;
    }
    return nullptr;
}

// Takes the comma and the white space behind the value too. A comma alone stands for 0, and so does an adjust value.
std::optional<PathValue> TakeValue(WStrView& text) {
    const bool is_formula = text.starts_with(u'@');
    PathValue value{.is_plain = !is_formula && !text.starts_with(u'#')};
    WStrView rest = text.substr(value.is_plain ? 0 : 1);
    if (!text.starts_with(u',')) {
        const std::optional<int32_t> number = TakeInt32(rest);
        if (!number) return std::nullopt;
        if (is_formula) value.coordinate = MakeFormulaCoordinate(static_cast<uint32_t>(*number));
        if (value.is_plain) value.coordinate = *number;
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

// The points of a relative set are all measured from the vertex before the set.
void AddPointSet(std::span<const PathValue> values, bool relative, std::vector<Point>& vertices) {
    const Point base = relative && !vertices.empty() ? vertices.back() : Point{};
    for (size_t i = 0; i < values.size(); i += 2) {
        const PathValue x = values[i];
        const PathValue y = values[i + 1];
        const Point offset = x.is_plain && y.is_plain ? base : Point{};
        vertices.push_back({SaturatingAdd(x.coordinate, offset.x), SaturatingAdd(y.coordinate, offset.y)});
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

ShapePath ConvertVmlPath(WStrView text) {
    ShapePath path;
    while (const vml::PathWord* word = TakeCommand(text)) {
        const size_t values_per_set = 2 * word->points_per_set;
        if (values_per_set == 0) {
            path.segments.push_back(MakePathSegment(word->command, word->command == PathCommand::Close ? 1 : 0));
            continue;
        }
        const std::vector<PathValue> values = TakeValueSets(text, values_per_set);
        for (size_t first = 0; first < values.size(); first += values_per_set) {
            AddPointSet(std::span(values).subspan(first, values_per_set), word->relative, path.vertices);
        }
        AddSegments(*word, values.size() / values_per_set, path.segments);
    }
    return path;
}

}  // namespace wordml
