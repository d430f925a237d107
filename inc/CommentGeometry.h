#pragma once

#include "AcDbExtents.h"

#include <array>
#include <span>

inline const double kPi = std::acos(0.0) * 2.0;

/// The tolerance with which every parameter interval of a curve is made.
constexpr double kIntervalTolerance = 1e-12;

inline AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
}

/// The unit vector from one point to another.
inline AcGeVector3d directionOf(const AcGePoint3d& from, const AcGePoint3d& to)
{
    return (to - from).normalize(AcGeContext::gTol);
}

inline void addPoints(AcDbExtents& extents, std::span<const AcGePoint3d> points)
{
    for (const AcGePoint3d& point : points)
        extents.addPoint(point);
}

/// The corners of a box in drawing order: top left, bottom left, bottom right, top right.
using BoxCorners = std::array<AcGePoint3d, 4>;
