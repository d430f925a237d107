/*
 * Builds affine maps by stating where the origin and the axes land, and inverts them. The
 * factories all fill a fresh identity through setCoordSystem().
 */
#include "AcGeMatrix3d.h"

using namespace AcGe;

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& offset)
{
    return AcGeMatrix3d().setCoordSystem(kOrigin + offset, kXAxis, kYAxis, kZAxis);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis)
{
    // Takes its vector by value because rotateBy() changes it in place.
    const auto turned = [&](AcGeVector3d v) { return v.rotateBy(angle, axis); };
    return AcGeMatrix3d().setCoordSystem(kOrigin, turned(kXAxis), turned(kYAxis), turned(kZAxis));
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor)
{
    return AcGeMatrix3d().setCoordSystem(kOrigin, factor * kXAxis, factor * kYAxis, factor * kZAxis);
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis)
{
    m_origin = origin;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
    m_zAxis = zAxis;
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    // The triple product is the determinant; the cross products of the axes, divided by it, are
    // the rows of the inverse.
    const double scale = 1.0 / m_xAxis.dotProduct(m_yAxis.crossProduct(m_zAxis));
    const AcGeVector3d row0 = scale * m_yAxis.crossProduct(m_zAxis);
    const AcGeVector3d row1 = scale * m_zAxis.crossProduct(m_xAxis);
    const AcGeVector3d row2 = scale * m_xAxis.crossProduct(m_yAxis);

    AcGeMatrix3d result;
    // setCoordSystem() wants columns, so the rows are transposed here.
    result.setCoordSystem(kOrigin, {row0.x, row1.x, row2.x}, {row0.y, row1.y, row2.y}, {row0.z, row1.z, row2.z});
    // Needs the finished axes, with the origin still at zero. For a scaling by 2 that moves the
    // origin to (4,0,0), this gives (-2,0,0).
    result.m_origin = kOrigin - result * m_origin.asVector();
    return result;
}
