#pragma once

#include "AcRxClass.h"
#include "ErrorStatus.h"

#include <cstddef>
#include <new>

/// The root of everything that has a runtime class. Such objects live on the host heap, whoever makes them.
class HOST_API AcRxObject {
public:
    AcRxObject(const AcRxObject&) = delete;
    AcRxObject& operator=(const AcRxObject&) = delete;
    virtual ~AcRxObject();

    static AcRxClass* desc();
    virtual AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* ancestor) const;

    /// eNotApplicable unless the class can be copied.
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* source);

    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

protected:
    AcRxObject() = default;
};

/// `object` as a T if its runtime class says that it is one, else null.
template <typename T>
T* acrxCast(const AcRxObject* object)
{
    return object && object->isKindOf(T::desc()) ? static_cast<T*>(const_cast<AcRxObject*>(object)) : nullptr;
}

/// The pseudo-constructor of T: null when the host heap has no room.
template <typename T>
AcRxObject* acrxConstruct()
{
    return new (std::nothrow) T;
}

/// Registers one of the host's own classes, linked to its parent from the start.
AcRxClass* registerHostClass(const ACHAR* name, const AcRxClass* parent, AcRxPseudoConstructor constructor);

#define HOST_DECLARE_CLASS(Class)                \
    static Class* cast(const AcRxObject* object) \
    {                                            \
        return acrxCast<Class>(object);          \
    }                                            \
    static AcRxClass* desc();                    \
    AcRxClass* isA() const override

// The trailing variable registers the class when the host loads, so that it can be found by name.
#define HOST_DEFINE_CLASS(Class, Parent, constructor)                                                    \
    AcRxClass* Class::desc()                                                                             \
    {                                                                                                    \
        static AcRxClass* const descriptor = registerHostClass(L"" #Class, Parent::desc(), constructor); \
        return descriptor;                                                                               \
    }                                                                                                    \
    AcRxClass* Class::isA() const                                                                        \
    {                                                                                                    \
        return desc();                                                                                   \
    }                                                                                                    \
    [[maybe_unused]] static const AcRxClass* const gRegistered##Class = Class::desc()
