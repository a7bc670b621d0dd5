#include "export/core/settings/doc_props_writer.h"

#include <algorithm>

#include "common/doc_property_names.h"
#include "common/xml_date.h"
#include "export/core/export_context.h"
#include "hostapi/application.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

WStr RemoveCarriageReturns(WStr text) {
    std::erase(text, u'\r');
    return text;
}

// Nothing for a property that is not written.
std::optional<WStr> FormatBuiltin(const DocPropElement& row, const DocPropValue& value) {
    if (const auto* text = std::get_if<WStr>(&value); text && !text->empty()) {
        return row.id == DocProp_Description ? RemoveCarriageReturns(*text) : *text;
    }
    if (const auto* date = std::get_if<DateValue>(&value); date && date->date > 0) {
        return row.form == DocPropForm::Minutes ? ToWStr(MinutesFromOleDate(date->date))
                                                : FromUtf8(FormatFileTime(date->date));
    }
    if (const auto* number = std::get_if<int32_t>(&value)) return ToWStr(*number);
    return row.id == DocProp_Revision ? std::optional(WStr()) : std::nullopt;
}

struct CustomValueWriter {
    void operator()(std::monostate) const {}
    void operator()(int32_t number) const { Write("float", ToWStr(number)); }
    void operator()(double number) const { Write("float", FromUtf8(FormatDouble(number))); }
    void operator()(DateValue value) const { Write("dateTime.tz", FromUtf8(FormatFileTime(value.date))); }
    void operator()(const WStr& text) const { Write("string", text); }
    void operator()(bool flag) const { Write("boolean", flag ? u"true" : u"false"); }

    void Write(std::string_view type, WStrView text) const {
        writer.WriteNarrowAttr("dt:dt", type);
        writer.WriteText(text);
    }

    RXmlWriter& writer;
};

}  // namespace

void RXmlDocPropsWriter::WriteDocumentProperties() {
    RXmlWriter& writer = context_.GetWriter();
    const BuiltinProperties& properties = context_.GetPropertyMap().builtin;
    writer.WriteElement("o:DocumentProperties", [&] {
        for (const DocPropElement& row : kDocPropElements) {
            const auto property = properties.find(row.id);
            if (!row.is_written || property == properties.end()) continue;
            if (const auto text = FormatBuiltin(row, property->second)) {
                writer.WriteElement("o:" + std::string(row.local_name), [&] { writer.WriteText(*text); });
            }
        }
        const auto version = properties.find(DocProp_Version);
        const auto* text = version == properties.end() ? nullptr : std::get_if<WStr>(&version->second);
        writer.WriteElement("o:Version", [&] {
            if (text && !text->empty()) return writer.WriteText(*text);
            writer.WriteIntText(context_.GetDocument().GetApplication().GetVersion());
        });
    });
}

void RXmlDocPropsWriter::WriteCustomDocumentProperties() {
    const std::vector<CustomProperty>& properties = context_.GetPropertyMap().custom;
    if (properties.empty()) return;

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("o:CustomDocumentProperties", [&] {
        for (const CustomProperty& property : properties) {
            const std::string name = EscapePropertyName(RemoveCarriageReturns(property.name));
            if (name.empty()) continue;
            writer.WriteElement("o:" + name, [&] { std::visit(CustomValueWriter{writer}, property.value); });
        }
    });
}

}  // namespace wordml
