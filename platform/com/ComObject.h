// How a class becomes a COM object. It derives from CComObjectRootEx and from its interfaces, lists those in a member
// type `Interfaces`, and leaves IUnknown unimplemented: CComObject or CComAggObject supplies that.
#pragma once

#include "ComModule.h"

/// The interfaces that QueryInterface answers for, in order. The first is also the object's identity.
template <typename First, typename... Others>
struct InterfaceMap {
    template <typename Object>
    static HRESULT query(Object* object, REFIID iid, void** result)
    {
        RETURN_IF_FAILED(answer(result, nullptr));
        const auto offer = [&]<typename Interface>(Interface* candidate) {
            if (iid != __uuidof(Interface))
                return false;
            candidate->AddRef();
            *result = candidate;
            return true;
        };
        const bool found = offer(identity(object)) || offer(static_cast<First*>(object)) ||
                           (offer(static_cast<Others*>(object)) || ...);
        return found ? S_OK : E_NOINTERFACE;
    }

    template <typename Object>
    static IUnknown* identity(Object* object)
    {
        return static_cast<First*>(object);
    }
};

/// For objects that are only ever used on one thread.
struct CComSingleThreadModel {
    using Count = ULONG;
};

/// Holds an object's reference count, and keeps its module loaded while it lives.
template <typename ThreadModel>
class CComObjectRootEx {
public:
    CComObjectRootEx(const CComObjectRootEx&) = delete;
    CComObjectRootEx& operator=(const CComObjectRootEx&) = delete;

protected:
    CComObjectRootEx() { CComModule::instance().lock(); }
    ~CComObjectRootEx() { CComModule::instance().unlock(); }

    typename ThreadModel::Count m_references = 0;
};

/// A stand-alone object of the class.
template <typename Class>
class CComObject final : public Class {
public:
    using Class::Class;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return Class::Interfaces::query(this, iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++this->m_references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --this->m_references;
        if (left == 0)
            delete this;
        return left;
    }
};

template <typename Class, typename... Arguments>
ComPtr<CComObject<Class>> makeComObject(Arguments&&... arguments)
{
    return new CComObject<Class>(std::forward<Arguments>(arguments)...);
}

/// An object of the class inside an outer one. Only this IUnknown, which the outer object keeps to itself, counts
/// references and knows the interfaces; those pass their own IUnknown calls outward.
template <typename Class>
class CComAggObject final : public IUnknown {
public:
    explicit CComAggObject(IUnknown* outer) : m_inner(outer) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return iid == IID_IUnknown ? InterfaceMap<IUnknown>::query(this, iid, object)
                                   : Class::Interfaces::query(&m_inner, iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_inner.m_references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_inner.m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    struct Inner final : Class {
        using Class::m_references;

        explicit Inner(IUnknown* object) : outer(object) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return outer->QueryInterface(iid, object); }
        STDMETHODIMP_(ULONG) AddRef() override { return outer->AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return outer->Release(); }

        IUnknown* outer; // Not counted: it holds this object.
    };

    Inner m_inner;
};

/// Sets the thread's error information, with the class's ProgID as its source if it has one.
void setErrorInfo(REFCLSID classId, REFIID iid, const wchar_t* description);

/// Binds a class to its class id and makes it creatable. A class that cannot be aggregated hides kAggregatable.
template <typename Class, const CLSID* ClassId>
class CComCoClass {
public:
    static constexpr const CLSID* kClassId = ClassId;
    static constexpr bool kAggregatable = true;

    static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object)
    {
        RETURN_IF_FAILED(answer(object, nullptr));
        return withoutExceptions([&] {
            if (!outer)
                return makeComObject<Class>()->QueryInterface(iid, object);
            if constexpr (Class::kAggregatable) {
                if (iid == IID_IUnknown)
                    return ComPtr<IUnknown>(new CComAggObject<Class>(outer))->QueryInterface(iid, object);
            }
            return CLASS_E_NOAGGREGATION;
        });
    }

    /// Describes a failure of a method of the interface `iid` to its caller, and returns `result`.
    static HRESULT Error(const wchar_t* description, REFIID iid, HRESULT result)
    {
        setErrorInfo(*ClassId, iid, description);
        return result;
    }
};
