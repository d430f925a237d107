/*
 * Holds the longer vector operations: normalizing, turning, mapping and measuring angles. Those
 * that change a vector do so in place and return it, so that calls can be chained.
 */
#include "AcGePoint.h"

#include "AcGeMatrix3d.h"

#include <numbers>

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol)
{
    if (const double size = length(); size > tol.equalVector())
        *this = {x / size, y / size};
    return *this;
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Both components are computed from the old x and y before either is assigned.
    return *this = {x * cosine - y * sine, x * sine + y * cosine};
}

double AcGeVector2d::angleTo(const AcGeVector2d& other) const
{
    // Both arguments grow with the two lengths alike, so the vectors need not be unit vectors.
    return std::atan2(std::abs(x * other.y - y * other.x), x * other.x + y * other.y);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol)
{
    if (const double size = length(); size > tol.equalVector())
        *this = {x / size, y / size, z / size};
    return *this;
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis)
{
    const AcGeVector3d unitAxis = AcGeVector3d(axis).normalize();
    // The part along the axis stays put; only the rest turns.
    const AcGeVector3d along = dotProduct(unitAxis) * unitAxis;
    return *this = along + std::cos(angle) * (*this - along) + std::sin(angle) * unitAxis.crossProduct(*this);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

double AcGeVector3d::angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const
{
    const AcGeVector3d turn = crossProduct(other);
    const double angle = std::atan2(turn.length(), dotProduct(other));
    // From x to -y around z, the turn points to -z, so 90 degrees becomes 270.
    return turn.dotProduct(reference) < 0.0 ? 2.0 * std::numbers::pi - angle : angle;
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& other, const AcGeTol& tol) const
{
    // Dividing out both lengths makes the tolerance apply to the sine of the angle. The dot
    // product rules out opposite vectors, whose cross product is zero too.
    return dotProduct(other) >= 0.0 && crossProduct(other).length() <= tol.equalVector() * length() * other.length();
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}
