// Registration from scripts: "REGISTRY" resources that the system's registrar object carries out.
#pragma once

#include "ComSupport.h"

#include <string>

/// The system's registrar, for which MinGW has no header. The order of the methods is the system's.
struct IRegistrar : IUnknown {
    virtual HRESULT AddReplacement(LPCOLESTR key, LPCOLESTR text) = 0;
    virtual HRESULT ClearReplacements() = 0;
    virtual HRESULT ResourceRegisterSz(LPCOLESTR file, LPCOLESTR name, LPCOLESTR type) = 0;
    virtual HRESULT ResourceUnregisterSz(LPCOLESTR file, LPCOLESTR name, LPCOLESTR type) = 0;
    virtual HRESULT FileRegister(LPCOLESTR file) = 0;
    virtual HRESULT FileUnregister(LPCOLESTR file) = 0;
    virtual HRESULT StringRegister(LPCOLESTR script) = 0;
    virtual HRESULT StringUnregister(LPCOLESTR script) = 0;
    virtual HRESULT ResourceRegister(LPCOLESTR file, UINT id, LPCOLESTR type) = 0;
    virtual HRESULT ResourceUnregister(LPCOLESTR file, UINT id, LPCOLESTR type) = 0;
};
__CRT_UUID_DECL(IRegistrar, 0x44EC053B, 0x400F, 0x11D0, 0x9D, 0xCD, 0x00, 0xA0, 0xC9, 0x03, 0x91, 0xD3)

/// Makes a registrar in which `key` stands for this module's path, fit to be used between a script's single quotes.
/// `registrar` is set on success only.
HRESULT createRegistrar(const wchar_t* key, ComPtr<IRegistrar>& registrar);

/// Writes or removes the keys of one of this module's scripts.
HRESULT runRegistryScript(IRegistrar& registrar, UINT scriptId, BOOL add);

/// The same, with "Module" for the module's path between quotes and "Module_Raw" for that path as it is.
HRESULT updateRegistryFromResource(UINT scriptId, BOOL add);
