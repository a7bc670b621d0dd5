/*
 * Lists the filters that give formatting as a view shows it, with format revisions before XML
 * nodes.
 */
#include "import/core/filters/filter_conditions.h"

#include "hostapi/doc_view.h"
#include "hostapi/range_objects.h"

namespace wordml {

RFilterConditionList CreateFilterConditionList(RevisionMode mode, RevisionView view, IRDocument& document) {
    // The list keeps a bare pointer to this table, so it must not outlive the document.
    const IRRangeObjectTable& nodes = Require<IRRangeObjectTables>(document).GetTable(RangeKind::XmlNode);
    return {RIteratorFmtRevFilterCondition{mode, view}, RIteratorXMLNodeFilterCondition{&nodes}};
}

RFilterConditionList CreateViewFilterConditionList(IRDocView* view) {
    if (!view) return {};
    // The settings are copied, so a later change does not reach the list.
    const IRSettings& settings = view->GetSettings();
    return CreateFilterConditionList(settings.Get(ViewSetting_RevisionMode), settings.Get(ViewSetting_RevisionView),
                                     view->GetDocument());
}

}  // namespace wordml
