// The curves: ellipse and polyline in space, circular arc in the plane.
#pragma once

#include "AcGePlane.h"

/// A closed range of curve parameters.
class AcGeInterval {
public:
    /// Nothing in this host compares intervals, so their tolerance is not kept.
    explicit AcGeInterval(double /*tolerance*/ = 1e-12) {}

    double lowerBound() const { return m_lower; }
    double upperBound() const { return m_upper; }
    void set(double lower, double upper)
    {
        m_lower = lower;
        m_upper = upper;
    }

private:
    double m_lower = 0.0;
    double m_upper = 0.0;
};

class HOST_API AcGeEntity3d {
public:
    virtual ~AcGeEntity3d();
    virtual void transformBy(const AcGeMatrix3d& matrix) = 0;
};

class HOST_API AcGeCurve3d : public AcGeEntity3d {
public:
    virtual AcGePoint3d evalPoint(double parameter) const = 0;
    virtual void getInterval(AcGeInterval& interval) const = 0;

    /// The plane has its origin on the curve. A curve that is not finite is not planar.
    virtual bool isPlanar(AcGePlane& plane, const AcGeTol& tol) const = 0;

    /// Points from `from` to `to`, both included, whose chords stray from a smooth curve by at most `tolerance`.
    /// There are never more than 16,385, whatever the tolerance. Nothing is cached, so there is nothing to force.
    void getSamplePoints(double from, double to, double tolerance, AcGePoint3dArray& points,
                         AcArray<double>& parameters, bool forceResampling) const;
};

/// A whole ellipse. The parameter is the angle from the major axis, 0 to 2 pi; either radius may be the larger.
class HOST_API AcGeEllipArc3d : public AcGeCurve3d {
public:
    AcGeEllipArc3d(const AcGePoint3d& center, AcGeVector3d majorAxis, AcGeVector3d minorAxis, double majorRadius,
                   double minorRadius);

    void transformBy(const AcGeMatrix3d& matrix) override;
    AcGePoint3d evalPoint(double parameter) const override;
    void getInterval(AcGeInterval& interval) const override;
    bool isPlanar(AcGePlane& plane, const AcGeTol& tol) const override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_major; // As long as their radii.
    AcGeVector3d m_minor;
};

/// Straight segments through a list of points. The parameter is the length from the first point.
class HOST_API AcGePolyline3d : public AcGeCurve3d {
public:
    explicit AcGePolyline3d(AcGePoint3dArray points);

    void transformBy(const AcGeMatrix3d& matrix) override;
    AcGePoint3d evalPoint(double parameter) const override;
    void getInterval(AcGeInterval& interval) const override;
    bool isPlanar(AcGePlane& plane, const AcGeTol& tol) const override;

private:
    void measure();

    AcGePoint3dArray m_points; // Never empty.
    AcArray<double> m_lengths; // The parameter of each point.
};

class HOST_API AcGeCurve2d {
public:
    virtual ~AcGeCurve2d();
    virtual AcGePoint2d evalPoint(double parameter) const = 0;
    virtual void getInterval(AcGeInterval& interval) const = 0;
};

/// A counterclockwise arc. The parameter is the angle from the x axis.
class HOST_API AcGeCircArc2d : public AcGeCurve2d {
public:
    AcGePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAng() const { return m_start; }

    /// Between startAng() and one turn more.
    double endAng() const { return m_end; }

    void setCenter(const AcGePoint2d& center) { m_center = center; }
    void setRadius(double radius) { m_radius = radius; }

    /// An end below the start is reached by going on through the full turn.
    void setAngles(double start, double end);

    AcGePoint2d evalPoint(double parameter) const override;
    void getInterval(AcGeInterval& interval) const override;

private:
    AcGePoint2d m_center;
    double m_radius = 1.0;
    double m_start = 0.0;
    double m_end = 0.0;
};
