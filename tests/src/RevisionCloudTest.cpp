/*
 * Draws clouds along polygons and inspects the recorded arcs, then checks the geometry functions
 * for lengths, circle crossings, polygons and angles on their own. The cloud tests go through
 * cloudAlong, which yields two arcs per bump: the bump at an even index and its hook right after
 * it. An arc is recorded as start, middle and end point, and the middle of a bump is the crest
 * that has to lie outside the outline. That check works in the x-y plane, so crests of placed or
 * scaled outlines are first mapped back.
 */
#include "RevisionCloud.h"
#include "EntityTest.h"

#include <numbers>

using std::numbers::pi;

namespace {

AcArray<Primitive> cloudAlong(AcGePoint3dArray outline, int bumps)
{
    // Outlines list their corners once, so the first is repeated here to close the curve. An
    // outline must therefore have at least one point.
    outline.push_back(outline.front());
    AcGePolyline3d curve(outline);
    DrawRecorder recorder;
    drawCloud(&recorder, &curve, bumps);
    return recorder.takePrimitives();
}

/// By the winding angle, so as not to lean on the test that the cloud itself uses.
bool encloses(const AcGePoint3dArray& outline, const AcGePoint3d& point)
{
    double turned = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const AcGeVector3d from = outline[i] - point;
        const AcGeVector3d to = outline[(i + 1) % outline.size()] - point;
        // The signed angle from one corner to the next, seen from the point. A simple outline adds
        // up to 2 * pi or -2 * pi around a point inside and to 0 around one outside, so a limit of
        // pi separates them in either drawing direction.
        turned += std::atan2(from.crossProduct(to).z, from.dotProduct(to));
    }
    return std::abs(turned) > pi;
}

AcGePoint3dArray transformed(AcGePoint3dArray points, const AcGeMatrix3d& matrix)
{
    for (AcGePoint3d& point : points)
        point.transformBy(matrix);
    return points;
}

AcGePoint3dArray ovalOf(double width, double height, int vertices)
{
    const AcGeEllipArc3d ellipse({}, AcGe::kXAxis, AcGe::kYAxis, width / 2, height / 2);
    AcGePoint3dArray outline;
    // Stops one step short of the full turn, because cloudAlong adds the closing point.
    for (int i = 0; i < vertices; ++i)
        outline.push_back(ellipse.evalPoint(2 * pi * i / vertices));
    return outline;
}

const AcGePoint3dArray kRectangle = {{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}};

} // namespace

TEST(RevisionCloudTest, BumpsLieOutsideTheOutline)
{
    const AcGePoint3dArray concave = {{0, 0, 0}, {12, 0, 0}, {12, 5, 0}, {5, 5, 0}, {5, 12, 0}, {0, 12, 0}};
    const struct {
        const char* name;
        AcGePoint3dArray outline;
        int bumps;
        AcGeMatrix3d placement;
    } cases[] = {
        {"rectangle", kRectangle, 16, {}},
        {"prime count", kRectangle, 7, {}},
        {"two bumps", kRectangle, 2, {}},
        {"concave", concave, 24, {}},
        {"thin", ovalOf(0.6, 10, 64), 5, {}},
        {"huge", kRectangle, 16, AcGeMatrix3d::scaling(1e8)},
        {"large prime factor", ovalOf(100, 100, 997), 2 * 997, {}},
        {"tilted", kRectangle, 16, AcGeMatrix3d::rotation(1.0, {1, 2, 0.5})},
        {"upright", kRectangle, 16, AcGeMatrix3d::rotation(pi / 2, AcGe::kXAxis)},
        {"far away", kRectangle, 16, AcGeMatrix3d::translation({1e8, -1e8, 1e8})},
        {"tilted and far away", kRectangle, 16,
         AcGeMatrix3d().setCoordSystem({1e8, 1e8, 1e8}, {0.6, 0, 0.8}, {0, 1, 0}, {-0.8, 0, 0.6})},
    };
    for (const auto& c : cases) {
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (clockwise ? ", clockwise" : ""));
            AcGePoint3dArray placed = transformed(c.outline, c.placement);
            // Reversing the placed copy changes the drawing direction, while c.outline stays as it
            // was for the check below.
            if (clockwise)
                std::ranges::reverse(placed);

            const AcArray<Primitive> arcs = cloudAlong(placed, c.bumps);
            // Stops here on a wrong count, since the loop relies on bumps and hooks taking turns:
            // 16 bumps must give 32 arcs.
            ASSERT_EQ(std::ssize(arcs), 2 * c.bumps);
            for (std::size_t bump = 0; bump < arcs.size(); bump += 2) {
                const AcGePoint3d crest = c.placement.inverse() * arcs[bump].points[1];
                // Shows that the cloud stays in the plane of its outline. Near 1e8 neighbouring
                // doubles are about 1.5e-8 apart, so a limit of 1e-6 leaves room for rounding in
                // the far placements.
                EXPECT_NEAR(crest.z, 0.0, 1e-6);
                EXPECT_FALSE(encloses(c.outline, crest)) << "bump " << bump / 2 << " at " << describe(crest);
            }
        }
    }
}

