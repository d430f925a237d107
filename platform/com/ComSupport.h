// Owners for COM's resources, and the two ways in which failures travel.
#pragma once

#include <new>
#include <string_view>
#include <utility>

#include <windows.h>

#include <ole2.h>

#define RETURN_IF_FAILED(call)                               \
    do {                                                     \
        if (const HRESULT failure = (call); FAILED(failure)) \
            return failure;                                  \
    } while (false)

/// Runs the body of a COM method, which no exception may leave.
template <typename Body>
HRESULT withoutExceptions(Body body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

/// Answers through a method's output pointer.
template <typename T, typename Value>
HRESULT answer(T* output, const Value& value)
{
    if (!output)
        return E_POINTER;
    *output = value;
    return S_OK;
}

/// Answers with a new automation string, and leaves the output alone if there is no memory for one.
inline HRESULT answerText(BSTR* output, std::wstring_view text)
{
    if (!output)
        return E_POINTER;
    const BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return copy ? answer(output, copy) : E_OUTOFMEMORY;
}

/// Holds one reference to a COM object.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;

    /// Adds a reference of its own.
    ComPtr(Interface* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.release()) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr()
    {
        if (m_object)
            m_object->Release();
    }

    explicit operator bool() const { return m_object != nullptr; }
    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }

    /// Leaves the reference to the caller.
    [[nodiscard]] Interface* release() { return std::exchange(m_object, nullptr); }

    /// The output argument for a call that hands out a reference.
    Interface** put()
    {
        *this = nullptr;
        return &m_object;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

    /// Answers through a method's output pointer with a new reference.
    HRESULT copyTo(Interface** output) const { return output ? answer(output, ComPtr(*this).release()) : E_POINTER; }

    /// Empty if the object has no such interface.
    template <typename Other>
    ComPtr<Other> as() const
    {
        ComPtr<Other> other;
        if (m_object)
            m_object->QueryInterface(__uuidof(Other), other.putVoid());
        return other;
    }

private:
    Interface* m_object = nullptr;
};

/// Owns an automation string.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text)
    {
        if (FAILED(answerText(&m_text, text)))
            throw std::bad_alloc();
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(m_text); }

    BSTR get() const { return m_text; }

    /// Empty for a null string.
    std::wstring_view view() const { return {m_text, SysStringLen(m_text)}; }

    BSTR* put()
    {
        SysFreeString(std::exchange(m_text, nullptr));
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

/// A variant that clears itself.
class Variant : public VARIANT {
public:
    Variant() { VariantInit(this); }
    explicit Variant(std::wstring_view text) : Variant()
    {
        if (FAILED(answerText(&bstrVal, text)))
            throw std::bad_alloc();
        vt = VT_BSTR;
    }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }
};
