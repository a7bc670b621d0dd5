// The properties of a paragraph. Lengths are in twips; those in characters or lines are in hundredths.
#pragma once

#include <limits>

#include "model/border.h"
#include "model/property_bag.h"
#include "model/revision_mark.h"
#include "model/sect_props.h"
#include "model/shading.h"
#include "model/tab_stop.h"

namespace wordml {

class IRList;
class RFrameAtom;
class TxAutoNumRM;

enum class Justification {
    Left = 1,
    Center,
    Right,
    Both,
    Distribute,
    MediumKashida,
    ListTab,
    HighKashida,
    LowKashida,
    ThaiDistribute,
};

enum class TextAlignment { Auto, Top, Center, Bottom, Baseline };
enum class LineRule { Auto, Exact, AtLeast };

// The line's height above three bits for the rule. With the rule Auto it is in 240ths of a line.
struct LineSpacing {
    static constexpr uint32_t kGiven = 1;
    static constexpr uint32_t kInTwips = 2;
    static constexpr uint32_t kExact = 4;
    static constexpr int kRuleBits = 3;

    uint32_t word = 0;

    // The line keeps the bits above the rule's: one past what they hold is the nearest that they hold.
    static constexpr int32_t kLargestLine = INT32_MAX >> kRuleBits;
    static constexpr int32_t kSmallestLine = INT32_MIN >> kRuleBits;

    static constexpr LineSpacing Pack(int32_t line, LineRule rule) {
        const int32_t held = line < kSmallestLine ? kSmallestLine : line > kLargestLine ? kLargestLine : line;
        return {static_cast<uint32_t>(held) << kRuleBits | kGiven | (rule != LineRule::Auto ? kInTwips : 0) |
                (rule == LineRule::Exact ? kExact : 0)};
    }
    constexpr int32_t Line() const { return static_cast<int32_t>(word) >> kRuleBits; }
    constexpr LineRule Rule() const {
        if (!(word & kInTwips)) return LineRule::Auto;
        return word & kExact ? LineRule::Exact : LineRule::AtLeast;
    }
};

enum class DropCapKind { None, Drop, Margin };

struct DropCap {
    DropCapKind kind = DropCapKind::None;
    int32_t lines = 0;

    bool operator==(const DropCap&) const = default;
};

// What a paragraph's mark ends besides the paragraph.
enum class TableMark { None, CellEnd, RowEnd, LevelEnd };

// What a paragraph stands in.
struct TableNesting {
    static constexpr uint16_t kInFrame = 1;
    static constexpr uint16_t kInTable = 2;
    static constexpr uint16_t kInOtherContainer = 4;

    uint16_t depth = 0;  // 1 in an outermost table
    uint16_t flags = 0;

