/*
 * Turns each drawing call into a Primitive with its own copy of the points and the colour and fill
 * of that moment. Drawables nested through draw() record into the same list, in the order of their
 * calls.
 */
#include "DrawRecorder.h"

#include "AcGiTextStyle.h"
#include "ScopedValue.h"

AcArray<Primitive> DrawRecorder::takePrimitives()
{
    // Leaves an empty list behind, while the current traits carry on.
    return std::exchange(m_primitives, {});
}

Primitive& DrawRecorder::record(Primitive::Kind kind, AcGePoint3dArray points)
{
    // The reference is for filling in further fields at once, as text() does; recording another
    // primitive may move this one.
    return m_primitives.emplace_back(Primitive{kind, std::move(points), m_color, m_fillType});
}

void DrawRecorder::polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* /*normal*/,
                            std::intptr_t /*subEntityMarker*/)
{
    record(Primitive::Kind::polyline, {points, points + count});
}

void DrawRecorder::polygon(Adesk::UInt32 count, const AcGePoint3d* points)
{
    record(Primitive::Kind::polygon, {points, points + count});
}

void DrawRecorder::circularArc(const AcGePoint3d& start, const AcGePoint3d& pointOnArc, const AcGePoint3d& end,
                               AcGiArcType /*type*/)
{
    record(Primitive::Kind::arc, {start, pointOnArc, end});
}

void DrawRecorder::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const ACHAR* characters, int length, bool /*raw*/, const AcGiTextStyle& style)
{
    Primitive& primitive = record(Primitive::Kind::text, {position});
    primitive.text = textOfLength(characters, length);
    primitive.textSize = style.textSize();
    primitive.normal = normal;
    primitive.direction = direction;
}

void DrawRecorder::draw(AcGiDrawable* drawable)
{
    // The drawable starts with the current colour but unfilled, whatever the caller's fill was.
    const ScopedValue color(m_color, m_color);
    const ScopedValue fill(m_fillType, kAcGiFillNever);
    // Has to precede worldDraw(), since primitives take their traits when they are recorded.
    drawable->setAttributes(*this);
    drawable->worldDraw(this);
}
