/*
 * Writes the property element of a math object and the formatting of its marks. WriteMathObjectPr
 * works from the outside in: it names the element after the object, adds the properties that a
 * rule table lists for that kind, then the parts special to a matrix or a box, and ends with
 * WriteMathCtrlPr. That last function also serves alone, for marks that have formatting but no
 * object.
 */
#include "export/content/math/math_props_writer.h"

#include "common/math_words.h"
#include "export/content/math/math_elements.h"
#include "export/content/text/run_element.h"
#include "export/core/export_context.h"
#include "export/core/props/span_pr_exporter.h"
#include "hostapi/math_builder.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

WStr FormatValue(const MathPropRule& rule, int32_t value) {
    switch (rule.form) {
        case MathForm::Flag: return value ? u"1" : u"0";
        // A value of 0 stands for no character and gives an empty string; 40 gives a single
        // opening parenthesis.
        case MathForm::Character: return WStr(value ? 1 : 0, static_cast<char16_t>(value));
        case MathForm::Number: return ToWStr(value);
        case MathForm::Choice: return FromUtf8(value ? rule.word_for_1 : rule.word_for_0);
        case MathForm::BaseJc: return FromUtf8(LookupEnumName(kMathBaseJcs, MathBaseJc{value}, "center"));
        case MathForm::FracType: return FromUtf8(LookupEnumName(kMathFracTypes, MathFracType{value}, "bar"));
    }
    return {};
}

void WriteProperties(const IRMathObject& object, RXmlWriter& writer) {
    for (const MathPropRule& rule : kMathPropRules) {
        const auto value = rule.kind == object.GetKind() ? object.GetProperty(rule.prop) : std::nullopt;
        // A property that the object lacks, or that has its initial value, is left out. The rest
        // come in the order of the rule table, so moving a rule moves its element in the output.
        if (!value || value == rule.initial) continue;
        writer.WriteElement(rule.element, [&] { writer.WriteStringAttr("m:val", FormatValue(rule, *value)); });
    }
}

void WriteMathMatrixColumn(ptrdiff_t count, MathColumnJc jc, RXmlWriter& writer) {
    writer.WriteElement("m:mc", [&] {
        writer.WriteElement("m:mcPr", [&] {
            WriteMathVal("m:count", std::to_string(count), writer);
            WriteMathVal("m:mcJc", LookupEnumName(kMathColumnJcs, jc, "center"), writer);
        });
    });
}

// As many columns as the first row that is written has cells. Equal neighbours make one group.
void WriteMathMatrixColumns(const IRMathObject& matrix, RXmlWriter& writer) {
    const auto rows = matrix.GetCellCounts();
    const auto first_row = std::ranges::find_if(rows, [](int32_t cells) { return cells > 0; });
    std::vector columns(matrix.GetColumns().begin(), matrix.GetColumns().end());
    // The resize both cuts and fills. With row counts 0 and 3 and two stored columns, the first
    // row with cells has 3, so a centred third column is added. Without such a row no column is
    // left and m:mcs stays empty.
    columns.resize(first_row == rows.end() ? 0 : *first_row, MathColumnJc::Center);

    writer.WriteElement("m:mcs", [&] {
        for (auto group = columns.begin(); group != columns.end();) {
            // The group ends at the first column that differs: two left columns and a centred one
            // give counts 2 and 1. The end lies at least one past the start, so the loop moves on.
            const auto end = std::find_if(group, columns.end(), [&](MathColumnJc jc) { return jc != *group; });
            WriteMathMatrixColumn(end - group, *group, writer);
            group = end;
        }
    });
}

}  // namespace

void WriteMathObjectPr(RXmlExportContext& context, const IRMathObject& object, const msxml2003::RXmlSpanPr& mark) {
    const std::string_view element = GetObjectElement(object.GetKind());
    if (element.empty()) return;
    RXmlWriter& writer = context.GetWriter();
    writer.WriteElement(std::string(element) + "Pr", [&] {
        WriteProperties(object, writer);
        if (object.GetKind() == MathKind::Matrix) WriteMathMatrixColumns(object, writer);
        if (object.GetKind() == MathKind::Box) WriteMathBreakAndAlignment(mark.math_run, writer);
        // The formatting of the mark comes last, after the object's own properties, so a new
        // property belongs above this call.
        WriteMathCtrlPr(context, mark);
    });
}

void WriteMathCtrlPr(RXmlExportContext& context, const msxml2003::RXmlSpanPr& mark) {
    msxml2003::RXmlSpanPr formatting = mark;
    // The math parts are cleared before the test for emptiness; otherwise a mark with nothing but
    // math settings would get an m:ctrlPr. The work is done on a copy because the caller's record
    // is const.
    formatting.math.reset();
    formatting.math_run = {};  // a box's break and alignment are in its m:boxPr, and m:ctrlPr may hold no m:rPr
    if (formatting.IsEmpty()) return;
    context.GetWriter().WriteElement("m:ctrlPr", [&] {
        OpenRunRevisions(context, formatting);
        RXmlSpanPrExporter(context).Write(formatting);
        CloseRunRevisions(context, formatting);
    });
}

}  // namespace wordml
