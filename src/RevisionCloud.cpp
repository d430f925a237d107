/*
 * Turns a closed planar curve into a ring of overlapping arcs. The curve is moved into the xy
 * plane, cut into pieces of equal length and sampled at the cuts, and each sample becomes the
 * centre of a circle. Where a circle crosses its two neighbours decides which part of it faces the
 * inside; the rest is drawn as the bump. Results are mapped back to world space only when an arc
 * is drawn, so the steps between work on 2D points.
 */
#include "RevisionCloud.h"

#include "AcGeMatrix3d.h"
#include "CommentGeometry.h"

namespace {

constexpr int kUsualSampleCount = -1;

// Above one half, so that circles at equal spacing overlap: at a spacing of 10 both radii are 6,
// and 12 exceeds 10.
constexpr double kRadiusPerSpacing = 0.6;
constexpr double kHookRadiusPerBump = 0.8;
// An eighth of a half turn, which is 22.5 degrees.
constexpr double kHookSweepInHalfTurns = 0.125;

struct Range {
    double start;
    double end;
};

template <typename Curve>
Range parameterRange(const Curve& curve)
{
    AcGeInterval interval(kIntervalTolerance);
    curve.getInterval(interval);
    return {interval.lowerBound(), interval.upperBound()};
}

AcGePoint2d flattened(const AcGePoint3d& point)
{
    return {point.x, point.y};
}

// The inverse of this matrix puts the plane's points at z = 0, which is what makes dropping z in
// flattened() harmless.
AcGeMatrix3d planeToWorld(const AcGePlanarEnt& plane)
{
    AcGePoint3d origin;
    AcGeVector3d xAxis;
    AcGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    return AcGeMatrix3d().setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis));
}

void drawArc(AcGiWorldDraw* draw, const AcGeCircArc2d& arc, const AcGeMatrix3d& toWorld)
{
    const auto worldPoint = [&](double parameter) {
        const AcGePoint2d point = arc.evalPoint(parameter);
        return AcGePoint3d{point.x, point.y, 0.0}.transformBy(toWorld);
    };
    const auto [start, end] = parameterRange(arc);
    // The host gets the arc as three points, so the one in the middle settles which way round it
    // goes.
    const std::array points = {worldPoint(start), worldPoint((start + end) * 0.5), worldPoint(end)};
    if (std::ranges::all_of(points, &AcGePoint3d::isFinite))
        draw->geometry().circularArc(points[0], points[1], points[2], kAcGiArcSimple);
}

// The bump is what the inside arc leaves of the circle, begun 22.5 degrees early, within the
// inside arc's end. The hook covers the same 22.5 degrees around the same centre, at 0.8 of the
// radius.
void drawBumpAndHook(AcGiWorldDraw* draw, const AcGeCircArc2d& inside, const AcGeMatrix3d& toWorld)
{
    const double hookStart = inside.endAng() - kPi * kHookSweepInHalfTurns;
    AcGeCircArc2d arc = inside;

    arc.setAngles(hookStart, inside.startAng());
    drawArc(draw, arc, toWorld);

    arc.setAngles(hookStart, inside.endAng());
    arc.setRadius(kHookRadiusPerBump * inside.radius());
    drawArc(draw, arc, toWorld);
}

/// 0 for a prime, and for anything below 2.
int smallestDivisor(int n)
{
    // Comparing with n / divisor instead of squaring the divisor cannot overflow. 91 stops at 7,
    // while 7 finds nothing and gives 0.
    for (int divisor = 2; divisor <= n / divisor; ++divisor) {
        if (n % divisor == 0)
            return divisor;
    }
    return 0;
}

double angleBetween(double first, double second)
{
    const auto direction = [](double angle) { return AcGeVector2d{1.0, 0.0}.rotateBy(angle); };
    return direction(first).angleTo(direction(second));
}

