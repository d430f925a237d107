/*
 * Keeps the dynamic properties that have been added for runtime classes and for commands. The
 * factory maps a name to an extension, which owns one property manager, and creates the entry when
 * the name is first asked for. Later requests for that name reach the same manager, which is how
 * properties added by one caller are found by another.
 */
#include "PropertyExtension.h"

#include "ComObject.h"

#include <map>

HOST_DEFINE_CLASS(OPMPropertyExtensionFactory, AcRxObject, nullptr);

namespace {

class PropertyManager : public CComObjectRootEx<CComSingleThreadModel>, public IPropertyManager {
public:
    using Interfaces = InterfaceMap<IPropertyManager>;

    STDMETHODIMP AddProperty(IDynamicProperty* property) override
    {
        if (!property)
            return E_POINTER;
        return withoutExceptions([&] {
            m_properties.emplace_back(property);
            return S_OK;
        });
    }

    STDMETHODIMP RemoveProperty(IDynamicProperty* property) override
    {
        // Compares interface pointers and removes every entry for the property, so one removal
        // undoes repeated additions.
        return std::erase_if(m_properties, [&](const auto& held) { return held.get() == property; }) ? S_OK
                                                                                                     : E_INVALIDARG;
    }

    STDMETHODIMP GetDynamicProperty(LONG index, IDynamicProperty** property) override
    {
        // The failure past the last index is what ends the loop in dynamicPropertiesOf.
        return index >= 0 && index < std::ssize(m_properties) ? m_properties[index].copyTo(property) : E_INVALIDARG;
    }

private:
    AcArray<ComPtr<IDynamicProperty>> m_properties;
};

class Extension final : public OPMPropertyExtension {
public:
    // Releasing a copy hands the copy's reference to the caller and leaves the member's own in
    // place.
    IPropertyManager* GetPropertyManager() override { return ComPtr(m_manager).release(); }

private:
    ComPtr<CComObject<PropertyManager>> m_manager = makeComObject<PropertyManager>();
};

class Factory final : public OPMPropertyExtensionFactory {
public:
    OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* objectClass, LONG /*reserved*/) override
    {
        // Creates the entry on first use. Map entries do not move when others are added, so the
        // returned address stays valid.
        return objectClass ? &m_ofClasses[objectClass->name()] : nullptr;
    }

    OPMPropertyExtension* CreateOPMCommandProtocol(const ACHAR* command, LONG /*reserved*/) override
    {
        return command ? &m_ofCommands[command] : nullptr;
    }

private:
    std::map<std::wstring, Extension> m_ofClasses;
    std::map<std::wstring, Extension> m_ofCommands;
};

} // namespace

OPMPropertyExtensionFactory& hostPropertyFactory()
{
    // Never destroyed: when the process ends, the modules that own the properties are detached before the host is.
    static auto& factory = *new Factory;
    return factory;
}

AcArray<ComPtr<IDynamicProperty>> dynamicPropertiesOf(AcRxClass* objectClass)
{
    // The returned reference is stored without adding another, and the pointer releases it. The
    // class must not be null, since the factory answers null for that.
    ComPtr<IPropertyManager> manager;
    *manager.put() = hostPropertyFactory().CreateOPMObjectProtocol(objectClass, 0)->GetPropertyManager();

    AcArray<ComPtr<IDynamicProperty>> properties;
    ComPtr<IDynamicProperty> property;
    for (LONG index = 0; SUCCEEDED(manager->GetDynamicProperty(index, property.put())); ++index)
        properties.push_back(property);
    return properties;
}
