#include "AcRxClass.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

class ClassRegistry {
public:
    /// Never destroyed: objects may ask for their class while the process winds down.
    static ClassRegistry& instance()
    {
        static auto& registry = *new ClassRegistry;
        return registry;
    }

    AcRxClass* add(AcRxClass::Registration registration)
    {
        AcRxClass* descriptor = &m_descriptors.emplace_back(std::move(registration));
        m_byName[descriptor->name()] = descriptor;
        return descriptor;
    }

    void remove(AcRxClass* descriptor)
    {
        if (find(descriptor->name()) == descriptor)
            m_byName.erase(descriptor->name());
        descriptor->m_registration.constructor = nullptr; // Its module may be unmapped next.
    }

    AcRxClass* find(std::wstring_view name) const
    {
        const auto entry = m_byName.find(name);
        return entry == m_byName.end() ? nullptr : entry->second;
    }

    void linkParents()
    {
        for (const auto& [name, descriptor] : m_byName)
            descriptor->m_parent = find(descriptor->m_registration.parentName);
    }

private:
    std::deque<AcRxClass> m_descriptors;
    std::unordered_map<std::wstring_view, AcRxClass*> m_byName;
};

bool AcRxClass::isDerivedFrom(const AcRxClass* ancestor) const
{
    for (const AcRxClass* level = this; level; level = level->m_parent) {
        if (level == ancestor)
            return true;
    }
    return false;
}

AcRxObject* AcRxClass::create() const
{
    return m_registration.constructor ? m_registration.constructor() : nullptr;
}

void AcRxClass::addX(const AcRxClass* protocol, AcRxObject* extension)
{
    std::erase_if(m_extensions, [&](const auto& entry) { return entry.first == protocol; });
    m_extensions.emplace_back(protocol, extension);
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocol) const
{
    const auto found = std::ranges::find_if(m_extensions, [&](const auto& entry) { return entry.first == protocol; });
    return found == m_extensions.end() ? nullptr : found->second;
}

AcRxClass* newAcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
                        int proxyFlags, AcRxPseudoConstructor constructor, const ACHAR* dxfName, const ACHAR* appName,
                        AppNameChangeFuncPtr onAppNameChange)
{
    const auto orEmpty = [](const ACHAR* text) { return text ? text : L""; };
    return ClassRegistry::instance().add({name, orEmpty(parentName), dwgVersion, maintenanceVersion, proxyFlags,
                                          constructor, orEmpty(dxfName), orEmpty(appName), onAppNameChange});
}

AcRxClass* newAcRxClass(const ACHAR* name, const ACHAR* parentName, int proxyFlags, AcRxPseudoConstructor constructor,
                        const ACHAR* dxfName, const ACHAR* appName)
{
    return newAcRxClass(name, parentName, 0, 0, proxyFlags, constructor, dxfName, appName, nullptr);
}

void deleteAcRxClass(AcRxClass* descriptor)
{
    if (descriptor)
        ClassRegistry::instance().remove(descriptor);
}

AcRxClass* acrxFindAcRxClass(const ACHAR* name)
{
    return ClassRegistry::instance().find(name);
}

void acrxBuildClassHierarchy()
{
    ClassRegistry::instance().linkParents();
}
