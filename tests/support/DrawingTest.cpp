/*
 * Turns drawn primitives into short text that tests can compare, and manages the drawing that a
 * test works on. record() runs an entity through a DrawRecorder, and drawn() and drawnUnscaled()
 * describe what comes out. The fixture makes its database the host's working one, replaces it on
 * reload(), and finally checks that its objects were closed.
 */
#include "DrawingTest.h"

#include "HostError.h"

#include <sstream>

namespace {

std::string rounded(double value)
{
    std::ostringstream text;
    // The default of six digits would print 1234.5678 as 1234.57.
    text.precision(14);
    text << std::round(value * 1e4) / 1e4 + 0.0; // Adding zero turns -0 into 0.
    return text.str();
}

} // namespace

std::string describe(const AcGePoint3d& point)
{
    const std::string z = rounded(point.z);
    // Tests the rounded text, so a z of 0.00004 counts as lying in the plane.
    return "(" + rounded(point.x) + "," + rounded(point.y) + (z == "0" ? "" : "," + z) + ")";
}

std::string describe(const AcGeVector3d& vector)
{
    return describe(AcGe::kOrigin + vector);
}

std::string describe(const AcGePoint3dArray& points)
{
    std::string text;
    for (const AcGePoint3d& point : points)
        text += (text.empty() ? "" : " ") + describe(point);
    return text;
}

std::string describe(const Primitive& primitive)
{
    // Indexed by Primitive::Kind, so the order must match that enumeration.
    constexpr const char* kKinds[] = {"line", "polygon", "arc", "text"};
    const bool isText = primitive.kind == Primitive::Kind::text;

    std::ostringstream text;
    text << (primitive.fillType == kAcGiFillAlways ? "filled " : "") << kKinds[static_cast<int>(primitive.kind)];
    if (isText)
        text << " '" << toUtf8(primitive.text) << "'";
    for (const AcGePoint3d& point : primitive.points)
        text << " " << describe(point);
    if (isText)
        text << " size " << rounded(primitive.textSize);
    if (isText && describe(primitive.direction) != "(1,0)")
        text << " along " << describe(primitive.direction);
    if (primitive.color.isByColor())
        text << " in #" << std::hex << primitive.color.rgb();
    else if (primitive.color.colorIndex() != 7)
        text << " in " << primitive.color.colorIndex();
    return text.str();
}

AcArray<Primitive> record(AcDbEntity& entity, DrawRecorder::Options options)
{
    DrawRecorder recorder(options);
    // The attributes are set before drawing, since worldDraw may build on them.
    entity.setAttributes(recorder);
    EXPECT_TRUE(entity.worldDraw(&recorder));
    // An entity that switches filling on has to switch it off again before it returns.
    EXPECT_EQ(recorder.fillType(), kAcGiFillNever);
    return recorder.takePrimitives();
}

Strings drawn(AcDbEntity& entity, DrawRecorder::Options options)
{
    Strings descriptions;
    for (const Primitive& primitive : record(entity, options))
        descriptions.push_back(describe(primitive));
    return descriptions;
}

Strings drawnUnscaled(AcDbEntity& entity, double scale)
{
    Strings descriptions;
    for (Primitive& primitive : record(entity)) {
        for (AcGePoint3d& point : primitive.points)
            point.transformBy(AcGeMatrix3d::scaling(1 / scale));
        // Text size is a length and shrinks along with the points; the direction is unaffected by
        // uniform scaling.
        primitive.textSize /= scale;
        descriptions.push_back(describe(primitive));
    }
    return descriptions;
}

std::string extentsOf(const AcDbEntity& entity)
{
    AcDbExtents extents;
    entity.getGeomExtents(extents);
    return extents.isEmpty() ? "none" : describe(extents.minPoint()) + " " + describe(extents.maxPoint());
}

std::string failureOf(const std::function<void()>& work)
{
    try {
        work();
        return {};
    } catch (const HostError& error) {
        return error.what();
    }
}

AcDbDate makeDate(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    AcDbDate date;
    // The fields follow SYSTEMTIME, so the two zeros are the day of the week and the milliseconds.
    date.setTime({year, month, 0, day, hour, minute, second, 0});
    return date;
}

DrawingTest::DrawingTest()
{
    workOn(std::make_unique<AcDbDatabase>());
}

DrawingTest::~DrawingTest()
{
    for (const AcDbObjectId id : m_database->objectIds()) {
        // Opening for write is refused while an object is open elsewhere, so this finds pointers
        // that a test forgot to close. The temporary closes the object again at once.
        EXPECT_EQ(AcDbObjectPointer<AcDbObject>(id, AcDb::kForWrite).openStatus(), Acad::eOk)
            << "object " << id.handle() << " was left open";
    }
}

void DrawingTest::workOn(std::unique_ptr<AcDbDatabase> database)
{
    // The old working scope ends first, while the database it refers to still exists.
    m_working.reset();
    m_database = std::move(database);
    // new auto builds the returned ScopedValue in place, whereas std::make_unique would have to
    // move it.
    m_working.reset(new auto(acdbHostApplicationServices()->workOn(m_database.get())));
}

void DrawingTest::append(AcDbEntity& entity)
{
    AcDbObjectId id;
    // The block table record is closed again at the end of this statement, while the entity stays
    // open for the caller.
    EXPECT_EQ(write<AcDbBlockTableRecord>(database().modelSpaceId())->appendAcDbEntity(id, &entity), Acad::eOk);
}

AcDbObjectId DrawingTest::addSymbol(AcDbObjectId tableId, std::unique_ptr<AcDbSymbolTableRecord> record)
{
    AcDbObjectId id;
    EXPECT_EQ(write<AcDbSymbolTable>(tableId)->add(id, AcDbObjectPointer(std::move(record)).get()), Acad::eOk);
    return id;
}

AcDbObjectId DrawingTest::addLayer(const ACHAR* name, bool hidden)
{
    return addSymbol(database().layerTableId(), std::make_unique<AcDbLayerTableRecord>(name, hidden));
}

AcDbObjectId DrawingTest::addTextStyle(const ACHAR* name, double textSize)
{
    return addSymbol(database().textStyleTableId(), std::make_unique<AcDbTextStyleTableRecord>(name, textSize));
}

void DrawingTest::reload(std::initializer_list<AcDbObjectId*> ids)
{
    std::unique_ptr<AcDbDatabase> loaded = loadDrawing(saveDrawing(database()));
    // Ids belong to one database, but handles survive saving and loading. The old ids are read
    // here, before workOn replaces the database behind them. Pointers and references into the old
    // drawing do not follow.
    for (AcDbObjectId* id : ids)
        *id = loaded->idOf(id->handle());
    workOn(std::move(loaded));
}

Strings DrawingTest::takeMessages()
{
    Strings messages;
    // Empties the array in place, because the command line capture keeps writing to this same
    // member.
    for (const std::wstring& message : std::exchange(m_messages, {}))
        messages.push_back(toUtf8(message));
    return messages;
}
