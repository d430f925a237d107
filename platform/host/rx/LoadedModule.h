#pragma once

#include "AcRxDynamicLinker.h"
#include "ProcessLock.h"

#include <filesystem>

#include <windows.h>

/// A module file, loaded and running as an application for the length of a scope. Windows only.
class HOST_API LoadedModule {
public:
    /// Throws a HostError if the file is no module for this host, or refuses to start.
    explicit LoadedModule(const std::filesystem::path& path);
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    /// Stops the application, if it allows that. Its code stays mapped while it says that its COM objects are alive.
    ~LoadedModule();

    const AcRxDynamicLinker::Application& application() const { return *m_application; }

private:
    HMODULE m_handle;
    const AcRxDynamicLinker::Application* m_application = nullptr;
};

/// A module that starts deletes its registry keys and writes them again. This lock keeps other host processes from
/// doing so, or from reading those keys meanwhile.
struct RegistrationLock : ProcessLock {
    RegistrationLock() : ProcessLock(L"ReferenceHost.Registration") {}
};

/// The function that a module exports under that name, or null.
template <typename Function>
Function* findExport(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

/// The folder of the host's library. Its type library and the modules that come with it lie there too.
HOST_API std::filesystem::path hostFolder();
