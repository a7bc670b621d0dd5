/*
 * Turns a shape and its descendants into a tree of RVmlShape, and also makes the background and
 * the shape defaults. For each shape the client supplies the id, prepares the shape and, at the
 * top level, interprets the anchor; then the style is filled and a PropertySource feeds the
 * attributes and children. The steps share the RVmlShape being built: its kind, anchor and
 * style.in_group are set early and steer what later steps write. Child shapes are converted after
 * their parent's own properties.
 */
#include "vml/convert/shape_converter.h"

#include "hostapi/shape.h"
#include "model/rotation.h"
#include "vml/convert/effects.h"
#include "vml/convert/geometry.h"
#include "vml/convert/paint.h"
#include "vml/shape_words.h"

namespace wordml::vml {
namespace {

// The kinds that have an element of their own.
constexpr auto kShapeElements = LoadEnumTable<ShapeKind>({
    {"v:rect", ShapeKind::Rectangle},
    {"v:roundrect", ShapeKind::RoundRectangle},
    {"v:oval", ShapeKind::Oval},
    {"v:line", ShapeKind::Line},
    {"v:group", ShapeKind::Group},
});

std::string FormatArcSize(int32_t adjust) {
    return FormatScaled(adjust, kShapeCoordSize);
}

// This rule and the next both start at the first adjust value, and AddLook picks one of them: a
// round rectangle gives it as arcsize, scaled by kShapeCoordSize, and other kinds as the first
// entry of the adj list.
constexpr AttributeRule kArcSize = {"arcsize", ShapeProp_Adjust1, FormatArcSize};
constexpr AttributeRule kAdjust = {"adj", ShapeProp_Adjust1, FormatInteger, kShapeAdjustCount};

constexpr AttributeRule kShapeAttributes[] = {
    {"o:connectortype", ShapeProp_ConnectorType, FormatWord<kConnectorTypes>},
    {"o:preferrelative", ShapeProp_PreferRelative, FormatBool},
    {"o:button", ShapeProp_Button, FormatBool},
    {"o:bwmode", ShapeProp_BlackWhiteMode, FormatWord<kBlackWhiteModes>},
};

// Kept apart from kShapeAttributes because ConvertShapeDefaults writes the colours without the
// rest.
constexpr AttributeRule kColorAttributes[] = {
    {"fillcolor", ShapeProp_FillColor, FormatColor},
    {"strokecolor", ShapeProp_LineColor, FormatColor},
};

// The VML schema itself spells the attribute verticies, so the name must stay as it is.
constexpr AttributeRule kLockAttributes[] = {
    {"aspectratio", ShapeProp_LockAspectRatio, FormatBool},
    {"verticies", ShapeProp_LockVertices, FormatBool},
    {"text", ShapeProp_LockText, FormatBool},
};

std::string FormatPair(int32_t x, int32_t y, ValueFormat format) {
    return format(x) + ',' + format(y);
}

// ---- The box

Rect GetChildBox(const IRShape& shape) {
    const Rect* stored = shape.FindProperty(ShapeProp_ChildRect);
    if (!stored) return {};
    const int32_t degrees = shape.GetProperty(ShapeProp_Rotation) / kFixedOne;
    // Whether the stored rectangle is a turned one depends on the whole degrees and on whether the
    // shape is a group; if it is not, it serves as it stands.
    if (!IsChildRectTurned(degrees, shape.IsGroup())) return *stored;

    // A turn may drop half a unit, so the box is moved by what turning it again would miss: twice, since next to 0 two
    // places turn into the same one.
    const auto turn = [&](Rect rect) { return RotateBoundsQuarterTurn(degrees, rect, NegativeDiagonals::Sideways); };
    const auto correct = [&](Rect box) {
        const Rect again = turn(box);
        // If the stored left is 10 and turning the box again gives 9, the box moves right by 1.
        // The saturating subtraction clamps a difference that would overflow.
        return box.Offset(SaturatingSub(stored->left, again.left), SaturatingSub(stored->top, again.top));
    };
    return correct(correct(turn(*stored)));
}

void SetChildStyle(RVmlShapeStyle& style, const IRShape& shape, Rect box) {
    // Also tells MoveBoxIntoEnds to write plain numbers instead of twips, so this must be set
    // before that runs.
    style.in_group = true;
    style.absolute = true;
    style.left = box.left;
    style.top = box.top;
    style.width = box.Width();
    style.height = box.Height();
    // An unset index and an index of 0 are treated alike, and neither reaches the style.
    if (const int32_t z_index = shape.FindProperty(ShapeProp_ZIndex).value_or(0); z_index != 0) style.z_index = z_index;
}

void SetOwnStyle(RVmlShapeStyle& style, const IRShape& shape) {
    style.rotation = shape.GetProperty(ShapeProp_Rotation);
    style.flip_x = shape.GetFormat().flip_horizontal;
    style.flip_y = shape.GetFormat().flip_vertical;
    style.hidden = shape.GetProperty(ShapeProp_Hidden);
}

// A reader adds a line's ends to the box in its style, which must therefore have none.
void MoveBoxIntoEnds(RVmlShape& line, Rect box) {
    RVmlShapeStyle& style = line.style;
    const ValueFormat format = style.in_group ? FormatInteger : FormatTwips;
    // The ends are the top left and bottom right corners of the box, so a line along the other
    // diagonal relies on the flips, which stay in the style.
    line.element.Add("from", FormatPair(box.left, box.top, format));
    line.element.Add("to", FormatPair(box.right, box.bottom, format));
    style.left = style.top = style.margin_left = style.margin_top = style.width = style.height = std::nullopt;
}

void AddCoordinateSpace(RVmlElement& element, const IRShape& shape) {
    const Rect space = shape.GetCoordinateRect();
    if (space.left != 0 || space.top != 0) element.Add("coordorigin", FormatPair(space.left, space.top, FormatInteger));
    // Other kinds get their coordsize from AddCoordSize, which AddLook does not call for a group,
    // so that no shape is given two. A group whose space has neither width nor height gets none.
    if (shape.IsGroup() && (space.Width() != 0 || space.Height() != 0)) {
        element.Add("coordsize", FormatPair(space.Width(), space.Height(), FormatInteger));
    }
}

// ---- The other properties

void AddTexts(RVmlElement& element, const PropertySource& source) {
    const WStr* bookmark = source.Find(ShapeProp_HyperlinkBookmark);
    // Address a.htm with bookmark b gives a.htm#b, and a bookmark alone gives #b, a place in the
    // same document.
    element.Add("href", source.GetText(ShapeProp_HyperlinkAddress) + (bookmark ? u'#' + *bookmark : WStr()));
    element.Add("title", source.GetText(ShapeProp_Title));
    element.Add("alt", source.GetText(ShapeProp_AltText));
}

// Readers differ in what they assume of a picture frame, so it says both. A line has nothing to fill, whatever it says.
void AddSwitches(RVmlElement& element, const PropertySource& source, ShapeKind kind) {
    const bool filled = source.Get(ShapeProp_Filled);
    // A stroke needs both switches; LineOn counts as on when it is not set.
    const bool stroked = source.Get(ShapeProp_Stroked) && source.Find(ShapeProp_LineOn).value_or(true);
    const bool has_area = kind != ShapeKind::Line && !IsConnector(kind);
    // A rectangle with both fill and stroke gets neither attribute, and one that lacks only the
    // fill gets filled alone.
    if ((!filled && has_area) || kind == ShapeKind::PictureFrame) element.Add("filled", FormatBool(filled));
    if (!stroked || kind == ShapeKind::PictureFrame) element.Add("stroked", FormatBool(stroked));
}

RVmlElement ConvertLock(const PropertySource& source) {
    RVmlElement lock{"o:lock", {{"v:ext", u"edit"}}};
    source.AddAttributes<kLockAttributes>(lock);
    // v:ext is there from the start, so a single attribute means that no lock was written and the
    // element is dropped.
    return lock.attributes.size() > 1 ? lock : RVmlElement();
}

// A reader takes both numbers or neither.
void AddCoordSize(RVmlElement& element, const PropertySource& source) {
    if (!source.Find(ShapeProp_CoordSizeX) && !source.Find(ShapeProp_CoordSizeY)) return;
    element.Add("coordsize",
                FormatPair(source.Get(ShapeProp_CoordSizeX), source.Get(ShapeProp_CoordSizeY), FormatInteger));
}

void AddLook(RVmlElement& element, PropertySource& source, ShapeKind kind) {
    if (kind != ShapeKind::Group) AddCoordSize(element, source);
    source.AddAttribute(element, kind == ShapeKind::RoundRectangle ? kArcSize : kAdjust);
    source.AddAttributes<kShapeAttributes>(element);
    AddSwitches(element, source, kind);
    source.AddAttributes<kColorAttributes>(element);
    source.AddAttribute(element, {"strokeweight", ShapeProp_LineWeight, FormatEmu});

    // Fill, stroke and image may each add parts to the source's list, in this order. The
    // converters after them take the source as const and so cannot.
    element.AddChild(ConvertFill(source));
    element.AddChild(ConvertStroke(source));
    element.AddChild(ConvertImageData(source));
    element.AddChild(ConvertShadow(source));
    element.AddChild(ConvertExtrusion(source));
    if (kind == ShapeKind::Custom) AddGeometry(element, source);
    element.AddChild(ConvertTextPath(source));
    element.AddChild(ConvertLock(source));
}

// The defaults have no attribute of their own for any of these.
void AddDefaultLook(RVmlElement& element, PropertySource& source) {
    RVmlElement fill = ConvertFill(source);
    // Has to be added before the element is moved into the defaults below, as does the weight of
    // the stroke.
    source.AddAttribute(fill, {"on", ShapeProp_Filled, FormatBool});
    RVmlElement stroke = ConvertStroke(source);
    source.AddAttribute(stroke, {"weight", ShapeProp_LineWeight, FormatEmu});
    RVmlElement text_box{"v:textbox"};
    text_box.Add("style", RVmlTextBoxStyle::FromProperties(source.GetProperties()).ToTextBoxString());
    // Reads four properties with ids that follow one another from the left inset on. With the
    // first and third set, the text is x,,z.
    source.AddAttribute(text_box, {"inset", TextboxProp_InsetLeft, FormatEmu, 4});

    element.AddChild(std::move(fill));
    element.AddChild(std::move(stroke));
    element.AddChild(ConvertShadow(source));
    element.AddChild(ConvertExtrusion(source));
    element.AddChild(std::move(text_box));
}

}  // namespace

RVmlShape RVmlShapeConverter::ConvertShape(IRShape& shape) {
    RVmlShape vml_shape;
    Convert(shape, vml_shape);
    return vml_shape;
}

void RVmlShapeConverter::Convert(IRShape& shape, RVmlShape& vml_shape) {
    vml_shape.kind = shape.GetShapeType();
    vml_shape.element.name = LookupEnumName(kShapeElements, vml_shape.kind, "v:shape");
    vml_shape.id = client_.GetShapeInfo(shape);
    client_.PrepareShape(shape, vml_shape);
    // A child shape is placed by its stored rectangle instead. This must come before
    // ConvertProperties, which takes the box from the anchor if there is one.
    if (!shape.GetParent()) client_.InterpretAnchor(shape, vml_shape);
    ConvertProperties(shape, vml_shape);

    const std::span<IRShape* const> children = shape.GetChildren().GetShapes();
    // Sized once before the loop, so that the references passed down stay valid while the children
    // are filled in place.
    vml_shape.children.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i) Convert(*children[i], vml_shape.children[i]);
}

