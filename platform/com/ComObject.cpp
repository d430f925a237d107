/*
 * Leaves a description of a failure on the calling thread for COM clients to fetch.
 */
#include "ComObject.h"

void setErrorInfo(REFCLSID classId, REFIID iid, const wchar_t* description)
{
    ComPtr<ICreateErrorInfo> error;
    if (FAILED(CreateErrorInfo(error.put())))
        return;
    error->SetGUID(iid);
    error->SetDescription(const_cast<wchar_t*>(description));
    if (wchar_t* progId = nullptr; SUCCEEDED(ProgIDFromCLSID(classId, &progId))) {
        error->SetSource(progId);
        // ProgIDFromCLSID allocates the string and leaves freeing it to the caller.
        CoTaskMemFree(progId);
    }
    SetErrorInfo(0, error.as<IErrorInfo>().get());
}
