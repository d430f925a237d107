#include "FramedText.h"

#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"

void placeText(AcDbMText& text, const AcGePoint3d& location, const TolvCommentInternal& comment)
{
    text.setLocation(location);
    text.setNormal(comment.normal);
    text.setDirection(comment.flowDirection);
}

Acad::ErrorStatus getStyleSize(AcDbObjectId styleId, double& size)
{
    const AcDbObjectPointer<AcDbTextStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style)
        size = style->textSize();
    return style.openStatus();
}

void FramedText::growToText()
{
    // A copy lying flat at the origin is measured, so that the text's own placement plays no part and stays.
    const auto flat = std::make_unique<AcDbMText>();
    flat->copyFrom(text.get());
    flat->setLocation(AcGe::kOrigin);
    flat->setDirection(AcGe::kXAxis);
    flat->setNormal(AcGe::kZAxis);
    flat->setWidth(width);

    height = std::max(height, flat->actualHeight());
    width = std::max(width, flat->actualWidth());
    text->setWidth(width);
}

Acad::ErrorStatus FramedText::setStyle(AcDbObjectId id)
{
    styleId = id;
    text->setTextStyle(id);
    double size = 0.0;
    RETURN_IF_NOT_OK(getStyleSize(id, size));
    return text->setTextHeight(size);
}

void FramedText::drawText(AcGiWorldDraw* draw, const TolvCommentInternal& comment)
{
    placeText(*text, comment.location, comment);
    text->setWidth(width);
    draw->geometry().draw(text.get());
}

Acad::ErrorStatus FramedText::transformBy(const AcGeMatrix3d& matrix, TolvCommentInternal& comment)
{
    const Acad::ErrorStatus status = text->transformBy(matrix);
    comment.transformFrame(matrix);
    return status;
}
