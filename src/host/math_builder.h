// The equations of the in-memory document.
#pragma once

#include <vector>

#include "hostapi/math_builder.h"
#include "hostapi/range_objects.h"

namespace wordml::host {

template <class Interface>
class MathArgument : public Interface {
public:
    explicit MathArgument(MathContainer kind) : kind_(kind) {}

    MathContainer GetKind() const override { return kind_; }
    int32_t GetArgSize() const override { return size_; }
    void SetArgSize(int32_t size) override { size_ = size; }

private:
    MathContainer kind_;
    int32_t size_ = 0;
};

// The alignment point and the breaks are for a layout, which this host has not: it only keeps them.
class MathEquation final : public MathArgument<IRMathEquation> {
public:
    struct Break {
        Range offsets;  // from the equation's start
        int32_t align_at;

        bool operator==(const Break&) const = default;
    };

    explicit MathEquation(const IRRangeObject& place) : MathArgument(MathContainer::Equation), place_(place) {}

    MathMode GetMode() const override { return MathMode::Display; }
    MathJc GetJc() const override { return jc_; }
    void SetJc(MathJc jc) override { jc_ = jc; }

    std::optional<Cp> GetAlignOffset() const { return align_offset_; }
    void SetAlignOffset(Cp offset) override { align_offset_ = offset; }

    const std::vector<Break>& GetBreaks() const { return breaks_; }
    void CreateBreak(Range line, int32_t align_at) override;

private:
    const IRRangeObject& place_;
    MathJc jc_ = MathJc::None;
    std::optional<Cp> align_offset_;
    std::vector<Break> breaks_;
};

class MathBuilder final : public IRMathBuilder {
public:
    explicit MathBuilder(IRRangeObjectTables& tables) : tables_(tables) {}

    IRMathEquation* CreateEquation(Range range) override;
    IRMathArgument* CreateArgument(Range range, MathContainer kind) override;
    IRMathObject* InsertObject(IRMathArgument& parent, Range range, MathKind kind, std::span<const Cp> splits) override;
    IRMathObject* GetFunctionAt(Cp position) const override;

private:
    IRRangeObjectTables& tables_;
};

// The range objects of a document's equations, by position: those of the main text come first.
std::vector<IRRangeObject*> ListEquations(IRDocument& document);

}  // namespace wordml::host
