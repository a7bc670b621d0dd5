// The names of the elements of math objects and their arguments. Each is empty for a kind that has no element.
#pragma once

#include <string_view>

#include "model/equation.h"

namespace wordml {

std::string_view GetObjectElement(MathKind kind);
std::string_view GetContainerElement(MathContainer kind);

}  // namespace wordml
