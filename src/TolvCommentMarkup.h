#pragma once

#include "TolvComment.h"

#include <memory>

class TolvCommentMarkupInternal;

/// The base of the comments that are drawn from point lists. It files, transforms and measures the lists, and draws
/// each as an open polyline unless a derived class knows better.
class NIVRIC_API TolvCommentMarkup : public TolvComment {
public:
    NIVRIC_DECLARE_BASE_CLASS(TolvCommentMarkup);

    ~TolvCommentMarkup() override;

    unsigned int numPolylines() const;
    Acad::ErrorStatus getPolylineAt(int index, AcGePoint3dArray& points);

    /// Appends at index numPolylines(), and below that replaces. It never inserts.
    Acad::ErrorStatus addPolylineAt(int index, const AcGePoint3dArray& points);
    Acad::ErrorStatus removePolylineAt(int index);

    /// Makes room for `capacity` polylines, and keeps at most that many, or none.
    void reset(bool keep, unsigned int capacity);

    /// From 0.0 to 2.0. The closed shapes turn it into the number of bumps of a revision cloud.
    double cloudIntensity() const;
    Acad::ErrorStatus setCloudIntensity(double intensity);

    // For closed shapes that are no cloud. The fill is not saved with the drawing.
    bool getFill() const;
    void setFill(bool fill);
    void getFillColor(AcCmEntityColor& color) const;
    void setFillColor(const AcCmEntityColor& color);

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

protected:
    TolvCommentMarkup();

    void init() override;

    /// For a derived class's init(): makes its data object, and points this level and the one below at it.
    template <typename Data>
    Data* createData()
    {
        m_markup = std::make_unique<Data>();
        TolvCommentMarkup::init();
        return static_cast<Data*>(m_markup.get());
    }

    std::unique_ptr<TolvCommentMarkupInternal> m_markup;
};
