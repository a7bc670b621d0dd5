// Writes the structure of one equation: the elements of its objects and arguments at their edges, and their properties
// at their marks.
#pragma once

#include <utility>

#include "export/content/peripherals/peripheral_abstract.h"
#include "export/core/props/span_pr.h"
#include "hostapi/math_builder.h"

namespace wordml {

// An item is one or the other.
struct DxMathInfo {
    const IRMathArgument* argument = nullptr;
    const IRMathObject* object = nullptr;
    const IRMathEquation* equation = nullptr;  // the argument, where it is a whole equation
};

class RPeripheralMath final : public RPeriperalAbstract<RangeKind::Math, DxMathInfo>, public IRPeriperalCharExporter {
public:
    void Init(RXmlExportContext& context) override;

    // In place of Prepare: files only the items that lie within the range.
    void Collect(Range range);

    void ExportAt(Cp position, BoundarySide side) override;
    void ExportChar(Range run, const msxml2003::RXmlSpanPr& record) override;

    // False outside the equation, and in the text of a text box that is anchored in it.
    bool IsInMath() const;

    // The same for the current run as a whole, before what starts with it has been written.
    bool IsRunInMath() const;

    // The innermost open item, when that is an object.
    const IRMathObject* CurrentObject() const { return open_.empty() ? nullptr : open_.back().object; }

    // A manual break at the position gets the alignment that its equation keeps for it.
    void AlignBreak(msxml2003::RXmlMathRPr& math, Cp position) const;

    // That of the current run.
    void AlignBreak(msxml2003::RXmlMathRPr& math) const {
        if (current_run_) AlignBreak(math, *current_run_);
    }

private:
    friend class RXmlMathRunScope;

    struct OpenItem {
        std::string_view element;  // empty for text
        StoryKind story;
        const IRMathObject* object = nullptr;

        // Of a matrix.
        std::span<const int32_t> rows_to_come;  // their cell counts
        int32_t cells_left_in_row = 0;
        bool is_row_open = false;

        // Of a whole equation.
        const IRMathEquation* equation = nullptr;
        Cp start = 0;
    };

    DxMathInfo ReadInfo(const IRRangeObject& item) override;
    void BeginArgument(const DxMathInfo& info, StoryKind story, Cp position);
    void BeginObject(const IRMathObject& object, StoryKind story);
    void BeginMatrixRow(OpenItem& matrix);
    void Open(const OpenItem& item);
    void CloseInnermost();

    std::vector<OpenItem> open_;
    std::optional<Cp> current_run_;
};

// Tells the math peripheral, if there is one, which run is being written.
class RXmlMathRunScope {
public:
    RXmlMathRunScope(RXmlExportContext& context, Range run) : math_(context.GetPeripherals().GetMath()) {
        if (math_) outer_run_ = std::exchange(math_->current_run_, run.start);
    }
    RXmlMathRunScope(const RXmlMathRunScope&) = delete;
    RXmlMathRunScope& operator=(const RXmlMathRunScope&) = delete;
    ~RXmlMathRunScope() {
        if (math_) math_->current_run_ = outer_run_;
    }

    bool IsRunInMath() const { return math_ && math_->IsRunInMath(); }

private:
    RPeripheralMath* math_;
    std::optional<Cp> outer_run_;  // the anchor of the text box that holds this run
};

}  // namespace wordml
