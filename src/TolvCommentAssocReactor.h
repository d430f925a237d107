#pragma once

#include "AcDbObject.h"
#include "RuntimeClass.h"

/// The one reactor of a drawing, attached to every comment that another is persistently associated with. When such a
/// comment is closed, the reactor tells that comment's own associate.
class TolvCommentAssocReactor : public AcDbObject {
public:
    NIVRIC_DECLARE_CLASS(TolvCommentAssocReactor);

    void objectClosed(AcDbObjectId closedId) override;
};
