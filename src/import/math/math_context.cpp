/*
 * Keeps the equations being read on a stack and notes where their text lies in the story. Each
 * begin must be matched by an end, because the end and the line properties act on the innermost
 * open equation. The end closes its range, hands the zone to the emitter and then drops it.
 */
#include "import/math/math_context.h"

#include "hostapi/math_builder.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/math/math_emitter.h"

namespace wordml {

RXmlMathArgList& RXmlMathContext::BeginEquation(MathJc jc) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    story.BeginMath();
    // A deque moves no element on push_back, so the returned reference stays good while inner
    // equations open.
    open_.push_back({story.GetKind(), {.content = {.range = {story.GetCp()}}, .jc = jc}});
    return open_.back().zone.content;
}

void RXmlMathContext::EndEquation() {
    RXmlStorySlot& story = context_.GetCurrentStory();
    RXmlMathZone& zone = open_.back().zone;
    zone.content.range = Range::Between(zone.content.range.start, story.GetCp());
    if (auto* builder = Query<IRMathBuilder>(context_.GetDocument())) RXmlMathEmitEquation(*builder, zone);
    open_.pop_back();
    // With an outer equation still open in the same story, its math goes on.
    if (open_.empty() || open_.back().story != story.GetKind()) story.EndMath();
}

void RXmlMathContext::AddLineProps(Cp position, const RXmlMathLineProps& line) {
    RXmlMathZone& zone = open_.back().zone;
    if (line.aligns && !zone.align_cp) zone.align_cp = position;
    if (line.break_at) zone.breaks.push_back({position, *line.break_at});
}

}  // namespace wordml
