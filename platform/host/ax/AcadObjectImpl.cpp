/*
 * Reads and writes the generic properties of database objects for automation, through the frames
 * readObject and writeObject. The layer functions open the id as an entity, so any other object is
 * refused.
 */
#include "AcadObjectImpl.h"

#include "AcDbContainers.h"
#include "AcDbEntity.h"
#include "AxAccess.h"

HRESULT AcAxGetObjectName(AcDbObjectId id, BSTR* name)
{
    return readObject<AcDbObject>(id, name, [&](AcDbObject& object) { return answerText(name, object.isA()->name()); });
}

HRESULT AcAxGetHandle(AcDbObjectId id, BSTR* handle)
{
    return readObject<AcDbObject>(id, handle, [&](AcDbObject&) { return answerText(handle, handleText(id.handle())); });
}

HRESULT AcAxGetLayer(AcDbObjectId id, BSTR* name)
{
    return readObject<AcDbEntity>(id, name, [&](AcDbEntity& entity) {
        const AcDbObjectPointer<AcDbLayerTableRecord> layer(entity.layerId(), AcDb::kForRead);
        // A layer record that cannot be opened is reported as layer "0", not as a failure.
        return answerText(name, layer ? layer->name() : L"0");
    });
}

HRESULT AcAxPutLayer(AcDbObjectId id, BSTR name)
{
    return writeObject<AcDbEntity>(
        id, [&](AcDbEntity& entity) { return entity.setLayer(name) == Acad::eOk ? S_OK : E_INVALIDARG; });
}
