#pragma once

#include "ScopedValue.h"

#include "HostTypes.h"

/// Locks the document for the length of a scope, as automation must before it changes a drawing. Locks nest. With
/// one document and one thread, there is never anyone to wait for.
class HOST_API AcAxDocLock {
public:
    AcAxDocLock();

    static bool isLocked();

    /// Until it has been, automation has changed nothing.
    static bool wasEverTaken();

private:
    ScopedValue<bool> m_lock;
};
