#pragma once

#include "TextOwner.h"
#include "TolvComment.h"

#include <memory>

class TolvCommentStampInternal;

/// A rubber stamp: a rectangle around a face text. The rectangle hangs from the comment's location, and grows to fit
/// the text whenever that is set or drawn.
class NIVRIC_API TolvCommentStamp : public TolvComment {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentStamp);
    NIVRIC_DECLARE_TEXT_OWNER();

    TolvCommentStamp();
    TolvCommentStamp(const AcGePoint3d& position, double width, double height);
    ~TolvCommentStamp() override;

    void setFaceText(const wchar_t* text);

    /// The face text also takes the style's size. The id is kept even if the call fails.
    Acad::ErrorStatus setTextStyle(const AcDbObjectId& id);
    Acad::ErrorStatus getTextStyle(AcDbObjectId& id) const;

    /// Top left, bottom left, bottom right, top right.
    void getBoundingRect(AcGePoint3dArray& corners) const;

    /// The face text takes the stamp's colour.
    Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true) override;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents = true) override;

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

protected:
    void init() override;

private:
    void updateBBox();

    std::unique_ptr<TolvCommentStampInternal> m_stamp;
};