/// By the sign of the area that the ring encloses.
bool runsCounterclockwise(const AcArray<AcGePoint2d>& ring)
{
    // Adds up the triangles that fan out from the first point. A unit square gives 2 when
    // counterclockwise and -2 when clockwise; fewer than three points give 0, which counts as
    // clockwise.
    double doubledArea = 0.0;
    for (std::size_t i = 2; i < ring.size(); ++i) {
        const AcGeVector2d from = ring[i - 1] - ring[0];
        const AcGeVector2d to = ring[i] - ring[0];
        doubledArea += from.x * to.y - from.y * to.x;
    }
    return doubledArea > 0.0;
}

/// Sets the arc to the first candidate that leads into the ring of points, or else to `fallback`.
void chooseInsideArc(AcGeCircArc2d& arc, const AcArray<AcGePoint2d>& points, const std::array<Range, 3>& candidates,
                     const Range& fallback)
{
    // More than one candidate may lead inside, so their order is part of the result.
    for (const Range& candidate : candidates) {
        arc.setAngles(candidate.start, candidate.end);
        if (isCloudArcInside(points, arc))
            return;
    }
    arc.setAngles(fallback.start, fallback.end);
}

} // namespace

void drawCloud(AcGiWorldDraw* draw, AcGeCurve3d* curve, int bumps)
{
    AcGePlane plane;
    if (!curve->isPlanar(plane, AcGeContext::gTol))
        return;
    const AcGeMatrix3d toWorld = planeToWorld(plane);
    // Has to come before measuring and sampling, since both ignore z.
    curve->transformBy(toWorld.inverse());

    const auto [start, end] = parameterRange(*curve);
    if (const double length = cloudCurveLength(*curve, start, end, kUsualSampleCount);
        length == 0.0 || !std::isfinite(length))
        return;

    AcArray<double> parameters;
    // Twelve bumps give 13 parameters and, once the repeated point is dropped, 12 circles.
    divideCurveEqually(parameters, *curve, bumps, start, end);
    AcArray<AcGePoint2d> points;
    sampleCurvePoints2d(points, *curve, parameters);
    points.pop_back(); // The curve is closed, so this was the first point again.

    AcArray<AcGeCircArc2d> insideArcs;
    buildCloudArcs(insideArcs, points, kRadiusPerSpacing);
    for (const AcGeCircArc2d& inside : insideArcs)
        drawBumpAndHook(draw, inside, toWorld);
}

void divideCurveEqually(AcArray<double>& parameters, const AcGeCurve3d& curve, int pieces, double start, double end)
{
    // Assigns instead of appending, which lets the loop below reuse `fine` for one stretch after
    // another.
    parameters = {start};

    // Cutting by one prime factor at a time measures ever shorter pieces, each with the full number of samples.
    if (const int divisor = smallestDivisor(pieces)) {
        AcArray<double> coarse;
        AcArray<double> fine;
        // The divisor is prime, so this call goes straight to the search. Twelve pieces are cut
        // into 2, each half into 2 again, and each quarter into 3.
        divideCurveEqually(coarse, curve, divisor, start, end);
        for (std::size_t k = 1; k < coarse.size(); ++k) {
            divideCurveEqually(fine, curve, pieces / divisor, coarse[k - 1], coarse[k]);
            // The first parameter of a stretch is skipped because it ended the stretch before.
            parameters.insert(parameters.end(), fine.begin() + 1, fine.end());
        }
        return;
    }

    // Among very many pieces, the search's usual thousandth is about a whole one, and the cuts would bunch up.
    constexpr int kMostCoarsePieces = 250;
    // A tenth of one piece. Only prime counts get here, so 251 allows an error of about 0.0004 of
    // the whole length, while 7 keeps the usual tolerance.
    const double mostError = pieces > kMostCoarsePieces ? 0.1 / pieces : 1.0;
    for (int i = 1; i < pieces; ++i)
        parameters.push_back(cloudParamAtFraction(curve, start, end, static_cast<double>(i) / pieces, mostError));
    // The end is taken as given, not searched for, so neighbouring stretches meet exactly.
    parameters.push_back(end);
}

