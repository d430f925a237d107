/*
 * Evaluates, measures, transforms and samples curves by parameter. Sampling needs only
 * evalPoint(), so one routine serves every space curve. The polyline keeps a table of running
 * lengths beside its points, which turns a parameter into a segment, so whatever changes the
 * points has to rebuild the table. Both space curves find their plane by handing points of their
 * own to AcGePlane::through().
 */
#include "AcGeCurve.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

// Leaves `plane` untouched when the points have none.
bool findPlane(std::span<const AcGePoint3d> points, AcGePlane& plane, const AcGeTol& tol)
{
    const std::optional<AcGePlane> found = AcGePlane::through(points, tol);
    if (found)
        plane = *found;
    return found.has_value();
}

/// Halves a piece of a curve until its chords are close enough, and collects their end points.
struct Sampler {
    static constexpr int kFewestHalvings = 3; // A closed curve has no chord of its own to judge by.
    // Bounds the recursion at 2^14 = 16,384 chords, even if the tolerance is zero.
    static constexpr int kMostHalvings = 14;

    const AcGeCurve3d& curve;
    double tolerance;
    AcGePoint3dArray& points;
    AcArray<double>& parameters;

    // Expects the start of the piece as the last entry of both arrays, and appends everything
    // after it up to and including `end`.
    void advanceTo(double to, const AcGePoint3d& end, int halvings)
    {
        const double half = std::midpoint(parameters.back(), to);
        const AcGePoint3d middle = curve.evalPoint(half);
        // Measured to the middle of the chord, not to its nearest point, so an uneven pace along
        // the curve counts as straying too.
        const double stray = middle.distanceTo(points.back() + 0.5 * (end - points.back()));
        if (halvings < kFewestHalvings || (halvings < kMostHalvings && stray > tolerance)) {
            // The first half has to go first: its end becomes the last entry, which is where the
            // second half starts.
            advanceTo(half, middle, halvings + 1);
            advanceTo(to, end, halvings + 1);
        } else {
            points.push_back(end);
            parameters.push_back(to);
        }
    }
};

} // namespace

AcGeEntity3d::~AcGeEntity3d() = default;

void AcGeCurve3d::getSamplePoints(double from, double to, double tolerance, AcGePoint3dArray& points,
                                  AcArray<double>& parameters, bool /*forceResampling*/) const
{
    // Replaces whatever the arrays held and supplies the first start point that the sampler relies
    // on. Even a straight or empty range yields 9 points, from three rounds of halving.
    points = {evalPoint(from)};
    parameters = {from};
    Sampler{*this, tolerance, points, parameters}.advanceTo(to, evalPoint(to), 0);
}

// The axes give directions only; their own lengths are divided out. Axis (0, 2, 0) with radius 5
// is kept as (0, 5, 0).
AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& center, AcGeVector3d majorAxis, AcGeVector3d minorAxis,
                               double majorRadius, double minorRadius)
    : m_center(center), m_major(majorRadius * majorAxis.normalize()), m_minor(minorRadius * minorAxis.normalize())
{}

void AcGeEllipArc3d::transformBy(const AcGeMatrix3d& matrix)
{
    // The centre moves as a point, while the radii are vectors and ignore the translation. A
    // skewing map may leave them no longer perpendicular, yet their weighted sum still traces the
    // mapped ellipse at the same parameters.
    m_center.transformBy(matrix);
    m_major.transformBy(matrix);
    m_minor.transformBy(matrix);
}

AcGePoint3d AcGeEllipArc3d::evalPoint(double parameter) const
{
    return m_center + (std::cos(parameter) * m_major + std::sin(parameter) * m_minor);
}

void AcGeEllipArc3d::getInterval(AcGeInterval& interval) const
{
    interval.set(0.0, kFullTurn);
}

bool AcGeEllipArc3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const
{
    // The points at 0, a quarter and half a turn fix the plane. The centre is not used, because
    // the plane's origin must lie on the curve.
    return findPlane(std::array{m_center + m_major, m_center + m_minor, m_center - m_major}, plane, tol);
}

AcGePolyline3d::AcGePolyline3d(AcGePoint3dArray points) : m_points(std::move(points))
{
    // front() and back() are used without a check elsewhere, so there has to be at least one
    // point.
    if (m_points.empty())
        m_points.push_back(AcGe::kOrigin);
    measure();
}

void AcGePolyline3d::measure()
{
    // Points (0,0,0), (3,4,0) and (3,4,2) get the lengths 0, 5 and 7. A repeated point repeats its
    // length.
    m_lengths.assign(m_points.size(), 0.0);
    for (std::size_t i = 1; i < m_points.size(); ++i)
        m_lengths[i] = m_lengths[i - 1] + m_points[i - 1].distanceTo(m_points[i]);
}

void AcGePolyline3d::transformBy(const AcGeMatrix3d& matrix)
{
    for (AcGePoint3d& point : m_points)
        point.transformBy(matrix);
    // Scaling changes the lengths, and with them the parameter range.
    measure();
}

AcGePoint3d AcGePolyline3d::evalPoint(double parameter) const
{
    // The first point beyond the parameter ends a segment that has a length.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(m_lengths, parameter) - m_lengths.begin());
    // Parameters outside the range are held at the first or the last point.
    if (next == 0)
        return m_points.front();
    if (next == m_points.size())
        return m_points.back();

    // With lengths 0, 5 and 7, parameter 6 finds `next` = 2 and lies (6 - 5) / (7 - 5) = 0.5 along
    // the second segment.
    const double fraction = (parameter - m_lengths[next - 1]) / (m_lengths[next] - m_lengths[next - 1]);
    return m_points[next - 1] + fraction * (m_points[next] - m_points[next - 1]);
}

void AcGePolyline3d::getInterval(AcGeInterval& interval) const
{
    interval.set(0.0, m_lengths.back());
}

bool AcGePolyline3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const
{
    return findPlane(m_points, plane, tol);
}

AcGeCurve2d::~AcGeCurve2d() = default;

void AcGeCircArc2d::setAngles(double start, double end)
{
    const double sweep = end - start;
    m_start = start;
    // From 270 to 90 degrees the sweep is -180, which becomes 180, so the end is stored as 450.
    // std::fmod keeps the sign, hence the added turn. Longer positive sweeps are cut to one turn,
    // and equal angles give an empty arc.
    m_end = start + (sweep < 0.0 ? std::fmod(sweep, kFullTurn) + kFullTurn : std::min(sweep, kFullTurn));
}

AcGePoint2d AcGeCircArc2d::evalPoint(double parameter) const
{
    return m_center + m_radius * AcGeVector2d{std::cos(parameter), std::sin(parameter)};
}

void AcGeCircArc2d::getInterval(AcGeInterval& interval) const
{
    interval.set(m_start, m_end);
}
