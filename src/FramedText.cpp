/*
 * Keeps a text and its frame in step. The frame's width and height are stored unscaled, and the
 * comment's scale is applied whenever they meet the text. Placement comes from the comment and is
 * copied to the text before drawing.
 */
#include "FramedText.h"

#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"

namespace {

/// A box that fitted its text before both were transformed still does, whatever the rounding.
void grow(double& size, double needed)
{
    constexpr double kSlack = 1e-12;
    // With a size of 10, a need of 10.000000000005 changes nothing, while 10.1 replaces it.
    if (needed * (1.0 - kSlack) > size)
        size = needed;
}

} // namespace

void placeText(AcDbMText& text, const AcGePoint3d& location, const TolvCommentInternal& comment)
{
    text.setLocation(location);
    text.setNormal(comment.normal);
    text.setDirection(comment.flowDirection);
}

Acad::ErrorStatus getStyleSize(AcDbObjectId styleId, double& size)
{
    // If the style cannot be opened, `size` stays as it was and the status tells why.
    const AcDbObjectPointer<AcDbTextStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style)
        size = style->textSize();
    return style.openStatus();
}

void FramedText::growToText(const TolvCommentInternal& comment)
{
    const double scale = comment.scale();

    // A copy lying flat at the origin is measured, so that the text's own placement plays no part and stays.
    const auto flat = std::make_unique<AcDbMText>();
    flat->copyFrom(text.get());
    flat->setLocation(AcGe::kOrigin);
    flat->setDirection(AcGe::kXAxis);
    flat->setNormal(AcGe::kZAxis);
    flat->setWidth(width * scale);

    // The frame never shrinks here. At a scale of 2, a text 10 high needs a height of 5.
    grow(height, flat->actualHeight() / scale);
    grow(width, flat->actualWidth() / scale);
    text->setWidth(width * scale);
}

Acad::ErrorStatus FramedText::setStyle(AcDbObjectId id, const TolvCommentInternal& comment)
{
    styleId = id;
    text->setTextStyle(id);
    double size = 0.0;
    // On failure the new style id is already kept, but the text height is still the old one.
    RETURN_IF_NOT_OK(getStyleSize(id, size));
    return text->setTextHeight(size * comment.scale());
}

void FramedText::drawText(AcGiWorldDraw* draw, const TolvCommentInternal& comment)
{
    placeText(*text, comment.location, comment);
    text->setWidth(width * comment.scale());
    draw->geometry().draw(text.get());
}

Acad::ErrorStatus FramedText::transformBy(const AcGeMatrix3d& matrix, TolvCommentInternal& comment)
{
    const Acad::ErrorStatus status = text->transformBy(matrix);
    // The comment's frame follows even if the text refuses the matrix; only the text's status is
    // returned.
    comment.transformFrame(matrix);
    return status;
}
