// IDispatch for dual interfaces, served from their registered type library.
#pragma once

#include "ComSupport.h"

/// Loads an interface's type information once, and keeps it for the life of the module.
class CComTypeInfoHolder {
public:
    // Only notes which interface to look for; the library is first touched by load.
    CComTypeInfoHolder(const IID& iid, const GUID& libraryId, WORD major, WORD minor)
        : m_iid(iid), m_libraryId(libraryId), m_major(major), m_minor(minor)
    {}

    /// After one success the locale no longer matters.
    HRESULT load(LCID locale);

    HRESULT getTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo);
    HRESULT getIdsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids);
    HRESULT invoke(void* object, DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument);

private:
    IID m_iid;
    GUID m_libraryId;
    WORD m_major;
    WORD m_minor;
    // Empty until load succeeds, so nothing may use it before that.
    ComPtr<ITypeInfo> m_typeInfo;
};

// Gives a class the IDispatch methods of its dual interface by passing each call to a shared
// holder. `Holder` may be replaced by a type with the same constructor and methods.
template <typename Interface, const IID* Iid, const GUID* LibraryId, WORD Major = 1, WORD Minor = 0,
          typename Holder = CComTypeInfoHolder>
class IDispatchImpl : public Interface {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return answer(count, 1u); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override
    {
        return typeInfoHolder().getTypeInfo(index, locale, typeInfo);
    }

    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return typeInfoHolder().getIdsOfNames(reserved, names, count, locale, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override
    {
        // The holder takes a void pointer, and the type information calls through the vtable found
        // there. With several base classes the address of `this` may differ from that of its
        // Interface part, so the cast must come first.
        return typeInfoHolder().invoke(static_cast<Interface*>(this), id, reserved, locale, flags, arguments, result,
                                       exception, badArgument);
    }

protected:
    static Holder& typeInfoHolder()
    {
        // Created at the first call and shared by all objects of this instantiation, so one
        // object's successful load serves the others.
        static Holder holder(*Iid, *LibraryId, Major, Minor);
        return holder;
    }
};
