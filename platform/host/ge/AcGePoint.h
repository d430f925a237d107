// Points and vectors in two and three dimensions, and the tolerances that compare them.
#pragma once

#include "HostTypes.h"

#include <cmath>

class AcGeMatrix3d;

class AcGeTol {
public:
    /// Points that are closer than this are one point.
    constexpr double equalPoint() const { return 1e-10; }

    /// Shorter vectors have no direction, and unit vectors that differ by less have the same one.
    constexpr double equalVector() const { return 1e-12; }
};

struct AcGeContext {
    static constexpr AcGeTol gTol{};
};

struct HOST_API AcGeVector2d {
    double x = 0.0;
    double y = 0.0;

    double length() const { return std::sqrt(x * x + y * y); }

    /// Leaves a vector without a direction as it is.
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    AcGeVector2d& rotateBy(double angle);

    /// From 0 to pi.
    double angleTo(const AcGeVector2d& other) const;

    friend AcGeVector2d operator*(double factor, const AcGeVector2d& v) { return {factor * v.x, factor * v.y}; }
};

struct AcGePoint2d {
    double x = 0.0;
    double y = 0.0;

    double distanceTo(const AcGePoint2d& other) const { return (other - *this).length(); }

    bool operator==(const AcGePoint2d&) const = default;
    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGePoint2d& other) const { return {x - other.x, y - other.y}; }
};

struct HOST_API AcGeVector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double length() const { return std::sqrt(dotProduct(*this)); }

    /// Leaves a vector without a direction as it is.
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& transformBy(const AcGeMatrix3d& matrix);

    /// From 0 to 2 pi, counterclockwise as seen from the tip of `reference`.
    double angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const;

    /// The zero vector goes with every direction.
    bool isCodirectionalTo(const AcGeVector3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

    bool operator==(const AcGeVector3d&) const = default;
    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    friend AcGeVector3d operator*(double f, const AcGeVector3d& v) { return {f * v.x, f * v.y, f * v.z}; }
};

struct HOST_API AcGePoint3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    double distanceTo(const AcGePoint3d& other) const { return (other - *this).length(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    AcGeVector3d asVector() const { return {x, y, z}; }
    AcGePoint3d& transformBy(const AcGeMatrix3d& matrix);

    bool operator==(const AcGePoint3d&) const = default;
    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& other) const { return {x - other.x, y - other.y, z - other.z}; }
};

using AcGePoint3dArray = AcArray<AcGePoint3d>;

namespace AcGe {
constexpr AcGePoint3d kOrigin{};
constexpr AcGeVector3d kXAxis{1.0, 0.0, 0.0};
constexpr AcGeVector3d kYAxis{0.0, 1.0, 0.0};
constexpr AcGeVector3d kZAxis{0.0, 0.0, 1.0};
} // namespace AcGe
