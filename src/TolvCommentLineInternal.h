/*
 * Keeps the settings of a line comment beside the point lists it inherits, with the defaults a new
 * one starts from.
 */
#pragma once

#include "TolvCommentMarkupInternal.h"

/// The data of a line comment. Its two points are the first polyline.
class TolvCommentLineInternal : public TolvCommentMarkupInternal {
public:
    enum Point : std::size_t { kStart, kEnd, kPoints };

    // Grows the first polyline to two points where it is shorter, so both indexes are valid.
    // Resizing that list later invalidates the reference.
    AcGePoint3d& restoredPoint(Point which) { return restoredPolyline(kPoints)[which]; }

    double lead = 0.0;
    double lag = 0.0;
    TolvComment::TolvCommentArrowStyle startArrowStyle = TolvComment::kNoArrow;
    TolvComment::TolvCommentArrowStyle endArrowStyle = TolvComment::kNoArrow;
    double offset = 0.0;
    AcGePoint2d textOffsets;
    bool caption = false;
    bool captionInline = true;
    double textHeight = 0.2;
    double textToLineGap = 0.1;
    double lineForSmallDimension = 1.0;
    Adesk::Int16 textColorIndex = 7;
};
