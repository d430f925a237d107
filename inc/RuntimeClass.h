// The members through which the host knows a class at run time. They are the same for every class of the module,
// and come in three sizes: for a base class, for a class that the host creates, and for a comment that it creates.
#pragma once

#include "AcRxObject.h"

#include <windows.h>

/// Base classes have neither a pseudo-constructor nor a DXF name.
struct RuntimeClass {
    // Must match the C++ class name, because desc() later searches the host's registry for that
    // same spelling.
    const ACHAR* name;
    // The parent goes in by name, so the defining macros need no descriptor of it.
    const ACHAR* parentName;
    // Both this and the DXF name stay null when an initializer stops after the two names, as the
    // one in NIVRIC_DEFINE_BASE_CLASS does. The initializers go by position, so the order of the
    // fields matters.
    AcRxPseudoConstructor constructor = nullptr;
    const ACHAR* dxfName = nullptr;
};

/// Registers the class and stores its descriptor, unless `descriptor` is the one registered under its name already.
void registerRuntimeClass(AcRxClass*& descriptor, const RuntimeClass& runtimeClass,
                          AppNameChangeFuncPtr onAppNameChange = nullptr);

// The members take whatever access is in force where the macro stands. The last declaration has no
// semicolon, so the use supplies it.
#define NIVRIC_DECLARE_BASE_CLASS(Class)          \
    static AcRxClass* gpDesc;                     \
    static void rxInit();                         \
    static AcRxClass* desc();                     \
    static Class* cast(const AcRxObject* object); \
    AcRxClass* isA() const override

// The callback has no default argument here. With one, a plain rxInit() would be ambiguous between
// the two overloads.
#define NIVRIC_DECLARE_CLASS(Class)   \
    NIVRIC_DECLARE_BASE_CLASS(Class); \
    static void rxInit(AppNameChangeFuncPtr onAppNameChange)

#define NIVRIC_DECLARE_COMMENT(Class) \
    NIVRIC_DECLARE_CLASS(Class);      \
    Acad::ErrorStatus subGetClassID(CLSID* classId) const override

// desc() keeps only a descriptor that it found. While the class is unregistered the search yields
// null, gpDesc stays null and the next call searches again, so an early call does no lasting harm.
// isA() is virtual and so answers for the object's actual class, whereas desc() answers for the
// class it is called on.
#define NIVRIC_DEFINE_LOOKUP(Class)                                      \
    AcRxClass* Class::desc()                                             \
    {                                                                    \
        return gpDesc ? gpDesc : gpDesc = acrxFindAcRxClass(L"" #Class); \
    }                                                                    \
    AcRxClass* Class::isA() const                                        \
    {                                                                    \
        return desc();                                                   \
    }                                                                    \
    Class* Class::cast(const AcRxObject* object)                         \
    {                                                                    \
        return acrxCast<Class>(object);                                  \
    }                                                                    \
    AcRxClass* Class::gpDesc = nullptr

// The arguments are turned into text as they are written: Parent given as AcDbEntity becomes
// L"AcDbEntity". A qualified name would be registered with its qualifier, so pass plain names.
#define NIVRIC_DEFINE_BASE_CLASS(Class, Parent)                  \
    void Class::rxInit()                                         \
    {                                                            \
        registerRuntimeClass(gpDesc, {L"" #Class, L"" #Parent}); \
    }                                                            \
    NIVRIC_DEFINE_LOOKUP(Class)

// Unlike the two class names, dxfName is used as it stands and must already be a wide string. The
// rxInit() without arguments forwards a null callback, so both overloads register the same record.
#define NIVRIC_DEFINE_CLASS(Class, Parent, dxfName)                                                              \
    void Class::rxInit()                                                                                         \
    {                                                                                                            \
        rxInit(nullptr);                                                                                         \
    }                                                                                                            \
    void Class::rxInit(AppNameChangeFuncPtr onAppNameChange)                                                     \
    {                                                                                                            \
        registerRuntimeClass(gpDesc, {L"" #Class, L"" #Parent, acrxConstruct<Class>, dxfName}, onAppNameChange); \
    }                                                                                                            \
    NIVRIC_DEFINE_LOOKUP(Class)

// The class id is fixed for each class and the parent's subGetClassID is not consulted, so a
// derived comment needs its own use of this macro to report a different id. The caller must supply
// storage for the result.
#define NIVRIC_DEFINE_COMMENT(Class, Parent, dxfName, automationClassId) \
    Acad::ErrorStatus Class::subGetClassID(CLSID* classId) const         \
    {                                                                    \
        *classId = automationClassId;                                    \
        return Acad::eOk;                                                \
    }                                                                    \
    NIVRIC_DEFINE_CLASS(Class, Parent, dxfName)
