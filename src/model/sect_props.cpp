#include "model/sect_props.h"

namespace wordml {
namespace {

constexpr uint32_t kSectPropCount = 87;

constexpr PropDefault kDefaults[] = {
    {SectProp_StartType, SectionStart::NextPage},
    {SectProp_PageWidth, 12240},
    {SectProp_PageHeight, 15840},
    {SectProp_MarginTop, 1440},
    {SectProp_MarginBottom, 1440},
    {SectProp_MarginLeft, 1800},
    {SectProp_MarginRight, 1800},
    {SectProp_HeaderDistance, 720},
    {SectProp_FooterDistance, 720},
    {SectProp_FootnoteNumStart, 1},
    {SectProp_EndnotePos, EndnotePos::DocumentEnd},
    {SectProp_EndnoteNumFmt, NumberFormat::LowerRoman},
    {SectProp_EndnoteNumStart, 1},
    {SectProp_PageNumContinue, true},
    {SectProp_GenkoCellsPerLine, 20},
    {SectProp_GenkoLines, 20},
    {SectProp_GenkoColor, 0xFF008000},
    {SectProp_GenkoPaperHeight, 16839},
    {SectProp_GenkoPaperWidth, 11907},

    // Properties of the host's that the format does not know.
    {IntProp{0xE000002A}, 1},
    {IntProp{0xE000002B}, 2},
    {IntProp{0xE000002E}, 1},
    {IntProp{0xE0000040}, 1},
    {IntProp{0xE000004D}, -1},
};

}  // namespace

const PropBagSchema& GetSectPropSchema() {
    static constexpr PropBagSchema kSchema{kSectPropCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
