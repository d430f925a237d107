#pragma once

#include "AcDbEntity.h"
#include "AcGiTextStyle.h"

/// Text of several lines. "\P" and line breaks end a paragraph, and paragraphs wrap at blanks to the text's width.
/// A word that is longer than the width sticks out; at width 0 nothing wraps.
class HOST_API AcDbMText : public AcDbEntity {
public:
    HOST_DECLARE_CLASS(AcDbMText);

    /// The corner of the text that lies at its location.
    enum AttachmentPoint : Adesk::Int16 { kTopLeft = 1, kTopRight = 3 };

    /// Null counts as empty.
    void setContents(const ACHAR* contents);
    void setAttachment(AttachmentPoint attachment);
    void setLocation(const AcGePoint3d& location);

    // These refuse a vector without a direction, a negative height, and all that is not finite. Height 0, which a
    // style has that leaves the size to its texts, changes nothing. A negative width counts as 0.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    Acad::ErrorStatus setTextHeight(double height);
    Acad::ErrorStatus setWidth(double width);

    /// Refuses an id that is no text style. The text's height stays.
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);

    double textHeight() const { return m_format.textHeight; }
    double width() const { return m_format.width; }

    /// The width of the widest line, and the height of all lines; both are 0 without contents.
    double actualWidth() const;
    double actualHeight(AcGiWorldDraw* context = nullptr) const;

    /// Together these are the distance from one line to the next.
    double ascent() const { return FixedPitchFont::kAscent * m_format.textHeight; }
    double descent() const { return FixedPitchFont::kDescent * m_format.textHeight; }

    Acad::ErrorStatus copyFrom(const AcRxObject* source) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    struct Format {
        AcGePoint3d location;
        AcGeVector3d normal = AcGe::kZAxis;
        AcGeVector3d direction = AcGe::kXAxis;
        double textHeight = FixedPitchFont::kDefaultSize;
        double width = 0.0;
        AcDbObjectId styleId;
        AttachmentPoint attachment = kTopLeft;

        bool isValid() const;
    };

    /// Changes one field of the format, unless the format would then be invalid.
    template <typename T>
    Acad::ErrorStatus change(T Format::*field, const T& value);

    AcArray<std::wstring_view> lines() const;

    Format m_format;
    std::wstring m_contents;
};
