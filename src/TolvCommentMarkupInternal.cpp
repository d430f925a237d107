/*
 * Gives the markup classes tolerant access to their point lists and draws the closed shapes.
 * Reading a missing list or point yields an empty list or the origin, while the restoring access
 * creates what is missing, so callers need not check what editing or filing left behind.
 */
#include "TolvCommentMarkupInternal.h"

#include "CommentDrawing.h"
#include "RevisionCloud.h"

const AcGePoint3dArray& TolvCommentMarkupInternal::polyline(std::size_t index) const
{
    static const AcGePoint3dArray kMissing;
    return index < polylines.size() ? polylines[index] : kMissing;
}

AcGePoint3d TolvCommentMarkupInternal::point(std::size_t pointIndex, std::size_t polylineIndex) const
{
    const AcGePoint3dArray& points = polyline(polylineIndex);
    return pointIndex < points.size() ? points[pointIndex] : AcGe::kOrigin;
}

AcGePoint3dArray& TolvCommentMarkupInternal::restoredPolyline(std::size_t points, std::size_t index)
{
    if (polylines.size() <= index)
        polylines.resize(index + 1);
    if (polylines[index].size() < points)
        polylines[index].resize(points);
    return polylines[index];
}

Acad::ErrorStatus TolvCommentMarkupInternal::replacePoint(int index, const AcGePoint3d& point)
{
    // front() is undefined on an empty vector, so that case is answered before setItem is reached.
    return polylines.empty() ? Acad::eInvalidIndex : setItem(polylines.front(), index, point);
}

double TolvCommentMarkupInternal::drawnCloudIntensity() const
{
    // A value read from a drawing has not passed setCloudIntensity(). std::clamp would let NaN
    // through, and callers convert the result to an integer.
    return std::isnan(cloudIntensity) ? 0.0 : std::clamp(cloudIntensity, 0.0, kMostCloudIntensity);
}

void TolvCommentMarkupInternal::drawShape(AcGiWorldDraw* draw, std::span<const AcGePoint3d> outline) const
{
    if (fill)
        fillPolygon(draw, outline, fillColor);
    drawPolygon(draw, outline);
}

void TolvCommentMarkupInternal::drawClosedPolyline(AcGiWorldDraw* draw, int bumps) const
{
    if (bumps < kFewestCloudBumps) {
        drawShape(draw, polyline());
        return;
    }
    // The stored list does not repeat its first point. The cloud follows a curve, so a copy gets
    // the closing segment and the stored points stay as they are.
    AcGePoint3dArray closed = polyline();
    closed.push_back(point(0));
    AcGePolyline3d outline(std::move(closed));
    drawCloud(draw, &outline, bumps);
}
