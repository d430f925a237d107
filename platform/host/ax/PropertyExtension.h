// The way from a runtime class to the manager of its dynamic properties.
#pragma once

#include "AcRxObject.h"
#include "AxInterfaces.h"

class OPMPropertyExtension {
public:
    /// With a reference for the caller; null if there is none.
    virtual IPropertyManager* GetPropertyManager() = 0;

protected:
    ~OPMPropertyExtension() = default;
};

/// A protocol extension of AcDbDatabase's class. It owns the extensions that it hands out.
class HOST_API OPMPropertyExtensionFactory : public AcRxObject {
public:
    HOST_DECLARE_CLASS(OPMPropertyExtensionFactory);

    virtual OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* objectClass, LONG reserved) = 0;
    virtual OPMPropertyExtension* CreateOPMCommandProtocol(const ACHAR* command, LONG reserved) = 0;
};

/// The host's own factory. Its managers belong to a class's name, not to its descriptor, so that properties are still
/// there when a module has been unloaded and started again.
HOST_API OPMPropertyExtensionFactory& hostPropertyFactory();

/// What has been added for that class itself, without its base classes.
HOST_API AcArray<ComPtr<IDynamicProperty>> dynamicPropertiesOf(AcRxClass* objectClass);
