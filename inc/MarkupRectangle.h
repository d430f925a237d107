// The rectangle that ovals and squares keep as their first polyline: the location, then counterclockwise from it.
#pragma once

#include "TolvCommentMarkupInternal.h"

namespace MarkupRectangle {

constexpr std::size_t kCorners = 4;

inline double width(const TolvCommentMarkupInternal& data)
{
    return data.point(0).distanceTo(data.point(1));
}

inline double height(const TolvCommentMarkupInternal& data)
{
    return data.point(1).distanceTo(data.point(2));
}

// Each setter builds on the corner that the other one placed, so they may be called in either order.

inline void setWidth(TolvCommentMarkupInternal& data, double width)
{
    AcGePoint3dArray& corners = data.restoredPolyline(kCorners);
    corners[0] = data.location;
    corners[1] = corners[0] + width * data.flowDirection;
    corners[2] = corners[3] + width * data.flowDirection;
}

inline void setHeight(TolvCommentMarkupInternal& data, double height)
{
    AcGePoint3dArray& corners = data.restoredPolyline(kCorners);
    corners[0] = data.location;
    corners[2] = corners[1] + height * data.yAxis();
    corners[3] = corners[0] + height * data.yAxis();
}

inline int cloudBumps(const TolvCommentMarkupInternal& data)
{
    constexpr double kBumpsPerIntensity = 8.0;
    return static_cast<int>(data.drawnCloudIntensity() * kBumpsPerIntensity);
}

} // namespace MarkupRectangle
