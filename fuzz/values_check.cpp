/*
 * Feeds raw bytes to the parsers of single values, one group of parsers per input. CheckValues
 * picks the group by the first byte, and OnText turns the rest into UTF-16 for the groups that
 * read text. Many results are dropped, since running the parser is the test; the other checks
 * state a rule that must hold for whatever was read.
 */
#include <stdexcept>

#include "checks.h"
#include "common/base64.h"
#include "common/vml_color.h"
#include "common/vml_value.h"
#include "common/xml_date.h"
#include "import/drawing/attributes/style_declarations.h"
#include "import/drawing/geometry/guides.h"
#include "import/drawing/geometry/path.h"
#include "import/drawing/geometry/points.h"
#include "import/drawing/parts/expansion.h"
#include "import/text/fields/form_field_reader.h"
#include "runtime/compound_storage.h"
#include "runtime/picture_info.h"
#include "xmlfx/attr_set_impl.h"

namespace wordml::fuzz {
namespace {

constexpr size_t kExpansionBudget = size_t{1} << 20;
constexpr ShapeColor kBaseColor{0x336699};

void CheckFormField(ByteView record) {
    // The record does not say which type it belongs to, so the same bytes are tried as each.
    for (const FieldType type : {FieldType::FormText, FieldType::FormCheckBox, FieldType::FormDropDown}) {
        ReadFormFieldData(type, record);
    }
}

void CheckBase64(ByteView bytes) {
    // The first call decodes the input as if it were base64 and may give anything. The second must
    // undo the encoder exactly.
    DecodeBase64(FromUtf8(AsChars(bytes)));
    if (AsChars(DecodeBase64(FromUtf8(EncodeBase64(bytes)))) != AsChars(bytes)) {
        throw std::logic_error("base64 does not give the bytes back");
    }
}

void CheckPicture(ByteView picture) {
    const PictureInfo info = ReadPictureInfo(picture);
    // Written as a negation so that a NaN, for which every comparison is false, fails too.
    if (!(info.width_points >= 0 && info.height_points >= 0)) throw std::logic_error("a picture's size is no size");
}

void CheckCompoundFile(ByteView file) {
    const std::optional<Storage> storage = ReadCompoundFile(file);
    // Whatever could be read must survive being written. Only readability is checked, not equal
    // contents.
    if (storage && !ReadCompoundFile(WriteCompoundFile(*storage))) {
        throw std::logic_error("a compound file that was written cannot be read");
    }
}

void CheckExpansion(ByteView data) {
    size_t budget = kExpansionBudget;
    ExpandGzip(data, budget);
    ExpandOleStream(data, budget);
    // Both expansions draw on one unsigned budget. Taking too much would wrap it round to a huge
    // number, above where it started.
    if (budget > kExpansionBudget) throw std::logic_error("the budget is overdrawn");
}

void CheckGeometry(WStrView text) {
    std::vector<ShapeFormula> formulas;
    ConvertVmlPath(text, formulas);
    // The formulas of the first path stay in the vector, so this call also runs with a list that
    // need not be empty.
    ConvertVmlPath(ReadPolylinePoints(text).path, formulas);
    ParseVmlFormula(text);
    ParseVmlTextRect(text);
}

void CheckColor(WStrView text) {
    ParseVmlShapeColor(text);
    EvaluateVmlColor(text, kBaseColor);
    EvaluateVmlColorFillShortcut(text, kBaseColor);
    ParseVmlColorStops(text);
}

void CheckLengths(WStrView text) {
    for (const VmlValue& value : ParseVmlValueList(text)) {
        Truncated(VmlValueToTwips(value));
        Truncated(VmlValueToPoints(value));
        Truncated(VmlValueToEmu(value));
    }
    ParseVmlFixed(text);
    ParseVmlShadowMatrix(text);
}

void CheckStyle(ByteView text) {
    const SaxName name{};
    const std::string utf8 = ToUtf8(FromUtf8(AsChars(text)));  // the parser passes on nothing invalid
    const SaxAttribute style[] = {{&name, utf8}};
    // Every name maps to v:style, so the blank name above is enough for the one attribute.
    const auto as_style = [](const SaxName&) { return tok::v::style; };
    ParseStyleDeclarations(*XmlRoAttrImpl::ForElement(tok::v::shape, u"shape", style, as_style));
}

void CheckDate(WStrView text) {
    if (const auto date = ParseXmlDateTime(text, TimeZone::Local)) FormatFileTime(*date);
}

// Makes a text check fit the table's signature at compile time.
template <void (*Check)(WStrView)>
void OnText(ByteView utf8) {
    Check(FromUtf8(AsChars(utf8)));
}

// The corpus names these by their places, as letters from "a".
constexpr void (*kChecks[])(ByteView) = {
    CheckFormField,        CheckBase64,        CheckPicture,         CheckCompoundFile, CheckExpansion,
    OnText<CheckGeometry>, OnText<CheckColor>, OnText<CheckLengths>, CheckStyle,        OnText<CheckDate>,
};

}  // namespace

void CheckValues(ByteView input) {
    // The cast comes before the remainder, so that bytes below "a" also give a valid index: "A" is
    // -32, which becomes 224 and picks entry 4. "k" is 10 and comes round to entry 0.
    if (!input.empty()) kChecks[static_cast<uint8_t>(input[0] - 'a') % std::size(kChecks)](input.subspan(1));
}

}  // namespace wordml::fuzz
