/*
 * Finds one dictionary among the drawing's named objects, and the association reactor inside it,
 * and makes either on demand. Lookups run from the database through the named objects to the
 * comment dictionary and its entry. Dictionaries are opened for read and upgraded just for an
 * insertion, so a plain lookup leaves the drawing unchanged.
 */
#include "TolvCommentDictionary.h"

#include "AcDbContainers.h"
#include "AcDbDatabase.h"
#include "AcDbObjectPointer.h"
#include "TolvCommentAssocReactor.h"

namespace {

// Drawings store these keys.
constexpr ACHAR kCommentDictKey[] = L"TolvCommentDict_1BABAE1A-ADA7-4FC8-AC69-238135B06F28";
constexpr ACHAR kAssocReactorKey[] = L"TolvCommentAssocReactor_9B275F2E-A5EA-4ae7-AB34-02DD86BCA1E5";

} // namespace

Acad::ErrorStatus getCommentDict(AcDbObjectId& dictId, AcDbDatabase* db, bool create)
{
    db = orWorkingDatabase(db);
    if (!db)
        return Acad::eNoDatabase;

    AcDbObjectPointer<AcDbDictionary> namedObjects;
    RETURN_IF_NOT_OK(db->getNamedObjectsDictionary(namedObjects.put(), AcDb::kForRead));
    const Acad::ErrorStatus lookup = namedObjects->getAt(kCommentDictKey, dictId);
    // Success and every failure other than a missing key end here, so a new dictionary is never
    // put in place of one that merely could not be looked up.
    if (lookup != Acad::eKeyNotFound || !create)
        return lookup;

    RETURN_IF_NOT_OK(namedObjects->upgradeOpen());
    AcDbObjectPointer dictionary(std::make_unique<AcDbDictionary>());
    RETURN_IF_NOT_OK(namedObjects->setAt(kCommentDictKey, dictionary.get(), dictId));
    dictionary.close();
    return namedObjects->downgradeOpen();
}

Acad::ErrorStatus getCommentDictEntry(const ACHAR* key, AcDbObjectId& id, AcDbDatabase* db)
{
    AcDbObjectId dictId;
    RETURN_IF_NOT_OK(getCommentDict(dictId, db, false));
    const AcDbObjectPointer<AcDbDictionary> dictionary(dictId, AcDb::kForRead);
    RETURN_IF_NOT_OK(dictionary.openStatus());
    return dictionary->getAt(key, id);
}

Acad::ErrorStatus openCommentDictObject(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode, AcDbDatabase* db,
                                        bool create)
{
    AcDbObjectId dictId;
    RETURN_IF_NOT_OK(getCommentDict(dictId, db, create));
    AcDbObjectPointer<AcDbDictionary> dictionary(dictId, AcDb::kForRead);
    RETURN_IF_NOT_OK(dictionary.openStatus());

    obj = nullptr;
    AcDbObjectId id;
    if (dictionary->getAt(key, id) == Acad::eOk)
        obj = AcDbObjectPointer<AcDbObject>(id, mode).release();

    if (!obj && create && dictionary->upgradeOpen() == Acad::eOk) {
        AcDbObjectPointer reactor(std::make_unique<TolvCommentAssocReactor>());
        RETURN_IF_NOT_OK(dictionary->setAt(key, reactor.get(), id));
        dictionary->downgradeOpen();
        // Gives the open reactor to the caller. Without release() the smart pointer would close it
        // on leaving this block.
        obj = reactor.release();
    }
    return dictionary.close();
}

void getCommentAssocReactorId(AcDbObjectId& id)
{
    if (getCommentDictEntry(kAssocReactorKey, id, nullptr) == Acad::eOk)
        return;
    AcDbObjectPointer<AcDbObject> reactor;
    // The pointer is tested as well as the status, because the call can succeed with a null object
    // when the dictionary could not be upgraded for writing.
    if (openCommentDictObject(kAssocReactorKey, reactor.put(), AcDb::kForWrite, nullptr, true) == Acad::eOk && reactor)
        id = reactor->objectId();
}
