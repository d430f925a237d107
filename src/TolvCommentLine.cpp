/*
 * Keeps and files the data of a line comment drawn like a dimension. The values live in the data
 * object that init() makes, and the drawing code reads them from there. Each getter asserts that
 * the comment is open for read, and each setter that it is open for write, before touching m_line.
 * The two filing methods handle the same fields in the same order, so a change to one needs the
 * same change in the other and a new version number.
 */
#include "TolvCommentLine.h"

#include "AutomationClassIds.h"
#include "Filing.h"
#include "TolvCommentLineInternal.h"

NIVRIC_DEFINE_COMMENT(TolvCommentLine, TolvCommentMarkup, L"VexalonCommentLine", AutomationClassId::kLine);

using enum TolvCommentLineInternal::Point;

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentLine.cpp";
constexpr Adesk::Int16 kVersionWithoutCaption = 1;
// Version 1 ends after the two arrow styles. Version 2 adds eight values, from the offset to the
// text colour index, so the older layout lacks more than the caption.
constexpr Adesk::Int16 kVersion = 2;

} // namespace

TolvCommentLine::TolvCommentLine()
{
    TolvCommentLine::init();
}

// Delegates first, because the points are stored in the data object, which does not exist until
// init() has run.
TolvCommentLine::TolvCommentLine(const AcGePoint3d& start, const AcGePoint3d& end) : TolvCommentLine()
{
    m_line->restoredPoint(kStart) = start;
    m_line->restoredPoint(kEnd) = end;
}

TolvCommentLine::~TolvCommentLine() = default;

void TolvCommentLine::init()
{
    m_line = createData<TolvCommentLineInternal>();
    m_line->restoredPolyline(kPoints);
}

const AcGePoint3d TolvCommentLine::startPoint() const
{
    assertReadEnabled();
    return m_line->point(kStart);
}

const AcGePoint3d TolvCommentLine::endPoint() const
{
    assertReadEnabled();
    return m_line->point(kEnd);
}

void TolvCommentLine::setStartPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_line->restoredPoint(kStart) = point;
}

void TolvCommentLine::setEndPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_line->restoredPoint(kEnd) = point;
}

double TolvCommentLine::getLead() const
{
    assertReadEnabled();
    return m_line->lead;
}

void TolvCommentLine::setLead(double lead)
{
    assertWriteEnabled();
    m_line->lead = lead;
}

double TolvCommentLine::getLag() const
{
    assertReadEnabled();
    return m_line->lag;
}

void TolvCommentLine::setLag(double lag)
{
    assertWriteEnabled();
    m_line->lag = lag;
}

double TolvCommentLine::getOffset() const
{
    assertReadEnabled();
    return m_line->offset;
}

void TolvCommentLine::setOffset(double offset)
{
    assertWriteEnabled();
    m_line->offset = offset;
}

void TolvCommentLine::setStartArrowStyle(TolvCommentArrowStyle style)
{
    assertWriteEnabled();
    m_line->startArrowStyle = style;
}

void TolvCommentLine::setEndArrowStyle(TolvCommentArrowStyle style)
{
    assertWriteEnabled();
    m_line->endArrowStyle = style;
}

TolvCommentLine::CaptionProperty TolvCommentLine::getCaptionProperty() const
{
    assertReadEnabled();
    if (!m_line->caption)
        return kNoCaption;
    return m_line->captionInline ? kInlineCaption : kTopCaption;
}

// Three choices are split over two flags. kNoCaption clears just `caption` and leaves
// `captionInline` alone: after kInlineCaption and then kNoCaption the flags are false and true,
// and getCaptionProperty() still answers kNoCaption because it tests `caption` first.
void TolvCommentLine::setCaptionProperty(CaptionProperty property)
{
    assertWriteEnabled();
    m_line->caption = property != kNoCaption;
    if (m_line->caption)
        m_line->captionInline = property == kInlineCaption;
}

AcGePoint2d TolvCommentLine::getTextOffsets() const
{
    assertReadEnabled();
    return m_line->textOffsets;
}

