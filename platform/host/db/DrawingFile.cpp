/*
 * Saves a database as a header and one record for each object, and loads it back. Loading takes
 * two passes, because records refer to one another by handle: makeObjects creates the objects
 * under their stored handles, and readFields then fills them, when references can be resolved.
 * Both directions share checkClass and checkRoots, hold back close notices and send a message
 * through the dynamic linker before they start. A status other than eOk ends in a HostError.
 */
#include "DrawingFile.h"

#include "AcDbContainers.h"
#include "AcDbEntity.h"
#include "AcDbObjectPointer.h"
#include "AcRxDynamicLinker.h"
#include "FilerHelpers.h"
#include "Files.h"
#include "HostError.h"

namespace {

constexpr std::string_view kSignature = "REFDRAW\n";
constexpr Adesk::UInt32 kFormatVersion = 1;

[[noreturn]] void failAt(AcDbHandle handle, std::wstring_view className, std::wstring_view reason)
{
    throw HostError(L"object " + handleText(handle) + L" (" + std::wstring(className) + L"): " + std::wstring(reason));
}

[[noreturn]] void failAt(AcDbObjectId id, std::wstring_view reason)
{
    // Takes the class name from the object, so its class must be registered by now; that is why
    // checkClass runs before any check on an id.
    failAt(id.handle(), id.stub()->object->isA()->name(), reason);
}

void check(AcDbObjectId id, Acad::ErrorStatus status)
{
    if (status != Acad::eOk)
        failAt(id, acadErrorStatusText(status));
}

// What a drawing must be like to load. A save checks the same, so as not to put one that does not in a good one's
// place.

void checkClass(AcDbHandle handle, const ACHAR* className, const AcRxClass* descriptor)
{
    if (!descriptor)
        failAt(handle, className, L"unknown class");
    // Without a constructor the load could not create the object again, so a save refuses it as
    // well.
    if (!descriptor->isDerivedFrom(AcDbObject::desc()) || !descriptor->registration().constructor)
        failAt(handle, className, L"a drawing cannot hold an object of this class");
}

void checkRoots(AcDbDatabase& database)
{
    const std::pair<AcDbObjectId, const AcRxClass*> roots[] = {
        {database.namedObjectsDictionaryId(), AcDbDictionary::desc()},
        {database.layerTableId(), AcDbSymbolTable::desc()},
        {database.linetypeTableId(), AcDbSymbolTable::desc()},
        {database.textStyleTableId(), AcDbSymbolTable::desc()},
        {database.modelSpaceId(), AcDbBlockTableRecord::desc()},
    };
    for (const auto& [id, expected] : roots) {
        // The order matters: only an id that is not null has a stub to follow.
        if (id.isNull() || id.isErased() || !id.stub()->object->isKindOf(expected))
            throw HostError(std::wstring(L"a root object is missing: ") + expected->name());
    }
}

void writeRecord(const ByteSink& sink, BinaryFiler& filer, AcDbObjectId id)
{
    const AcRxClass* descriptor = id.stub()->object->isA(); // Null until the object's module has started.
    checkClass(id.handle(), descriptor ? descriptor->name() : L"not registered", descriptor);
    // An object that is still open for write does not open here, and the whole save fails with its
    // name.
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    check(id, object.openStatus());

    // One filer serves all records and reuses its buffer, so whatever it holds must have gone to
    // the sink before this.
    filer.discardWritten();
    filer.writeString(descriptor->name());
    filer.writeHandle(id.handle());
    const std::size_t sizeWithoutFields = filer.written().size();
    check(id, object->dwgOutFields(&filer));
    check(id, filer.filerStatus());
    // AcDbObject::dwgOutFields alone files 12 bytes, an owner handle and a reactor count, so an
    // unchanged size means that not even that was written.
    if (filer.written().size() == sizeWithoutFields)
        failAt(id, L"it filed nothing");

    // The length is known last, but goes first.
    const std::size_t length = filer.written().size();
    // The length is appended and the two parts go out in reverse. For a record of 50 bytes, bytes
    // 50 to 53 are sent first and then 0 to 49; the length does not count itself.
    filer.writeUInt32(static_cast<Adesk::UInt32>(length));
    sink(filer.written().subspan(length));
    sink(filer.written().first(length));
}

/// An object that has been made but not yet read.
struct PendingObject {
    AcDbObjectId id;
    // What follows the class name and the handle, as a view into the input, which must therefore
    // outlive the reader.
    ByteView fields;
};

class DrawingReader {
public:
    // The filer needs no database, since neither the header nor a record's class name and handle
    // contain ids.
    explicit DrawingReader(ByteView bytes) : m_file(AcDb::kFileFiler, nullptr, bytes) {}