    constexpr bool IsInFrame() const { return flags & kInFrame; }
    constexpr bool IsInTable() const { return flags & kInTable; }
    bool operator==(const TableNesting&) const = default;
};

// The default of the spacing in lines.
inline constexpr int32_t kLinesNotSet = std::numeric_limits<int32_t>::min();

inline constexpr ObjectProp<RFrameAtom> ParaProp_BlockGroup{0xA0000003};
inline constexpr BlockProp<DropCap> ParaProp_DropCap{0x00000004};
inline constexpr BlockProp<RevisionMark> ParaProp_Revision{0x00000005};  // in table and row bags too
inline constexpr PlainProp<TableMark> ParaProp_TableMark{0xE0000006};
inline constexpr PlainProp<TableNesting> ParaProp_TableNesting{0xE0000007};
inline constexpr PlainProp<LineSpacing> ParaProp_LineSpacing{0xE0000008};
inline constexpr IntProp ParaProp_SpaceBeforeLines{0xE0000009};
inline constexpr IntProp ParaProp_SpaceAfterLines{0xE000000A};
inline constexpr PlainProp<Justification> ParaProp_JcLtr{0xE000000B};
inline constexpr PlainProp<Justification> ParaProp_Jc{0xE000000C};
inline constexpr BoolProp ParaProp_SnapToGrid{0xE000000D};
inline constexpr BoolProp ParaProp_SnapToGrid2{0xE000000E};
inline constexpr BlockProp<TabStops> ParaProp_Tabs{0x0000000F};
inline constexpr BoolProp ParaProp_AutoSpaceDN{0xE0000010};
inline constexpr BoolProp ParaProp_AutoSpaceDE{0xE0000011};
inline constexpr BoolProp ParaProp_WidowControl{0xE0000014};
inline constexpr BoolProp ParaProp_KeepNext{0xE0000015};
inline constexpr BoolProp ParaProp_KeepLines{0xE0000016};
inline constexpr BoolProp ParaProp_PageBreakBefore{0xE0000017};
inline constexpr IntProp ParaProp_OutlineLvl{0xE0000018};  // 1 to 9, or 0 for body text
inline constexpr PlainProp<TextAlignment> ParaProp_TextAlignment{0xE0000019};
inline constexpr BoolProp ParaProp_SuppressLineNumbers{0xE000001A};
inline constexpr BoolProp ParaProp_SuppressAutoHyphens{0xE000001B};
inline constexpr BoolProp ParaProp_WordWrap{0xE000001C};  // true when a line may break inside a word: w:wordWrap is off
inline constexpr BoolProp ParaProp_OverflowPunct{0xE000001D};
inline constexpr BoolProp ParaProp_TopLinePunct{0xE000001E};
inline constexpr BoolProp ParaProp_Kinsoku{0xE000001F};
inline constexpr PlainProp<IRList*> ParaProp_ListObject{0x50000022};  // a stored null switches numbering off
inline constexpr IntProp ParaProp_ListLevel{0xE0000023};
inline constexpr BoolProp ParaProp_ContextualSpacing{0xE0000025};
inline constexpr BoolProp ParaProp_AdjustRightInd{0xE0000026};
inline constexpr ColorProp ParaProp_ShadingColor{0x0000002E};
inline constexpr PlainProp<ShadingPattern> ParaProp_ShadingPattern{0xE000002F};
inline constexpr ColorProp ParaProp_ShadingFill{0x00000030};
inline constexpr BorderProp ParaProp_BorderTop{0x00000031};
inline constexpr BorderProp ParaProp_BorderBottom{0x00000032};
inline constexpr BorderProp ParaProp_BorderLeft{0x00000033};
inline constexpr BorderProp ParaProp_BorderRight{0x00000034};
inline constexpr BorderProp ParaProp_BorderBetween{0x00000035};
inline constexpr BorderProp ParaProp_BorderBar{0x0000004B};  // a line in the margin beside the paragraph
inline constexpr PlainProp<SectionTextFlow> ParaProp_TextDirection{0xE000004C};
inline constexpr BoolProp ParaProp_SuppressOverlap{0xE000004D};  // a frame that others may not overlap
inline constexpr IntProp ParaProp_CnfStyle{0xE000004E};  // the conditions of its table's style, as TblProp_CnfStyle
inline constexpr IntProp ParaProp_DivId{0xE000004F};     // its block of a web page, as TblProp_DivId
inline constexpr IntProp ParaProp_IndLeftLtr{0xE0000036};
inline constexpr IntProp ParaProp_IndLeft{0xE0000037};
inline constexpr IntProp ParaProp_IndLeftChars{0xE0000038};
inline constexpr IntProp ParaProp_IndFirstLine{0xE0000039};  // negative for a hanging indent, as are the next two
inline constexpr IntProp ParaProp_IndFirstLine2{0xE000003A};
inline constexpr IntProp ParaProp_IndFirstLineChars{0xE000003B};
inline constexpr IntProp ParaProp_IndRightLtr{0xE000003C};
inline constexpr IntProp ParaProp_IndRight{0xE000003D};
inline constexpr IntProp ParaProp_IndRightChars{0xE000003E};
inline constexpr BoolProp ParaProp_Bidi{0xE000003F};
inline constexpr BoolProp ParaProp_ListDefFlag{0xE0000040};  // the numbering is a tracked insertion
inline constexpr ObjectProp<TxAutoNumRM> ParaProp_ListDef{0xB0000041};
inline constexpr BoolProp ParaProp_SpaceBeforeAuto{0xE0000042};
inline constexpr BoolProp ParaProp_SpaceAfterAuto{0xE0000043};
inline constexpr IntProp ParaProp_SpaceBefore{0xE0000044};
inline constexpr IntProp ParaProp_SpaceAfter{0xE0000045};

inline constexpr ShadingProps kParaShading{ParaProp_ShadingColor, ParaProp_ShadingFill, ParaProp_ShadingPattern};

const PropBagSchema& GetParaPropSchema();

}  // namespace wordml
