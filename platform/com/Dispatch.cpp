/*
 * Answers IDispatch calls from type information, which maps names to ids and calls the object's
 * methods. Each request first checks its index or reserved id, then calls load, and only then uses
 * m_typeInfo, which stays empty until a load succeeds. After a failed load the next request tries
 * again, with its own locale.
 */
#include "Dispatch.h"

HRESULT CComTypeInfoHolder::load(LCID locale)
{
    if (m_typeInfo)
        return S_OK;
    ComPtr<ITypeLib> library;
    RETURN_IF_FAILED(LoadRegTypeLib(m_libraryId, m_major, m_minor, locale, library.put()));
    return library->GetTypeInfoOfGuid(m_iid, m_typeInfo.put());
}

HRESULT CComTypeInfoHolder::getTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo)
{
    RETURN_IF_FAILED(answer(typeInfo, nullptr));
    // Index 0 is the only valid one, since the holder describes a single interface.
    RETURN_IF_FAILED(index == 0 ? load(locale) : DISP_E_BADINDEX);
    return m_typeInfo.copyTo(typeInfo);
}

HRESULT CComTypeInfoHolder::getIdsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    if (!names || !ids)
        return E_POINTER;
    RETURN_IF_FAILED(reserved == IID_NULL ? load(locale) : DISP_E_UNKNOWNINTERFACE);
    return m_typeInfo->GetIDsOfNames(names, count, ids);
}

HRESULT CComTypeInfoHolder::invoke(void* object, DISPID id, REFIID reserved, LCID locale, WORD flags,
                                   DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception, UINT* badArgument)
{
    RETURN_IF_FAILED(reserved == IID_NULL ? load(locale) : DISP_E_UNKNOWNINTERFACE);
    SetErrorInfo(0, nullptr); // Or an old description could be passed off as this call's.
    return m_typeInfo->Invoke(object, id, flags, arguments, result, exception, badArgument);
}
