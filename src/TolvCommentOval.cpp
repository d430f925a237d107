/*
 * Draws the ellipse that fits a rectangle held as corner points in the first polyline. Only the
 * corners are kept: each draw derives the ellipse from them, then either runs a revision cloud
 * along it or samples it into a polygon that may be filled. Moving or filing the comment therefore
 * needs no code for the curve itself.
 */
#include "TolvCommentOval.h"

#include "AutomationClassIds.h"
#include "CommentDrawing.h"
#include "Filing.h"
#include "MarkupRectangle.h"
#include "RevisionCloud.h"

NIVRIC_DEFINE_COMMENT(TolvCommentOval, TolvCommentMarkup, L"VexalonCommentOval", AutomationClassId::kOval);

class TolvCommentOvalInternal : public TolvCommentMarkupInternal {};

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentOval.cpp";
constexpr Adesk::Int16 kVersion = 1;

AcGeEllipArc3d inscribedEllipse(const TolvCommentMarkupInternal& data)
{
    // Corners 0, 1 and 3 are enough. For (0,0), (4,0) and (0,2) the centre is (2,1) and the radii
    // are 2 and 1.
    const AcGeVector3d across = data.point(1) - data.point(0);
    const AcGeVector3d up = data.point(3) - data.point(0);
    return {data.point(0) + 0.5 * across + 0.5 * up, across, up, 0.5 * across.length(), 0.5 * up.length()};
}

AcGePoint3dArray samplePoints(const AcGeCurve3d& curve, double tolerance)
{
    AcGeInterval whole(kIntervalTolerance);
    curve.getInterval(whole);
    AcGePoint3dArray points;
    AcArray<double> parameters;
    // The tolerance limits how far the chords may stray from the curve, so a smaller one gives
    // more points. The parameters are required by the call and then dropped.
    curve.getSamplePoints(whole.lowerBound(), whole.upperBound(), tolerance, points, parameters, false);
    return points;
}

} // namespace

TolvCommentOval::TolvCommentOval()
{
    TolvCommentOval::init();
}

TolvCommentOval::~TolvCommentOval() = default;

void TolvCommentOval::init()
{
    m_oval = createData<TolvCommentOvalInternal>();
    // The corners exist from the start, so the size functions and the ellipse have points to work
    // with.
    m_oval->restoredPolyline(MarkupRectangle::kCorners);
}

double TolvCommentOval::width() const
{
    return MarkupRectangle::width(*m_oval);
}

double TolvCommentOval::height() const
{
    return MarkupRectangle::height(*m_oval);
}

void TolvCommentOval::setWidth(double width)
{
    MarkupRectangle::setWidth(*m_oval, width);
}

void TolvCommentOval::setHeight(double height)
{
    MarkupRectangle::setHeight(*m_oval, height);
}

bool TolvCommentOval::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;

    AcGeEllipArc3d ellipse = inscribedEllipse(*m_oval);
    if (const int bumps = MarkupRectangle::cloudBumps(*m_oval); bumps >= kFewestCloudBumps)
        drawCloud(draw, &ellipse, bumps);
    else
        m_oval->drawShape(draw, samplePoints(ellipse, curveDeviation(draw)));
    return true;
}

Acad::ErrorStatus TolvCommentOval::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvCommentMarkup);
    // The oval has no fields of its own, yet its version number takes up a place in the stream
    // that dwgInFields() has to read past.
    if (!translatesIds(filer))
        RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentOval::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvCommentMarkup);
    // The order of the tests matters: readVersion() consumes a value, and none was written for a
    // filer that translates ids.
    if (!translatesIds(filer) && !readVersion(filer, kVersion, kVersion))
        return Acad::eUnreadableVersion;
    return filer->filerStatus();
}
