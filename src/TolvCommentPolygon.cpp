/*
 * Edits the vertices of the first polyline and draws them as a closed shape. The closing edge is
 * added while drawing and is no vertex. Reads treat a missing polyline as empty, whereas adding
 * vertices or setting their number creates it again.
 */
#include "TolvCommentPolygon.h"

#include "AutomationClassIds.h"
#include "TolvCommentMarkupInternal.h"

NIVRIC_DEFINE_COMMENT(TolvCommentPolygon, TolvCommentMarkup, L"VexalonCommentPolygon", AutomationClassId::kPolygon);

class TolvCommentPolygonInternal : public TolvCommentMarkupInternal {};

TolvCommentPolygon::TolvCommentPolygon()
{
    TolvCommentPolygon::init();
}

TolvCommentPolygon::~TolvCommentPolygon() = default;

void TolvCommentPolygon::init()
{
    m_polygon = createData<TolvCommentPolygonInternal>();
    m_polygon->polylines.resize(1);
}

unsigned int TolvCommentPolygon::numVertex() const
{
    return static_cast<unsigned int>(m_polygon->polyline().size());
}

void TolvCommentPolygon::addVertex(const AcGePoint3d& point)
{
    assertWriteEnabled();
    // removePolylineAt() or reset() may have taken the first polyline away, so it is restored
    // before the vertex is added.
    m_polygon->restoredPolyline(0).push_back(point);
}

Acad::ErrorStatus TolvCommentPolygon::getVertex(int index, AcGePoint3d& point)
{
    assertReadEnabled();
    return getItem(m_polygon->polyline(), index, point);
}

Acad::ErrorStatus TolvCommentPolygon::setVertex(int index, const AcGePoint3d& point)
{
    assertWriteEnabled();
    // Replaces an existing vertex only. Without a polyline the result is eInvalidIndex.
    return m_polygon->replacePoint(index, point);
}

void TolvCommentPolygon::setNumVertex(int count)
{
    assertWriteEnabled();
    setItemCount(m_polygon->restoredPolyline(0), count);
}

bool TolvCommentPolygon::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;

    // Two bumps a vertex at intensity 1. Another order of the factors would round some drawings to another count.
    const double bumps = m_polygon->drawnCloudIntensity() * 8.0 * numVertex() * 0.25;
    // The cast cuts off the fraction: intensity 0.3 with 4 vertices gives 2.4, hence 2 bumps. Too
    // few bumps for a cloud give the plain or filled polygon.
    m_polygon->drawClosedPolyline(draw, static_cast<int>(bumps));
    return true;
}
