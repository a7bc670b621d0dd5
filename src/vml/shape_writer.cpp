#include "vml/shape_writer.h"

#include "vml/anchor_words.h"
#include "vml/media_pool.h"
#include "vml/value_text.h"

namespace wordml::vml {
namespace {

bool HasShapeType(const RVmlShape& shape) {
    return shape.kind != ShapeKind::Custom && shape.element.name == "v:shape";
}

WStr GetShapeTypeId(ShapeKind kind) {
    return u"_x0000_t" + ToWStr(static_cast<uint32_t>(kind));
}

// The number alone tells a word processor the preset. The path of the frames serves readers that draw only paths.
RVmlElement MakeShapeType(ShapeKind kind) {
    using enum ShapeKind;
    RVmlElement type{"v:shapetype"};
    type.Add("id", GetShapeTypeId(kind));
    type.Add("coordsize", FormatInteger(kShapeCoordSize) + ',' + FormatInteger(kShapeCoordSize));
    type.Add("o:spt", ToWStr(static_cast<uint32_t>(kind)));
    if (kind == PictureFrame || kind == HostControl || kind == TextBox) type.Add("path", "m,l,21600r21600,l21600,xe");
    if (kind == PictureFrame) {
        type.Add("o:preferrelative", "t");
        type.Add("filled", "f");
        type.Add("stroked", "f");
    }
    if (kind == TextBox) type.AddChild({"v:stroke", {{"joinstyle", u"miter"}}});
    if (IsTextEffect(kind)) {
        type.AddChild({"v:path", {{"textpathok", u"t"}}});
        type.AddChild({"v:textpath", {{"on", u"t"}, {"fitshape", u"t"}}});
    }
    return type;
}

// With blanks: a comma would end the list for the import.
std::string FormatWrapCoordinates(std::span<const Point> points) {
    std::string text;
    for (const auto& [x, y] : points) text += (text.empty() ? "" : " ") + FormatInteger(x) + ' ' + FormatInteger(y);
    return text;
}

void AddRuleAttributes(RVmlElement& tag, const RVmlHorizontalRule& rule) {
    if (rule.percentage) tag.Add("o:hrpct", FormatInteger(*rule.percentage));
    if (rule.align) tag.Add("o:hralign", LookupEnumName(kRuleAligns, *rule.align));
    if (rule.standard) tag.Add("o:hrstd", "t");
    if (rule.no_shade) tag.Add("o:hrnoshade", "t");
    tag.Add("o:hr", "t");
}

}  // namespace

void RVmlShapeWriter::Transform(const RVmlShape& shape) {
    if (HasShapeType(shape) && pool_.ClaimShapeType(shape.kind)) Transform(MakeShapeType(shape.kind));
    client_.WriteBinData(shape);
    WriteStartTag(shape);
    for (const RVmlElement& child : shape.element.children) Transform(child);
    for (const RVmlShape& child : shape.children) Transform(child);
    client_.WriteTextbox(shape);
    WriteWrap(shape);
    client_.EndElement(shape.element.name);
}

void RVmlShapeWriter::Transform(const RVmlElement& element) {
    if (element.IsEmpty()) return;
    client_.StartElement(element.name);
    WriteAttributes(element);
    for (const RVmlElement& child : element.children) Transform(child);
    client_.EndElement(element.name);
}

// Straight to the client, since every shape has such a tag.
void RVmlShapeWriter::WriteStartTag(const RVmlShape& shape) {
    client_.StartElement(shape.element.name);
    const auto write = [this](std::string_view name, WStrView value) {
        if (!value.empty()) client_.WriteAttribute(name, value);
    };
    write("id", shape.id);
    write("o:spid", shape.spid);
    if (HasShapeType(shape)) write("type", u'#' + GetShapeTypeId(shape.kind));
    write("style", shape.style.ToString());
    if (!shape.wrap_coordinates.empty()) write("wrapcoords", FromUtf8(FormatWrapCoordinates(shape.wrap_coordinates)));
    if (!shape.allow_overlap) write("o:allowoverlap", u"f");
    if (!shape.allow_in_cell) write("o:allowincell", u"f");
    if (shape.rule) {
        RVmlElement rule{shape.element.name};
        AddRuleAttributes(rule, *shape.rule);
        WriteAttributes(rule);
    }
    if (shape.ole) client_.WriteAttribute("o:ole", {});
    WriteAttributes(shape.element);
}

// A shape in line with the text says so by its style alone. Word adds a w10:wrap of the type none to one that is not a
// picture, and locks its anchor; both are written where the document had them.
void RVmlShapeWriter::WriteWrap(const RVmlShape& shape) {
    if (!shape.anchor) return;
    const AnchorWrapType type = shape.anchor->wrap_type;
    const bool is_inline = type == AnchorWrapType::Inline;

    RVmlElement wrap{"w10:wrap"};
    if (is_inline ? shape.anchor->wrap_stated : type != AnchorWrapType::None) {
        wrap.Add("type", LookupEnumName(kWrapTypes, is_inline ? AnchorWrapType::None : type));
    }
    wrap.Add("side", LookupEnumName(kWrapSides, shape.anchor->wrap_side));
    Transform(wrap);
    if (shape.anchor->locked) {
        client_.StartElement("w10:anchorlock");
        client_.EndElement("w10:anchorlock");
    }
}

void RVmlShapeWriter::WriteAttributes(const RVmlElement& element) {
    for (const auto& [name, value] : element.attributes) client_.WriteAttribute(name, value);
}

}  // namespace wordml::vml