TEST(RevisionCloudTest, RoundingDoesNotMakeATiltedOutlineVanish)
{
    const AcGeVector3d away{1e7, 1e7, 1e7};
    for (double angle = 0.1; angle < 3.0; angle += 0.1) {
        const AcGeMatrix3d tilt = AcGeMatrix3d::rotation(angle, {1, 2, 0.5});
        AcGePoint3dArray thin;
        AcGePoint3dArray movedBack;
        for (const AcGePoint3d& corner : kRectangle) {
            thin.push_back(tilt * AcGePoint3d{corner.x * 1e3, corner.y, 0});
            // Not a no-op: near 1e7 doubles are about 2e-9 apart, so going there and back leaves
            // the corners slightly off their common plane. Outlines that are not planar draw
            // nothing, and this much rounding must not count as such.
            movedBack.push_back(tilt * corner + away - away);
        }
        EXPECT_EQ(cloudAlong(thin, 4).size(), 8u) << angle;
        EXPECT_EQ(cloudAlong(movedBack, 4).size(), 8u) << angle;
    }
}

TEST(RevisionCloudTest, BothLoopsOfAFigureOfEightBulgeOutwardsAtAnySize)
{
    // The loops wind opposite ways, so only probing can tell the inside of both.
    const AcGePoint3dArray eight = {{0, 0, 0}, {20, 12, 0}, {20, -2, 0}, {0, 10, 0}};
    for (const double scale : {1.0, 1e8}) {
        const AcArray<Primitive> arcs = cloudAlong(transformed(eight, AcGeMatrix3d::scaling(scale)), 32);
        ASSERT_EQ(arcs.size(), 64u);
        for (std::size_t bump = 0; bump < arcs.size(); bump += 2) {
            const AcGePoint3d crest = AcGeMatrix3d::scaling(1 / scale) * arcs[bump].points[1];
            // The diagonals y = 0.6x and y = 10 - 0.6x cross at x = 8.33. Close to that point, a
            // bump that bulges out of one loop can reach into the other, so crests within 3 of it
            // are excused.
            const bool atTheCrossing = std::abs(crest.x - 8.3) < 3;
            EXPECT_TRUE(atTheCrossing || !encloses(eight, crest)) << scale << " at " << describe(crest);
        }
    }
}

