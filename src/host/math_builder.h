// The equations of the in-memory document.
#pragma once

#include <deque>
#include <memory>
#include <tuple>
#include <vector>

#include "host/text/range_tables.h"
#include "hostapi/math_builder.h"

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

    // The serial of its object in the table of RangeKind::Math.
    MathEquation(const RangeTable& table, uint32_t serial)
        : MathArgument(MathContainer::Equation), serial_(serial), table_(table) {}

    MathMode GetMode() const override { return MathMode::Display; }
    MathJc GetJc() const override { return jc_; }
    void SetJc(MathJc jc) override { jc_ = jc; }

    std::optional<Cp> GetAlignOffset() const { return align_offset_; }
    void SetAlignOffset(Cp offset) override { align_offset_ = offset; }

    std::span<const Break> GetBreaks() const {
        return breaks_ ? std::span<const Break>(*breaks_) : std::span<const Break>();
    }
    void CreateBreak(Range line, int32_t align_at) override;
    std::optional<int32_t> GetBreakAlignment(Cp offset) const override;

private:
    MathJc jc_ = MathJc::None;
    uint32_t serial_;
    const RangeTable& table_;
    std::optional<Cp> align_offset_;
    std::unique_ptr<std::vector<Break>> breaks_;  // few equations have any
};

inline constexpr int kMostFixedArguments = 3;

template <size_t Count>
class MathObject;
using MathText = MathObject<0>;  // and every other object without fixed arguments

class MathBuilder final : public IRMathBuilder {
public:
    explicit MathBuilder(RangeTables& tables);
    ~MathBuilder() override;

    IRMathEquation* CreateEquation(Range range) override;
    IRMathArgument* CreateArgument(Range range, MathContainer kind) override;
    IRMathObject* InsertObject(IRMathArgument& parent, Range range, MathKind kind, std::span<const Cp> splits) override;
    IRMathObject* GetFunctionAt(Cp position) const override;

private:
    template <size_t Count>
    IRMathObject* InsertFixed(Range range, MathKind kind, std::span<const Cp> edges,
                              std::deque<MathObject<Count>>& pool);

    RangeTables& tables_;

    // What is created lives here, as long as the document, with a reference of the builder's own that keeps the
    // holders' from deleting it. The document clears the range objects' data before the builder goes, and the
    // arguments go last, since objects hold theirs. The range objects are deferred: most documents are only read
    // through, and a range object costs more than what it holds.
    std::deque<MathArgument<IRMathArgument>> arguments_;
    std::deque<MathEquation> equations_;
    std::deque<MathText> texts_;
    std::tuple<std::deque<MathObject<1>>, std::deque<MathObject<2>>, std::deque<MathObject<3>>> functions_;
};

// The range objects of a document's equations, by position: those of the main text come first.
std::vector<IRRangeObject*> ListEquations(IRDocument& document);

}  // namespace wordml::host
