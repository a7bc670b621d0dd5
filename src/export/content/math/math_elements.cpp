/*
 * Maps the kinds of math objects and arguments to element names: objects through a table,
 * arguments through a switch, since several argument kinds share one name.
 */
#include "export/content/math/math_elements.h"

#include "model/enum_name_map.h"

namespace wordml {
namespace {

constexpr auto kObjectElements = [] {
    using enum MathKind;
    return LoadEnumTable<MathKind>({
        {"m:acc", Acc},           {"m:bar", Bar},         {"m:box", Box},       {"m:borderBox", BorderBox},
        {"m:d", Delimiter},       {"m:eqArr", EqArr},     {"m:f", Frac},        {"m:func", Func},
        {"m:groupChr", GroupChr}, {"m:limLow", LimLow},   {"m:limUpp", LimUpp}, {"m:m", Matrix},
        {"m:nary", Nary},         {"m:phant", Phant},     {"m:sPre", SPre},     {"m:rad", Rad},
        {"m:sSub", SSub},         {"m:sSubSup", SSubSup}, {"m:sSup", SSup},
    });
}();

}  // namespace

std::string_view GetObjectElement(MathKind kind) {
    return LookupEnumName(kObjectElements, kind);
}

std::string_view GetContainerElement(MathContainer kind) {
    using enum MathContainer;
    switch (kind) {
        case Equation: return "m:oMath";
        case FracNum: return "m:num";
        case FracDen: return "m:den";
        case FuncName: return "m:fName";
        case RadDeg: return "m:deg";
        case LimLowLim:
        case LimUppLim: return "m:lim";
        case NarySub:
        case SPreSub:
        case SSubSub:
        case SSubSupSub: return "m:sub";
        case NarySup:
        case SPreSup:
        case SSubSupSup:
        case SSupSup: return "m:sup";
        // Depends on the order of the enum. A kind not named above that lies between Equation and
        // SSupSup gets m:e, and one outside them gets the empty name. A new kind placed between
        // them becomes m:e unless it has a case of its own.
        default: return kind > Equation && kind < SSupSup ? "m:e" : "";
    }
}

}  // namespace wordml
