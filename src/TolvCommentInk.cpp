/*
 * Stores freehand strokes as polylines of the markup's data object and adds no data of its own.
 * The stroke calls go through m_ink, which init() sets.
 */
#include "TolvCommentInk.h"

#include "AutomationClassIds.h"
#include "TolvCommentMarkupInternal.h"

NIVRIC_DEFINE_COMMENT(TolvCommentInk, TolvCommentMarkup, L"VexalonCommentInk", AutomationClassId::kInk);

class TolvCommentInkInternal : public TolvCommentMarkupInternal {};

TolvCommentInk::TolvCommentInk()
{
    TolvCommentInk::init();
}

// Delegates first, because setNumStroke() works on the data object that init() makes.
TolvCommentInk::TolvCommentInk(unsigned long strokes) : TolvCommentInk()
{
    setNumStroke(static_cast<long>(strokes));
}

TolvCommentInk::~TolvCommentInk() = default;

void TolvCommentInk::init()
{
    m_ink = createData<TolvCommentInkInternal>();
}

unsigned long TolvCommentInk::numStroke() const
{
    return numPolylines();
}

void TolvCommentInk::addStroke(const AcGePoint3dArray& points)
{
    m_ink->polylines.push_back(points);
}

Acad::ErrorStatus TolvCommentInk::getStroke(long index, AcGePoint3dArray& points)
{
    // Strokes are filed in the order in which they were added, as addStroke() appends at the end.
    return getItem(m_ink->polylines, index, points);
}

Acad::ErrorStatus TolvCommentInk::setStroke(long index, const AcGePoint3dArray& points)
{
    return setItem(m_ink->polylines, index, points);
}

void TolvCommentInk::setNumStroke(long count)
{
    setItemCount(m_ink->polylines, count);
}
