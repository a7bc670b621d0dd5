// A document's equations, which are built over text that is already there.
//
// An equation and its argument containers are the data of the objects of RangeKind::Math, its math objects that of the
// objects of RangeKind::MathFunction. An object's range begins with its opening mark, and an argument's ends with its
// closing mark. Either may be empty.
#pragma once

#include <optional>
#include <span>

#include "hostapi/document.h"
#include "model/equation.h"
#include "model/prop_value.h"
#include "model/text.h"

namespace wordml {

class IRMathArgument : public IRPropObject {
public:
    virtual MathContainer GetKind() const = 0;

    // In steps of script size from the size that the argument would have anyway.
    virtual int32_t GetArgSize() const = 0;
    virtual void SetArgSize(int32_t size) = 0;
};

// The container of MathContainer::Equation.
class IRMathEquation : public IRMathArgument {
public:
    virtual MathMode GetMode() const = 0;

    virtual MathJc GetJc() const = 0;
    virtual void SetJc(MathJc jc) = 0;

    // Where the equation aligns with its neighbours, counted from its start.
    virtual void SetAlignOffset(Cp offset) = 0;

    // A line that begins with a manual break, and the operator of the line before at which it aligns.
    virtual void CreateBreak(Range line, int32_t align_at) = 0;

    // That operator for the break at the offset from the equation's start. Nothing where no break is.
    virtual std::optional<int32_t> GetBreakAlignment(Cp offset) const = 0;
};

class IRMathObject : public IRPropObject {
public:
    virtual MathKind GetKind() const = 0;

    // Nothing for a property that was never set.
    virtual std::optional<int32_t> GetProperty(MathProp prop) const = 0;
    virtual void SetProperty(MathProp prop, int32_t value) = 0;

    // From 0, in the order of the text. Null beyond the last.
    virtual IRMathArgument* GetArgument(int32_t index) const = 0;

    // For an object without fixed arguments. A matrix takes the cell into its last row.
    virtual void Append(IRMathArgument& argument) = 0;

    // Of a matrix. The list of columns may be longer or shorter than any row.
    virtual void AddRow() = 0;
    virtual std::span<const int32_t> GetCellCounts() const = 0;  // one for each row
    virtual std::span<const MathColumnJc> GetColumns() const = 0;
    virtual void SetColumns(std::span<const MathColumnJc> columns) = 0;
};

// What is created lives as long as the document. Each operation gives null for a range that the host cannot take.
class IRMathBuilder : public IRService<ServiceId::Math> {
public:
    virtual IRMathEquation* CreateEquation(Range range) = 0;

    // An argument to be appended to its object.
    virtual IRMathArgument* CreateArgument(Range range, MathContainer kind) = 0;

    // The fixed arguments come with the object. The splits are the starts of all but the first.
    virtual IRMathObject* InsertObject(IRMathArgument& parent, Range range, MathKind kind,
                                       std::span<const Cp> splits) = 0;
    IRMathObject* InsertText(IRMathArgument& parent, Range range, MathKind kind) {
        return InsertObject(parent, range, kind, {});
    }

    // The object whose opening mark stands at the position, or null.
    virtual IRMathObject* GetFunctionAt(Cp position) const = 0;
};

}  // namespace wordml
