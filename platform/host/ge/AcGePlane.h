#pragma once

#include "AcGePoint.h"

#include <optional>
#include <span>

/// Something flat, with an origin and two perpendicular unit axes in it.
class AcGePlanarEnt {
public:
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const
    {
        origin = m_origin;
        axis1 = m_axis1;
        axis2 = m_axis2;
    }

protected:
    AcGePoint3d m_origin;
    AcGeVector3d m_axis1 = AcGe::kXAxis;
    AcGeVector3d m_axis2 = AcGe::kYAxis;
};

/// An unbounded plane. One that is parallel to x-y has the world's x and y axes, whichever way its normal points.
class HOST_API AcGePlane : public AcGePlanarEnt {
public:
    AcGePlane() = default;
    AcGePlane(const AcGePoint3d& origin, AcGeVector3d normal);

    /// A plane that holds all the points, if they are finite and there is one. Its origin is the first point, so that
    /// plane coordinates stay small, and with that exact, far from the world's origin. Which side its normal is on
    /// depends on the plane alone, not on the points.
    static std::optional<AcGePlane> through(std::span<const AcGePoint3d> points, const AcGeTol& tol);
};
