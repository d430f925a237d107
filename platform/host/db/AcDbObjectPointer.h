#pragma once

#include "AcDbObject.h"

#include <memory>

/// Holds an object open. At the end of its scope it closes the object, or deletes one that no database has taken.
template <typename T>
class AcDbObjectPointer {
public:
    AcDbObjectPointer() = default;

    /// Stays empty if the object does not open as a T; openStatus() says why.
    AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode)
    {
        AcDbObject* object = nullptr;
        m_openStatus = acdbOpenObject(object, id, mode, T::desc());
        m_object = static_cast<T*>(object);
    }

    /// Takes over a new object, to be added to a database.
    explicit AcDbObjectPointer(std::unique_ptr<T> object) : m_object(object.release()) {}

    AcDbObjectPointer(AcDbObjectPointer&& other) noexcept : m_object(other.release()), m_openStatus(other.m_openStatus)
    {}
    AcDbObjectPointer& operator=(AcDbObjectPointer&&) = delete;
    ~AcDbObjectPointer() { close(); }

    Acad::ErrorStatus openStatus() const { return m_openStatus; }
    explicit operator bool() const { return m_object != nullptr; }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

    /// Lets go early, for those who need the status.
    Acad::ErrorStatus close()
    {
        T* object = release();
        if (!object)
            return Acad::eNotOpen;
        if (!object->objectId().isNull())
            return object->close();
        delete object;
        return Acad::eOk;
    }

    /// Leaves the object, still open, to the caller.
    [[nodiscard]] T* release() { return std::exchange(m_object, nullptr); }

    /// The output argument for a function that opens an object.
    T*& put()
    {
        close();
        return m_object;
    }

private:
    T* m_object = nullptr;
    Acad::ErrorStatus m_openStatus = Acad::eOk;
};
