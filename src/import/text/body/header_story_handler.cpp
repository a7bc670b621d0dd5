/*
 * Reads a header, footer or separator into the shared story of headers and footers, where a range
 * from start to end marks off each part.
 */
#include "import/text/body/header_story_handler.h"

#include "import/core/import_context.h"

namespace wordml {

bool RXmlHeaderStoryHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    if (IsBlockGroup(token)) return true;
    // An empty start tells EndElement that no story was opened, so a part that is refused below
    // closes nothing.
    start_.reset();
    if (!Begin(token, attributes)) return KeepsContentInPlace();
    if (Failed(context_.OpenStory(StoryKind::HeadersFooters))) return KeepsContentInPlace();
    start_ = context_.GetCurrentStory().OpenRangeMark(RangeKind::HeaderFooter);
    return true;
}

void RXmlHeaderStoryHandler::EndElement(Token token) {
    if (IsBlockGroup(token) || !start_) return;
    // Comes before the range is closed, so that the part includes its last paragraph mark.
    context_.EnsureFinalParagraphMark();
    IRRangeObject* part = context_.GetCurrentStory().CloseRangeMark(*start_);
    start_.reset();
    context_.CloseStory();
    if (part) Store(*part);
}

}  // namespace wordml
