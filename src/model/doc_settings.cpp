/*
 * Supplies the schema of the document settings: the number of indexes and the default values, both
 * for the settings named in the header and for some known here by index alone.
 */
#include "model/doc_settings.h"

namespace wordml {
namespace {

// One more than the highest index, 0x142 = 322 of DocSetting_OdsoDetails. A setting added after
// that one must raise it.
constexpr uint32_t kDocSettingCount = 323;

// A setting that the filter neither reads nor writes.
constexpr PropDefault Unnamed(uint32_t index, int32_t value) {
    // The index becomes the low part of an id like those in the header: 24 gives 0xE0020018, which
    // no named setting uses.
    return {IntProp{0xE0020000 + index}, value};
}

// These are stored values, not states of elements. For a switch of Sense::Opposite, such as
// DocSetting_UlTrailSpace, true means that the element is off; for DocSetting_PunctuationKerning
// it means on.
constexpr PropDefault kDefaults[] = {
    {DocSetting_DefaultTabStop, 500},
    {DocSetting_UlTrailSpace, true},
    {DocSetting_DrawingGridHorizontalSpacing, 180},
    {DocSetting_DrawingGridVerticalSpacing, 180},
    {DocSetting_DrawingGridHorizontalOrigin, 1800},
    {DocSetting_DrawingGridVerticalOrigin, 1440},
    {DocSetting_DisplayHorizontalDrawingGridEvery, 1},
    {DocSetting_DisplayVerticalDrawingGridEvery, 1},
    {DocSetting_UseMarginsForDrawingGridOrigin, true},
    {DocSetting_PunctuationKerning, true},
    {DocSetting_MailMergeViewMergedData, true},
    {DocSetting_View, ViewKind::Print},
    {DocSetting_ZoomPercent, 100},
    {DocSetting_MailMergeMainDocumentType, MergeDocumentType::None},
    {DocSetting_MailMergeLinkToQuery, true},
    {DocSetting_MailMergeActiveRecord, 1},
    {DocSetting_DoNotShadeFormData, true},
    {DocSetting_NoteSeparator, true},
    {DocSetting_DoNotEmbedSystemFonts, true},
    {DocSetting_CompatibilityMode, 12},
    {DocSetting_NoLineBreaksAfterLanguage, 2052},
    {DocSetting_NoLineBreaksBeforeLanguage, 2052},
    {DocSetting_StylePaneFormatFilter, kNoStyleFilter},
    {DocSetting_MailMergeDestination, MergeDestination::None},

    Unnamed(24, 2052),
    Unnamed(30, 1),
    Unnamed(64, 1),
    Unnamed(70, 1),
    Unnamed(74, 936),
    Unnamed(95, 220),
    Unnamed(97, 1),
    Unnamed(105, 1),
    Unnamed(106, 1),
    Unnamed(107, 1),
    Unnamed(111, 1),
    Unnamed(156, 360),
    Unnamed(157, 1),
    Unnamed(158, 1),
    Unnamed(162, 1),
    Unnamed(165, 1),
    Unnamed(168, 1),
    Unnamed(178, 1440),
    Unnamed(181, 1),
    Unnamed(182, 1),
    Unnamed(185, 1),
    Unnamed(189, 1),
    Unnamed(191, 1),
    Unnamed(198, 1),
    Unnamed(200, 1),
    Unnamed(202, -1),
    Unnamed(203, 2),
};

}  // namespace

const PropBagSchema& GetDocSettingsSchema() {
    static constexpr PropBagSchema kSchema{kDocSettingCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
