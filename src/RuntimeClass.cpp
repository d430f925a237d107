/*
 * Creates a runtime class for the host from its description, unless it is registered already.
 */
#include "RuntimeClass.h"

#include "HostServices.h"
#include "ProxyDescription.h"

namespace {

constexpr int kDwgVersion = 33;
constexpr int kMaintenanceVersion = 4;
constexpr int kProxyFlags = 0;

} // namespace

void registerRuntimeClass(AcRxClass*& descriptor, const RuntimeClass& runtimeClass,
                          AppNameChangeFuncPtr onAppNameChange)
{
    const auto& [name, parentName, constructor, dxfName] = runtimeClass;

    // Unloading deletes the classes but leaves their descriptors set, so a known class may need registering again.
    if (const AcRxClass* registered = descriptor ? acrxFindAcRxClass(name) : nullptr) {
        // The name is in use by another descriptor than the caller's; going on would leave two
        // classes under one name.
        if (registered != descriptor)
            acrx_abort(L"Class mismatch");
        return;
    }

    // A class without a constructor cannot be instantiated by the host, so it is registered with
    // neither a DXF name nor a proxy description.
    descriptor = constructor ? newAcRxClass(name, parentName, kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                            constructor, dxfName, kProxyDescription, onAppNameChange)
                             : newAcRxClass(name, parentName, kProxyFlags, nullptr, nullptr, nullptr);
}
