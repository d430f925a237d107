#pragma once

#include "TolvCommentMarkup.h"

class TolvCommentPolylineInternal;

/// An open polyline through the points of the markup's first polyline.
class NIVRIC_API TolvCommentPolyline : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentPolyline);

    TolvCommentPolyline();
    ~TolvCommentPolyline() override;

    unsigned int numVertex() const;
    void addVertex(const AcGePoint3d& point);
    Acad::ErrorStatus getVertex(int index, AcGePoint3d& point);
    Acad::ErrorStatus setVertex(int index, const AcGePoint3d& point);

    /// Drops vertices from the end, or adds some at the origin.
    void setNumVertex(int count);

    bool subWorldDraw(AcGiWorldDraw* draw) override;

private:
    void init() override;

    TolvCommentPolylineInternal* m_polyline = nullptr;
};
