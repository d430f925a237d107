/*
 * Implements the database's containers: dictionaries and symbol tables that map names to objects,
 * their records, and blocks that list entities. Adding to a container first gives the object to
 * the database, with the container as owner, and then records its id. Entries of erased objects
 * stay in memory but are skipped when they are looked up or listed. Each class reads its fields in
 * the order in which it writes them, base class first, and the two sides must be changed together.
 */
#include "AcDbContainers.h"

#include "AcDbDatabase.h"
#include "AcDbEntity.h"
#include "AcDbObjectPointer.h"
#include "AcGiTextStyle.h"
#include "FilerHelpers.h"
#include "HostError.h"

HOST_DEFINE_CLASS(AcDbDictionary, AcDbObject, acrxConstruct<AcDbDictionary>);
HOST_DEFINE_CLASS(AcDbSymbolTable, AcDbDictionary, acrxConstruct<AcDbSymbolTable>);
HOST_DEFINE_CLASS(AcDbSymbolTableRecord, AcDbObject, nullptr);
HOST_DEFINE_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, acrxConstruct<AcDbLayerTableRecord>);
HOST_DEFINE_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, acrxConstruct<AcDbLinetypeTableRecord>);
HOST_DEFINE_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, acrxConstruct<AcDbTextStyleTableRecord>);
HOST_DEFINE_CLASS(AcDbBlockTableRecord, AcDbObject, acrxConstruct<AcDbBlockTableRecord>);

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const
{
    assertReadEnabled();
    if (!key || !*key)
        return Acad::eInvalidInput;
    const auto entry = m_entries.find(std::wstring_view(key));
    // An erased object counts as absent although its entry is still in the map.
    if (entry == m_entries.end() || entry->second.isErased())
        return Acad::eKeyNotFound;
    id = entry->second;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id)
{
    assertWriteEnabled();
    if (!database())
        return Acad::eNoDatabase;
    AcDbObjectId holder;
    // A missing key is the one result that lets the call go on. A null or empty key comes back
    // from getAt as eInvalidInput and is passed on.
    if (const Acad::ErrorStatus lookup = getAt(key, holder); lookup != Acad::eKeyNotFound)
        return lookup == Acad::eOk ? Acad::eDuplicateKey : lookup;

    // Done before the map is touched, so a failure leaves the dictionary as it was.
    RETURN_IF_NOT_OK(database()->addAcDbObject(id, object, objectId()));
    // Assignment and not insertion, because the key may still hold the id of an erased object,
    // which has to be replaced.
    m_entries[key] = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbObject::dwgInFields(filer));
    AcDbObjectIdArray ids;
    RETURN_IF_NOT_OK(readIdList(filer, ids));
    // The old entries survive if reading the id list fails, but not if one of the keys that follow
    // it does.
    m_entries.clear();
    for (const AcDbObjectId id : ids) {
        std::wstring key;
        RETURN_IF_NOT_OK(readText(filer, key));
        // A repeated key is refused, as one of the two objects would otherwise drop out of the
        // dictionary.
        if (!m_entries.emplace(std::move(key), id).second)
            return Acad::eDuplicateKey;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbObject::dwgOutFields(filer));
    AcDbObjectIdArray ids;
    for (const auto& [key, id] : m_entries)
        ids.push_back(id);
    writeIdList(filer, ids);
    // The reader expects one key for each id, in the same order. Both loops walk the same map, and
    // keys of erased objects are left out, so writeIdList has to leave out the same ids.
    for (const auto& [key, id] : m_entries) {
        if (!id.isErased())
            filer->writeString(key.c_str());
    }
    // Reports a failure of the writes above, whose own results are not looked at.
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbObject::dwgInFields(filer));
    return readText(filer, m_name);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbObject::dwgOutFields(filer));
    return filer->writeString(m_name.c_str());
}

Acad::ErrorStatus findSymbol(AcDbObjectId tableId, const ACHAR* name, AcDbObjectId& id)
{
    const AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForRead);
    // If the table cannot be opened, the caller gets the reason for that and the id stays
    // untouched.
    return table ? table->getAt(name, id) : table.openStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbSymbolTableRecord::dwgInFields(filer));
    return filer->readBool(&m_hidden);
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbSymbolTableRecord::dwgOutFields(filer));
    return filer->writeBool(m_hidden);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbSymbolTableRecord::dwgInFields(filer));
    return filer->readDouble(&m_textSize);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbSymbolTableRecord::dwgOutFields(filer));
    return filer->writeDouble(m_textSize);
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* name)
{
    // The style is looked up by name in the working database, since the caller passes no database.
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database)
        return Acad::eNoDatabase;
    AcDbObjectId id;
    RETURN_IF_NOT_OK(findSymbol(database->textStyleTableId(), name, id));

    const AcDbObjectPointer<AcDbTextStyleTableRecord> record(id, AcDb::kForRead);
    // A record with a size of 0 sets no height, so the style keeps the one it came with: 2.5 is
    // copied, 0 is not.
    if (record && record->textSize() > 0.0)
        style.setTextSize(record->textSize());
    return record.openStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity)
{
    assertWriteEnabled();
    if (!database())
        return Acad::eNoDatabase;
    // As in a dictionary, the entity is listed only after the database has accepted it.
    RETURN_IF_NOT_OK(database()->addAcDbObject(id, entity, objectId()));
    m_entities.push_back(id);
    return Acad::eOk;
}

AcDbObjectIdArray AcDbBlockTableRecord::entityIds() const
{
    assertReadEnabled();
    // Filters a copy. The block's own list keeps erased ids, so an entity that is no longer erased
    // reappears in its old place.
    AcDbObjectIdArray ids = m_entities;
    std::erase_if(ids, [](AcDbObjectId id) { return id.isErased(); });
    return ids;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbObject::dwgInFields(filer));
    // The handles must rise strictly, which the check below tests on neighbours alone: 5, 7, 9
    // passes, while 5, 7, 7 and 7, 5 are refused.
    RETURN_IF_NOT_OK(readIdList(filer, m_entities));
    // Entities are appended as they get their handles. Listing one twice would multiply the work of drawing.
    if (std::ranges::adjacent_find(m_entities, std::greater_equal(), &AcDbObjectId::handle) != m_entities.end())
        return Acad::eDamagedData;
    // Looks at the objects themselves, so they must already exist when the block's fields are
    // read.
    const auto isEntity = [](AcDbObjectId id) { return id.stub()->object->isKindOf(AcDbEntity::desc()); };
    return std::ranges::all_of(m_entities, isEntity) ? Acad::eOk : Acad::eWrongClass;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbObject::dwgOutFields(filer));
    return writeIdList(filer, m_entities);
}

AcDbObjectIdArray modelSpaceEntities(AcDbDatabase& database)
{
    // Open only for the length of this call. The caller gets a copy of the ids and can open or
    // change the block itself.
    const AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database.modelSpaceId(), AcDb::kForRead);
    if (!modelSpace)
        throw HostError(std::wstring(L"model space: ") + acadErrorStatusText(modelSpace.openStatus()));
    return modelSpace->entityIds();
}