void TolvCommentLine::setTextOffsets(const AcGePoint2d& offsets)
{
    assertWriteEnabled();
    m_line->textOffsets = offsets;
}

double TolvCommentLine::getTextHeight() const
{
    assertReadEnabled();
    return m_line->textHeight;
}

void TolvCommentLine::setTextHeight(double height)
{
    assertWriteEnabled();
    m_line->textHeight = height;
}

double TolvCommentLine::getTextToLineGap() const
{
    assertReadEnabled();
    return m_line->textToLineGap;
}

void TolvCommentLine::setTextToLineGap(const double& gap)
{
    assertWriteEnabled();
    m_line->textToLineGap = gap;
}

double TolvCommentLine::getLineForSmallDimension() const
{
    assertReadEnabled();
    return m_line->lineForSmallDimension;
}

void TolvCommentLine::setLineForSmallDimension(const double& length)
{
    assertWriteEnabled();
    m_line->lineForSmallDimension = length;
}

Adesk::Int16 TolvCommentLine::getTextColorIndex() const
{
    assertReadEnabled();
    return m_line->textColorIndex;
}

void TolvCommentLine::setTextColorIndex(Adesk::Int16 index)
{
    assertWriteEnabled();
    m_line->textColorIndex = index;
}

Acad::ErrorStatus TolvCommentLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvCommentMarkup);
    // None of the fields below is an object id, so a filer that translates ids is given none of
    // them. dwgInFields() leaves at the same point, which keeps writing and reading in step.
    if (translatesIds(filer))
        return filer->filerStatus();

    // The version goes first, since the reader needs it to know how many fields follow. The two
    // end points are not among the fields written here.
    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_line->lead));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_line->lag));
    RETURN_IF_FILING_FAILS(filer->writeInt32(m_line->startArrowStyle));
    RETURN_IF_FILING_FAILS(filer->writeInt32(m_line->endArrowStyle));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_line->offset));
    RETURN_IF_FILING_FAILS(filer->writePoint2d(m_line->textOffsets));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_line->caption));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_line->captionInline));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_line->textHeight));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_line->textToLineGap));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_line->lineForSmallDimension));
    RETURN_IF_FILING_FAILS(filer->writeInt16(m_line->textColorIndex));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentLine::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvCommentMarkup);
    if (translatesIds(filer))
        return filer->filerStatus();
    Adesk::Int16 version = 0;
    // Read before any of the line's own fields, so a refused version leaves those as they were.
    if (!readVersion(filer, kVersionWithoutCaption, kVersion, &version))
        return Acad::eUnreadableVersion;

    RETURN_IF_FILING_FAILS(filer->readDouble(&m_line->lead));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_line->lag));
    RETURN_IF_FILING_FAILS(readEnum(filer, m_line->startArrowStyle));
    RETURN_IF_FILING_FAILS(readEnum(filer, m_line->endArrowStyle));
    // A version 1 record has nothing more for this class, and reading on would take data that
    // belongs to something else. The remaining fields keep the values that m_line already holds.
    if (version == kVersionWithoutCaption)
        return filer->filerStatus();

    RETURN_IF_FILING_FAILS(filer->readDouble(&m_line->offset));
    RETURN_IF_FILING_FAILS(filer->readPoint2d(&m_line->textOffsets));
    RETURN_IF_FILING_FAILS(filer->readBool(&m_line->caption));
    RETURN_IF_FILING_FAILS(filer->readBool(&m_line->captionInline));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_line->textHeight));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_line->textToLineGap));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_line->lineForSmallDimension));
    RETURN_IF_FILING_FAILS(filer->readInt16(&m_line->textColorIndex));
    return filer->filerStatus();
}

// Lead, lag, offsets and text height are not scaled with the points. Scaling by 2 takes points 10
// apart to 20 apart, but a lead of 3 stays 3.
Acad::ErrorStatus TolvCommentLine::subTransformBy(const AcGeMatrix3d& matrix)
{
    m_line->restoredPoint(kStart).transformBy(matrix);
    m_line->restoredPoint(kEnd).transformBy(matrix);
    return Acad::eOk;
}
