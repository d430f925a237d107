#pragma once

#include <windows.h>

/// For the length of a scope, makes every other process wait that wants the lock of this name. A process that is
/// killed lets go of it. Windows only.
class ProcessLock {
public:
    explicit ProcessLock(const wchar_t* name) : m_mutex(CreateMutexW(nullptr, FALSE, name))
    {
        WaitForSingleObject(m_mutex, INFINITE);
    }
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    ~ProcessLock()
    {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }

private:
    HANDLE m_mutex;
};
