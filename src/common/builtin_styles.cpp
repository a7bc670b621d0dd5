/*
 * Turns a built-in style's index into its English name and back, over one constant table in which
 * a name's position is its index. From index to name the whole table is open, and the saved name
 * falls back on the host's where the table gives an empty one. From name to index only the listed
 * ranges are searched, so the two ways do not mirror each other: index 35 gives "table of
 * figures", but that name gives sti::kUser.
 */
#include "common/builtin_styles.h"

#include <iterator>

#include "hostapi/style_sheet.h"

namespace wordml {
namespace {

// clang-format off
constexpr WStrView BuiltinStyleNames[] = {
    /*   0 */ u"Normal", u"heading 1", u"heading 2", u"heading 3", u"heading 4", u"heading 5", u"heading 6",
              u"heading 7", u"heading 8", u"heading 9",
    /*  10 */ u"index 1", u"index 2", u"index 3", u"index 4", u"index 5", u"index 6", u"index 7", u"index 8",
              u"index 9", u"toc 1",
    /*  20 */ u"toc 2", u"toc 3", u"toc 4", u"toc 5", u"toc 6", u"toc 7", u"toc 8", u"toc 9", u"Normal Indent",
              u"footnote text",
    /*  30 */ u"annotation text", u"header", u"footer", u"index heading", u"caption", u"table of figures",
              u"envelope address", u"envelope return", u"footnote reference", u"annotation reference",
    /*  40 */ u"line number", u"page number", u"endnote reference", u"endnote text", u"table of authorities", u"macro",
              u"toa heading", u"List", u"List Bullet", u"List Number",
    /*  50 */ u"List 2", u"List 3", u"List 4", u"List 5", u"List Bullet 2", u"List Bullet 3", u"List Bullet 4",
              u"List Bullet 5", u"List Number 2", u"List Number 3",
    /*  60 */ u"List Number 4", u"List Number 5", u"Title", u"Closing", u"Signature", u"Default Paragraph Font",
              u"Body Text", u"Body Text Indent", u"List Continue", u"List Continue 2",
    /*  70 */ u"List Continue 3", u"List Continue 4", u"List Continue 5", u"Message Header", u"Subtitle", u"Salutation",
              u"Date", u"Body Text First Indent", u"Body Text First Indent 2", u"Note Heading",
    /*  80 */ u"Body Text 2", u"Body Text 3", u"Body Text Indent 2", u"Body Text Indent 3", u"Block Text", u"Hyperlink",
              u"FollowedHyperlink", u"Strong", u"Emphasis", u"Document Map",
    /*  90 */ u"Plain Text", u"E-mail Signature", u"", u"", u"Normal (Web)", u"HTML Acronym", u"HTML Address",
              u"HTML Cite", u"HTML Code", u"HTML Definition",
    /* 100 */ u"HTML Keyboard", u"HTML Preformatted", u"HTML Sample", u"HTML Typewriter", u"HTML Variable",
              u"Normal Table", u"annotation subject", u"No List", u"1 / a / i", u"1 / 1.1 / 1.1.1",
    /* 110 */ u"Article / Section", u"Table Simple 1", u"Table Simple 2", u"Table Simple 3", u"Table Classic 1",
              u"Table Classic 2", u"Table Classic 3", u"Table Classic 4", u"Table Colorful 1", u"Table Colorful 2",
    /* 120 */ u"Table Colorful 3", u"Table Columns 1", u"Table Columns 2", u"Table Columns 3", u"Table Columns 4",
              u"Table Columns 5", u"Table Grid 1", u"Table Grid 2", u"Table Grid 3", u"Table Grid 4",
    /* 130 */ u"Table Grid 5", u"Table Grid 6", u"Table Grid 7", u"Table Grid 8", u"Table List 1", u"Table List 2",
              u"Table List 3", u"Table List 4", u"Table List 5", u"Table List 6",
    /* 140 */ u"Table List 7", u"Table List 8", u"Table 3D effects 1", u"Table 3D effects 2", u"Table 3D effects 3",
              u"Table Contemporary", u"Table Elegant", u"Table Professional", u"Table Subtle 1", u"Table Subtle 2",
    /* 150 */ u"Table Web 1", u"Table Web 2", u"Table Web 3", u"Balloon Text", u"Table Grid", u"Table Theme",
              u"Placeholder Text", u"No Spacing", u"Light Shading", u"Light List",
    /* 160 */ u"Light Grid", u"Medium Shading 1", u"Medium Shading 2", u"Medium List 1", u"Medium List 2",
              u"Medium Grid 1", u"Medium Grid 2", u"Medium Grid 3", u"Dark List", u"Colorful Shading",
    /* 170 */ u"Colorful List", u"Colorful Grid", u"Light Shading Accent 1", u"Light List Accent 1",
              u"Light Grid Accent 1", u"Medium Shading 1 Accent 1", u"Medium Shading 2 Accent 1",
              u"Medium List 1 Accent 1", u"", u"List Paragraph",
    /* 180 */ u"Quote", u"Intense Quote", u"Medium List 2 Accent 1", u"Medium Grid 1 Accent 1",
              u"Medium Grid 2 Accent 1", u"Medium Grid 3 Accent 1", u"Dark List Accent 1", u"Colorful Shading Accent 1",
              u"Colorful List Accent 1", u"Colorful Grid Accent 1",
    /* 190 */ u"Light Shading Accent 2", u"Light List Accent 2", u"Light Grid Accent 2", u"Medium Shading 1 Accent 2",
              u"Medium Shading 2 Accent 2", u"Medium List 1 Accent 2", u"Medium List 2 Accent 2",
              u"Medium Grid 1 Accent 2", u"Medium Grid 2 Accent 2", u"Medium Grid 3 Accent 2",
    /* 200 */ u"Dark List Accent 2", u"Colorful Shading Accent 2", u"Colorful List Accent 2", u"Colorful Grid Accent 2",
              u"Light Shading Accent 3", u"Light List Accent 3", u"Light Grid Accent 3", u"Medium Shading 1 Accent 3",
              u"Medium Shading 2 Accent 3", u"Medium List 1 Accent 3",
    /* 210 */ u"Medium List 2 Accent 3", u"Medium Grid 1 Accent 3", u"Medium Grid 2 Accent 3",
              u"Medium Grid 3 Accent 3", u"Dark List Accent 3", u"Colorful Shading Accent 3", u"Colorful List Accent 3",
              u"Colorful Grid Accent 3", u"Light Shading Accent 4", u"Light List Accent 4",
    /* 220 */ u"Light Grid Accent 4", u"Medium Shading 1 Accent 4", u"Medium Shading 2 Accent 4",
              u"Medium List 1 Accent 4", u"Medium List 2 Accent 4", u"Medium Grid 1 Accent 4",
              u"Medium Grid 2 Accent 4", u"Medium Grid 3 Accent 4", u"Dark List Accent 4", u"Colorful Shading Accent 4",
    /* 230 */ u"Colorful List Accent 4", u"Colorful Grid Accent 4", u"Light Shading Accent 5", u"Light List Accent 5",
              u"Light Grid Accent 5", u"Medium Shading 1 Accent 5", u"Medium Shading 2 Accent 5",
              u"Medium List 1 Accent 5", u"Medium List 2 Accent 5", u"Medium Grid 1 Accent 5",
    /* 240 */ u"Medium Grid 2 Accent 5", u"Medium Grid 3 Accent 5", u"Dark List Accent 5", u"Colorful Shading Accent 5",
              u"Colorful List Accent 5", u"Colorful Grid Accent 5", u"Light Shading Accent 6", u"Light List Accent 6",
              u"Light Grid Accent 6", u"Medium Shading 1 Accent 6",
    /* 250 */ u"Medium Shading 2 Accent 6", u"Medium List 1 Accent 6", u"Medium List 2 Accent 6",
              u"Medium Grid 1 Accent 6", u"Medium Grid 2 Accent 6", u"Medium Grid 3 Accent 6", u"Dark List Accent 6",
              u"Colorful Shading Accent 6", u"Colorful List Accent 6", u"Colorful Grid Accent 6",
};
// clang-format on
static_assert(std::size(BuiltinStyleNames) == kBuiltinStyleCount);

// Both ends belong to the range, so a lone index is written twice, as {90, 90} for "Plain Text".
// The lookup uses the numbers as subscripts without a check: first must not be negative, and last
// must stay below kBuiltinStyleCount.
struct IndexRange {
    int32_t first;
    int32_t last;
};

// The built-in styles that are known by their name alone. The others need a w:sti, and are user styles without one.
constexpr IndexRange BuiltinStyleIds[] = {
    {0, 34}, {36, 43}, {45, 76}, {79, 88}, {90, 90}, {105, 105}, {107, 107}, {111, 155}, {180, 180},
};

}  // namespace

// Takes any number, and the view it gives is of a string literal, so it may be kept.
WStrView GetBuiltinStyleName(int32_t index) {
    // Both tests guard the subscript: -1 and 260 give an empty view and do not read outside the
    // table. The static_assert ties the constant to the table's size, so the highest index let
    // through, 259, is the last element.
    return index >= 0 && index < kBuiltinStyleCount ? BuiltinStyleNames[index] : WStrView();
}

// The choice hangs on whether the built-in name is empty, not on the index, so an index out of
// range and one without a name go the same way. Index 1 gives "heading 1" whatever host_name
// holds, and index 260 gives host_name.
WStrView GetSavedStyleName(int32_t builtin_index, WStrView host_name) {
    const WStrView builtin_name = GetBuiltinStyleName(builtin_index);
    // The host's name goes back as the view that came in, so the result must not outlive the
    // caller's text.
    return builtin_name.empty() ? host_name : builtin_name;
}

// Finds only what BuiltinStyleIds lists. "heading 1" is the second name compared and gives 1.
// "List Paragraph" stands at 179, between the ranges {111, 155} and {180, 180}, so it gives
// sti::kUser, although GetBuiltinStyleName(179) knows it. A name added to the table is not found
// here until a range covers its index.
int32_t LookupBuiltinStyleId(WStrView name) {
    // A plain scan in rising order of index. The ranges hold 134 of the 260 names, and a name that
    // is not known is compared with all of them.
    for (const auto& [first, last] : BuiltinStyleIds) {
        for (int32_t index = first; index <= last; ++index) {
            // The whole name must be equal, so one that carries an alias, such as "heading 1,h1",
            // does not match.
            if (BuiltinStyleNames[index] == name) return index;
        }
    }
    // A user style's name and a built-in name outside the ranges both end here, and the result
    // does not tell them apart.
    return sti::kUser;
}

}  // namespace wordml
