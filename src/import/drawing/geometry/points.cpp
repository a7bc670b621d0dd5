#include "import/drawing/geometry/points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/vml_value.h"
#include "model/shape_types.h"

namespace wordml {
namespace {

// Both axes of the points in turn: x, y, x, y.
using Coordinates = std::vector<std::optional<int32_t>>;

struct Extent {
    int32_t min = 0;
    int32_t max = 0;
};

std::optional<double> InTwipsIfMeasured(const VmlValue& entry) {
    return entry.unit == VmlUnit::None ? entry.number : VmlValueToTwips(entry);
}

// A unit that does not convert is ignored, and what is missing is 0.
Point ReadPoint(const XmlRoAttr& line, Token attribute) {
    std::vector<VmlValue> entries = ParseVmlValueList(line.FindText(attribute).value_or(u""));
    entries.resize(2);
    const auto coordinate = [](const VmlValue& entry) {
        const std::optional<double> twips = InTwipsIfMeasured(entry);
        return Truncated(twips ? twips : entry.number).value_or(0);
    };
    return {coordinate(entries[0]), coordinate(entries[1])};
}

Coordinates ReadCoordinates(WStrView points) {
    Coordinates coordinates;
    for (const VmlValue& entry : ParseVmlValueList(points)) coordinates.push_back(Truncated(InTwipsIfMeasured(entry)));
    if (coordinates.size() % 2 != 0) coordinates.pop_back();
    return coordinates;
}

Extent MeasureAxis(const Coordinates& coordinates, size_t axis) {
    std::optional<Extent> extent;
    for (size_t i = axis; i < coordinates.size(); i += 2) {
        if (!coordinates[i]) continue;
        const int32_t value = *coordinates[i];
        extent = extent ? Extent{std::min(extent->min, value), std::max(extent->max, value)} : Extent{value, value};
    }
    return extent.value_or(Extent{});
}

// A move to the first point, and the command through the others.
Polyline TracePoints(const Coordinates& coordinates, char16_t command) {
    const Extent x = MeasureAxis(coordinates, 0);
    const Extent y = MeasureAxis(coordinates, 1);

    WStr path;
    for (size_t i = 0; i < coordinates.size(); ++i) {
        path += i == 0 ? u'm' : i == 2 ? command : u',';
        if (coordinates[i]) path += ToWStr(SaturatingSub(*coordinates[i], i % 2 == 0 ? x.min : y.min));
    }
    if (!path.empty()) path += u'e';
    return {{x.min, y.min, x.max, y.max}, std::move(path)};
}

}  // namespace

Rect ReadLinePoints(const XmlRoAttr& line) {
    const Point from = ReadPoint(line, tok::v::from);
    const Point to = ReadPoint(line, tok::v::to);
    return {from.x, from.y, to.x, to.y};
}

Polyline ReadPolylinePoints(WStrView points) {
    return TracePoints(ReadCoordinates(points), u'l');
}

Polyline ReadCurvePoints(const XmlRoAttr& curve) {
    Coordinates coordinates;
    for (const Token attribute : {tok::v::from, tok::v::control1, tok::v::control2, tok::v::to}) {
        const Point point = ReadPoint(curve, attribute);
        coordinates.insert(coordinates.end(), {point.x, point.y});
    }
    return TracePoints(coordinates, u'c');
}

WStr TraceArc(const XmlRoAttr& arc) {
    constexpr int32_t kRadius = kShapeCoordSize / 2;
    const auto angle = [&](Token attribute, double missing) {
        const double degrees = ParseVmlValue(arc.FindText(attribute).value_or(u"")).number.value_or(missing);
        return std::isfinite(degrees) ? degrees : missing;
    };
    const double start = angle(tok::v::startAngle, 0);
    const double end = angle(tok::v::endAngle, 90);
    const auto point = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return ToWStr(kRadius + std::lround(kRadius * std::sin(radians))) + u',' +
               ToWStr(kRadius - std::lround(kRadius * std::cos(radians)));
    };
    const WStr box = ToWStr(kShapeCoordSize) + u',' + ToWStr(kShapeCoordSize);
    const auto segment = [&](WStrView command, double from, double to) {
        return WStr(command) + u"0,0," + box + u',' + point(from) + u',' + point(to);
    };
    if (std::abs(end - start) >= 360) return segment(u"wr", 0, 180) + segment(u"wa", 180, 360) + u"xe";
    const WStr line = segment(end < start ? u"ar" : u"wr", start, end);
    return line + u"nfe" + line + u'l' + ToWStr(kRadius) + u',' + ToWStr(kRadius) + u"nsxe";
}

}  // namespace wordml
