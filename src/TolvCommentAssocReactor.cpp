/*
 * Handles a close notification in two separate opens: the closed comment is held for read just
 * while its associate's id is copied, and is released before the associate is opened for write.
 */
#include "TolvCommentAssocReactor.h"

#include "AcDbObjectPointer.h"
#include "TolvComment.h"

NIVRIC_DEFINE_CLASS(TolvCommentAssocReactor, AcDbObject, L"VexalonCommentAssocReactor");

void TolvCommentAssocReactor::objectClosed(AcDbObjectId closedId)
{
    AcDbObjectId associateId;
    if (const AcDbObjectPointer<TolvComment> closed(closedId, AcDb::kForRead); closed)
        closed->associatedWith(associateId);
    if (const AcDbObjectPointer<TolvComment> associate(associateId, AcDb::kForWrite); associate)
        associate->modifiedAssociated();
}
