#pragma once

#include "TolvCommentMarkup.h"

class TolvCommentInkInternal;

/// Freehand ink. Its strokes are the markup's polylines.
class NIVRIC_API TolvCommentInk : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentInk);

    TolvCommentInk();

    /// With that many empty strokes.
    explicit TolvCommentInk(unsigned long strokes);
    ~TolvCommentInk() override;

    unsigned long numStroke() const;
    void addStroke(const AcGePoint3dArray& points);
    Acad::ErrorStatus getStroke(long index, AcGePoint3dArray& points);
    Acad::ErrorStatus setStroke(long index, const AcGePoint3dArray& points);

    /// Drops strokes from the end, or adds empty ones there.
    void setNumStroke(long count);

private:
    void init() override;

    TolvCommentInkInternal* m_ink = nullptr;
};
