/*
 * Reads built-in and custom document properties from the imported XML and passes them to the
 * document's property store. Built-in values are gathered over the child elements, each converted
 * by the form in its table row, and handed over together when the parent element ends. Custom
 * values go to the store one at a time, converted by their stated data type, with plain text as
 * the fallback. If the document offers no property store, nothing is stored.
 */
#include "import/text/settings/doc_props_handler.h"

#include <cmath>

#include "common/doc_property_names.h"
#include "common/xml_date.h"
#include "hostapi/property_store.h"
#include "import/core/import_context.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

std::optional<DocPropValue> ReadBuiltinValue(DocPropForm form, const XmlAttrValue& text) {
    switch (form) {
        case DocPropForm::Text: return WStr(text.GetValue());
        case DocPropForm::Integer: return text.ToUInt();
        case DocPropForm::Minutes: return DateValue{OleDateFromMinutes(ParseUInt32(text.GetValue()))};
        // A date that does not parse leaves the switch and ends as no value, so the caller leaves
        // that property unset.
        case DocPropForm::Date:
            if (const auto date = ParseXmlDateTime(text.GetValue(), TimeZone::Local)) return DateValue{*date};
    }
    return std::nullopt;
}

enum class CustomKind { Integer, Number, Date };

// The other types of the data-type vocabulary that a value of the host's kinds can hold. Their values are saved under
// the type that the host's kind has, and one that does not read as its type is kept as text.
constexpr std::pair<std::u16string_view, CustomKind> kOtherCustomTypes[] = {
    {u"int", CustomKind::Integer},
    {u"i1", CustomKind::Integer},
    {u"i2", CustomKind::Integer},
    {u"i4", CustomKind::Integer},
    {u"i8", CustomKind::Integer},
    {u"ui1", CustomKind::Integer},
    {u"ui2", CustomKind::Integer},
    {u"ui4", CustomKind::Integer},
    {u"ui8", CustomKind::Integer},
    {u"number", CustomKind::Number},
    {u"fixed.14.4", CustomKind::Number},
    {u"r4", CustomKind::Number},
    {u"r8", CustomKind::Number},
    {u"float.IEEE.754.32", CustomKind::Number},
    {u"float.IEEE.754.64", CustomKind::Number},
    {u"dateTime.iso8601", CustomKind::Date},
    {u"dateTime.iso8601tz", CustomKind::Date},
    {u"date.iso8601", CustomKind::Date},
};

// An integer past 32 bits is kept as a number where a number holds all its digits.
std::optional<DocPropValue> ReadOtherCustomValue(CustomKind kind, WStrView text) {
    constexpr double kLargestWholeNumber = 9007199254740992.0;  // 2 to the 53rd
    switch (kind) {
        case CustomKind::Integer: {
            if (const auto integer = ParseWholeInt32(text)) return *integer;
            const auto number = ParseWholeDouble(text);
            // 3000000000 does not fit in 32 bits but passes here as a double. 1.5 fails the trunc
            // test and gives no value, which ReadCustomValue turns into text.
            if (number && std::abs(*number) <= kLargestWholeNumber && *number == std::trunc(*number)) return *number;
            return std::nullopt;
        }
        case CustomKind::Number:
            if (const auto number = ParseWholeDouble(text)) return *number;
            return std::nullopt;
        case CustomKind::Date:
            if (const auto date = ParseXmlDateTime(text, TimeZone::Local)) return DateValue{*date};
            return std::nullopt;
    }
    return std::nullopt;
}

DocPropValue ReadCustomValue(std::optional<WStrView> type, const XmlAttrValue& text) {
    if (type == u"float") return text.ToDouble();
    if (type == u"boolean") return text.ToBool();
    // An unreadable date becomes 0 here, while the date types in the table fall back to text.
    if (type == u"dateTime.tz") return DateValue{ParseXmlDateTime(text.GetValue(), TimeZone::Local).value_or(0)};
    for (const auto& [name, kind] : kOtherCustomTypes) {
        // An absent type differs from every name, so the value ends up as text.
        if (type != name) continue;
        if (auto value = ReadOtherCustomValue(kind, text.GetValue())) return std::move(*value);
    }
    return WStr(text.GetValue());
}

}  // namespace

XmlAttrHandler* RXmlDocPropsHandler::EnterSubElement(Token token) {
    return NamespaceOf(token) == tok::o::kNamespace ? SimpleChild() : nullptr;
}

void RXmlDocPropsHandler::OnAttributes(Token, const XmlRoAttr& element) {
    const XmlAttrValue* text = element.Find(kTextToken);
    for (const DocPropElement& row : kDocPropElements) {
        // The loop goes on after a match, so one element can fill several properties if several
        // rows name it.
        if (!text || !Equals(element.GetValue(), row.local_name)) continue;
        // try_emplace keeps the first value, so a repeated element does not replace what an
        // earlier one gave.
        if (auto value = ReadBuiltinValue(row.form, *text)) properties_.try_emplace(row.id, std::move(*value));
    }
}

void RXmlDocPropsHandler::EndElement(Token) {
    if (auto* store = Query<IRPropertyStore>(context_.GetDocument())) store->LoadBuiltinProperties(properties_);
    // Cleared even when there is no store, so that the next properties element starts empty.
    properties_.clear();
}

void RXmlCustomDocPropsHandler::OnAttributes(Token, const XmlRoAttr& element) {
    const XmlAttrValue* text = element.Find(kTextToken);
    auto* store = Query<IRPropertyStore>(context_.GetDocument());
    // Without a text value there is nothing to convert, and ReadCustomValue needs one to work on.
    if (!text || !store) return;
    store->LoadCustomProperty(
        {UnescapePropertyName(element.GetValue()), ReadCustomValue(element.FindText(tok::dt::dt), *text)});
}

}  // namespace wordml
