#include "LoadedModule.h"

#include "Files.h"

extern "C" IMAGE_DOS_HEADER __ImageBase; // The linker's name for the start of this very library.

LoadedModule::LoadedModule(const std::filesystem::path& path) : m_handle(LoadLibraryW(path.c_str()))
{
    if (!m_handle)
        throw fileError(path, "cannot be loaded (error " + std::to_string(GetLastError()) + ")");

    const auto apiVersion = findExport<int()>(m_handle, "acrxGetApiVersion");
    const auto entryPoint =
        findExport<std::remove_pointer_t<AcRxDynamicLinker::EntryPoint>>(m_handle, "acrxEntryPoint");
    const bool isCompatible = entryPoint && apiVersion && apiVersion() == AcRx::kApiVersion;
    if (isCompatible) {
        const RegistrationLock lock;
        m_application = AcRxDynamicLinker::instance().startApplication(entryPoint);
    }
    if (!m_application) {
        FreeLibrary(m_handle);
        throw fileError(path, isCompatible ? "refused to start" : "is no module for this host");
    }
}

LoadedModule::~LoadedModule()
{
    if (!AcRxDynamicLinker::instance().stopApplication(m_application))
        return;
    const auto canUnloadNow = findExport<HRESULT()>(m_handle, "DllCanUnloadNow");
    if (!canUnloadNow || canUnloadNow() == S_OK)
        FreeLibrary(m_handle);
}

std::filesystem::path hostFolder()
{
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(), kLongestPath));
    return std::filesystem::path(path).parent_path();
}
