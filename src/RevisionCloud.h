// Draws a closed planar curve as a revision cloud. Circles are centred at equal lengths along the curve, and of each
// the part outside the curve is drawn as a bump, with a short hook where it starts.
//
// The coarse lengths and the bounded search decide how the clouds in existing drawings look. Do not refine them.
#pragma once

#include "AcGeCurve.h"
#include "AcGiWorldDraw.h"

/// A shape whose intensity gives fewer bumps is drawn plain.
constexpr int kFewestCloudBumps = 2;

/// Draws a bump and a hook `bumps` times, or nothing if the curve is not planar, not finite or has no length.
/// The curve is left mapped into its own plane.
void drawCloud(AcGiWorldDraw* draw, AcGeCurve3d* curve, int bumps);

// The steps of drawCloud. They all work in x and y only.

/// The `pieces` + 1 parameters, `start` and `end` included, that cut the curve into pieces of equal length.
void divideCurveEqually(AcArray<double>& parameters, const AcGeCurve3d& curve, int pieces, double start, double end);

/// Where the length from `p0` reaches `fraction` of the length from `p0` to `p1`, to about a thousandth of itself,
/// or to `mostError` times the whole length if that is less.
double cloudParamAtFraction(const AcGeCurve3d& curve, double p0, double p1, double fraction, double mostError = 1.0);

/// The sum of the chords between `count` evenly spaced samples. A negative count stands for the usual 100.
double cloudCurveLength(const AcGeCurve3d& curve, double p0, double p1, int count);

/// Appends the curve's point at each parameter.
void sampleCurvePoints2d(AcArray<AcGePoint2d>& points, const AcGeCurve3d& curve, const AcArray<double>& parameters);

AcGePoint3d evalCurvePoint(const AcGeCurve3d& curve, double parameter);

/// For each point, the part of its circle that lies inside the ring of points, between its neighbours' circles.
/// A radius is `factor` times the distance to the farther neighbour.
void buildCloudArcs(AcArray<AcGeCircArc2d>& arcs, const AcArray<AcGePoint2d>& points, double factor);

/// The angles on `c0`, not wrapped, at which `c1` crosses it. Circles around one centre do not meet.
bool intersectCircleAngles(const AcGeCircArc2d& c0, const AcGeCircArc2d& c1, double& angle0, double& angle1);

/// Whether the way from the arc's centre to its middle leads into the polygon.
bool isCloudArcInside(const AcArray<AcGePoint2d>& polygon, const AcGeCircArc2d& arc);

/// By the number of crossings towards +x, so that top edges are inside and bottom edges are not.
bool isPointInPolygon2d(const AcArray<AcGePoint2d>& polygon, const AcGePoint2d& point);

/// Into 0 to 2 pi, both included. An angle that is not finite becomes 0.
void normalizeAngle2Pi(double& angle);

int scaleSampleCount(int count, int factor);
