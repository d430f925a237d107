// The drawing steps that several comments share.
#pragma once

#include "AcGiWorldDraw.h"

#include <span>

/// Draws in another colour until the end of the scope.
class [[nodiscard]] ScopedColor {
public:
    ScopedColor(AcGiWorldDraw* draw, const AcCmEntityColor& color)
        : m_traits(draw->subEntityTraits()), m_previous(m_traits.trueColor())
    {
        m_traits.setTrueColor(color);
    }
    ScopedColor(const ScopedColor&) = delete;
    ScopedColor& operator=(const ScopedColor&) = delete;
    ~ScopedColor() { m_traits.setTrueColor(m_previous); }

private:
    AcGiSubEntityTraits& m_traits;
    AcCmEntityColor m_previous;
};

/// Fills polygons until the end of the scope, and then leaves the fill type at `afterwards`.
class [[nodiscard]] ScopedFill {
public:
    explicit ScopedFill(AcGiWorldDraw* draw, AcGiFillType afterwards = kAcGiFillNever)
        : m_traits(draw->subEntityTraits()), m_afterwards(afterwards)
    {
        m_traits.setFillType(kAcGiFillAlways);
    }
    ScopedFill(const ScopedFill&) = delete;
    ScopedFill& operator=(const ScopedFill&) = delete;
    ~ScopedFill() { m_traits.setFillType(m_afterwards); }

private:
    AcGiSubEntityTraits& m_traits;
    AcGiFillType m_afterwards;
};

void drawPolyline(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points);
void drawSegment(AcGiWorldDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to);
void drawPolygon(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points);

/// Without an outline; in the current colour or in the one given.
void fillPolygon(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points);
void fillPolygon(AcGiWorldDraw* draw, std::span<const AcGePoint3d> points, const AcCmEntityColor& color);

/// How far a drawn curve may stray from the true one. It follows the zoom, so it also sizes the arrow heads.
double curveDeviation(const AcGiWorldDraw* draw);

/// An open arrow head whose barbs leave `tip` on either side of the unit vector `back`.
void drawArrowHead(AcGiWorldDraw* draw, const AcGePoint3d& tip, const AcGeVector3d& back, const AcGeVector3d& normal);
