/*
 * Keeps the point lists of a drawn comment in one data object, and edits, draws, transforms,
 * measures and files them. m_markup owns that object, while m_comment and the pointers of derived
 * classes refer to the same one, so a change made through one level is seen by the others. A
 * derived constructor has to run its init() first, because the methods here dereference m_markup
 * without a test. Reading mirrors writing: the base class's fields, a version, the counted lists,
 * then the cloud intensity.
 */
#include "TolvCommentMarkup.h"

#include "CommentDrawing.h"
#include "Filing.h"
#include "TolvCommentMarkupInternal.h"

NIVRIC_DEFINE_BASE_CLASS(TolvCommentMarkup, TolvComment);

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentMarkup.cpp";
constexpr Adesk::Int16 kVersion = 1;

Acad::ErrorStatus readPolyline(AcDbDwgFiler* filer, AcGePoint3dArray& points)
{
    Adesk::Int32 count = 0;
    RETURN_IF_FILING_FAILS(filer->readInt32(&count));
    RETURN_IF_FILING_FAILS(readList(points, count, [&](AcGePoint3d& point) { return filer->readPoint3d(&point); }));
    return Acad::eOk;
}

} // namespace

TolvCommentMarkup::TolvCommentMarkup() = default;

// Defined here because unique_ptr needs the complete TolvCommentMarkupInternal to delete it, and
// the header only declares that class.
TolvCommentMarkup::~TolvCommentMarkup() = default;

void TolvCommentMarkup::init()
{
    // createData() has already stored a derived data object here. Replacing it would make
    // createData() cast a plain base object to the derived type.
    if (!m_markup)
        m_markup = std::make_unique<TolvCommentMarkupInternal>();
    m_markup->cloudIntensity = 0.0;
    m_comment = m_markup.get();
}

unsigned int TolvCommentMarkup::numPolylines() const
{
    return static_cast<unsigned int>(m_markup->polylines.size());
}

Acad::ErrorStatus TolvCommentMarkup::getPolylineAt(int index, AcGePoint3dArray& points)
{
    assertReadEnabled();
    return getItem(m_markup->polylines, index, points);
}

Acad::ErrorStatus TolvCommentMarkup::addPolylineAt(int index, const AcGePoint3dArray& points)
{
    assertWriteEnabled();
    // With three polylines, index 3 appends and any other index is left to setItem. The signed
    // size keeps a negative index from being compared as a huge unsigned number.
    if (index != std::ssize(m_markup->polylines))
        return setItem(m_markup->polylines, index, points);
    m_markup->polylines.push_back(points);
    return Acad::eOk;
}

Acad::ErrorStatus TolvCommentMarkup::removePolylineAt(int index)
{
    assertWriteEnabled();
    if (!hasIndex(m_markup->polylines, index))
        return Acad::eInvalidIndex;
    // Later polylines move down by one index, so a caller that removes several should go from the
    // highest index to the lowest.
    m_markup->polylines.erase(m_markup->polylines.begin() + index);
    return Acad::eOk;
}

void TolvCommentMarkup::reset(bool keep, unsigned int capacity)
{
    // Of five polylines, a capacity of 3 keeps three and a capacity of 8 keeps all five. Without
    // `keep` none stay, but the room is still reserved.
    setItemCount(m_markup->polylines, keep ? std::min(numPolylines(), capacity) : 0);
    m_markup->polylines.reserve(capacity);
}

double TolvCommentMarkup::cloudIntensity() const
{
    return m_markup->cloudIntensity;
}

Acad::ErrorStatus TolvCommentMarkup::setCloudIntensity(double intensity)
{
    // NaN needs its own test, since it compares false with both limits. A refused value returns
    // before assertWriteEnabled(), so the entity is not marked as modified.
    if (std::isnan(intensity) || intensity < 0.0 || intensity > TolvCommentMarkupInternal::kMostCloudIntensity)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_markup->cloudIntensity = intensity;
    return Acad::eOk;
}

bool TolvCommentMarkup::getFill() const
{
    assertReadEnabled();
    return m_markup->fill;
}

void TolvCommentMarkup::setFill(bool fill)
{
    assertWriteEnabled();
    m_markup->fill = fill;
}

void TolvCommentMarkup::getFillColor(AcCmEntityColor& color) const
{
    assertReadEnabled();
    color = m_markup->fillColor;
}

void TolvCommentMarkup::setFillColor(const AcCmEntityColor& color)
{
    assertWriteEnabled();
    m_markup->fillColor = color;
}

bool TolvCommentMarkup::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;
    for (const AcGePoint3dArray& polyline : m_markup->polylines)
        drawPolyline(draw, polyline);
    return true;
}

Acad::ErrorStatus TolvCommentMarkup::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvComment);
    // Such a filer gets nothing from this level. dwgInFields() makes the same test, and the two
    // must agree or the reader loses its place.
    if (translatesIds(filer))
        return filer->filerStatus();

    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    // Each list is preceded by its own count: polylines of 2 and 3 points are filed as 2, then 2
    // and two points, then 3 and three points.
    RETURN_IF_FILING_FAILS(filer->writeInt32(static_cast<Adesk::Int32>(m_markup->polylines.size())));
    for (const AcGePoint3dArray& polyline : m_markup->polylines) {
        RETURN_IF_FILING_FAILS(filer->writeInt32(static_cast<Adesk::Int32>(polyline.size())));
        for (const AcGePoint3d& point : polyline)
            RETURN_IF_FILING_FAILS(filer->writePoint3d(point));
    }
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_markup->cloudIntensity));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentMarkup::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvComment);
    if (translatesIds(filer))
        return filer->filerStatus();
    if (!readVersion(filer, kVersion, kVersion))
        return Acad::eUnreadableVersion;

    Adesk::Int32 count = 0;
    RETURN_IF_FILING_FAILS(filer->readInt32(&count));
    RETURN_IF_NOT_OK(readList(m_markup->polylines, count, [&](auto& points) { return readPolyline(filer, points); }));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_markup->cloudIntensity));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentMarkup::subTransformBy(const AcGeMatrix3d& matrix)
{
    assertWriteEnabled();
    for (AcGePoint3dArray& polyline : m_markup->polylines) {
        for (AcGePoint3d& point : polyline)
            point.transformBy(matrix);
    }
    // The frame is stored apart from the points, so it has to take the same matrix to stay in
    // place relative to them.
    m_markup->transformFrame(matrix);
    return Acad::eOk;
}

Acad::ErrorStatus TolvCommentMarkup::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    if (m_markup->polylines.empty())
        return Acad::eNoExtents;
    for (const AcGePoint3dArray& polyline : m_markup->polylines)
        addPoints(extents, polyline);
    return Acad::eOk;
}
