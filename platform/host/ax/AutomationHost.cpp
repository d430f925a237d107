/*
 * Starts COM for the host and connects database objects with the automation classes of loaded
 * modules. An object names its class id, the per-user registry leads from there to the module's
 * class factory, and the new automation object is tied to a database id. The same path serves
 * existing entities and new ones: a null id makes the automation class create the database object
 * first. Failures travel as HRESULTs, which throwIfFailed turns into a HostError.
 */
#include "AutomationHost.h"

#include "AcDbDatabase.h"
#include "AxAccess.h"
#include "HostError.h"
#include "LoadedModule.h"
#include "PropertyExtension.h"

#include <algorithm>
#include <array>

namespace {

HRESULT registerOwnTypeLibrary()
{
    const RegistrationLock lock;
    // Not const, because RegisterTypeLib takes a pointer to mutable text.
    std::wstring path = hostFolder() / L"axdb22enu.tlb";
    ComPtr<ITypeLib> library;
    RETURN_IF_FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put()));
    return RegisterTypeLib(library.get(), path.data(), nullptr);
}

/// Modules register their classes for the user, and Wine's CoCreateInstance does not look there.
HRESULT getPerUserClassFactory(REFCLSID classId, ComPtr<IClassFactory>& factory)
{
    // A class id takes 38 characters with its braces, and one more for the terminator.
    std::array<wchar_t, 40> classText{};
    StringFromGUID2(classId, classText.data(), classText.size());
    const std::wstring key = L"Software\\Classes\\CLSID\\" + std::wstring(classText.data()) + L"\\InprocServer32";

    const RegistrationLock lock;
    std::array<wchar_t, MAX_PATH> server{};
    // Counted in bytes, not characters. A path that does not fit makes the read fail, and the
    // class then counts as unregistered.
    DWORD size = sizeof server;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, server.data(), &size) !=
        ERROR_SUCCESS)
        return REGDB_E_CLASSNOTREG;

    // The entity's class is running, so its module is loaded. Any other copy would not know that class.
    const HMODULE module = GetModuleHandleW(server.data());
    const auto getClassObject = module ? findExport<decltype(DllGetClassObject)>(module, "DllGetClassObject") : nullptr;
    return getClassObject ? getClassObject(classId, IID_IClassFactory, factory.putVoid()) : CO_E_DLLNOTFOUND;
}

HRESULT getAutomationClass(const AcDbObject& object, CLSID& classId)
{
    return object.getClassID(&classId) == Acad::eOk ? S_OK : CLASS_E_CLASSNOTAVAILABLE;
}

// Ties to `id` if it is set; otherwise creates an object in `ownerId` and passes its id back
// through `id`.
HRESULT createAndTie(REFCLSID classId, AcDbObjectId& id, AcDbObjectId ownerId, IDispatch** object)
{
    ComPtr<IClassFactory> factory;
    RETURN_IF_FAILED(getPerUserClassFactory(classId, factory));
    ComPtr<IAcadBaseObject> made;
    RETURN_IF_FAILED(factory->CreateInstance(nullptr, __uuidof(IAcadBaseObject), made.putVoid()));
    RETURN_IF_FAILED(made->SetObjectId(id, ownerId, nullptr));
    return made->QueryInterface(IID_PPV_ARGS(object));
}

} // namespace

AutomationHost::AutomationHost()
{
    throwIfFailed(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), L"starting COM");
    if (const HRESULT result = registerOwnTypeLibrary(); FAILED(result)) {
        // The destructor does not run for a constructor that throws, so COM is closed here.
        CoUninitialize();
        throwIfFailed(result, L"registering axdb22enu.tlb");
    }
    AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), &hostPropertyFactory());
}

AutomationHost::~AutomationHost()
{
    // The factory is withdrawn while COM is still running.
    AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), nullptr);
    CoUninitialize();
}

bool hasAutomationClass(AcDbObjectId id)
{
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    CLSID classId{};
    return object && SUCCEEDED(getAutomationClass(*object, classId));
}

HRESULT getAutomationObject(AcDbObjectId id, IDispatch** object)
{
    CLSID classId{};
    // Only the class id is read here. The object is closed again before the automation object is
    // made and tied to it.
    RETURN_IF_FAILED(
        readObject<AcDbObject>(id, object, [&](auto& found) { return getAutomationClass(found, classId); }));
    return createAndTie(classId, id, {}, object);
}

HRESULT createThroughAutomation(const ACHAR* className, AcDbObjectId ownerId, AcDbObjectId& id, IDispatch** object)
{
    // Only an object of the class can tell its automation class.
    const AcRxClass* descriptor = className ? acrxFindAcRxClass(className) : nullptr;
    // The specimen never enters a database and is deleted on return. An unknown class name yields
    // none.
    const std::unique_ptr<AcRxObject> specimen(descriptor ? descriptor->create() : nullptr);
    if (!AcDbObject::cast(specimen.get()))
        return CLASS_E_CLASSNOTAVAILABLE;
    CLSID classId{};
    RETURN_IF_FAILED(getAutomationClass(*AcDbObject::cast(specimen.get()), classId));

    // Held across the whole creation; locks taken further down nest inside it.
    const AcAxDocLock lock;
    // A leftover id from the caller would be tied to instead of a new entity being created.
    id = {};
    return createAndTie(classId, id, ownerId, object);
}

std::wstring describeFailure(HRESULT result)
{
    constexpr std::pair<HRESULT, const wchar_t*> kWords[] = {
        {E_ACCESSDENIED, L"access denied"},
        {E_FAIL, L"failed"},
        {E_INVALIDARG, L"invalid value"},
        {E_OUTOFMEMORY, L"out of memory"},
        {DISP_E_BADINDEX, L"index out of range"},
        {DISP_E_OVERFLOW, L"value out of range"},
        {DISP_E_TYPEMISMATCH, L"value of the wrong type"},
        {CLASS_E_CLASSNOTAVAILABLE, L"no such automation class"},
        {REGDB_E_CLASSNOTREG, L"the automation class is not registered"},
    };
    const auto* known = std::ranges::find(kWords, result, &std::pair<HRESULT, const wchar_t*>::first);
    const std::wstring code = L"0x" + handleText(static_cast<ULONG>(result));
    // E_FAIL, for example, gives "failed (0x80004005)"; a code that is not in the table gives
    // "error" and its number.
    return known == std::end(kWords) ? L"error " + code : known->second + (L" (" + code + L")");
}

void throwIfFailed(HRESULT result, std::wstring_view what)
{
    // Success codes other than S_OK pass too, such as the S_FALSE of CoInitializeEx on a thread
    // where COM is already running.
    if (FAILED(result))
        throw HostError(std::wstring(what) + L": " + describeFailure(result));
}
