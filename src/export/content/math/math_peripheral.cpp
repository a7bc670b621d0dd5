/*
 * Turns the nested items of an equation into nested elements by means of a stack, open_. Collect
 * files the arguments and objects; ExportAt then pushes an item and starts its element where it
 * begins, and pops the innermost where one ends. ExportChar writes properties at the marks in
 * between and uses the stack to tell whether a run is math and which equation a break belongs to.
 * Collect has to come first, and the edges must arrive in text order.
 */
#include "export/content/math/math_peripheral.h"

#include "export/content/math/math_elements.h"
#include "export/content/math/math_props_writer.h"
#include "export/core/props/span_pr_exporter.h"
#include "hostapi/text_service.h"

namespace wordml {

void RPeripheralMath::Init(RXmlExportContext& context) {
    RPeriperalAbstract::Init(context);
    context.GetPeripherals().SetCharExporter(ch::kMathObject, *this);
    context.GetPeripherals().SetCharExporter(ch::kMathArgumentEnd, *this);
}

// The containers are filed first, since each encloses an object that starts with it. Empty items are never written.
void RPeripheralMath::Collect(Range range) {
    auto* tables = Query<IRRangeObjectTables>(GetContext().GetDocument());
    if (!tables) return;
    // One count runs over both tables, so an argument and an object never share an id.
    uint32_t ordinal = 0;
    for (const RangeKind kind : {RangeKind::Math, RangeKind::MathFunction}) {
        for (const IRRangeObject* item : tables->GetTable(kind).LookupObjectsIn(range)) {
            const DxMathInfo info = ReadInfo(*item);
            if ((info.argument || info.object) && !item->GetRange().IsEmpty()) {
                Insert(item->GetRange(), ordinal++, info);
            }
        }
    }
}

DxMathInfo RPeripheralMath::ReadInfo(const IRRangeObject& item) {
    return {item.GetDataAs<IRMathArgument>(), item.GetDataAs<IRMathObject>(), item.GetDataAs<IRMathEquation>()};
}

// An end closes the innermost item, whichever item's it is, so the elements always nest.
void RPeripheralMath::ExportAt(Cp position, BoundarySide side) {
    const StoryKind story = GetContext().GetStoryTypeAt(position);
    const auto begin = [&](const Entry& entry) {
        entry.info.object ? BeginObject(*entry.info.object, story) : BeginArgument(entry.info, story, position);
    };
    ExportMarkers(position, side, begin, [&](const Entry&) { CloseInnermost(); });
}

void RPeripheralMath::ExportChar(Range run, const msxml2003::RXmlSpanPr& record) {
    if (!IsInMath()) return;
    IRDocument& document = GetContext().GetDocument();
    // The mark that ends an argument carries formatting alone. Any other run is looked up as the
    // opening mark of an object, and nothing is written when the builder finds none.
    if (Require<IRReadIteratorFactory>(document).GetText(run).starts_with(ch::kMathArgumentEnd)) {
        return WriteMathCtrlPr(GetContext(), record);
    }
    const auto* builder = Query<IRMathBuilder>(document);
    const IRMathObject* object = builder ? builder->GetFunctionAt(run.start) : nullptr;
    if (!object) return;
    if (!record.math_run.brk) return WriteMathObjectPr(GetContext(), *object, record);
    msxml2003::RXmlSpanPr mark = record;
    AlignBreak(mark.math_run, run.start);
    WriteMathObjectPr(GetContext(), *object, mark);
}

void RPeripheralMath::AlignBreak(msxml2003::RXmlMathRPr& math, Cp position) const {
    if (!math.brk) return;
    // Searches from the innermost item outwards for a whole equation, because alignments are kept
    // by offset from its start: with an equation at 100, a break at 107 asks for offset 7. A
    // missing or negative alignment becomes 0.
    const auto equation = std::ranges::find_if(open_.rbegin(), open_.rend(), &OpenItem::equation);
    if (equation == open_.rend()) return;
    const int32_t align_at = equation->equation->GetBreakAlignment(position - equation->start).value_or(0);
    math.brk = static_cast<uint32_t>(std::max(align_at, 0));
}

bool RPeripheralMath::IsInMath() const {
    // Without a current run, an open item is enough. With one, its story must also be that of the
    // innermost item, which rules out text of another story written while the equation is still
    // open.
    return !open_.empty() && (!current_run_ || GetContext().GetStoryTypeAt(*current_run_) == open_.back().story);
}

bool RPeripheralMath::IsRunInMath() const {
    // ExportAt may not have pushed the items that start with this run yet, so the filed entries
    // are asked as well as the stack.
    const auto starts = [](const Entry& entry) { return entry.filing == FilingKind::Start; };
    return IsInMath() || (current_run_ && FindEntryAt(*current_run_, starts));
}

void RPeripheralMath::BeginArgument(const DxMathInfo& info, StoryKind story, Cp position) {
    const IRMathArgument& argument = *info.argument;
    const MathContainer kind = argument.GetKind();
    // This has to come before Open: the row must start outside the cell's element, and
    // open_.back() is the matrix only until the cell is pushed.
    if (kind == MathContainer::MatrixCell && !open_.empty()) BeginMatrixRow(open_.back());
    Open({.element = GetContainerElement(kind), .story = story, .equation = info.equation, .start = position});
    if (kind == MathContainer::Equation || open_.back().element.empty() || argument.GetArgSize() == 0) return;

    RXmlWriter& writer = GetContext().GetWriter();
    writer.WriteElement("m:argPr", [&] { WriteMathVal("m:argSz", std::to_string(argument.GetArgSize()), writer); });
}

void RPeripheralMath::BeginObject(const IRMathObject& object, StoryKind story) {
    Open({GetObjectElement(object.GetKind()), story, &object, object.GetCellCounts()});
}

// Called for each cell. A row stays open until the next one begins or the matrix ends; one without cells is left out.
void RPeripheralMath::BeginMatrixRow(OpenItem& matrix) {
    RXmlWriter& writer = GetContext().GetWriter();
    // With counts 2, 0, 3 the first cell takes the 2 and starts a row, and the second uses it up.
    // The third skips the 0, takes the 3, ends the old row and starts a new one. Once the counts
    // run out, further cells stay in the last row.
    while (matrix.cells_left_in_row <= 0 && !matrix.rows_to_come.empty()) {
        matrix.cells_left_in_row = matrix.rows_to_come.front();
        matrix.rows_to_come = matrix.rows_to_come.subspan(1);
        if (matrix.cells_left_in_row <= 0) continue;
        if (std::exchange(matrix.is_row_open, true)) writer.EndElement("m:mr");
        writer.StartElement("m:mr");
    }
    --matrix.cells_left_in_row;
}

void RPeripheralMath::Open(const OpenItem& item) {
    open_.push_back(item);
    if (!item.element.empty()) GetContext().GetWriter().StartElement(item.element);
}

void RPeripheralMath::CloseInnermost() {
    if (open_.empty()) return;
    RXmlWriter& writer = GetContext().GetWriter();
    // The last row has no later cell to end it, so it ends here, before its matrix does. An item
    // without an element is still popped, which keeps starts and ends paired.
    if (open_.back().is_row_open) writer.EndElement("m:mr");
    if (!open_.back().element.empty()) writer.EndElement(open_.back().element);
    open_.pop_back();
}

}  // namespace wordml
