/*
 * Wraps the host's drawing calls for lines, polygons, fills and arrow heads, with the arrow head
 * sized by the allowed curve deviation.
 */
#include "CommentDrawing.h"

#include "CommentGeometry.h"

void drawPolyline(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points)
{
    constexpr int kNoSubEntityMarker = -1;
    draw->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data(), nullptr, kNoSubEntityMarker);
}

void drawSegment(AcGiWorldDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to)
{
    drawPolyline(draw, std::array{from, to});
}

void drawPolygon(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points)
{
    draw->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
}

void fillPolygon(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points)
{
    // Named, so that it lives until the polygon is drawn; a temporary would end with its own
    // statement.
    const ScopedFill fill(draw);
    drawPolygon(draw, points);
}

void fillPolygon(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points, const AcCmEntityColor& color)
{
    const ScopedColor fillColor(draw, color);
    fillPolygon(draw, points);
}

double curveDeviation(const AcGiWorldDraw* draw)
{
    return draw->deviation(kAcGiMaxDevForCurve, AcGe::kOrigin);
}

// Turns a copy of `back` 15 degrees to either side of the tip and draws barb, tip, barb as one
// line. For a unit `back` and a deviation of 0.1, each barb is 3 long.
void drawArrowHead(AcGiWorldDraw* draw, const AcGePoint3d& tip, const AcGeVector3d& back, const AcGeVector3d& normal)
{
    constexpr double kLengthInDeviations = 30.0;
    static const double kHalfAngle = kPi * 15.0 / 180.0;

    const double length = kLengthInDeviations * curveDeviation(draw);
    const auto barb = [&](double angle) { return tip + length * AcGeVector3d(back).rotateBy(angle, normal); };
    drawPolyline(draw, std::array{barb(kHalfAngle), tip, barb(-kHalfAngle)});
}
