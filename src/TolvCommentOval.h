#pragma once

#include "TolvCommentMarkup.h"

class TolvCommentOvalInternal;

/// The ellipse inside a rectangle: plain, filled or as a revision cloud.
class NIVRIC_API TolvCommentOval : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentOval);

    TolvCommentOval();
    ~TolvCommentOval() override;

    // The rectangle rises from the comment's location. After that has moved, set both sizes again.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    void init() override;

    TolvCommentOvalInternal* m_oval = nullptr;
};