// Halves the parameter range until the length from p0 is close enough to the target. This relies
// on that length growing with the parameter.
double cloudParamAtFraction(const AcGeCurve3d& curve, double p0, double p1, double fraction, double mostError)
{
    constexpr int kMostHalvings = 16;

    const double whole = cloudCurveLength(curve, p0, p1, kUsualSampleCount);
    const double target = whole * fraction;
    // For a length of 100 and a fraction of 0.5 the target is 50, and anything less than 0.05 away
    // from it is accepted.
    const double tolerance = std::min(target / 1000.0, whole * mostError);
    double low = std::min(p0, p1);
    double high = std::max(p0, p1);
    double middle = low;
    // Bounded, because a tolerance finer than the sampled lengths can resolve might never be met.
    // The last middle is then the answer, with the range down to 1/65536.
    for (int halving = 0; halving < kMostHalvings; ++halving) {
        middle = (low + high) * 0.5;
        const double length = cloudCurveLength(curve, p0, middle, kUsualSampleCount);
        if (std::abs(target - length) < tolerance)
            break;
        (length > target ? high : low) = middle;
    }
    return middle;
}

double cloudCurveLength(const AcGeCurve3d& curve, double p0, double p1, int count)
{
    const int samples = scaleSampleCount(count < 0 ? 100 : count, 1);
    if (samples < 2)
        return 0.0;

    // 100 samples are joined by 99 chords.
    const double step = (p1 - p0) / (samples - 1);
    double length = 0.0;
    AcGePoint2d previous = flattened(evalCurvePoint(curve, p0));
    for (int i = 1; i < samples; ++i) {
        const AcGePoint2d point = flattened(evalCurvePoint(curve, p0 + i * step));
        length += previous.distanceTo(point);
        previous = point;
    }
    return length;
}

void sampleCurvePoints2d(AcArray<AcGePoint2d>& points, const AcGeCurve3d& curve, const AcArray<double>& parameters)
{
    for (const double parameter : parameters)
        points.push_back(flattened(evalCurvePoint(curve, parameter)));
}

AcGePoint3d evalCurvePoint(const AcGeCurve3d& curve, double parameter)
{
    return curve.evalPoint(parameter);
}

void buildCloudArcs(AcArray<AcGeCircArc2d>& arcs, const AcArray<AcGePoint2d>& points, double factor)
{
    const std::size_t count = points.size();
    // Adding count first keeps the unsigned index from wrapping: for 5 points, 0 leads to 4.
    const auto previous = [count](std::size_t i) { return (i + count - 1) % count; };
    const auto next = [count](std::size_t i) { return (i + 1) % count; };

    arcs.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Stays in place for a point whose circle does not cross both of its neighbours.
        arcs[i].setAngles(0.0, kPi);
        arcs[i].setCenter(points[i]);
        arcs[i].setRadius(factor *
                          std::max(points[i].distanceTo(points[next(i)]), points[i].distanceTo(points[previous(i)])));
    }

    const bool counterclockwise = runsCounterclockwise(points);
    for (std::size_t i = 0; i < count; ++i) {
        // The previous circle crosses this one at a and b, the next at c and d.
        std::array<double, 4> crossings{};
        // References into the array, so the four angles can be filled by name and wrapped in one
        // loop.
        auto& [a, b, c, d] = crossings;
        if (!intersectCircleAngles(arcs[i], arcs[previous(i)], a, b) ||
            !intersectCircleAngles(arcs[i], arcs[next(i)], c, d))
            continue;
        std::ranges::for_each(crossings, normalizeAngle2Pi);

        // At a sharp tip every probe can miss. The winding then decides; it cannot for all points, because the loops
        // of an outline that crosses itself wind both ways.
        const Range byWinding = counterclockwise ? Range{c, b} : Range{a, d};
        if (count == 2) // Two points enclose nothing to probe for; the inside is where the other one lies.
            arcs[i].setAngles(a, b);
        else if (angleBetween(a, d) > angleBetween(b, c))
            chooseInsideArc(arcs[i], points, {{{a, d}, {c, b}, {b, c}}}, byWinding);
        else
            chooseInsideArc(arcs[i], points, {{{c, b}, {d, a}, {a, d}}}, byWinding);
    }
}

