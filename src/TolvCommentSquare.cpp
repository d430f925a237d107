/*
 * Keeps a rectangle as the polyline of a markup comment. Width and height have no fields of their
 * own: the accessors work them out from that polyline or change it through MarkupRectangle. Filing
 * adds just a version number to what the base class files.
 */
#include "TolvCommentSquare.h"

#include "AutomationClassIds.h"
#include "Filing.h"
#include "MarkupRectangle.h"

NIVRIC_DEFINE_COMMENT(TolvCommentSquare, TolvCommentMarkup, L"VexalonCommentSquare", AutomationClassId::kSquare);

class TolvCommentSquareInternal : public TolvCommentMarkupInternal {};

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentSquare.cpp";
constexpr Adesk::Int16 kVersion = 1;

} // namespace

TolvCommentSquare::TolvCommentSquare()
{
    TolvCommentSquare::init();
}

TolvCommentSquare::~TolvCommentSquare() = default;

void TolvCommentSquare::init()
{
    m_square = createData<TolvCommentSquareInternal>();
    // The polyline gets its corners here, before an accessor or a drawing can ask for them.
    m_square->restoredPolyline(MarkupRectangle::kCorners);
}

double TolvCommentSquare::width() const
{
    return MarkupRectangle::width(*m_square);
}

double TolvCommentSquare::height() const
{
    return MarkupRectangle::height(*m_square);
}

void TolvCommentSquare::setWidth(double width)
{
    MarkupRectangle::setWidth(*m_square, width);
}

void TolvCommentSquare::setHeight(double height)
{
    MarkupRectangle::setHeight(*m_square, height);
}

bool TolvCommentSquare::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() != kHidden)
        m_square->drawClosedPolyline(draw, MarkupRectangle::cloudBumps(*m_square));
    return true;
}

Acad::ErrorStatus TolvCommentSquare::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvCommentMarkup);
    // The version is left out for a filer that translates ids. dwgInFields makes the same test, or
    // it would read a number that was not written.
    if (!translatesIds(filer))
        RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentSquare::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvCommentMarkup);
    // Both limits are the current version, so an older number is refused as well as a newer one.
    if (!translatesIds(filer) && !readVersion(filer, kVersion, kVersion))
        return Acad::eUnreadableVersion;
    return filer->filerStatus();
}
