#pragma once

#include "AcDbObjectId.h"
#include "ComSupport.h"

/// The host's COM side for the length of a scope: an apartment, the host's registered type library, and the property
/// factory. Modules are loaded inside it. Throws a HostError if it cannot start.
class HOST_API AutomationHost {
public:
    AutomationHost();
    AutomationHost(const AutomationHost&) = delete;
    AutomationHost& operator=(const AutomationHost&) = delete;
    ~AutomationHost();
};

/// False for the host's own entities, and for an object that cannot be opened.
HOST_API bool hasAutomationClass(AcDbObjectId id);

/// A new automation object for an entity.
HOST_API HRESULT getAutomationObject(AcDbObjectId id, IDispatch** object);

/// Has the automation class of that entity class create a new entity in `ownerId`.
HOST_API HRESULT createThroughAutomation(const ACHAR* className, AcDbObjectId ownerId, AcDbObjectId& id,
                                         IDispatch** object);

/// A failure in words for the user.
HOST_API std::wstring describeFailure(HRESULT result);

/// Throws a HostError that says what failed, and why, if `result` is a failure.
HOST_API void throwIfFailed(HRESULT result, std::wstring_view what);
