// The host's part of a module's automation classes: the tie to a database object, the generic properties of objects
// and entities, the connection points and the application object.
#pragma once

#include "AxInterfaces.h"
#include "ConnectionPoints.h"
#include "Dispatch.h"
#include "HostServices.h"
#include "axdb.h"

// Each opens the object for the one call, and answers E_ACCESSDENIED if it cannot.
HOST_API HRESULT AcAxGetObjectName(AcDbObjectId id, BSTR* name);
HOST_API HRESULT AcAxGetHandle(AcDbObjectId id, BSTR* handle);
HOST_API HRESULT AcAxGetLayer(AcDbObjectId id, BSTR* name);
HOST_API HRESULT AcAxPutLayer(AcDbObjectId id, BSTR name);

using CProxy_AcadObjectEvents = IConnectionPointImpl<IAcadObjectEvents>;
using CProxy_PropertyNotifySink = IConnectionPointImpl<IPropertyNotifySink>;

/// Holds the id. The automation class supplies CreateNewObject.
template <typename Class, const CLSID* ClassId>
class IAcadBaseObjectImpl : public IAcadBaseObject,
                            public IConnectionPointContainerImpl,
                            public CProxy_AcadObjectEvents,
                            public CProxy_PropertyNotifySink {
public:
    STDMETHODIMP SetObjectId(AcDbObjectId& objectId, AcDbObjectId ownerId, const ACHAR* keyName) override
    {
        if (!m_objectId.isNull())
            return E_FAIL;
        if (objectId.isNull())
            RETURN_IF_FAILED(CreateNewObject(objectId, ownerId, keyName));
        m_objectId = objectId;
        return S_OK;
    }

    STDMETHODIMP GetObjectId(AcDbObjectId* objectId) override { return answer(objectId, m_objectId); }
    STDMETHODIMP GetClassID(CLSID* classId) override { return answer(classId, *ClassId); }

protected:
    IAcadBaseObjectImpl()
        : CProxy_AcadObjectEvents(static_cast<IConnectionPointContainerImpl&>(*this)),
          CProxy_PropertyNotifySink(static_cast<IConnectionPointContainerImpl&>(*this))
    {}

    AcDbObjectId objectId() const { return m_objectId; }

private:
    AcDbObjectId m_objectId;
};

template <typename Class, const CLSID* ClassId>
class IAcadBaseObject2Impl : public IAcadBaseObject2, public IAcadBaseObjectImpl<Class, ClassId> {
public:
    STDMETHODIMP GetDatabase(AcDbDatabase** database) override { return answer(database, this->objectId().database()); }
};

class IRetrieveApplicationImpl : public IRetrieveApplication {
public:
    STDMETHODIMP SetApplicationObject(IDispatch* application) override
    {
        m_application = application;
        return S_OK;
    }

    STDMETHODIMP GetApplicationObject(IDispatch** application) override { return m_application.copyTo(application); }

private:
    ComPtr<IDispatch> m_application;
};

/// `Interface` is the class's dual interface, described in the type library of that id and version.
template <typename Class, const CLSID* ClassId, typename Interface, const IID* Iid, const GUID* LibraryId, WORD Major,
          WORD Minor, typename Holder>
class IAcadObjectDispatchImpl : public IDispatchImpl<Interface, Iid, LibraryId, Major, Minor, Holder>,
                                public IAcadBaseObject2Impl<Class, ClassId>,
                                public IRetrieveApplicationImpl {
public:
    STDMETHODIMP get_ObjectName(BSTR* name) override { return AcAxGetObjectName(this->objectId(), name); }
    STDMETHODIMP get_Handle(BSTR* handle) override { return AcAxGetHandle(this->objectId(), handle); }

protected:
    // Callers pass their own locale, under which the library may not be registered.
    IAcadObjectDispatchImpl() { this->typeInfoHolder().load(acrxProductLocale()); }
};

template <typename Class, const CLSID* ClassId, typename Interface, const IID* Iid, const GUID* LibraryId, WORD Major,
          WORD Minor, typename Holder>
class IAcadEntityDispatchImpl
    : public IAcadObjectDispatchImpl<Class, ClassId, Interface, Iid, LibraryId, Major, Minor, Holder> {
public:
    STDMETHODIMP get_Layer(BSTR* name) override { return AcAxGetLayer(this->objectId(), name); }
    STDMETHODIMP put_Layer(BSTR name) override { return AcAxPutLayer(this->objectId(), name); }
};
