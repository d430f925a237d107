// Takes any bytes as a drawing. They may be refused; but what loads must draw, measure, transform, save and load again.
#include "AcDbEntity.h"
#include "AcDbObjectPointer.h"
#include "BuiltInModule.h"
#include "DrawRecorder.h"
#include "DrawingFile.h"
#include "HostError.h"
#include "HostServices.h"
#include "SvgWriter.h"

#include <cstring>
#include <random>

// libFuzzer provides this function but no header for it, so it is declared here.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

void exercise(AcDbDatabase& database)
{
    const auto working = acdbHostApplicationServices()->workOn(&database);
    for (const AcDbObjectId id : database.objectIds()) {
        const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (!entity)
            continue;
        DrawRecorder recorder;
        recorder.draw(entity.get());
        for (const Primitive& primitive : recorder.takePrimitives()) {
            // Aborting turns a bad arc into a crash, which is what the fuzzer reports. Only arcs
            // are held to this.
            if (primitive.kind == Primitive::Kind::arc &&
                !std::ranges::all_of(primitive.points, &AcGePoint3d::isFinite))
                acrx_abort(L"an arc is not finite");
        }
        AcDbExtents extents;
        // The result is ignored: an entity may fail to give extents, as long as the call returns.
        entity->getGeomExtents(extents);
        entity->transformBy(AcGeMatrix3d::rotation(1.0, {1.0, 2.0, 3.0}));
    }

    renderSvg(database);

    const Bytes saved = saveDrawing(database);
    // This runs outside the try block of LLVMFuzzerTestOneInput, so a saved drawing that is
    // refused here ends the run as a failure, unlike refused input.
    loadDrawing(saved);
}

/// Where one record's length stands, and where its object's fields lie.
struct RecordPlace {
    std::size_t length;
    std::size_t fields;
    std::size_t end;
};

// Walks the records by their lengths. With a length at 100 that says 50, a name of 10 characters
// and a handle of 8 bytes, the fields start at 104 + 4 + 20 + 8 = 136 and end at 154.
AcArray<RecordPlace> findRecords(ByteView drawing)
{
    AcArray<RecordPlace> records;
    BinaryFiler file(AcDb::kFileFiler, nullptr, drawing);
    const auto position = [&] { return drawing.size() - file.unread().size(); };
    file.readBytes(kDrawingHeaderSize);
    for (Adesk::UInt32 length = 0, nameLength = 0; file.readUInt32(&length) == Acad::eOk;) {
        const std::size_t start = position();
        // A filer over this record alone, so a wild name length cannot run on into the next
        // record.
        BinaryFiler record(AcDb::kFileFiler, nullptr, file.readBytes(length));
        record.readUInt32(&nameLength);
        record.readBytes(sizeof(char16_t) * nameLength + sizeof(AcDbHandle));
        if (!record.unread().empty() && record.filerStatus() == Acad::eOk)
            records.push_back({start - sizeof length, position() - record.unread().size(), position()});
    }
    return records;
}

/// Numbers that geometry is bad at, and that flipping bits seldom makes.
void plantOddNumber(Bytes& fields, std::minstd_rand& random)
{
    constexpr double kOdd[] = {0.0,   -1.0,  2.0,    1e-320,   1e-160,    1e-11, 1e9,
                               1e154, 1e308, -1e308, HUGE_VAL, -HUGE_VAL, NAN};
    // Any byte offset will do, aligned or not, which is why the number is copied as bytes. Fields
    // shorter than a double stay as they are.
    if (fields.size() >= sizeof(double))
        std::memcpy(&fields[random() % (fields.size() - sizeof(double) + 1)], &kOdd[random() % std::size(kOdd)],
                    sizeof(double));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startBuiltInModule();
    AcArray<std::wstring> reports;
    const auto quiet = captureCommandLine(reports);

    std::unique_ptr<AcDbDatabase> database;
    try {
        database = loadDrawing({data, size});
    } catch (const HostError&) {
        return 0;
    }
    exercise(*database);
    return 0;
}

/// Mostly changes the fields of one object and keeps its record's length right, so that the damage gets past the
/// container and reaches the classes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    const AcArray<RecordPlace> records = findRecords({data, size});
    // One time in ten the whole input is changed, so the container gets its share. Past this check
    // maxSize - size cannot wrap around.
    if (records.empty() || size > maxSize || random() % 10 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const RecordPlace record = records[random() % records.size()];
    const std::size_t oldSize = record.end - record.fields;
    Bytes fields(data + record.fields, data + record.end);
    if (random() % 3 == 0) {
        plantOddNumber(fields, random);
    } else {
        // Lends the mutator all the free room. With a size of 200, a limit of 260 and 18 bytes of
        // fields, it gets 78 bytes, and 200 - 18 + 78 is just 260.
        fields.resize(oldSize + maxSize - size);
        fields.resize(LLVMFuzzerMutate(fields.data(), oldSize, fields.size()));
    }

    const std::size_t newEnd = record.fields + fields.size();
    // The length does not count its own four bytes: fields from 136 to 166, with the length at
    // 100, give 62.
    const auto length = static_cast<Adesk::UInt32>(newEnd - record.length - sizeof(Adesk::UInt32));
    // The tail has to move before the fields are written, or longer fields would overwrite it. Its
    // old and new places may overlap, hence memmove.
    std::memmove(data + newEnd, data + record.end, size - record.end);
    std::ranges::copy(fields, data + record.fields);
    std::memcpy(data + record.length, &length, sizeof length);
    return newEnd + size - record.end;
}
