#pragma once

#include "TolvCommentMarkup.h"

class TolvCommentPolygonInternal;

/// A closed polygon through the points of the markup's first polyline: plain, filled or as a revision cloud.
class NIVRIC_API TolvCommentPolygon : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentPolygon);

    TolvCommentPolygon();
    ~TolvCommentPolygon() override;

    unsigned int numVertex() const;
    void addVertex(const AcGePoint3d& point);
    Acad::ErrorStatus getVertex(int index, AcGePoint3d& point);
    Acad::ErrorStatus setVertex(int index, const AcGePoint3d& point);

    /// Drops vertices from the end, or adds some at the origin.
    void setNumVertex(int count);

    bool subWorldDraw(AcGiWorldDraw* draw) override;

private:
    void init() override;

    TolvCommentPolygonInternal* m_polygon = nullptr;
};
