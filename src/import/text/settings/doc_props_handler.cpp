#include "import/text/settings/doc_props_handler.h"

#include "common/doc_property_names.h"
#include "common/xml_date.h"
#include "hostapi/property_store.h"
#include "import/core/import_context.h"

namespace wordml {
namespace {

std::optional<DocPropValue> ReadBuiltinValue(DocPropForm form, const XmlAttrValue& text) {
    switch (form) {
        case DocPropForm::Text: return WStr(text.GetValue());
        case DocPropForm::Integer: return text.ToUInt();
        case DocPropForm::Minutes: return DateValue{OleDateFromMinutes(ParseUInt32(text.GetValue()))};
        case DocPropForm::Date:
            if (const auto date = ParseXmlDateTime(text.GetValue(), TimeZone::Local)) return DateValue{*date};
    }
    return std::nullopt;
}

DocPropValue ReadCustomValue(std::optional<WStrView> type, const XmlAttrValue& text) {
    if (type == u"float") return text.ToDouble();
    if (type == u"boolean") return text.ToBool();
    if (type == u"dateTime.tz") return DateValue{ParseXmlDateTime(text.GetValue(), TimeZone::Local).value_or(0)};
    return WStr(text.GetValue());
}

}  // namespace

XmlAttrHandler* RXmlDocPropsHandler::EnterSubElement(Token token) {
    return NamespaceOf(token) == tok::o::kNamespace ? SimpleChild() : nullptr;
}

void RXmlDocPropsHandler::OnAttributes(Token, const XmlRoAttr& element) {
    const XmlAttrValue* text = element.Find(kTextToken);
    for (const DocPropElement& row : kDocPropElements) {
        if (!text || !Equals(element.GetValue(), row.local_name)) continue;
        if (auto value = ReadBuiltinValue(row.form, *text)) properties_.try_emplace(row.id, std::move(*value));
    }
}

void RXmlDocPropsHandler::EndElement(Token) {
    if (auto* store = Query<IRPropertyStore>(context_.GetDocument())) store->LoadBuiltinProperties(properties_);
    properties_.clear();
}

void RXmlCustomDocPropsHandler::OnAttributes(Token, const XmlRoAttr& element) {
    const XmlAttrValue* text = element.Find(kTextToken);
    auto* store = Query<IRPropertyStore>(context_.GetDocument());
    if (!text || !store) return;
    store->LoadCustomProperty(
        {UnescapePropertyName(element.GetValue()), ReadCustomValue(element.FindText(tok::dt::dt), *text)});
}

}  // namespace wordml
