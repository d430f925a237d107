// What all tests share: a drawing to work on, and drawn primitives as text that can be worked out by hand.
#pragma once

#include "AcDbContainers.h"
#include "AcDbDate.h"
#include "AcDbEntity.h"
#include "AcDbObjectPointer.h"
#include "DrawRecorder.h"
#include "DrawingFile.h"
#include "HostServices.h"

#include <gmock/gmock.h>

using Strings = std::vector<std::string>;

/// "(1,2)", or "(1,2,3)" off the x-y plane; rounded to four decimals.
std::string describe(const AcGePoint3d& point);
std::string describe(const AcGeVector3d& vector);
std::string describe(const AcGePoint3dArray& points);

/// Like "filled polygon (0,0) (1,0) (1,1) in 3" or "text 'abc' (0,0) size 0.2". Colour 7 goes without saying.
std::string describe(const Primitive& primitive);

/// As the host would draw the entity.
AcArray<Primitive> record(AcDbEntity& entity, DrawRecorder::Options options = {});
Strings drawn(AcDbEntity& entity, DrawRecorder::Options options = {});
constexpr DrawRecorder::Options kDragging{.dragging = true};

/// The picture of an entity that has been scaled about the origin, brought back to its old size.
Strings drawnUnscaled(AcDbEntity& entity, double scale);

/// The two corners, or "none".
std::string extentsOf(const AcDbEntity& entity);

/// The message of the HostError that `work` throws, or an empty text.
std::string failureOf(const std::function<void()>& work);

AcDbDate makeDate(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second);

inline void PrintTo(const AcGePoint3d& point, std::ostream* out)
{
    *out << describe(point);
}

/// Works on a new drawing, and fails a test that leaves one of its objects open.
class DrawingTest : public testing::Test {
protected:
    DrawingTest();
    ~DrawingTest() override;

    AcDbDatabase& database() { return *m_database; }

    /// Appends a new entity to model space, and holds it open for write.
    template <typename T, typename... Arguments>
    AcDbObjectPointer<T> add(Arguments&&... arguments)
    {
        AcDbObjectPointer entity(std::make_unique<T>(std::forward<Arguments>(arguments)...));
        append(*entity);
        return entity;
    }

    template <typename T, typename... Arguments>
    AcDbObjectId addClosed(Arguments&&... arguments)
    {
        return add<T>(std::forward<Arguments>(arguments)...)->objectId();
    }

    template <typename T>
    static AcDbObjectPointer<T> read(AcDbObjectId id)
    {
        return opened(AcDbObjectPointer<T>(id, AcDb::kForRead));
    }

    template <typename T>
    static AcDbObjectPointer<T> write(AcDbObjectId id)
    {
        return opened(AcDbObjectPointer<T>(id, AcDb::kForWrite));
    }

    void append(AcDbEntity& entity);
    AcDbObjectId addLayer(const ACHAR* name, bool hidden = false);
    AcDbObjectId addTextStyle(const ACHAR* name, double textSize);

    /// Goes on with the drawing as it is saved and loaded again; the ids that are passed follow their objects.
    void reload(std::initializer_list<AcDbObjectId*> ids = {});

    /// What was printed on the host's command line since the last call.
    Strings takeMessages();

private:
    template <typename T>
    static AcDbObjectPointer<T> opened(AcDbObjectPointer<T> object)
    {
        if (!object)
            throw std::runtime_error(toUtf8(acadErrorStatusText(object.openStatus())));
        return object;
    }

    void workOn(std::unique_ptr<AcDbDatabase> database);
    AcDbObjectId addSymbol(AcDbObjectId tableId, std::unique_ptr<AcDbSymbolTableRecord> record);

    std::unique_ptr<AcDbDatabase> m_database;
    std::unique_ptr<ScopedValue<AcDbDatabase*>> m_working;
    AcArray<std::wstring> m_messages;
    ScopedValue<AcArray<std::wstring>*> m_capture = captureCommandLine(m_messages);
};
