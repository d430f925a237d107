/*
 * Draws the entities of model space into a recorder and writes what was recorded as SVG text. The
 * entities are opened twice: first to sum their extents, which give the recorder its tolerance,
 * then to record their primitives and measure them. The page's scale depends on everything drawn,
 * so primitives are kept until the last entity is done, and only then does a View map their points
 * to pixels. The helpers for colours, text and arcs keep no state between calls.
 */
#include "SvgWriter.h"

#include "AcDbContainers.h"
#include "AcDbEntity.h"
#include "AcDbObjectPointer.h"
#include "AcGiTextStyle.h"
#include "DrawRecorder.h"
#include "HostError.h"

#include <array>
#include <iomanip>
#include <numbers>
#include <optional>
#include <sstream>

namespace {

// In pixels.
constexpr double kPageSize = 1200.0;
// Left free on each side, so the longer side of a page comes to 1200 + 2 * 24 = 1248.
constexpr double kMargin = 24.0;
constexpr double kDeviation = 0.4;

// Holds copies, so writing the page does not need the entity to stay open.
struct DrawnEntity {
    AcDbHandle handle;
    std::wstring className;
    AcArray<Primitive> primitives;
};

/// 1 to 9 are named colours, 10 to 249 a wheel of 24 hues in ten shades each, and 250 to 255 greys.
Adesk::UInt32 rgbOfIndex(int index)
{
    // Index 7 is black like 0, and so shows on the white page.
    constexpr std::array<Adesk::UInt32, 10> kNamed = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                                      0x0000FF, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0};
    constexpr std::array kBrightness = {1.0, 0.8, 0.6, 0.5, 0.3};

    if (index < 0 || index > 255)
        return 0x000000;
    if (index < 10)
        return kNamed[index];
    // 250 gives 50 and 255 gives 50 + 41 * 5 = 255, which is white. The factor repeats the grey in
    // all three channels.
    if (index >= 250)
        return 0x010101 * (50 + 41 * (index - 250));

    // Index 30 is hue 2 at full saturation and brightness. Red is 2 steps away and stays 255,
    // green is 6 away and fades by half to 127, and blue is 10 away and fades to 0, which makes
    // FF7F00. Index 31 has half the saturation and gives FFBF7F.
    const int hue = index / 10 - 1;
    const double saturation = index % 2 ? 0.5 : 1.0;
    const auto channel = [&](int peakHue) {
        // The wheel closes, so hue 23 is 1 step from the red peak at 0, not 23.
        const int distance = std::min(std::abs(hue - peakHue), 24 - std::abs(hue - peakHue));
        const double fading = std::clamp(distance / 4.0 - 1.0, 0.0, 1.0);
        return static_cast<Adesk::UInt32>(255.0 * kBrightness[index % 10 / 2] * (1.0 - saturation * fading));
    };
    return channel(0) << 16 | channel(8) << 8 | channel(16);
}

std::string cssColor(const AcCmEntityColor& color)
{
    std::ostringstream text;
    // Without the padding, 0x00FF00 would lose its leading zeros and come out as ff00.
    text << '#' << std::hex << std::setw(6) << std::setfill('0')
         << (color.isByColor() ? color.rgb() : rgbOfIndex(color.colorIndex()));
    return text.str();
}

/// What XML cannot hold takes the place of a blank, as it does in the host's measures.
std::string xmlText(std::wstring_view text)
{
    std::wstring escaped;
    for (const wchar_t c : text) {
        // Each becomes a decimal character reference, 38 for the ampersand. Single quotes pass
        // unchanged, so attributes that hold this text must use double quotes.
        if (c == L'&' || c == L'<' || c == L'>' || c == L'"')
            escaped += L"&#" + std::to_wstring(c) + L";";
        else
            escaped += c < L' ' || c == 0xFFFE || c == 0xFFFF ? L' ' : c;
    }
    return toUtf8(escaped);
}

struct Circle {
    AcGePoint3d center;
    AcGeVector3d normal; ///< Seen from its tip, the arc runs counterclockwise.
    double radius;
};

/// Nothing for a primitive that is no arc, or whose three points lie on a line.
std::optional<Circle> circleOf(const Primitive& arc)
{
    if (arc.kind != Primitive::Kind::arc)
        return std::nullopt;
    const AcGeVector3d a = arc.points[0] - arc.points[2];
    const AcGeVector3d b = arc.points[1] - arc.points[2];
    const AcGeVector3d normal = a.crossProduct(b);
    // The circle's centre, seen from the end point. For (1,0), (0,1) and (-1,0), a is (2,0), b is
    // (1,1) and the normal has z = 2, so this is 0.5 / 4 * (8,0) = (1,0) and the centre is the
    // origin. Points on a line, or a start equal to the end, give a zero normal; infinity times
    // zero is then NaN, which the check below catches.
    const AcGeVector3d toCenter =
        0.5 / normal.dotProduct(normal) * (a.dotProduct(a) * b - b.dotProduct(b) * a).crossProduct(normal);
    if (!std::isfinite(toCenter.length()))
        return std::nullopt;
    return Circle{arc.points[2] + toCenter, 1.0 / normal.length() * normal, toCenter.length()};
}

