#include "AcRxObject.h"

#include "HostServices.h"

AcRxClass* registerHostClass(const ACHAR* name, const AcRxClass* parent, AcRxPseudoConstructor constructor)
{
    AcRxClass* descriptor = newAcRxClass(name, parent ? parent->name() : nullptr, 0, constructor, nullptr, nullptr);
    acrxBuildClassHierarchy();
    return descriptor;
}

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc()
{
    static AcRxClass* const descriptor = registerHostClass(L"AcRxObject", nullptr, nullptr);
    return descriptor;
}

AcRxClass* AcRxObject::isA() const
{
    return desc();
}

bool AcRxObject::isKindOf(const AcRxClass* ancestor) const
{
    const AcRxClass* own = isA();
    return own && own->isDerivedFrom(ancestor);
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject* /*source*/)
{
    return Acad::eNotApplicable;
}

void* AcRxObject::operator new(std::size_t size)
{
    void* memory = acHeapAlloc(nullptr, size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void* AcRxObject::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return acHeapAlloc(nullptr, size);
}

void AcRxObject::operator delete(void* memory) noexcept
{
    acHeapFree(nullptr, memory);
}

void AcRxObject::operator delete(void* memory, const std::nothrow_t&) noexcept
{
    acHeapFree(nullptr, memory);
}
