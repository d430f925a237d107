// The frame of a COM method that reads or changes a database object: it holds the object open for that one call,
// answers E_ACCESSDENIED if it does not open as a T, and lets no exception out.
#pragma once

#include "AcAxDocLock.h"
#include "AcDbObjectPointer.h"
#include "ComSupport.h"

/// Refuses a null `output` before it opens anything.
template <typename T, typename Read>
HRESULT readObject(AcDbObjectId id, const void* output, Read read)
{
    if (!output)
        return E_POINTER;
    return withoutExceptions([&] {
        const AcDbObjectPointer<T> object(id, AcDb::kForRead);
        return object ? read(*object) : E_ACCESSDENIED;
    });
}

/// Under the document lock, from before the object is opened until after it is closed.
template <typename T, typename Write>
HRESULT writeObject(AcDbObjectId id, Write write)
{
    return withoutExceptions([&] {
        const AcAxDocLock lock;
        const AcDbObjectPointer<T> object(id, AcDb::kForWrite);
        return object ? write(*object) : E_ACCESSDENIED;
    });
}
