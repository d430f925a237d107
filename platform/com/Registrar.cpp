/*
 * Registers and unregisters the module by having the system's registrar run scripts from the
 * module's own resources. Replacements must be added before a script runs, because the script's
 * text refers to them by key.
 */
#include "Registrar.h"

#include "ComModule.h"

namespace {

constexpr CLSID kRegistrarClass = {0x44EC053A, 0x400F, 0x11D0, {0x9D, 0xCD, 0x00, 0xA0, 0xC9, 0x03, 0x91, 0xD3}};

HRESULT getOwnPath(std::wstring& path)
{
    return getModulePath(CComModule::instance().moduleInstance(), path);
}

/// A lone quote would end the script's string, and the rest of the text would be taken as script.
std::wstring withQuotesDoubled(std::wstring_view text)
{
    // For example, C:\It's\a.dll becomes C:\It''s\a.dll.
    std::wstring doubled;
    for (const wchar_t c : text)
        doubled.append(c == L'\'' ? 2 : 1, c);
    return doubled;
}

} // namespace

HRESULT createRegistrar(const wchar_t* key, ComPtr<IRegistrar>& registrar)
{
    // Held locally until the replacement is in, so a failure leaves the caller's pointer as it
    // was.
    ComPtr<IRegistrar> made;
    RETURN_IF_FAILED(
        CoCreateInstance(kRegistrarClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IRegistrar), made.putVoid()));
    std::wstring path;
    RETURN_IF_FAILED(getOwnPath(path));
    RETURN_IF_FAILED(made->AddReplacement(key, withQuotesDoubled(path).c_str()));
    registrar = std::move(made);
    return S_OK;
}

HRESULT runRegistryScript(IRegistrar& registrar, UINT scriptId, BOOL add)
{
    std::wstring path;
    RETURN_IF_FAILED(getOwnPath(path));
    // Here the path names the file to read the resource from and is not script text, so its quotes
    // are not doubled.
    return add ? registrar.ResourceRegister(path.c_str(), scriptId, L"REGISTRY")
               : registrar.ResourceUnregister(path.c_str(), scriptId, L"REGISTRY");
}

HRESULT updateRegistryFromResource(UINT scriptId, BOOL add)
{
    ComPtr<IRegistrar> registrar;
    RETURN_IF_FAILED(createRegistrar(L"Module", registrar));
    std::wstring path;
    RETURN_IF_FAILED(getOwnPath(path));
    RETURN_IF_FAILED(registrar->AddReplacement(L"Module_Raw", path.c_str()));
    return runRegistryScript(*registrar, scriptId, add);
}
