#pragma once

#include "AcDbObject.h"

#include <deque>
#include <memory>

class AcDbDictionary;

/// What an object id points at.
struct AcDbStub {
    std::unique_ptr<AcDbObject> object;
    AcDbDatabase* database = nullptr;
    AcDbHandle handle = 0;
    bool erased = false;
};

/// A drawing in memory. It owns its objects.
class HOST_API AcDbDatabase : public AcRxObject {
public:
    HOST_DECLARE_CLASS(AcDbDatabase);

    enum class Contents {
        defaults, ///< The five root objects, layer "0", the basic linetypes and the text style "STANDARD".
        nothing,  ///< For a loader to fill.
    };

    explicit AcDbDatabase(Contents contents = Contents::defaults);
    ~AcDbDatabase() override;

    // The root objects have the same handles in every drawing.
    AcDbObjectId namedObjectsDictionaryId() { return idOf(1); }
    AcDbObjectId layerTableId() { return idOf(2); }
    AcDbObjectId linetypeTableId() { return idOf(3); }
    AcDbObjectId textStyleTableId() { return idOf(4); }
    AcDbObjectId modelSpaceId() { return idOf(5); }

    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode);

    /// On success the database owns `object`, which stays open for write.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object, AcDbObjectId ownerId = {});

    /// Null if no object has that handle.
    AcDbObjectId idOf(AcDbHandle handle);

    /// All objects that are not erased, by ascending handle.
    AcDbObjectIdArray objectIds();

    /// The handle that the next object gets. It only goes up, so that no handle is ever used twice.
    AcDbHandle handseed() const { return m_handseed; }
    Acad::ErrorStatus setHandseed(AcDbHandle handseed);

    void markUnmodified();

private:
    std::deque<AcDbStub> m_stubs; // By ascending handle.
    AcDbHandle m_handseed = 1;
};

class HOST_API AcDbHostApplicationServices {
public:
    /// The drawing that is being worked on; null if there is none.
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }

    /// Makes `database` the working one for the length of a scope.
    ScopedValue<AcDbDatabase*> workOn(AcDbDatabase* database) { return {m_workingDatabase, database}; }

private:
    AcDbDatabase* m_workingDatabase = nullptr;
};

HOST_API AcDbHostApplicationServices* acdbHostApplicationServices();

/// Wherever a database may be null, null means the working one.
inline AcDbDatabase* orWorkingDatabase(AcDbDatabase* database)
{
    return database ? database : acdbHostApplicationServices()->workingDatabase();
}
