#pragma once

#include "TolvCommentMarkup.h"

class TolvCommentLineInternal;

/// Marks the distance between two points like a dimension: a leader at each point, a dimension line between the
/// leaders, arrow heads, and the comment's text as a caption. Its extents are those of the two points alone.
class NIVRIC_API TolvCommentLine : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentLine);

    /// An inline caption moves on top when it has offsets or does not fit.
    enum CaptionProperty : Adesk::Int32 { kNoCaption = 0, kInlineCaption = 1, kTopCaption = 2 };

    TolvCommentLine();
    TolvCommentLine(const AcGePoint3d& start, const AcGePoint3d& end);
    ~TolvCommentLine() override;

    const AcGePoint3d startPoint() const;
    const AcGePoint3d endPoint() const;
    void setStartPoint(const AcGePoint3d& point);
    void setEndPoint(const AcGePoint3d& point);

    /// From the foot of a leader to the dimension line. A negative lead puts everything on the right of the line.
    double getLead() const;
    void setLead(double lead);

    /// How far the leaders run on past the dimension line.
    double getLag() const;
    void setLag(double lag);

    /// The gap between each point and the foot of its leader.
    double getOffset() const;
    void setOffset(double offset);

    void setStartArrowStyle(TolvCommentArrowStyle style);
    void setEndArrowStyle(TolvCommentArrowStyle style);

    CaptionProperty getCaptionProperty() const;
    void setCaptionProperty(CaptionProperty property);

    /// Moves the caption from the middle of the dimension line: x along it, y across it.
    AcGePoint2d getTextOffsets() const;
    void setTextOffsets(const AcGePoint2d& offsets);

    double getTextHeight() const;
    void setTextHeight(double height);
    double getTextToLineGap() const;
    void setTextToLineGap(const double& gap);

    /// Half the length of the two outer pieces that stand in for a dimension line too short for its caption.
    double getLineForSmallDimension() const;
    void setLineForSmallDimension(const double& length);

    /// Kept and filed, but the caption is always drawn in the foreground colour.
    Adesk::Int16 getTextColorIndex() const;
    void setTextColorIndex(Adesk::Int16 index);

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    /// Moves the two points only; location, flow direction and normal stay.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void init() override;

    TolvCommentLineInternal* m_line = nullptr;
};