double widthOf(const Primitive& text)
{
    return FixedPitchFont::widthOf(text.text, text.textSize);
}

// A quarter turn counterclockwise from the text's direction, in its own plane: a normal along z
// and a direction along x give y.
AcGeVector3d upOf(const Primitive& text)
{
    return text.normal.crossProduct(text.direction).normalize();
}

/// Points whose box holds the primitive.
AcGePoint3dArray hullOf(const Primitive& primitive)
{
    AcGePoint3dArray hull = primitive.points;
    if (primitive.kind == Primitive::Kind::text) {
        // Each height gives two corners, one level with the text's first point and one a text
        // width further along.
        for (const double height : {FixedPitchFont::kAscent, -FixedPitchFont::kDescent}) {
            hull.push_back(hull[0] + height * primitive.textSize * upOf(primitive));
            hull.push_back(hull.back() + widthOf(primitive) * primitive.direction);
        }
    } else if (const auto circle = circleOf(primitive)) {
        // Where the circle reaches farthest along an axis, if that is on the arc's side of its chord.
        const auto side = [&](const AcGePoint3d& p) { return (hull[2] - hull[0]).crossProduct(p - hull[0]); };
        // The half circle from (1,0) over (0,1) to (-1,0) gains (0,1) but not (0,-1), which lies
        // across the chord. Z is not tried because it does not affect the page. Points are only
        // appended, so the first three, which the side test reads, stay in place.
        for (const AcGeVector3d& axis : {AcGe::kXAxis, AcGe::kYAxis, -1.0 * AcGe::kXAxis, -1.0 * AcGe::kYAxis}) {
            const AcGeVector3d inPlane = (axis - axis.dotProduct(circle->normal) * circle->normal).normalize();
            const AcGePoint3d farthest = circle->center + circle->radius * inPlane;
            if (side(farthest).dotProduct(side(hull[1])) > 0.0)
                hull.push_back(farthest);
        }
    }
    return hull;
}

/// The map from the world to the page.
class View {
public:
    explicit View(const AcDbExtents& extents)
    {
        const AcGeVector3d size = extents.maxPoint() - extents.minPoint();
        const double scale = kPageSize / std::max(size.x, size.y);
        if (!extents.isEmpty())
            m_topLeft = {extents.minPoint().x, extents.maxPoint().y, 0.0};
        // Extents of 300 by 150 get a scale of 4 and a page of 1248 by 648. A single point divides
        // by zero; the infinite scale is refused, the scale stays 1 and the page is just its
        // margins, 48 by 48.
        if (std::isnormal(scale)) {
            m_scale = scale;
            m_size = {size.x * scale, size.y * scale};
        }
    }

    double scale() const { return m_scale; }
    AcGePoint2d pageSize() const { return {m_size.x + 2.0 * kMargin, m_size.y + 2.0 * kMargin}; }

    // World y grows upward and page y downward, so y is measured down from the top edge.
    AcGePoint2d toPage(const AcGePoint3d& point) const
    {
        return {kMargin + (point.x - m_topLeft.x) * m_scale, kMargin + (m_topLeft.y - point.y) * m_scale};
    }

private:
    AcGePoint3d m_topLeft;
    AcGeVector2d m_size;
    double m_scale = 1.0;
};

// The same form serves point lists, path data, the end of a matrix and the viewBox.
std::ostream& operator<<(std::ostream& out, const AcGePoint2d& point)
{
    return out << point.x << ',' << point.y;
}

void writePoints(std::ostream& out, const View& view, const Primitive& primitive)
{
    const bool isPolygon = primitive.kind == Primitive::Kind::polygon;
    const std::string color = cssColor(primitive.color);
    out << (isPolygon ? "<polygon" : "<polyline") << " points=\"";
    for (const char* separator = ""; const AcGePoint3d& point : primitive.points)
        out << std::exchange(separator, " ") << view.toPage(point);
    out << "\" stroke=\"" << color << '"';
    // Other polygons inherit the root element's fill of none.
    if (isPolygon && primitive.fillType == kAcGiFillAlways)
        out << " fill=\"" << color << '"';
    out << "/>\n";
}

