#include "AcDbDatabase.h"

#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"

#include <algorithm>
#include <limits>

HOST_DEFINE_CLASS(AcDbDatabase, AcRxObject, nullptr);

namespace {

template <typename T>
void addRoot(AcDbDatabase& database)
{
    const AcDbObjectPointer root(std::make_unique<T>());
    AcDbObjectId id;
    database.addAcDbObject(id, root.get());
}

template <typename Record>
void addSymbol(AcDbObjectId tableId, const ACHAR* name)
{
    const AcDbObjectPointer record(std::make_unique<Record>(name));
    AcDbObjectId id;
    AcDbObjectPointer<AcDbSymbolTable>(tableId, AcDb::kForWrite)->add(id, record.get());
}

} // namespace

AcDbDatabase::AcDbDatabase(Contents contents)
{
    if (contents == Contents::nothing)
        return;

    addRoot<AcDbDictionary>(*this);
    addRoot<AcDbSymbolTable>(*this);
    addRoot<AcDbSymbolTable>(*this);
    addRoot<AcDbSymbolTable>(*this);
    addRoot<AcDbBlockTableRecord>(*this);

    addSymbol<AcDbLayerTableRecord>(layerTableId(), L"0");
    for (const ACHAR* name : {L"ByLayer", L"ByBlock", L"Continuous"})
        addSymbol<AcDbLinetypeTableRecord>(linetypeTableId(), name);
    addSymbol<AcDbTextStyleTableRecord>(textStyleTableId(), L"STANDARD");
}

AcDbDatabase::~AcDbDatabase() = default;

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode)
{
    AcDbObjectPointer<AcDbDictionary> opened(namedObjectsDictionaryId(), mode);
    dictionary = opened.release();
    return opened.openStatus();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object, AcDbObjectId ownerId)
{
    if (!object)
        return Acad::eInvalidInput;
    if (!object->m_id.isNull())
        return Acad::eAlreadyInDatabase;
    if (m_handseed == std::numeric_limits<AcDbHandle>::max())
        return Acad::eOutOfHandles;

    AcDbStub& stub = m_stubs.emplace_back(); // May throw, so the object is taken over only afterwards.
    stub = {std::unique_ptr<AcDbObject>(object), this, m_handseed++};
    id = object->m_id = AcDbObjectId(&stub);
    object->m_ownerId = ownerId;
    object->m_modified = false;
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::idOf(AcDbHandle handle)
{
    if (handle == 0)
        return {};
    // Until something has been erased and saved away there are no gaps, and no search is needed.
    if (handle <= m_stubs.size() && m_stubs[handle - 1].handle == handle)
        return AcDbObjectId(&m_stubs[handle - 1]);

    const auto found = std::ranges::lower_bound(m_stubs, handle, {}, &AcDbStub::handle);
    return found != m_stubs.end() && found->handle == handle ? AcDbObjectId(&*found) : AcDbObjectId();
}

AcDbObjectIdArray AcDbDatabase::objectIds()
{
    AcDbObjectIdArray ids;
    ids.reserve(m_stubs.size());
    for (AcDbStub& stub : m_stubs) {
        if (!stub.erased)
            ids.emplace_back(&stub);
    }
    return ids;
}

Acad::ErrorStatus AcDbDatabase::setHandseed(AcDbHandle handseed)
{
    if (handseed < m_handseed)
        return Acad::eInvalidInput;
    m_handseed = handseed;
    return Acad::eOk;
}

void AcDbDatabase::markUnmodified()
{
    for (const AcDbStub& stub : m_stubs)
        stub.object->m_modified = false;
}

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}
