#pragma once

#include "AcDbObjectPointer.h"

/// How many associations are being followed right now, each inside the one before. Everything runs on the host's
/// thread.
inline int gAssociationDepth = 0;

/// Holds the object at the other end of an association open. Work on it may follow its own association in turn, and
/// a drawing can hold rings and chains of any length, so an open that nests too deep fails instead of the stack.
template <typename T>
class AssociatedObject {
public:
    static constexpr int kDeepestNesting = 64;

    AssociatedObject(AcDbObjectId id, AcDb::OpenMode mode) : m_object(m_tooDeep ? AcDbObjectId() : id, mode) {}

    Acad::ErrorStatus openStatus() const { return m_tooDeep ? Acad::eNestedTooDeep : m_object.openStatus(); }
    explicit operator bool() const { return static_cast<bool>(m_object); }
    T* operator->() const { return m_object.get(); }
    T& operator*() const { return *m_object; }
    Acad::ErrorStatus close() { return m_object.close(); }

private:
    ScopedValue<int> m_depth{gAssociationDepth, gAssociationDepth + 1};
    bool m_tooDeep = gAssociationDepth > kDeepestNesting;
    AcDbObjectPointer<T> m_object;
};
