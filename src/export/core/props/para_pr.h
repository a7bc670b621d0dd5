// The export record of a paragraph's formatting, in the format's units. A paragraph style and a list level have one
// too.
#pragma once

#include <array>

#include "export/core/props/border.h"
#include "export/core/props/frame_pr.h"
#include "export/core/props/list_pr.h"
#include "export/core/props/shading.h"
#include "export/core/props/tab_sets.h"
#include "model/table_condition.h"

namespace wordml {

struct ParaBorderRule {
    BorderProp prop;
    std::string_view element;
};

inline constexpr ParaBorderRule kParaBorders[] = {
    {ParaProp_BorderTop, "w:top"},     {ParaProp_BorderLeft, "w:left"},       {ParaProp_BorderBottom, "w:bottom"},
    {ParaProp_BorderRight, "w:right"}, {ParaProp_BorderBetween, "w:between"}, {ParaProp_BorderBar, "w:bar"},
};

namespace msxml2003 {

struct RXmlSpacing {
    // Before or after the paragraph.
    struct Gap {
        std::optional<int32_t> twips;
        std::optional<int32_t> lines;
        std::optional<bool> automatic;

        bool operator==(const Gap&) const = default;
    };

    Gap before;
    Gap after;
    std::optional<int32_t> line;
    std::optional<LineRule> line_rule;

    bool operator==(const RXmlSpacing&) const = default;
};

struct RXmlInd {
    std::optional<int32_t> left;
    std::optional<int32_t> left_chars;
    std::optional<int32_t> right;
    std::optional<int32_t> right_chars;
    std::optional<int32_t> first_line;  // negative for a hanging indent, as is the next
    std::optional<int32_t> first_line_chars;

    bool operator==(const RXmlInd&) const = default;
};

struct RXmlParaPr {
    // For a paragraph or a table style. Its tabs are what it changes in those of its style and its list level.
    static RXmlParaPr Build(const BagPtr& paragraph, RXmlExportContext& context);

    // These two also keep the tab stops, for the paragraphs that inherit them.
    static RXmlParaPr BuildForStyle(const BagPtr& paragraph, WStrView style_id, RXmlExportContext& context);
    static RXmlParaPr BuildForListLevel(const BagPtr& paragraph, ListLevelKey level, RXmlExportContext& context);

    bool IsEmpty() const;
    bool operator==(const RXmlParaPr&) const = default;

    std::optional<WStrView> style_id;  // borrowed from the style cache

    std::optional<bool> keep_next;
    std::optional<bool> keep_lines;
    std::optional<bool> page_break_before;
    std::optional<bool> widow_control;
    std::optional<bool> suppress_line_numbers;
    std::optional<bool> suppress_auto_hyphens;
    std::optional<bool> kinsoku;
    std::optional<bool> word_wrap;
    std::optional<bool> overflow_punct;
    std::optional<bool> top_line_punct;
    std::optional<bool> auto_space_de;
    std::optional<bool> auto_space_dn;
    std::optional<bool> bidi;
    std::optional<bool> adjust_right_ind;
    std::optional<bool> snap_to_grid;
    std::optional<bool> contextual_spacing;
    std::optional<bool> suppress_overlap;
    std::optional<SectionTextFlow> text_direction;

    std::optional<RXmlFramePr> frame;
    RXmlListPr list;
    std::optional<std::array<std::optional<RXmlBorder>, std::size(kParaBorders)>> borders;
    std::optional<RXmlShd> shading;
    TabStops tabs;
    RXmlSpacing spacing;
    RXmlInd indent;
    std::optional<Justification> jc;
    std::optional<TextAlignment> text_alignment;
    std::optional<int32_t> outline_level;
    std::optional<int32_t> div_id;
    std::optional<ConditionMask> cnf_style;

    std::optional<RXmlFormatRevision<RXmlParaPr>> format_change;
};

}  // namespace msxml2003
}  // namespace wordml
