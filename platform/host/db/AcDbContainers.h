// The objects that own other objects (dictionaries, symbol tables, model space), and the symbol tables' records.
#pragma once

#include "AcDbObject.h"
#include "Unicode.h"

#include <map>

class AcDbEntity;
class AcGiTextStyle;

/// Owns objects by name, without regard to case. An entry whose object is erased counts as missing.
class HOST_API AcDbDictionary : public AcDbObject {
public:
    HOST_DECLARE_CLASS(AcDbDictionary);

    /// `id` is written on success only.
    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;

    /// Adds a new object to the dictionary's database under a key that is free. The object stays open for write.
    Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    std::map<std::wstring, AcDbObjectId, LessIgnoringCase> m_entries;
};

class HOST_API AcDbSymbolTableRecord : public AcDbObject {
public:
    HOST_DECLARE_CLASS(AcDbSymbolTableRecord);

    explicit AcDbSymbolTableRecord(const ACHAR* name = L"") : m_name(name) {}

    const ACHAR* name() const { return m_name.c_str(); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    std::wstring m_name;
};

/// A dictionary of records, each under its own name.
class HOST_API AcDbSymbolTable : public AcDbDictionary {
public:
    HOST_DECLARE_CLASS(AcDbSymbolTable);

    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record) { return setAt(record->name(), record, id); }
};

/// Looks `name` up in the symbol table `tableId`.
HOST_API Acad::ErrorStatus findSymbol(AcDbObjectId tableId, const ACHAR* name, AcDbObjectId& id);

class HOST_API AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    HOST_DECLARE_CLASS(AcDbLayerTableRecord);

    explicit AcDbLayerTableRecord(const ACHAR* name = L"", bool hidden = false)
        : AcDbSymbolTableRecord(name), m_hidden(hidden)
    {}

    /// Entities go on a hidden layer only when their caller allows it.
    bool isHidden() const { return m_hidden; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    bool m_hidden;
};

class HOST_API AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    HOST_DECLARE_CLASS(AcDbLinetypeTableRecord);

    using AcDbSymbolTableRecord::AcDbSymbolTableRecord;
};

class HOST_API AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    HOST_DECLARE_CLASS(AcDbTextStyleTableRecord);

    explicit AcDbTextStyleTableRecord(const ACHAR* name = L"", double textSize = 0.0)
        : AcDbSymbolTableRecord(name), m_textSize(textSize)
    {}

    /// 0.0 if the style leaves the size to its texts.
    double textSize() const { return m_textSize; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    double m_textSize;
};

/// Sets `style` from the working database's text style of that name, and leaves it alone if there is none.
HOST_API Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* name);

/// Owns entities, in drawing order. A drawing has one: its model space.
class HOST_API AcDbBlockTableRecord : public AcDbObject {
public:
    HOST_DECLARE_CLASS(AcDbBlockTableRecord);

    /// Adds a new entity to the record's database. The entity stays open for write.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);

    /// The entities that are not erased.
    AcDbObjectIdArray entityIds() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcDbObjectIdArray m_entities;
};

/// The entities of a drawing's model space. Throws HostError if that cannot be opened.
HOST_API AcDbObjectIdArray modelSpaceEntities(AcDbDatabase& database);
