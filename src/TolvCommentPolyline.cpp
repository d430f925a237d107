/*
 * Edits the vertices of the first polyline and leaves drawing and filing to the markup base.
 * Polylines added through the base are drawn too, but the vertex methods do not reach them.
 */
#include "TolvCommentPolyline.h"

#include "AutomationClassIds.h"
#include "TolvCommentMarkupInternal.h"

NIVRIC_DEFINE_COMMENT(TolvCommentPolyline, TolvCommentMarkup, L"VexalonCommentPolyline", AutomationClassId::kPolyline);

class TolvCommentPolylineInternal : public TolvCommentMarkupInternal {};

TolvCommentPolyline::TolvCommentPolyline()
{
    TolvCommentPolyline::init();
}

TolvCommentPolyline::~TolvCommentPolyline() = default;

void TolvCommentPolyline::init()
{
    m_polyline = createData<TolvCommentPolylineInternal>();
    // Starts with one empty polyline, so setVertex() fails on the index until vertices have been
    // added.
    m_polyline->polylines.resize(1);
}

unsigned int TolvCommentPolyline::numVertex() const
{
    return static_cast<unsigned int>(m_polyline->polyline().size());
}

void TolvCommentPolyline::addVertex(const AcGePoint3d& point)
{
    assertWriteEnabled();
    // Creates the first polyline again if it was removed through the base class.
    m_polyline->restoredPolyline(0).push_back(point);
}

Acad::ErrorStatus TolvCommentPolyline::getVertex(int index, AcGePoint3d& point)
{
    assertReadEnabled();
    return getItem(m_polyline->polyline(), index, point);
}

Acad::ErrorStatus TolvCommentPolyline::setVertex(int index, const AcGePoint3d& point)
{
    assertWriteEnabled();
    return m_polyline->replacePoint(index, point);
}

void TolvCommentPolyline::setNumVertex(int count)
{
    assertWriteEnabled();
    // Going from 5 to 3 drops the last two vertices. Going from 3 to 5 appends two at the origin,
    // to be placed with setVertex().
    setItemCount(m_polyline->restoredPolyline(0), count);
}

bool TolvCommentPolyline::subWorldDraw(AcGiWorldDraw* draw)
{
    // The base also makes the test for a hidden comment, so none is needed here.
    return TolvCommentMarkup::subWorldDraw(draw);
}
