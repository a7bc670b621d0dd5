// What is noted of an equation while its text goes into the story, to be handed to the host at its end.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/equation.h"
#include "model/text.h"

namespace wordml {

struct RXmlMathFunction;

// The content of an argument or of a whole equation.
struct RXmlMathArgList {
    MathContainer kind = MathContainer::Equation;
    Range range;  // an argument's includes its closing mark
    int32_t arg_size = 0;
    std::vector<RXmlMathFunction> children;
};

// An object or a run. Only the last node of a list and its last argument are ever open, so nothing moves them while a
// handler points to them.
struct RXmlMathFunction {
    MathKind kind = MathKind::MathText;
    Range range;
    std::map<MathProp, int32_t> properties;  // those that the document gave
    std::vector<RXmlMathArgList> arguments;  // as the document has them: some may be missing, repeated or misplaced

    // Of a matrix.
    std::vector<size_t> row_starts;  // the index of each row's first cell among the arguments
    std::vector<MathColumnJc> columns;
};

struct RXmlMathBreak {
    Cp position = 0;
    int32_t align_at = 0;
};

// One m:oMath.
struct RXmlMathZone {
    RXmlMathArgList content;
    MathJc jc = MathJc::None;
    std::optional<Cp> align_cp;
    std::vector<RXmlMathBreak> breaks;
};

}  // namespace wordml
