// The interface through which entities draw themselves.
#pragma once

#include "AcCmColor.h"
#include "AcGePoint.h"
#include "AcRxObject.h"

class AcGiDrawable;
class AcGiTextStyle;

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };
enum AcGiDeviationType { kAcGiMaxDevForCurve = 1 };
enum AcGiArcType { kAcGiArcSimple = 0 };

/// The colour and fill that the next primitives get.
class AcGiSubEntityTraits {
public:
    virtual AcCmEntityColor trueColor() const = 0;
    virtual void setTrueColor(const AcCmEntityColor& color) = 0;
    virtual AcGiFillType fillType() const = 0;
    virtual void setFillType(AcGiFillType fillType) = 0;

protected:
    ~AcGiSubEntityTraits() = default;
};

/// Takes primitives in world coordinates.
class AcGiWorldGeometry {
public:
    virtual void polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* normal,
                          std::intptr_t subEntityMarker) = 0;

    /// The host closes the polygon.
    virtual void polygon(Adesk::UInt32 count, const AcGePoint3d* points) = 0;

    virtual void circularArc(const AcGePoint3d& start, const AcGePoint3d& pointOnArc, const AcGePoint3d& end,
                             AcGiArcType type) = 0;

    /// One line whose base line starts at `position`. A negative length means up to the terminator.
    virtual void text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const ACHAR* characters, int length, bool raw, const AcGiTextStyle& style) = 0;

    /// Draws something in its own traits, and puts the current ones back afterwards.
    virtual void draw(AcGiDrawable* drawable) = 0;

protected:
    ~AcGiWorldGeometry() = default;
};

class AcGiCommonDraw {
public:
    virtual AcGiSubEntityTraits& subEntityTraits() = 0;
    virtual bool isDragging() const = 0;

    /// How far drawn geometry may stray from the true shape near `point`, in world units.
    virtual double deviation(AcGiDeviationType type, const AcGePoint3d& point) const = 0;

protected:
    ~AcGiCommonDraw() = default;
};

class AcGiWorldDraw : public AcGiCommonDraw {
public:
    virtual AcGiWorldGeometry& geometry() = 0;

protected:
    ~AcGiWorldDraw() = default;
};

/// Something that can draw itself.
class HOST_API AcGiDrawable : public AcRxObject {
public:
    HOST_DECLARE_CLASS(AcGiDrawable);

    /// Sets the traits that drawing starts with.
    virtual void setAttributes(AcGiSubEntityTraits& traits) const;

    /// True when the graphics are complete and depend on no viewport.
    bool worldDraw(AcGiWorldDraw* draw) { return subWorldDraw(draw); }

protected:
    virtual bool subWorldDraw(AcGiWorldDraw* draw);
};
