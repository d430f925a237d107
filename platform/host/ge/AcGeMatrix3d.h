#pragma once

#include "AcGePoint.h"

/// An affine map, held as the images of the origin and of the three axes. It starts as the identity.
class HOST_API AcGeMatrix3d {
public:
    static AcGeMatrix3d translation(const AcGeVector3d& offset);

    /// About an axis through the origin.
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis);

    /// About the origin.
    static AcGeMatrix3d scaling(double factor);

    /// Becomes the map from that coordinate system to the world.
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                 const AcGeVector3d& zAxis);

    /// The inverse of a singular map is not finite.
    AcGeMatrix3d inverse() const;

    AcGeVector3d operator*(const AcGeVector3d& v) const { return v.x * m_xAxis + v.y * m_yAxis + v.z * m_zAxis; }
    AcGePoint3d operator*(const AcGePoint3d& p) const { return m_origin + *this * p.asVector(); }

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_xAxis = AcGe::kXAxis;
    AcGeVector3d m_yAxis = AcGe::kYAxis;
    AcGeVector3d m_zAxis = AcGe::kZAxis;
};