/// Seen from above, a tilted circle is an ellipse whose long axis is level.
void writeArc(std::ostream& out, const View& view, const Primitive& arc, const Circle& circle)
{
    const AcGePoint3d start = arc.points[0];
    const AcGePoint3d middle = arc.points[1];
    const AcGePoint3d end = arc.points[2];
    const double radius = circle.radius * view.scale();
    // The long axis is at right angles to the level part of the normal; with y turned downward it
    // runs along (-y, -x) of the normal. A normal of (0.6, 0, 0.8) gives -90 degrees and a short
    // radius 0.8 times the long one.
    const double axisDegrees = std::atan2(-circle.normal.x, -circle.normal.y) * 180.0 / std::numbers::pi;
    // From a point on the arc, its ends are seen at an acute angle exactly when the arc exceeds a
    // half circle.
    const bool isMoreThanHalf = (start - middle).dotProduct(end - middle) > 0.0;
    // SVG's sweep flag is 1 for clockwise on the screen, which is how an arc runs from above when
    // its normal points down.
    const bool isClockwise = circle.normal.z < 0.0;

    out << "<path d=\"M" << view.toPage(start) << " A" << radius << ',' << radius * std::abs(circle.normal.z) << ' '
        << axisDegrees << ' ' << isMoreThanHalf << ' ' << isClockwise << ' ' << view.toPage(end) << "\" stroke=\""
        << cssColor(arc.color) << "\"/>\n";
}

void writeText(std::ostream& out, const View& view, const Primitive& text)
{
    constexpr double kMonospaceAdvance = 0.6; // Of the font size, in the usual monospace fonts.

    const AcGeVector3d along = text.direction;
    const AcGeVector3d up = upOf(text);
    // Makes a usual monospace character advance as far as one of FixedPitchFont; textLength then
    // holds the width if the viewer's font differs.
    const double fontSize = std::abs(text.textSize) * FixedPitchFont::kAdvance / kMonospaceAdvance * view.scale();
    // The first two pairs are where the text's rightward and downward axes go on the page, so
    // level text gets 1,0,0,1. They carry no scale because the font size and length are already in
    // pixels.
    out << "<text transform=\"matrix(" << along.x << ',' << -along.y << ',' << -up.x << ',' << up.y << ','
        << view.toPage(text.points[0]) << ")\" font-size=\"" << fontSize << "\" textLength=\""
        << std::abs(widthOf(text)) * view.scale() << "\" fill=\"" << cssColor(text.color) << "\">" << xmlText(text.text)
        << "</text>\n";
}

// An arc that has no circle ends up as a polyline through its three points.
void writePrimitive(std::ostream& out, const View& view, const Primitive& primitive)
{
    if (primitive.kind == Primitive::Kind::text)
        writeText(out, view, primitive);
    else if (const auto circle = circleOf(primitive))
        writeArc(out, view, primitive, *circle);
    else
        writePoints(out, view, primitive);
}

AcDbObjectPointer<AcDbEntity> openEntity(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity)
        throw HostError(L"object " + handleText(id.handle()) + L": " + acadErrorStatusText(entity.openStatus()));
    return entity;
}

} // namespace

std::string renderSvg(AcDbDatabase& database)
{
    const AcDbObjectIdArray ids = modelSpaceEntities(database);

    // Entities draw to suit the zoom, so that is first judged from their extents. The page is fitted to what they drew.
    AcDbExtents estimate;
    for (const AcDbObjectId id : ids)
        openEntity(id)->getGeomExtents(estimate);
    // An estimate 3000 units long gives a scale of 0.4, and so a deviation of 0.4 / 0.4 = 1 unit.
    DrawRecorder recorder({.deviation = kDeviation / View(estimate).scale()});

    AcArray<DrawnEntity> entities;
    AcDbExtents drawn;
    for (const AcDbObjectId id : ids) {
        const auto entity = openEntity(id);
        recorder.draw(entity.get());
        // Added ahead of its primitives, so an entity that draws nothing still gets a group.
        entities.push_back({id.handle(), entity->isA()->name(), {}});
        for (Primitive& primitive : recorder.takePrimitives()) {
            const AcGePoint3dArray hull = hullOf(primitive);
            // The whole hull is tested before any of it is added, since one infinite coordinate in
            // the extents would spoil the scale for every entity.
            if (!std::ranges::all_of(hull, &AcGePoint3d::isFinite))
                continue;
            for (const AcGePoint3d& point : hull)
                drawn.addPoint(point);
            entities.back().primitives.push_back(std::move(primitive));
        }
    }

    const View view(drawn);
    const AcGePoint2d page = view.pageSize();
    std::ostringstream out;
    // Children inherit these settings. No stroke is set here, so text, which names only a fill,
    // gets no outline; xml:space keeps its runs of blanks.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << page.x << "\" height=\"" << page.y
        << "\" viewBox=\"0,0," << page << "\" fill=\"none\" stroke-width=\"1.5\" stroke-linejoin=\"round\""
        << " font-family=\"monospace\" xml:space=\"preserve\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const DrawnEntity& entity : entities) {
        out << "<g data-handle=\"" << xmlText(handleText(entity.handle)) << "\" data-class=\""
            << xmlText(entity.className) << "\">\n";
        for (const Primitive& primitive : entity.primitives)
            writePrimitive(out, view, primitive);
        out << "</g>\n";
    }
    out << "</svg>\n";
    return out.str();
}
