#pragma once

#include "ComSupport.h"

#include <atomic>
#include <mutex>
#include <span>
#include <string>

/// Makes an object, inside `outer` if that is not null, and queries it.
using ComCreator = HRESULT (*)(IUnknown* outer, REFIID iid, void** object);

/// One creatable class of a COM server.
struct ObjectMapEntry {
    const CLSID* classId;
    HRESULT (*updateRegistry)(BOOL add);
    ComCreator createInstance;
    IClassFactory* factory = nullptr; ///< Made on first use.

    template <typename Class>
    static constexpr ObjectMapEntry of()
    {
        return {Class::kClassId, Class::UpdateRegistry, Class::CreateInstance};
    }
};

/// What an in-process COM server has once: its classes, its lock count, and the module that holds its texts.
class CComModule {
public:
    static CComModule& instance();

    /// For process attach and detach.
    void init(HINSTANCE module, const GUID& typeLibraryId, std::span<ObjectMapEntry> objectMap);
    void term();

    HINSTANCE moduleInstance() const { return m_module; }

    /// The module itself, unless a localised one has been set.
    HINSTANCE resourceInstance() const { return m_resources; }
    void setResourceInstance(HINSTANCE resources) { m_resources.exchange(resources); }

    /// Live objects and server locks.
    long lockCount() const { return m_locks; }
    void lock() { ++m_locks; }
    void unlock() { --m_locks; }

    HRESULT getClassObject(REFCLSID classId, REFIID iid, void** object);

    /// These go through the classes in order and end with the type library, which is registered for the machine.
    /// The first failure stops them.
    HRESULT registerServer();
    HRESULT unregisterServer();

private:
    CComModule();

    HRESULT updateClasses(BOOL add);

    HINSTANCE m_module;
    std::atomic<HINSTANCE> m_resources;
    GUID m_typeLibraryId{};
    std::span<ObjectMapEntry> m_objectMap;
    std::atomic<long> m_locks = 0;
    std::mutex m_factoryMutex;
};

/// Fails rather than cut a path of MAX_PATH characters or more short.
HRESULT getModulePath(HMODULE module, std::wstring& path);

/// Answers with a text of at most 99 characters from a string table; one that is missing there is empty.
HRESULT answerResourceText(BSTR* output, HINSTANCE resources, UINT id);