    std::unique_ptr<AcDbDatabase> read()
    {
        const auto working = acdbHostApplicationServices()->workOn(m_database.get());
        makeObjects();
        // Checked when the objects exist but before any field is read, so that dwgInFields can
        // count on the roots.
        checkRoots(*m_database);
        // Entities may look things up while they are read, so dictionaries and tables come first.
        std::ranges::for_each(m_otherObjects, readFields);
        std::ranges::for_each(m_entities, readFields);
        // Reading asserts write access, which marks the objects as modified.
        m_database->markUnmodified();
        // The database leaves the reader here, so read() works only once.
        return std::move(m_database);
    }

private:
    void makeObjects()
    {
        // An input shorter than the signature yields an empty view, which is unequal too.
        if (!std::ranges::equal(m_file.readBytes(kSignature.size()), kSignature))
            throw HostError("not a drawing");
        Adesk::UInt32 version = 0;
        AcDbHandle handseed = 0;
        Adesk::UInt32 count = 0;
        m_file.readUInt32(&version);
        m_file.readHandle(&handseed);
        // A failure of the two reads before this one sticks in the filer and shows up here.
        if (m_file.readUInt32(&count) != Acad::eOk)
            throw HostError("the file is cut off in its header");
        if (version != kFormatVersion)
            throw HostError("unreadable format version " + std::to_string(version));

        for (Adesk::UInt32 made = 0; made < count; ++made) {
            Adesk::UInt32 length = 0;
            m_file.readUInt32(&length);
            const ByteView record = m_file.readBytes(length);
            if (m_file.filerStatus() != Acad::eOk) {
                // m_file has failed and delivers nothing more, but its unread bytes are still in
                // place. A fresh filer tries to get the name and handle from them for a better
                // message.
                BinaryFiler rest(AcDb::kFileFiler, nullptr, m_file.unread());
                if (AcDbHandle handle = 0; readIdentity(rest, handle))
                    failAt(handle, m_className, L"the file is cut off in its record");
                throw HostError("the file is cut off in record " + position(made, count));
            }
            if (!makeObject(record))
                throw HostError("damaged record " + position(made, count));
        }
        if (!m_file.unread().empty())
            throw HostError("there is data after the last record");
        if (m_database->setHandseed(handseed) != Acad::eOk)
            throw HostError("the handseed is below a handle in use");
    }

    static std::string position(Adesk::UInt32 index, Adesk::UInt32 count)
    {
        return std::to_string(index + 1) + " of " + std::to_string(count);
    }

    bool readIdentity(BinaryFiler& record, AcDbHandle& handle)
    {
        // If this fails, m_className may still hold the previous record's name, but then
        // readHandle fails as well and the name goes unused.
        readText(&record, m_className);
        return record.readHandle(&handle) == Acad::eOk;
    }

    /// False if the record does not even say which object it is.
    bool makeObject(ByteView record)
    {
        BinaryFiler filer(AcDb::kFileFiler, nullptr, record);
        AcDbHandle handle = 0;
        if (!readIdentity(filer, handle))
            return false;

        const AcRxClass* descriptor = acrxFindAcRxClass(m_className.c_str());
        checkClass(handle, m_className.c_str(), descriptor);
        // Until the database takes the object, an exception deletes it through this pointer.
        // Afterwards the pointer closes it instead, and readFields can open it.
        const AcDbObjectPointer object(std::unique_ptr<AcDbObject>(AcDbObject::cast(descriptor->create())));
        if (!object)
            failAt(handle, m_className, L"out of memory");

        AcDbObjectId id;
        // Moving the seed to the stored handle makes the database give the object that same
        // handle. This needs records in ascending order, so a repeated or lower handle is an
        // error.
        if (m_database->setHandseed(handle) != Acad::eOk || m_database->addAcDbObject(id, object.get()) != Acad::eOk)
            failAt(handle, m_className, L"its handle is out of order");
        (AcDbEntity::cast(object.get()) ? m_entities : m_otherObjects).push_back({id, filer.unread()});
        return true;
    }

    static void readFields(const PendingObject& pending)
    {
        const AcDbObjectPointer<AcDbObject> object(pending.id, AcDb::kForWrite);
        check(pending.id, object.openStatus());
        // Unlike the filer in makeObject this one gets the database, because fields contain ids.
        BinaryFiler filer(AcDb::kFileFiler, pending.id.database(), pending.fields);
        check(pending.id, object->dwgInFields(&filer));
        check(pending.id, filer.filerStatus());
        // Leftover bytes mean that dwgInFields read less than was filed for this object.
        if (!filer.unread().empty())
            failAt(pending.id, L"its record was not read to its end");
    }

    BinaryFiler m_file;
    std::unique_ptr<AcDbDatabase> m_database = std::make_unique<AcDbDatabase>(AcDbDatabase::Contents::nothing);
    AcArray<PendingObject> m_entities;
    AcArray<PendingObject> m_otherObjects;
    std::wstring m_className; // Kept from record to record for its buffer.
};

} // namespace

void saveDrawing(AcDbDatabase& database, const ByteSink& sink)
{
    const auto suspended = suspendCloseNotices();
    // Sent before the ids are collected, so that changes made in response are saved too.
    AcRxDynamicLinker::instance().sendToAll(AcRx::kSaveMsg);
    checkRoots(database);

    const AcDbObjectIdArray ids = database.objectIds();
    BinaryFiler filer(AcDb::kFileFiler, &database);
    filer.writeUInt32(kFormatVersion);
    filer.writeHandle(database.handseed());
    // With the 8 bytes of the signature, the version, handseed and count make up the 24 of
    // kDrawingHeaderSize.
    filer.writeUInt32(static_cast<Adesk::UInt32>(ids.size()));

    sink(bytesOf(kSignature));
    sink(filer.written());
    for (const AcDbObjectId id : ids)
        writeRecord(sink, filer, id);
}

Bytes saveDrawing(AcDbDatabase& database)
{
    Bytes bytes;
    saveDrawing(database, [&](ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); });
    return bytes;
}

std::unique_ptr<AcDbDatabase> loadDrawing(ByteView bytes)
{
    const auto suspended = suspendCloseNotices();
    AcRxDynamicLinker::instance().sendToAll(AcRx::kLoadDwgMsg);
    return DrawingReader(bytes).read();
}

void saveDrawingFile(AcDbDatabase& database, const std::filesystem::path& path)
{
    replaceFile(path, [&](const ByteSink& sink) { namingTheFile(path, [&] { saveDrawing(database, sink); }); });
}

std::unique_ptr<AcDbDatabase> loadDrawingFile(const std::filesystem::path& path)
{
    // Stays alive for the whole load, because the reader's pending records are views into it.
    const Bytes bytes = readFile(path);
    return namingTheFile(path, [&] { return loadDrawing(bytes); });
}
