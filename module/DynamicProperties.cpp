/*
 * Walks a table of palette properties and adds each one to the property manager of its class or
 * command. Each row keeps the reference to its own property, which is what makes removal possible.
 * One flag records whether the table is attached; both directions swap it before they walk the
 * rows. If a row fails, the rows before it are detached again.
 */
#include "DynamicProperties.h"

#include "AcDbDatabase.h"
#include "DynamicPropertyMap.h"
#include "PropertyExtension.h"

namespace {

bool gDynamicPropertiesAttached = false;

HRESULT getPropertyManager(const DynamicPropertyMapEntry& row, ComPtr<IPropertyManager>& manager)
{
    OPMPropertyExtensionFactory* factory =
        OPMPropertyExtensionFactory::cast(AcDbDatabase::desc()->queryX(OPMPropertyExtensionFactory::desc()));
    if (!factory)
        return E_FAIL;
    // A row without a runtime class belongs to a command and is looked up by that command's name.
    OPMPropertyExtension* extension = row.runtimeClass ? factory->CreateOPMObjectProtocol(row.runtimeClass, 0)
                                                       : factory->CreateOPMCommandProtocol(row.commandName, 0);
    if (extension)
        *manager.put() = extension->GetPropertyManager();
    return manager ? S_OK : E_FAIL;
}

HRESULT attach(DynamicPropertyMapEntry& row, IPropertyManager& manager)
{
    // The row takes only a property that was accepted. One that no manager holds could never be removed again.
    ComPtr<IDynamicProperty> property;
    RETURN_IF_FAILED(row.create(nullptr, IID_IDynamicProperty, property.putVoid()));
    RETURN_IF_FAILED(manager.AddProperty(property.get()));
    // The reference passes to the row, and detach() releases it.
    row.instance = property.release();
    return S_OK;
}

HRESULT detach(DynamicPropertyMapEntry& row, IPropertyManager& manager)
{
    if (row.instance) {
        // If removal fails, the row keeps its reference, since the manager may still hold the
        // property.
        RETURN_IF_FAILED(manager.RemoveProperty(row.instance));
        std::exchange(row.instance, nullptr)->Release();
    }
    // An empty row counts as success. If attaching fails at the third row, the rollback removes
    // the first two and passes over the third.
    return S_OK;
}

/// Stops at the first row that fails.
bool forEachRow(HRESULT (*action)(DynamicPropertyMapEntry&, IPropertyManager&))
{
    // The table ends at the row whose create is null.
    for (auto row = DynamicPropertyMap.begin(); row->create; ++row) {
        ComPtr<IPropertyManager> manager;
        if (FAILED(getPropertyManager(*row, manager)) || FAILED(action(*row, *manager)))
            return false;
    }
    return true;
}

bool detachDynamicProperties()
{
    return !std::exchange(gDynamicPropertiesAttached, false) || forEachRow(detach);
}

} // namespace

bool attachDynamicProperties()
{
    refreshDynamicPropertyClasses();
    // The flag is set before the rows are walked, because detachDynamicProperties() does nothing
    // unless it finds it set.
    if (std::exchange(gDynamicPropertiesAttached, true) || forEachRow(attach))
        return true;
    detachDynamicProperties();
    return false;
}