TEST(RevisionCloudTest, MovingATiltedOutlineOnlyMovesItsCloud)
{
    for (const AcGeMatrix3d& tilt : {AcGeMatrix3d::rotation(1.0, {1, 2, 0.5}),
                                     AcGeMatrix3d().setCoordSystem({}, {0.6, 0.8, 0}, {0, 0, 1}, {0.8, -0.6, 0})}) {
        const AcGePoint3dArray tilted = transformed(kRectangle, tilt);
        // The end of the first hook depends on where the cloud starts and which way round it runs,
        // so it gives away a change in either.
        const AcGePoint3d hookEnd = cloudAlong(tilted, 8).at(1).points[2];
        for (int step = 1; step <= 100; ++step) {
            const AcGeMatrix3d move = AcGeMatrix3d::translation({0.37 * step, -1.1 * step, 0.23 * step});
            // Eight bumps on a perimeter of 32 sit about 4 apart. A start that jumped to another
            // bump would miss by far more than 0.1, which merely allows for inexact cuts.
            ASSERT_LT(cloudAlong(transformed(tilted, move), 8).at(1).points[2].distanceTo(move * hookEnd), 0.1) << step;
        }
    }
}

TEST(RevisionCloudTest, EachPointGetsABumpAndThenAHook)
{
    // Four bumps on a square of side 10 sit on its corners, with radius 6. Around (0,0) the neighbours' circles
    // cross at acos(5/6) from the sides, so the inside arc runs from -acos(5/6) to pi/2 + acos(5/6).
    const AcArray<Primitive> arcs = cloudAlong({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 4);
    const double insideStart = -std::acos(5.0 / 6.0);
    const double insideEnd = pi / 2 - insideStart;
    const auto arc = [](double radius, double start, double end) {
        AcGePoint3dArray points;
        for (const double angle : {start, (start + end) / 2, end})
            points.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
        return points;
    };
    // The bump reaches pi/8 back past the crossing at insideEnd, and the hook covers that same
    // stretch at 0.8 of the radius. Adding 2 * pi makes the bump run the long way round: from 1.76
    // to 5.70, with its middle at 3.73, pointing away from the square. Without it the middle would
    // fall at 0.59, inside.
    const AcGePoint3dArray expected[] = {arc(6.0, insideEnd - pi / 8, insideStart + 2 * pi),
                                         arc(4.8, insideEnd - pi / 8, insideEnd)};
    ASSERT_EQ(arcs.size(), 8u);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t point = 0; point < 3; ++point) // The cut points are only good to a thousandth or so.
            EXPECT_LT(arcs[i].points[point].distanceTo(expected[i][point]), 0.15) << describe(arcs[i]);
    }
}

