/*
 * Serves class factories to COM and registers the server's classes and type library. The single
 * CComModule holds the object map given to init, and getClassObject fills in each entry's factory
 * on first request. Factories and their clients share the module's lock count, which shows whether
 * the server is in use. init must come before class requests and registration, and term gives the
 * cached factories back.
 */
#include "ComModule.h"

#include "ComObject.h"

#include <algorithm>
#include <array>

extern "C" IMAGE_DOS_HEADER __ImageBase; // The linker's name for the start of this very module.

namespace {

/// The module's own reference to a cached factory is no reason to stay loaded; every further one is.
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(ComCreator create) : m_create(create) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return InterfaceMap<IClassFactory>::query(this, iid, object);
    }

    // The count starts at 1 for the map entry, and that reference takes no lock. A client's
    // reference makes it 2 with one lock.
    STDMETHODIMP_(ULONG) AddRef() override
    {
        CComModule::instance().lock();
        return ++m_references;
    }

    STDMETHODIMP_(ULONG) Release() override
    {
        // Kept in a local because the member is gone after the delete. The last reference out
        // matches the one that took no lock, so that branch does not unlock.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        else
            CComModule::instance().unlock();
        return left;
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        return m_create(outer, iid, object);
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            CComModule::instance().lock();
        else
            CComModule::instance().unlock();
        return S_OK;
    }

private:
    ComCreator m_create;
    std::atomic<ULONG> m_references = 1;
};

// Reads the library from the module's own file. REGKIND_NONE loads it without registering it,
// which is left to the callers.
HRESULT loadTypeLibrary(HMODULE module, std::wstring& path, ComPtr<ITypeLib>& library)
{
    RETURN_IF_FAILED(getModulePath(module, path));
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put());
}

} // namespace

// m_module is declared before m_resources, so it is already set when m_resources copies it.
CComModule::CComModule() : m_module(reinterpret_cast<HINSTANCE>(&__ImageBase)), m_resources(m_module) {}

CComModule& CComModule::instance()
{
    static CComModule module;
    return module;
}

// The span is kept, not the entries, so the caller's table must outlive its use here and be
// writable for the factories.
void CComModule::init(HINSTANCE module, const GUID& typeLibraryId, std::span<ObjectMapEntry> objectMap)
{
    m_module = module;
    m_typeLibraryId = typeLibraryId;
    m_objectMap = objectMap;
}

void CComModule::term()
{
    // With the map emptied first, later requests find no class. A factory that a client still
    // holds survives this Release. The mutex is not taken, so no class request may run at the same
    // time.
    for (ObjectMapEntry& entry : std::exchange(m_objectMap, {})) {
        if (entry.factory)
            std::exchange(entry.factory, nullptr)->Release();
    }
}

HRESULT CComModule::getClassObject(REFCLSID classId, REFIID iid, void** object)
{
    RETURN_IF_FAILED(answer(object, nullptr));
    const auto entry = std::ranges::find_if(m_objectMap, [&](const auto& each) { return *each.classId == classId; });
    if (entry == m_objectMap.end())
        return CLASS_E_CLASSNOTAVAILABLE;

    return withoutExceptions([&] {
        // Keeps two first requests from each making a factory. The new factory's own reference
        // stays with the entry, and the query adds the caller's.
        const std::scoped_lock lock(m_factoryMutex);
        if (!entry->factory)
            entry->factory = new ClassFactory(entry->createInstance);
        return entry->factory->QueryInterface(iid, object);
    });
}

HRESULT CComModule::updateClasses(BOOL add)
{
    // Entries updated before a failure are not put back.
    for (const ObjectMapEntry& entry : m_objectMap)
        RETURN_IF_FAILED(entry.updateRegistry(add));
    return S_OK;
}

HRESULT CComModule::registerServer()
{
    return withoutExceptions([&] {
        RETURN_IF_FAILED(updateClasses(TRUE));
        std::wstring path;
        ComPtr<ITypeLib> library;
        RETURN_IF_FAILED(loadTypeLibrary(m_module, path, library));
        return RegisterTypeLib(library.get(), path.data(), nullptr);
    });
}

HRESULT CComModule::unregisterServer()
{
    return withoutExceptions([&] {
        RETURN_IF_FAILED(updateClasses(FALSE));
        std::wstring path;
        ComPtr<ITypeLib> library;
        RETURN_IF_FAILED(loadTypeLibrary(m_module, path, library));

        TLIBATTR* lent = nullptr;
        RETURN_IF_FAILED(library->GetLibAttr(&lent));
        // Copied because the lent structure belongs to the library and may not be read after its
        // release.
        const TLIBATTR attributes = *lent;
        library->ReleaseTLibAttr(lent);
        return UnRegisterTypeLib(m_typeLibraryId, attributes.wMajorVerNum, attributes.wMinorVerNum, attributes.lcid,
                                 attributes.syskind);
    });
}

HRESULT getModulePath(HMODULE module, std::wstring& path)
{
    std::array<wchar_t, MAX_PATH> buffer{};
    const DWORD length = GetModuleFileNameW(module, buffer.data(), buffer.size());
    if (length == 0)
        return HRESULT_FROM_WIN32(GetLastError());
    // A path that does not fit is cut and the buffer size returned: 259 characters pass, 260 fail.
    if (length >= buffer.size())
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    path.assign(buffer.data(), length);
    return S_OK;
}

HRESULT answerResourceText(BSTR* output, HINSTANCE resources, UINT id)
{
    // Zeroed, so that a failed load leaves an empty text.
    std::array<wchar_t, 100> text{};
    LoadStringW(resources, id, text.data(), text.size());
    return answerText(output, text.data());
}
