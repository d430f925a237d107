/*
 * Keeps count of who has an object open and enforces it. acdbOpenObject checks the id and the
 * class, then registers one writer or one more reader; close takes that back and calls
 * objectClosed on the attached reactors. Methods that change or file an object first assert the
 * matching mode, and a failed assertion ends the process instead of returning a status. One flag
 * for the whole file silences the close notices.
 */
#include "AcDbObject.h"

#include "AcDbDatabase.h"
#include "AcDbObjectPointer.h"
#include "FilerHelpers.h"
#include "HostServices.h"

#include <algorithm>

HOST_DEFINE_CLASS(AcDbObject, AcGiDrawable, nullptr);

namespace {

bool gCloseNoticesSuspended = false;

[[noreturn]] void abortNotOpen(const AcDbObject& object, const ACHAR* mode)
{
    acrx_abort((L"Object " + handleText(object.objectId().handle()) + L" is not open for " + mode).c_str());
}

} // namespace

ScopedValue<bool> suspendCloseNotices()
{
    return {gCloseNoticesSuspended, true};
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, const AcRxClass* expected)
{
    object = nullptr;
    if (id.isNull())
        return Acad::eNullObjectId;
    if (id.isErased())
        return Acad::eWasErased;

    AcDbObject& target = *id.stub()->object;
    if (!target.isKindOf(expected))
        return Acad::eWrongClass;
    // A writer excludes any further open, a second writer included, so this comes before the mode
    // is looked at.
    if (target.m_hasWriter)
        return Acad::eWasOpenForWrite;

    if (mode == AcDb::kForWrite) {
        if (target.m_readers > 0)
            return Acad::eWasOpenForRead;
        target.m_hasWriter = true;
    } else {
        if (target.m_readers == AcDbObject::kMostReaders)
            return Acad::eTooManyReaders;
        ++target.m_readers;
    }
    object = &target;
    return Acad::eOk;
}

void AcDbObject::assertReadEnabled() const
{
    if (!m_hasWriter && m_readers == 0)
        abortNotOpen(*this, L"read");
}

void AcDbObject::assertWriteEnabled(bool /*autoUndo*/, bool recordModified)
{
    if (!m_hasWriter)
        abortNotOpen(*this, L"write");
    // Once set, the flag stays: a later call with recordModified false does not clear it.
    m_modified = m_modified || recordModified;
}

Acad::ErrorStatus AcDbObject::close()
{
    // Outside a database m_hasWriter must stay true, so this returns before it is touched.
    if (m_id.isNull())
        return Acad::eNoDatabase;

    if (m_hasWriter)
        m_hasWriter = false;
    else if (m_readers > 0)
        --m_readers;
    else
        return Acad::eNotOpen;

    if (!gCloseNoticesSuspended)
        notifyClosed();
    return Acad::eOk;
}

// Runs after the open has been given up. The suspension keeps the closing of each reactor from
// starting another round of notices. A reactor that does not open, such as an erased one, is
// skipped.
void AcDbObject::notifyClosed() const
{
    // A reactor is free to open and close this object again, and even to attach reactors to it.
    const auto suspended = suspendCloseNotices();
    // An index and a fresh size() survive a reallocation of m_reactors; a reactor attached during
    // the loop is called too.
    for (std::size_t i = 0; i < m_reactors.size(); ++i) {
        if (const AcDbObjectPointer<AcDbObject> reactor(m_reactors[i], AcDb::kForRead); reactor)
            reactor->objectClosed(m_id);
    }
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (m_hasWriter)
        return Acad::eWasOpenForWrite;
    if (m_readers != 1)
        return m_readers == 0 ? Acad::eNotOpen : Acad::eTooManyReaders;
    // The one reader's open turns into the writer's. A count left at 1 would outlast the close.
    m_readers = 0;
    m_hasWriter = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (m_id.isNull())
        return Acad::eNoDatabase;
    if (!m_hasWriter)
        return Acad::eNotOpen;
    m_hasWriter = false;
    m_readers = 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase()
{
    assertWriteEnabled();
    if (m_id.isNull())
        return Acad::eNoDatabase;
    // Only the stub is marked. The object is still open, and its holder closes it as usual.
    m_id.stub()->erased = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::addPersistentReactor(AcDbObjectId reactorId)
{
    assertWriteEnabled();
    if (reactorId.isNull())
        return Acad::eNullObjectId;
    if (reactorId.database() != database())
        return Acad::eWrongDatabase;
    if (std::ranges::find(m_reactors, reactorId) == m_reactors.end())
        m_reactors.push_back(reactorId);
    return Acad::eOk;
}

void AcDbObject::objectClosed(AcDbObjectId /*closedId*/) {}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    // The status is not looked at here; in BinaryFiler a failure sticks, so readIdList returns it.
    filer->readSoftPointerId(&m_ownerId);
    const AcDbObjectIdArray attachedEarlier = std::exchange(m_reactors, {});
    RETURN_IF_NOT_OK(readIdList(filer, m_reactors));

    // In a load they come from the objects that were read before this one. Any other filer restores a former state.
    if (filer->filerType() == AcDb::kFileFiler) {
        // Duplicates drop out: A and B from the file plus B and C attached earlier give A, B, C.
        for (const AcDbObjectId reactorId : attachedEarlier)
            addPersistentReactor(reactorId);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    filer->writeSoftPointerId(m_ownerId);
    return writeIdList(filer, m_reactors);
}

Acad::ErrorStatus AcDbObject::subGetClassID(CLSID* /*classId*/) const
{
    return Acad::eNotApplicable;
}
