#include "export/core/props/list_pr.h"

#include "export/core/export_context.h"
#include "export/core/lists/list_context.h"
#include "export/core/props/optional_values.h"
#include "model/numbering_change.h"
#include "model/para_props.h"
#include "runtime/numbers.h"

namespace wordml {

using msxml2003::RXmlListPr;

namespace {

constexpr char16_t kFullwidthLeftParenthesis = 0xFF08;

// What stands behind the placeholder at a position, unless that is the next placeholder.
WStrView GetSeparator(const TxAutoNumXst& change, size_t position) {
    const auto follows = [&](const TxAutoNumXst::Level& level) { return level.position == position + 1; };
    if (position >= change.number_text.size() || std::ranges::any_of(change.levels, follows)) return {};
    return WStrView(change.number_text).substr(position, 1);
}

// The bullet, or "%level:number:format:" and a separator for each level down to the paragraph's. A number without
// placeholders, such as "1.", is written as it stands: it would otherwise become an empty text, which changes nothing.
WStr FormatOriginalNumber(const TxAutoNumXst& change, int32_t paragraph_level) {
    const char16_t first = change.number_text.front();
    if (change.levels[paragraph_level].format == NumberFormat::Bullet) return WStr(1, first);
    const auto has_placeholder = [](const TxAutoNumXst::Level& level) { return level.position != 0; };
    if (std::ranges::none_of(change.levels, has_placeholder)) return change.number_text;

    WStr text;
    for (int32_t i = 0; i <= paragraph_level; ++i) {
        const auto [position, format, number] = change.levels[i];
        if (position == 0) continue;
        if (first == kFullwidthLeftParenthesis) text += first;
        text += u'%' + ToWStr(i + 1) + u':' + ToWStr(number) + u':' + ToWStr(static_cast<int32_t>(format)) + u':';
        text += GetSeparator(change, position);
    }
    return text;
}

}  // namespace

void RXmlListPr::CollectList(const BagPtr& paragraph, RXmlExportContext& context) {
    const auto list = PropBagFindInherited(paragraph, ParaProp_ListObject);
    if (list) {
        number = context.GetListContext().GetListNumber(*list);
        list_inherited = !PropBagHas(paragraph, ParaProp_ListObject);
    }
    // Where no list numbers it, a paragraph has only the level that it states itself, unless a tracked change of its
    // numbering needs the level to say what the number was.
    const bool numbered = (list && *list) || PropBagHas(paragraph, ParaProp_ListDef);
    level = numbered ? PropBagFindInherited(paragraph, ParaProp_ListLevel) : PropBagFind(paragraph, ParaProp_ListLevel);
    if (level && !IsListLevel(*level)) level.reset();
}

void RXmlListPr::CollectRevisions(const BagPtr& paragraph, RXmlExportContext& context) {
    const TxAutoNumRM* stored = PropBagFind(paragraph, ParaProp_ListDef);
    if (!stored) return;
    const TxAutoNumXst& change = stored->GetRecord();
    const RevisionMark mark{change.author, change.date};
    if (PropBagFind(paragraph, ParaProp_ListDefFlag) == true) insertion = FillRevisionInfo(mark, context);

    if (change.number_text.empty()) return;
    // A paragraph that its style numbers states no level of its own: the number was that of the style's level.
    auto change_level = level ? level : PropBagFindInherited(paragraph, ParaProp_ListLevel);
    if (!change_level || !IsListLevel(*change_level)) change_level = 0;
    if (const auto info = FillRevisionInfo(mark, context)) {
        original = {*info, FormatOriginalNumber(change, *change_level)};
    }
}

void WriteListPr(const RXmlListPr& list, RXmlWriter& writer) {
    if (!list.number && !list.level && !list.insertion && !list.original) return;
    writer.WriteElement("w:listPr", [&] {
        WriteVal("w:ilvl", list.level, writer);
        if (!list.list_inherited) WriteVal("w:ilfo", list.number, writer);
        WriteRevisionMark(list.insertion, RevisionType::Insertion, writer);
        if (!list.original) return;
        BeginAnnotation(list.original->info, RevisionType::Numbering, writer, AnnotationContent::Without);
        writer.WriteStringAttr("w:original", list.original->text);
        EndAnnotation(writer, AnnotationContent::Without);
    });
}

}  // namespace wordml
