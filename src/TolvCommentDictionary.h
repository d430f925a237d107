// The module's dictionary in a drawing, which holds the association reactor. A null database is the working one.
#pragma once

#include "AcDbObject.h"
#include "NivricExport.h"

NIVRIC_API Acad::ErrorStatus getCommentDict(AcDbObjectId& dictId, AcDbDatabase* db, bool create);
NIVRIC_API Acad::ErrorStatus getCommentDictEntry(const ACHAR* key, AcDbObjectId& id, AcDbDatabase* db);

/// Opens an entry for the caller to close. If there is none, `create` puts a new reactor there, open for write;
/// otherwise the call succeeds with a null `obj`.
Acad::ErrorStatus openCommentDictObject(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode, AcDbDatabase* db,
                                        bool create);

/// The working database's reactor, made on first use. If it cannot be made, `id` stays as it is.
void getCommentAssocReactorId(AcDbObjectId& id);
