/*
 * Translates the textual geometry of VML shapes, that is formulas, handles and text rectangles,
 * into numeric records. Text is split into entries, each entry is parsed into a Parameter, and the
 * Parameter is encoded as the target record numbers its references. Because an encoded reference
 * is a plain integer, formulas and handles carry flags that tell references from constants.
 */
#include "import/drawing/geometry/guides.h"

#include "vml/geometry_words.h"

namespace wordml {
namespace {

enum class ParameterKind { Constant, Formula, Adjust, Builtin };

struct Parameter {
    ParameterKind kind = ParameterKind::Constant;
    // The number itself for a constant, the index for a formula or an adjust value, and the
    // FormulaBuiltin for a builtin.
    int32_t value = 0;
};

struct HandlePairRule {
    Token attribute;
    ShapeHandle::Pair ShapeHandle::*pair;
    // The flag of the pair's first entry; that of the second is the next bit up.
    uint32_t first_flag;
};

// A radius range has no fields of its own: it shares those of the x range, and its flags.
constexpr HandlePairRule kHandlePairs[] = {
    {tok::v::polar, &ShapeHandle::polar, ShapeHandle::kPolarCalculated},
    {tok::v::xrange, &ShapeHandle::x_range, ShapeHandle::kXRangeCalculated},
    {tok::v::yrange, &ShapeHandle::y_range, ShapeHandle::kYRangeCalculated},
    {tok::v::radiusrange, &ShapeHandle::x_range, ShapeHandle::kXRangeCalculated},
};

// An empty part loses its place.
std::vector<WStrView> SplitAt(WStrView text, char16_t separator) {
    // Dropping empty parts lets a formula have several spaces between its words: "sum  @0 1" still
    // has three.
    std::vector<WStrView> parts;
    while (!text.empty()) {
        if (const WStrView part = TakeUntil(text, separator); !part.empty()) parts.push_back(part);
    }
    return parts;
}

// Reads "@3" as formula 3, "#0" as adjust value 0 and "100" as the constant 100. The mark is cut
// off before the number is read; if no whole number is left, the result is null, and the caller
// chooses what stands in.
std::optional<Parameter> ParseNumberedParameter(WStrView text) {
    const ParameterKind kind = text.starts_with(u'@')   ? ParameterKind::Formula
                               : text.starts_with(u'#') ? ParameterKind::Adjust
                                                        : ParameterKind::Constant;
    const std::optional<int32_t> number = ParseWholeInt32(text.substr(kind == ParameterKind::Constant ? 0 : 1));
    return number ? std::optional(Parameter{kind, *number}) : std::nullopt;
}

// Names are tried before numbers. Text that is neither becomes the constant 0.
Parameter ParseParameter(WStrView text) {
    if (const auto builtin = FindEnumValueIgnoringCase(vml::kFormulaBuiltins, text)) {
        return {ParameterKind::Builtin, static_cast<int32_t>(*builtin)};
    }
    return ParseNumberedParameter(text).value_or(Parameter{});
}

// Formulas and handles each number the results of formulas and the adjust values in their own way.
template <class Record>
int32_t Encode(Parameter parameter) {
    // The sum saturates, so that a huge index in the file cannot wrap round into another meaning.
    switch (parameter.kind) {
        case ParameterKind::Formula: return SaturatingAdd(parameter.value, Record::kFirstFormula);
        case ParameterKind::Adjust: return SaturatingAdd(parameter.value, Record::kFirstAdjust);
        default: return parameter.value;
    }
}

// Handles have codes of their own for some builtins, with one for the centre of either axis; the
// others keep their FormulaBuiltin number.
int32_t EncodeHandleField(Parameter parameter) {
    if (parameter.kind != ParameterKind::Builtin) return Encode<ShapeHandle>(parameter);
    switch (static_cast<FormulaBuiltin>(parameter.value)) {
        case FormulaBuiltin::XCenter:
        case FormulaBuiltin::YCenter: return ShapeHandle::kCenter;
        case FormulaBuiltin::Height: return ShapeHandle::kBottomRight;
        default: return parameter.value;
    }
}

// Sets the flag of a plain number, which would otherwise read back as a reference.
int32_t ParseHandlePosition(WStrView text, uint32_t constant_flag, uint32_t& flags) {
    const std::optional<Parameter> parameter = ParseNumberedParameter(text);
    if (!parameter) {
        return FindEnumValueIgnoringCase(vml::kHandlePositions, text).value_or(vml::kHandlePositions.default_value);
    }
    // The flag has the opposite sense to those of the other pairs: here it marks constants, there
    // the calculated entries. For the position "#0,100" only the second entry sets its flag.
    if (parameter->kind == ParameterKind::Constant) flags |= constant_flag;
    return Encode<ShapeHandle>(*parameter);
}

std::vector<WStrView> FindPair(const XmlRoAttr& attributes, Token attribute) {
    std::vector<WStrView> entries = SplitAt(attributes.FindText(attribute).value_or(u""), u',');
    // Cuts off surplus entries, as ReadVmlHandle indexes the pair's array by their number.
    entries.resize(std::min(entries.size(), std::tuple_size_v<ShapeHandle::Pair>));
    return entries;
}

vml::FormulaOperator FindOperator(WStrView name) {
    for (const vml::FormulaOperator& known : vml::kFormulaOperators) {
        if (EqualsIgnoreCase(name, known.name)) return known;
    }
    // Accepts no parameters, so ParseVmlFormula rejects an unknown operator that has any, while
    // one on its own gives a formula with the operation Unknown.
    return {.name = {}, .operation = FormulaOperation::Unknown, .parameter_count = 0};
}

}  // namespace

std::optional<ShapeFormula> ParseVmlFormula(WStrView equation) {
    const std::vector<WStrView> words = SplitAt(equation, u' ');
    // An empty equation is a default formula, not a failure.
    if (words.empty()) return ShapeFormula{};
    const vml::FormulaOperator formula_operator = FindOperator(words.front());
    const size_t count = words.size() - 1;
    // Also bounds the writes to the parameters below. Fewer than the operator takes are accepted,
    // and the rest keep their defaults.
    if (count > formula_operator.parameter_count) return std::nullopt;

    ShapeFormula formula{.operation = formula_operator.operation};
    for (size_t i = 0; i < count; ++i) {
        const Parameter parameter = ParseParameter(words[i + 1]);
        formula.parameters[i] = Encode<ShapeFormula>(parameter);
        // Without the flag, the encoded reference would read as a plain number. "sum @0 10 #1"
        // sets the flags of parameters 0 and 2.
        if (parameter.kind != ParameterKind::Constant) formula.flags |= ShapeFormula::CalculatedFlag(i);
    }
    return formula;
}

// An attribute that is missing leaves the handle's defaults for its pair, with no flag set.
ShapeHandle ReadVmlHandle(const XmlRoAttr& attributes) {
    ShapeHandle handle;
    const std::vector<WStrView> position = FindPair(attributes, tok::v::position);
    for (size_t i = 0; i < position.size(); ++i) {
        handle.position[i] = ParseHandlePosition(position[i], ShapeHandle::kPositionConstant << i, handle.flags);
    }
    for (const auto& [attribute, pair, first_flag] : kHandlePairs) {
        const std::vector<WStrView> entries = FindPair(attributes, attribute);
        for (size_t i = 0; i < entries.size(); ++i) {
            const Parameter parameter = ParseParameter(entries[i]);
            (handle.*pair)[i] = EncodeHandleField(parameter);
            if (parameter.kind != ParameterKind::Constant) handle.flags |= first_flag << i;
        }
    }
    return handle;
}

std::optional<ShapeTextRect> ParseVmlTextRect(WStrView text) {
    const std::vector<WStrView> entries = SplitAt(text, u',');
    ShapeTextRect rect;
    // A rectangle with too few or too many entries is rejected whole.
    if (entries.size() != rect.size()) return std::nullopt;
    std::ranges::transform(entries, rect.begin(), [](WStrView entry) {
        const auto [kind, value] = ParseParameter(entry);
        // A formula reference is marked in the coordinate itself, as the rectangle has no flags:
        // "@4" goes through MakeFormulaCoordinate, and "21600" stays 21600.
        return kind == ParameterKind::Formula ? MakeFormulaCoordinate(static_cast<uint32_t>(value)) : value;
    });
    return rect;
}

}  // namespace wordml
