// A document's text: reading it, adding to it and formatting it.
//
// Every story ends with a guard mark, a paragraph mark that is never changed, deleted or exported. The story's range
// leaves it out, so the range's end is the guard's position, and text that is inserted there goes before it.
#pragma once

#include "hostapi/document.h"
#include "hostapi/read_iterator.h"

namespace wordml {

// The host keeps its own reference to each bag that it is given and hands it back as it was stored.
class IRReadIteratorFactory : public IRService<ServiceId::Text> {
public:
    // An iterator at the start of its limits; null when that start lies in no story.
    virtual std::unique_ptr<IRReadIterator> CreateReadIterator(Range limits) = 0;

    // What lies beyond the story of the range's start is left out.
    virtual WStr GetText(Range range) const = 0;

    // Ordinary characters, whatever their codes: a 13 inserted here ends no paragraph.
    virtual Result InsertText(Cp position, WStrView text, const BagPtr& run) = 0;

    // A paragraph mark ends a paragraph, whose bag it takes over. Marks of paragraphs, notes, comments, fields,
    // drawings and equations are each a run of their own; the host sets SpanProp_IsSymbol on those of drawings and
    // equations.
    virtual Result InsertSpecialChar(Cp position, char16_t character, const BagPtr& run) = 0;

    // Replaces the bag of each paragraph whose mark lies inside the range.
    virtual void ApplyParaProperties(Range range, const BagPtr& paragraph) = 0;

    // Merges the bag into those of the range's runs.
    virtual void ApplyProperties(Range range, const BagPtr& run) = 0;

    // Deletes the text, and the range objects that lie within it.
    virtual void DeleteRange(Range range) = 0;
};

}  // namespace wordml
