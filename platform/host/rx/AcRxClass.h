#pragma once

#include "HostTypes.h"

#include <string>
#include <utility>

class AcRxClass;
class AcRxObject;

using AcRxPseudoConstructor = AcRxObject* (*)();
using AppNameChangeFuncPtr = void (*)(const AcRxClass* descriptor, ACHAR*& appName, int saveVersion);

/// The descriptor of a runtime class. It stays valid memory until the process ends, even once it is deleted from
/// the registry, because modules keep pointing at it.
class HOST_API AcRxClass {
public:
    /// What a class was registered with. The names that it did not give are empty.
    struct Registration {
        std::wstring name;
        std::wstring parentName;
        int dwgVersion = 0;
        int maintenanceVersion = 0;
        int proxyFlags = 0;
        AcRxPseudoConstructor constructor = nullptr;
        std::wstring dxfName;
        std::wstring appName;
        AppNameChangeFuncPtr onAppNameChange = nullptr;
    };

    explicit AcRxClass(Registration registration) : m_registration(std::move(registration)) {}

    const Registration& registration() const { return m_registration; }
    const ACHAR* name() const { return m_registration.name.c_str(); }

    /// Null for a root, and until acrxBuildClassHierarchy has run.
    AcRxClass* myParent() const { return m_parent; }

    /// True for the class itself too.
    bool isDerivedFrom(const AcRxClass* ancestor) const;

    /// A new object for the caller to own. Null without a pseudo-constructor, or without memory.
    AcRxObject* create() const;

    /// Attaches `extension`, which stays the caller's, as this class's answer to `protocol`. Null detaches.
    void addX(const AcRxClass* protocol, AcRxObject* extension);
    AcRxObject* queryX(const AcRxClass* protocol) const;

private:
    friend class ClassRegistry;

    Registration m_registration;
    AcRxClass* m_parent = nullptr;
    AcArray<std::pair<const AcRxClass*, AcRxObject*>> m_extensions;
};

/// Registers a class whose objects are filed in drawings. It takes the place of any other class of that name.
HOST_API AcRxClass* newAcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
                                 int proxyFlags, AcRxPseudoConstructor constructor, const ACHAR* dxfName,
                                 const ACHAR* appName, AppNameChangeFuncPtr onAppNameChange);

/// Registers a class that has no drawing version of its own.
HOST_API AcRxClass* newAcRxClass(const ACHAR* name, const ACHAR* parentName, int proxyFlags,
                                 AcRxPseudoConstructor constructor, const ACHAR* dxfName, const ACHAR* appName);

HOST_API void deleteAcRxClass(AcRxClass* descriptor);
HOST_API AcRxClass* acrxFindAcRxClass(const ACHAR* name);

/// Links every registered class to the class that it named as its parent.
HOST_API void acrxBuildClassHierarchy();