void RVmlShapeConverter::ConvertProperties(IRShape& shape, RVmlShape& vml_shape) {
    const Rect box = vml_shape.anchor ? vml_shape.anchor->rect : GetChildBox(shape);
    if (shape.GetParent()) SetChildStyle(vml_shape.style, shape, box);
    SetOwnStyle(vml_shape.style, shape);
    // Must follow SetChildStyle, which fills the very fields that this clears.
    if (vml_shape.kind == ShapeKind::Line) MoveBoxIntoEnds(vml_shape, box);

    PropertySource source(shape.GetProperties(), client_, pool_, vml_shape.blips);
    AddTexts(vml_shape.element, source);
    AddCoordinateSpace(vml_shape.element, shape);
    AddLook(vml_shape.element, source, vml_shape.kind);
}

RVmlBackground RVmlShapeConverter::ConvertBackground(IRShape& shape) {
    RVmlBackground background;
    PropertySource source(shape.GetProperties(), client_, pool_, background.blips);
    background.id = client_.GetShapeInfo(shape);
    // An unset switch means no fill here. The colour and mode below stay optional, so that unset
    // remains distinct from a value, and the colour has already been mapped by the source's
    // constructor.
    background.filled = source.Find(ShapeProp_Filled).value_or(false);
    background.fill_color = source.Find(ShapeProp_FillColor);
    background.black_white_mode = source.Find(ShapeProp_BlackWhiteMode);
    background.fill = ConvertFill(source);
    return background;
}

RVmlElement RVmlShapeConverter::ConvertShapeDefaults() {
    BagPtr properties = client_.GetDefaultShapeProperties();
    // Without this an empty bag would still give an o:shapedefaults element that holds v:ext.
    if (PropBagIsEmpty(properties)) return {};

    // The format has no place for a part here: a picture is written with the shapes that use it.
    std::vector<const RVMLBlipData*> unwritten_parts;
    PropertySource source(std::move(properties), client_, pool_, unwritten_parts);
    RVmlElement defaults{"o:shapedefaults", {{"v:ext", u"edit"}}};
    source.AddAttributes<kColorAttributes>(defaults);
    AddDefaultLook(defaults, source);
    return defaults;
}

}  // namespace wordml::vml
