#pragma once

#include "AcDbDwgFiler.h"
#include "AcGiWorldDraw.h"
#include "ScopedValue.h"

#include <windows.h>

namespace AcDb {
enum OpenMode { kForRead, kForWrite };
}

/// Something that a database can hold. There it is open for one writer, for up to 256 readers or not at all; outside
/// a database it always counts as open for write.
class HOST_API AcDbObject : public AcGiDrawable {
public:
    HOST_DECLARE_CLASS(AcDbObject);

    static constexpr int kMostReaders = 256;

    AcDbObjectId objectId() const { return m_id; }
    AcDbObjectId ownerId() const { return m_ownerId; }
    AcDbDatabase* database() const { return m_id.database(); }

    /// These abort the process if the object is not open in that mode. There is no undo stack to record into.
    void assertReadEnabled() const;
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);

    /// Whether it has been written to since it was added to its database or loaded.
    bool isModified() const { return m_modified; }

    /// Gives up one open, then tells the persistent reactors.
    Acad::ErrorStatus close();

    /// From being the only reader to being the writer, and back.
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();

    /// From now on the object does not open and is not saved.
    Acad::ErrorStatus erase();

    /// A reactor that is attached already stays attached once.
    Acad::ErrorStatus addPersistentReactor(AcDbObjectId reactorId);
    const AcDbObjectIdArray& persistentReactors() const { return m_reactors; }

    /// Called on a persistent reactor when an object that it is attached to has been closed.
    virtual void objectClosed(AcDbObjectId closedId);

    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    /// The class of this object's automation object; eNotApplicable if there is none.
    Acad::ErrorStatus getClassID(CLSID* classId) const { return subGetClassID(classId); }

protected:
    virtual Acad::ErrorStatus subGetClassID(CLSID* classId) const;

private:
    friend class AcDbDatabase;
    friend HOST_API Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, const AcRxClass*);

    void notifyClosed() const;

    AcDbObjectId m_id;
    AcDbObjectId m_ownerId;
    AcDbObjectIdArray m_reactors;
    Adesk::UInt16 m_readers = 0;
    bool m_hasWriter = true;
    bool m_modified = false;
};

/// Opens an object that is not erased and is a kind of `expected`, in constant time. `object` is null on failure.
HOST_API Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                          const AcRxClass* expected);

/// For the length of a scope, closing an object tells no reactor.
ScopedValue<bool> suspendCloseNotices();
