#include "AcGePlane.h"

#include <algorithm>
#include <limits>

namespace {

/// How far a shape may leave its plane, for its size. One that was once far away still carries that place's rounding.
constexpr double kFlatness = 1e-8;

/// Normals point to this side. It leans a little, in no round direction, so that upright planes have a clear side too.
constexpr AcGeVector3d kUpwards{0.00271828, -0.00314159, 1.0};

/// How far rounding alone may have moved these points: far from the origin that exceeds any fixed tolerance.
double roundingError(std::span<const AcGePoint3d> points)
{
    double largest = 0.0;
    for (const AcGePoint3d& p : points)
        largest = std::max({largest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    return 64.0 * std::numeric_limits<double>::epsilon() * largest;
}

/// The normal of the most level plane that holds a line of this unit (or zero) direction.
AcGeVector3d normalAround(const AcGeVector3d& direction, const AcGeTol& tol)
{
    const AcGeVector3d normal = direction.crossProduct(AcGe::kZAxis).crossProduct(direction);
    if (normal.length() > tol.equalVector())
        return normal;
    return std::abs(direction.z) > 0.5 ? AcGe::kYAxis : AcGe::kZAxis;
}

} // namespace

AcGePlane::AcGePlane(const AcGePoint3d& origin, AcGeVector3d normal)
{
    m_origin = origin;
    AcGeVector3d level = AcGe::kZAxis.crossProduct(normal.normalize());
    if (level.length() > AcGeContext::gTol.equalVector()) {
        m_axis1 = level.normalize();
        m_axis2 = normal.crossProduct(m_axis1);
    }
}

std::optional<AcGePlane> AcGePlane::through(std::span<const AcGePoint3d> points, const AcGeTol& tol)
{
    if (points.empty() || !std::ranges::all_of(points, &AcGePoint3d::isFinite))
        return std::nullopt;

    const AcGePoint3d origin = points.front();

    const auto farthest = [&](auto distance) {
        return std::ranges::max(points, {}, [&](const AcGePoint3d& p) { return distance(p - origin); }) - origin;
    };

    // The widest triangle gives the most exact normal.
    AcGeVector3d along = farthest([](const AcGeVector3d& v) { return v.length(); });
    const double slack = std::max({tol.equalPoint(), roundingError(points), kFlatness * along.length()});
    along.normalize(tol);
    AcGeVector3d normal =
        along.crossProduct(farthest([&](const AcGeVector3d& v) { return along.crossProduct(v).length(); }));
    normal = normal - normal.dotProduct(along) * along; // A thin triangle leaves it a little askew.
    if (normal.length() <= slack)
        normal = normalAround(along, tol);
    normal.normalize(tol);

    const auto isInPlane = [&](const AcGePoint3d& p) { return std::abs((p - origin).dotProduct(normal)) <= slack; };
    if (!std::ranges::all_of(points, isInPlane))
        return std::nullopt;

    // Rounding decides between equally wide triangles, and they may wind either way.
    return AcGePlane(origin, std::copysign(1.0, normal.dotProduct(kUpwards)) * normal);
}