TEST(RevisionCloudTest, DegenerateOutlinesDrawNothingOrFiniteArcs)
{
    EXPECT_TRUE(cloudAlong({{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}}, 8).empty()) << "not planar";
    EXPECT_TRUE(cloudAlong({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 8).empty()) << "no length";
    // 1e300 is itself finite, but its square overflows to infinity.
    for (const double bad : {double{NAN}, double{INFINITY}, 1e300})
        EXPECT_TRUE(cloudAlong({{0, 0, 0}, {bad, 0, 0}, {0, 4, 0}}, 8).empty()) << bad;

    for (const int bumps : {2, 3, 8}) { // There and back twice: cloud points coincide.
        // The closed path is 16 long. Two bumps are 8 apart and both land on (0,0), so even
        // neighbours can coincide, which leaves no direction between them. The full number of arcs
        // is still expected.
        const AcArray<Primitive> arcs = cloudAlong({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {4, 0, 0}}, bumps);
        EXPECT_EQ(std::ssize(arcs), 2 * bumps);
        for (const Primitive& arc : arcs)
            EXPECT_TRUE(std::ranges::all_of(arc.points, &AcGePoint3d::isFinite));
    }
}

TEST(RevisionCloudTest, CurvesAreCutByLengthNotByParameter)
{
    const AcGeEllipArc3d ellipse({}, AcGe::kXAxis, AcGe::kYAxis, 1, 5);
    const double whole = cloudCurveLength(ellipse, 0, 2 * pi, 10000);
    EXPECT_NEAR(whole, 21.01, 0.001);
    for (const int pieces : {1, 2, 7, 12}) {
        // The stale 99 shows that old contents are replaced, as the size check would otherwise
        // find one entry too many.
        AcArray<double> cuts = {99};
        divideCurveEqually(cuts, ellipse, pieces, 0, 2 * pi);
        ASSERT_EQ(std::ssize(cuts), pieces + 1);
        // With 12 pieces the first cut belongs at a length of 1.75. Cutting by parameter would put
        // it at pi/6, which is the point (0.87,2.5) and already more than 2.5 along the curve.
        for (int i = 0; i <= pieces; ++i)
            EXPECT_NEAR(cloudCurveLength(ellipse, 0, cuts[i], 10000), whole * i / pieces, whole * 0.002);
    }

    EXPECT_EQ(cloudCurveLength(ellipse, 0, pi, 1), 0.0);
    // The last argument counts sample points, not segments: two points give the single chord from
    // (1,0) to (-1,0), and one point gives no length. A negative count means 100.
    EXPECT_NEAR(cloudCurveLength(ellipse, 0, pi, 2), 2.0, 1e-12);
    EXPECT_EQ(cloudCurveLength(ellipse, 0, pi, -1), cloudCurveLength(ellipse, 0, pi, 100));
    EXPECT_EQ(cloudParamAtFraction(ellipse, 0, 1, 0.0), 1.0 / 65536) << "sixteen halvings";
}

TEST(RevisionCloudTest, OnlyCirclesThatTouchOrCrossMeet)
{
    const auto meet = [](double r0, double distance, double r1) {
        AcGeCircArc2d c0;
        AcGeCircArc2d c1;
        c0.setRadius(r0);
        c1.setRadius(r1);
        c1.setCenter({distance, 0});
        // Serves as a pair of doubles; z stays 0, so describe leaves it out.
        AcGePoint3d angles;
        return intersectCircleAngles(c0, c1, angles.x, angles.y) ? describe(angles) : "no";
    };
    // The cosine is (1 + 1 - 1) / 2 = 0.5, hence pi/3 to either side of the line between the
    // centres.
    EXPECT_EQ(meet(1, 1, 1), "(-1.0472,1.0472)");
    EXPECT_EQ(meet(0.1, 0.1 + 0.2, 0.2), "(0,0)") << "the cosine rounds past 1";
    EXPECT_EQ(meet(1, 3, 1), "no");
    EXPECT_EQ(meet(3, 1, 1), "no");
    EXPECT_EQ(meet(1, 0, 1), "no");
}

TEST(RevisionCloudTest, TopEdgesAreInsideAndBottomEdgesAreNot)
{
    const AcArray<AcGePoint2d> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(isPointInPolygon2d(square, {0.5, 0.5}));
    // Counting one of two opposite edges gives a point on the border between two stacked polygons
    // to just one of them.
    EXPECT_TRUE(isPointInPolygon2d(square, {0.5, 1.0}));
    EXPECT_FALSE(isPointInPolygon2d(square, {0.5, 0.0}));
    EXPECT_FALSE(isPointInPolygon2d(square, {-0.5, 0.5}));
    EXPECT_FALSE(isPointInPolygon2d({}, {0, 0}));
}

TEST(RevisionCloudTest, AnglesWrapIntoOneTurn)
{
    // Both ends of the range can come out: 4 * pi stops at 2 * pi, while -2 * pi ends at 0.
    // Infinity has no place in a turn and gives 0.
    const std::pair<double, double> cases[] = {{2 * pi, 2 * pi}, {-0.1, 2 * pi - 0.1}, {7, 7 - 2 * pi},
                                               {4 * pi, 2 * pi}, {-2 * pi, 0},         {INFINITY, 0}};
    // Copies the pair, because normalizeAngle2Pi changes its argument in place.
    for (auto [angle, expected] : cases) {
        normalizeAngle2Pi(angle);
        EXPECT_EQ(angle, expected);
    }
}
