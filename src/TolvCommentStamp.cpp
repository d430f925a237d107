/*
 * Keeps a framed face text, separate from the comment's own text, and draws it as a stamp. The
 * comment's location and the face's width and height give the corners, which drawing, extents and
 * getBoundingRect all take from the same function. updateBBox fits the frame to the text when the
 * text is set and again before a drawing, so the stored size can change without a call to set it.
 */
#include "TolvCommentStamp.h"

#include "AutomationClassIds.h"
#include "CommentDrawing.h"
#include "FramedText.h"
#include "TolvCommentMarkupInternal.h"

class TolvCommentStampInternal : public TolvCommentMarkupInternal {
public:
    FramedText face;
};

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentStamp.cpp";
constexpr Adesk::Int16 kVersion = 1;

} // namespace

NIVRIC_DEFINE_COMMENT(TolvCommentStamp, TolvComment, L"VexalonCommentStamp", AutomationClassId::kStamp);
NIVRIC_DEFINE_TEXT_OWNER(TolvCommentStamp, m_stamp->face.text.get());

TolvCommentStamp::TolvCommentStamp()
{
    TolvCommentStamp::init();
}

// Delegates first, since m_stamp has to exist before its fields are set.
TolvCommentStamp::TolvCommentStamp(const AcGePoint3d& position, double width, double height) : TolvCommentStamp()
{
    m_stamp->location = position;
    m_stamp->face.width = width;
    m_stamp->face.height = height;
}

TolvCommentStamp::~TolvCommentStamp() = default;

void TolvCommentStamp::init()
{
    // m_stamp owns the record and m_comment is the base class's plain pointer to it. Replacing the
    // record frees the old one, so the two must be set together.
    m_stamp = std::make_unique<TolvCommentStampInternal>();
    m_comment = m_stamp.get();
}

void TolvCommentStamp::setFaceText(const wchar_t* text)
{
    m_stamp->face.text->setContents(text);
    updateBBox();
}

Acad::ErrorStatus TolvCommentStamp::setTextStyle(const AcDbObjectId& id)
{
    assertWriteEnabled();
    return m_stamp->face.setStyle(id, *m_stamp);
}

Acad::ErrorStatus TolvCommentStamp::getTextStyle(AcDbObjectId& id) const
{
    assertReadEnabled();
    id = m_stamp->face.styleId;
    return Acad::eOk;
}

void TolvCommentStamp::getBoundingRect(AcGePoint3dArray& corners) const
{
    const BoxCorners box = m_stamp->face.corners(*m_stamp);
    corners.assign(box.begin(), box.end());
}

Acad::ErrorStatus TolvCommentStamp::setColor(const AcCmColor& color, Adesk::Boolean doSubents)
{
    // The face text is changed along with the stamp, as it is an entity with a colour of its own.
    return CHANGE_TEXTS_THEN_OWNER(setColor(color, doSubents), m_stamp->face.text.get());
}

Acad::ErrorStatus TolvCommentStamp::setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents)
{
    return CHANGE_TEXTS_THEN_OWNER(setColorIndex(index, doSubents), m_stamp->face.text.get());
}

// No write check: this runs while the stamp is drawn, and so open for read.
void TolvCommentStamp::updateBBox()
{
    m_stamp->face.growToText(*m_stamp);
}

bool TolvCommentStamp::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;

    // Must come before the corners are taken, or the frame drawn would have the size from before
    // the text grew.
    updateBBox();
    drawPolygon(draw, m_stamp->face.corners(*m_stamp));
    if (!draw->isDragging())
        m_stamp->face.drawText(draw, *m_stamp);
    return true;
}

Acad::ErrorStatus TolvCommentStamp::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvComment);
    // For a filer that translates ids, reading and writing both stop after the base class's data.
    if (translatesIds(filer))
        return filer->filerStatus();

    // dwgInFields reads in this same order: version, style, width, height, text. The record has no
    // names or tags, so a change here needs the same change there, and a new version.
    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    RETURN_IF_FILING_FAILS(filer->writeHardPointerId(m_stamp->face.styleId));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_stamp->face.width));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_stamp->face.height));
    RETURN_IF_FILING_FAILS(m_stamp->face.text->dwgOutFields(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentStamp::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvComment);
    if (translatesIds(filer))
        return filer->filerStatus();
    // Takes older versions too, but nothing newer than kVersion. This comes before the fields, so
    // an unreadable record leaves the face as it was.
    if (!readVersion(filer, kAnyOlderVersion, kVersion))
        return Acad::eUnreadableVersion;

    // A failure returns at once, and the fields read up to then keep their new values.
    RETURN_IF_FILING_FAILS(filer->readHardPointerId(&m_stamp->face.styleId));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_stamp->face.width));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_stamp->face.height));
    RETURN_IF_FILING_FAILS(m_stamp->face.text->dwgInFields(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentStamp::subTransformBy(const AcGeMatrix3d& matrix)
{
    return m_stamp->face.transformBy(matrix, *m_stamp);
}

Acad::ErrorStatus TolvCommentStamp::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // Uses the size as last stored, and does not fit the frame to the text first.
    addPoints(extents, m_stamp->face.corners(*m_stamp));
    return Acad::eOk;
}
