#pragma once

#include "TextOwner.h"
#include "TolvComment.h"

#include <memory>

class TolvCommentTextBoxInternal;

/// Shows the comment's own text in a box, which hangs from the comment's location and grows to fit the text whenever
/// it is drawn. A callout can lead from a point in the drawing to the box's left edge.
class NIVRIC_API TolvCommentTextBox : public TolvComment {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentTextBox);
    NIVRIC_DECLARE_TEXT_OWNER();

    TolvCommentTextBox();
    ~TolvCommentTextBox() override;

    /// Also the colour of the callout.
    void getBorderColor(AcCmEntityColor& color) const;
    void setBorderColor(const AcCmEntityColor& color);

    /// The box is filled in the entity's colour.
    bool getFill() const;
    void setFill(bool fill);

    double getWidth() const;
    void setWidth(double width);
    double getHeight() const;
    void setHeight(double height);

    /// A callout is drawn and saved only while it has both this flag and its connector.
    bool getCallout() const;
    void setCallout(bool callout);

    /// The two points stay where they are when the box is transformed. Without a connector the getter does nothing.
    void getCalloutConnector(AcGePoint3d& tip, AcGePoint3d& bend) const;
    void setCalloutConnector(const AcGePoint3d& tip, const AcGePoint3d& bend);

    Acad::ErrorStatus getTextColor(AcCmColor& color) const;
    Acad::ErrorStatus setTextColor(const AcCmColor& color);

    /// The text also takes the style's size. The id is kept even if the call fails.
    Acad::ErrorStatus setTextStyle(const AcDbObjectId& id);
    Acad::ErrorStatus getTextStyle(AcDbObjectId& id) const;

    /// Top left, bottom left, bottom right, top right.
    void getBoundingRect(AcGePoint3dArray& corners) const;

    Acad::ErrorStatus setText(const wchar_t* text) override;

    /// The text keeps its own colour.
    Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true) override;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents = true) override;

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    void init() override;
    void updateBBox();

    std::unique_ptr<TolvCommentTextBoxInternal> m_textBox;
};
