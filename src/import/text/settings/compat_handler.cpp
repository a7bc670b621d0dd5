#include "import/text/settings/compat_handler.h"

#include "import/core/import_context.h"
#include "import/core/import_settings.h"

namespace wordml {
namespace {

constexpr int32_t kWord2003 = 11;

constexpr PresenceRule kOptions[] = {
    {tok::w::adjustLineHeightInTable, DocSetting_AdjustLineHeightInTable},
    {tok::w::suppressSpBfAfterPgBrk, DocSetting_SuppressSpBfAfterPgBrk},
    {tok::w::wrapTrailSpaces, DocSetting_WrapTrailSpaces},
    {tok::w::ulTrailSpace, DocSetting_UlTrailSpace, false},
    {tok::w::noColumnBalance, DocSetting_NoColumnBalance},
    {tok::w::doNotUseHTMLParagraphAutoSpacing, DocSetting_DoNotUseHTMLParagraphAutoSpacing},
    {tok::w::doNotExpandShiftReturn, DocSetting_DoNotExpandShiftReturn},
    {tok::w::balanceSingleByteDoubleByteWidth, DocSetting_BalanceSingleByteDoubleByteWidth},
    {tok::w::useFELayout, DocSetting_UseFELayout},
    {tok::w::spaceForUL, DocSetting_SpaceForUL},
    {tok::w::wrapTextWithPunct, DocSetting_WrapTextWithPunct},
    {tok::w::breakWrappedTables, DocSetting_BreakWrappedTables},
    {tok::w::alignTablesRowByRow, DocSetting_AlignTablesRowByRow},
    {tok::w::noTabHangInd, DocSetting_NoTabHangInd},
    {tok::w::useWord97LineBreakingRules, DocSetting_UseWord97LineBreakingRules},
    {tok::w::shapeLayoutLikeWW8, DocSetting_ShapeLayoutLikeWW8},
    {tok::w::useAsianBreakRules, DocSetting_UseAsianBreakRules},
    {tok::w::dontGrowAutofit, DocSetting_DontGrowAutofit},
    {tok::w::footnoteLayoutLikeWW8, DocSetting_FootnoteLayoutLikeWW8},
};

}  // namespace

RXmlCompatHandler::RXmlCompatHandler(RXmlImportContext& context, IRSettings& settings)
    : RXmlElementHandler(context), settings_(settings), options_(kOptions) {}

void RXmlCompatHandler::OnAttributes(Token token, const XmlRoAttr& element) {
    options_.Read(token, element);
    if (token == tok::w::dontGrowAutofit) context_.GetDocSettings().dont_grow_autofit = element.IsOn();
}

void RXmlCompatHandler::EndElement(Token) {
    const ImportMode mode = context_.GetImportFlags().Mode();
    options_.Flush(settings_, mode);
    settings_.Set(DocSetting_CompatPresent, true);
    if (mode != ImportMode::Paste) settings_.Set(DocSetting_CompatibilityMode, kWord2003);
}

}  // namespace wordml
