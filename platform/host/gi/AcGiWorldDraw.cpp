/*
 * Supplies the defaults for drawables: traits stay unchanged, nothing is drawn, and the graphics
 * count as complete.
 */
#include "AcGiWorldDraw.h"

HOST_DEFINE_CLASS(AcGiDrawable, AcRxObject, nullptr);

void AcGiDrawable::setAttributes(AcGiSubEntityTraits& /*traits*/) const {}

bool AcGiDrawable::subWorldDraw(AcGiWorldDraw* /*draw*/)
{
    return true;
}
