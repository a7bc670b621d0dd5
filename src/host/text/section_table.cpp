/*
 * Reads and changes the sections as spans of the main story, and puts in section breaks through
 * the text model. A break is the last character of its section, so the character goes in first and
 * the span is split behind it.
 */
#include "host/text/section_table.h"

#include "model/sect_props.h"

namespace wordml::host {

Range SectionTable::GetSectionRange(int32_t section) const {
    // The last span also covers the guard mark, which is no part of the section's text.
    return Intersect(main_.sections.RangeOf(section), {0, main_.GetGuardOffset()});
}

void SectionTable::SetSectionProperties(int32_t section, const BagPtr& properties) {
    // Null leaves an empty bag, so that the span still has one to read.
    main_.sections[section] = properties ? properties : PropBagCreate(GetSectPropSchema());
}

HeaderFooterSet SectionTable::GetHeaderFooters(int32_t section) const {
    HeaderFooterSet set;
    for (size_t kind = 0; kind < set.ranges.size(); ++kind) {
        const auto* object = PropBagFind(main_.sections[section], kHeaderFooterProps[kind]);
        if (object && *object) set.ranges[kind] = (*object)->GetRange();
    }
    return set;
}

// Text that follows the break keeps its section's properties; a section that is new and empty has none.
Result SectionTable::InsertSectionBreak(Cp position, const BagPtr& run, const BagPtr& paragraph) {
    if (position < 0 || position > main_.GetGuardOffset()) return Result::InvalidArgument;
    text_.InsertSpecialChar(position, ch::kSectionBreak, run);
    if (paragraph) text_.ApplyParaProperties({position, 1}, paragraph);
    // A break at 5 makes the next section start at 6.
    const size_t next = main_.sections.SplitAt(position + 1);
    if (position + 1 == main_.GetGuardOffset()) SetSectionProperties(static_cast<int32_t>(next), nullptr);
    return Result::Ok;
}

}  // namespace wordml::host
