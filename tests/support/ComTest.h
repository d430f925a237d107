#pragma once

#include "AxInterfaces.h"
#include "ComObject.h"
#include "DrawingTest.h"

GUID guid(const wchar_t* text);

/// Calls a method whose last argument is a text output. Gives the text, "(null)", or a failure as "error 80004005".
template <typename Object, typename Method, typename... Arguments>
std::string textFrom(const ComPtr<Object>& object, Method method, Arguments... arguments)
{
    Bstr text;
    const HRESULT result = (object.get()->*method)(arguments..., text.put());
    if (result != S_OK)
        return "error " + toUtf8(handleText(static_cast<ULONG>(result)));
    return text.get() ? toUtf8(text.view()) : "(null)";
}

/// A COM object that does nothing but count its references, which start at the test's own.
template <typename Interface>
struct Counted : Interface {
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return InterfaceMap<Interface>::query(this, iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    ULONG references = 1;
};

/// A drawing with the real module running, but without its palette properties attached. So nothing but a test's own
/// objects keeps the module from unloading, and a test that leaves one alive fails.
class ComTest : public DrawingTest {
protected:
    ~ComTest() override;

    static ComPtr<IClassFactory> factoryOf(REFCLSID classId);

    template <typename Interface>
    static ComPtr<Interface> create(REFCLSID classId)
    {
        ComPtr<Interface> object;
        if (factoryOf(classId)->CreateInstance(nullptr, __uuidof(Interface), object.putVoid()) != S_OK)
            throw std::runtime_error("the class cannot be created");
        return object;
    }

    /// From now on, whether the document was locked is noted each time that the object is closed.
    std::vector<bool>& watchLock(AcDbObjectId id);
};