bool intersectCircleAngles(const AcGeCircArc2d& c0, const AcGeCircArc2d& c1, double& angle0, double& angle1)
{
    const AcGeVector2d between = c1.center() - c0.center();
    const double distance = between.length();
    const double r0 = c0.radius();
    const double r1 = c1.radius();
    // Also keeps the division below from a zero distance. Circles that just touch pass.
    if (distance == 0.0 || distance > r0 + r1 || std::abs(r0 - r1) > distance)
        return false;

    // The law of cosines, for the angle between the line of centres and a crossing. Radii of 0.6
    // at a distance of 1 give 0.833, so the crossings lie about 0.586 to either side.
    const double cosine = ((r0 * r0 + (distance * distance - r1 * r1)) / (distance * 2.0)) / r0;
    // A zero radius can give 0 / 0, which clamp would pass on.
    if (std::isnan(cosine))
        return false;
    const double halfSpan = std::acos(std::clamp(cosine, -1.0, 1.0)); // Touching circles may round past 1.
    const double towardsOther = std::atan2(between.y, between.x);
    angle0 = towardsOther - halfSpan;
    angle1 = towardsOther + halfSpan;
    return true;
}

bool isCloudArcInside(const AcArray<AcGePoint2d>& polygon, const AcGeCircArc2d& arc)
{
    // In a huge cloud a fixed distance would be lost in rounding.
    const double probeDistance = std::max(10.0 * AcGeContext::gTol.equalPoint(), 1e-12 * arc.radius());

    // Starting from an evaluated point and turning by half the sweep gives the direction of the
    // middle. The probe stays close to the centre, which is a corner of the ring, so it tests just
    // that corner and not the far end of the arc.
    AcGeVector2d towardsMiddle = arc.evalPoint(parameterRange(arc).start) - arc.center();
    towardsMiddle.rotateBy((arc.endAng() - arc.startAng()) * 0.5).normalize(AcGeContext::gTol);
    return isPointInPolygon2d(polygon, arc.center() + probeDistance * towardsMiddle);
}

bool isPointInPolygon2d(const AcArray<AcGePoint2d>& polygon, const AcGePoint2d& point)
{
    if (polygon.empty())
        return false;

    const auto crosses = [point](const AcGePoint2d& from, const AcGePoint2d& to) {
        // Counts an edge's upper end but not its lower one, so an edge passing through the ray's
        // height at a shared corner is not counted twice. Level edges never span the ray, hence no
        // division by zero below.
        const bool spansRay = (point.y > from.y) != (point.y > to.y);
        if (!spansRay || point.x > std::max(from.x, to.x))
            return false;
        // For the edge from (0, 0) to (4, 2) and the point (1, 1), the edge is at x = 2, to the
        // right of the point, and is crossed.
        return from.x == to.x || (point.y - from.y) * (to.x - from.x) / (to.y - from.y) + from.x >= point.x;
    };
    // The closing edge from the last point to the first, which the loop leaves out.
    bool inside = crosses(polygon.back(), polygon.front());
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        if (crosses(polygon[i - 1], polygon[i]))
            inside = !inside;
    }
    return inside;
}

void normalizeAngle2Pi(double& angle)
{
    static const double kFullTurn = kPi * 2.0;

    if (!std::isfinite(angle)) {
        angle = 0.0;
    } else if (angle < 0.0) {
        // fmod keeps the sign, so a negative rest needs a turn added: -pi/2 becomes 3 pi/2. Whole
        // turns end at 0 from below and at 2 pi from above.
        const double rest = std::fmod(angle, kFullTurn);
        angle = rest < 0.0 ? rest + kFullTurn : 0.0;
    } else if (angle > kFullTurn) {
        const double rest = std::fmod(angle, kFullTurn);
        angle = rest > 0.0 ? rest : kFullTurn;
    }
}

int scaleSampleCount(int count, int factor)
{
    return count * factor;
}
