#pragma once

#include "AcDbMText.h"
#include "TolvCommentInternal.h"

#include <memory>

/// Puts a text at `location` in a comment's plane, running along its flow direction.
void placeText(AcDbMText& text, const AcGePoint3d& location, const TolvCommentInternal& comment);

/// Leaves `size` alone if the id cannot be opened as a text style.
Acad::ErrorStatus getStyleSize(AcDbObjectId styleId, double& size);

/// A multiline text in a box that grows with it: the body of a stamp or a text box. The box hangs from the location
/// of the comment that is passed in. Its sizes count in that comment's frame, and those of the text in the world.
struct FramedText {
    BoxCorners corners(const TolvCommentInternal& comment) const
    {
        return comment.boxFrom(comment.location, width, height);
    }

    /// Enlarges the box to the text as it wraps at the present width. It never shrinks.
    void growToText(const TolvCommentInternal& comment);

    /// Keeps the id even if it is no text style; if it is one, the text also takes the style's size, at the comment's
    /// scale.
    Acad::ErrorStatus setStyle(AcDbObjectId id, const TolvCommentInternal& comment);

    void drawText(AcGiWorldDraw* draw, const TolvCommentInternal& comment);

    /// Moves the text and the comment's frame. Width and height count in the frame's vectors, so they stay.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix, TolvCommentInternal& comment);

    std::unique_ptr<AcDbMText> text = std::make_unique<AcDbMText>();
    AcDbObjectId styleId;
    double width = 0.0;
    double height = 0.0;
};
