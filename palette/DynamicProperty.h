// What the palette properties have in common. Each is a whole number that belongs to a comment, and is described by:
//
//   static constexpr PropertyDescription kDescription;
//   static LONG valueOf(Entity&);
//   static Acad::ErrorStatus apply(Entity&, LONG value);
//
// A property holds no entity: the palette passes the id with every call.
#pragma once

#include "AxAccess.h"
#include "AxInterfaces.h"
#include "ComObject.h"
#include "Registrar.h"

struct NamedValue {
    UINT nameId;
    LONG data;
};

/// The ids are those of the module's resources.
struct PropertyDescription {
    UINT nameId;
    UINT descriptionId;
    PROPCAT category;
    UINT categoryNameId; ///< 0 leaves the name to the host.
    UINT scriptId;
};

/// A registrar for the palette classes' scripts, which call the module's path "MODULE_FIXED".
HRESULT createModuleRegistrar(ComPtr<IRegistrar>& registrar);

HRESULT answerPaletteText(BSTR* output, UINT id);
HRESULT answerNumber(VARIANT* output, LONG number);

/// E_INVALIDARG if the variant cannot be taken as a 32-bit integer.
HRESULT numberFrom(VARIANT value, LONG& number);

/// Offers `Class::kValues` as the property's named values.
template <typename Class>
class IDynamicEnumPropertyImpl : public IDynamicEnumProperty {
public:
    STDMETHODIMP GetNumPropertyValues(LONG* count) override { return answer(count, std::ssize(Class::kValues)); }

    STDMETHODIMP GetPropValueName(LONG index, BSTR* name) override
    {
        RETURN_IF_FAILED(check(index, name));
        return answerPaletteText(name, Class::kValues[index].nameId);
    }

    STDMETHODIMP GetPropValueData(LONG index, VARIANT* value) override
    {
        RETURN_IF_FAILED(check(index, value));
        return answerNumber(value, Class::kValues[index].data);
    }

private:
    static HRESULT check(LONG index, const void* output)
    {
        if (!output)
            return E_POINTER;
        return index >= 0 && index < std::ssize(Class::kValues) ? S_OK : E_INVALIDARG;
    }
};

template <typename Class, typename EntityClass, const CLSID* ClassId, typename... ValueList>
class DynamicProperty : public CComObjectRootEx<CComSingleThreadModel>,
                        public CComCoClass<Class, ClassId>,
                        public ValueList...,
                        public ICategorizeProperties,
                        public IDynamicProperty {
public:
    using Entity = EntityClass;
    using Interfaces = InterfaceMap<ICategorizeProperties, IDynamicProperty>;
    static constexpr bool kAggregatable = false;

    static HRESULT UpdateRegistry(BOOL add)
    {
        ComPtr<IRegistrar> registrar;
        RETURN_IF_FAILED(createModuleRegistrar(registrar));
        return runRegistryScript(*registrar, Class::kDescription.scriptId, add);
    }

    STDMETHODIMP MapPropertyToCategory(DISPID, PROPCAT* category) override
    {
        return answer(category, Class::kDescription.category);
    }

    STDMETHODIMP GetCategoryName(PROPCAT, LCID, BSTR* name) override
    {
        const UINT id = Class::kDescription.categoryNameId;
        return id ? answerPaletteText(name, id) : answer(name, nullptr);
    }

    STDMETHODIMP GetGUID(GUID* id) override { return answer(id, *ClassId); }
    STDMETHODIMP GetDisplayName(BSTR* name) override { return answerPaletteText(name, Class::kDescription.nameId); }
    STDMETHODIMP IsPropertyEnabled(LONG_PTR, BOOL* enabled) override { return answer(enabled, TRUE); }
    STDMETHODIMP IsPropertyReadOnly(BOOL* readOnly) override { return answer(readOnly, FALSE); }

    STDMETHODIMP GetDescription(BSTR* description) override
    {
        return answerPaletteText(description, Class::kDescription.descriptionId);
    }

    STDMETHODIMP GetCurrentValueName(BSTR* name) override { return name ? E_NOTIMPL : E_POINTER; }
    STDMETHODIMP GetCurrentValueType(VARTYPE* type) override { return answer(type, VT_USERDEFINED); }

    STDMETHODIMP GetCurrentValueData(LONG_PTR objectId, VARIANT* value) override
    {
        return readObject<Entity>(AcDbObjectId::fromInteger(objectId), value,
                                  [&](Entity& entity) { return answerNumber(value, Class::valueOf(entity)); });
    }

    STDMETHODIMP SetCurrentValueData(LONG_PTR objectId, VARIANT value) override
    {
        return writeObject<Entity>(AcDbObjectId::fromInteger(objectId), [&](Entity& entity) {
            LONG number = 0;
            RETURN_IF_FAILED(numberFrom(value, number));
            // Only a popup that cannot reach its comment fails here.
            return Class::apply(entity, number) == Acad::eOk ? S_OK : E_ACCESSDENIED;
        });
    }

    STDMETHODIMP Connect(IDynamicPropertyNotify* sink) override
    {
        if (!sink)
            return E_POINTER;
        m_sink = sink;
        return S_OK;
    }

    STDMETHODIMP Disconnect() override
    {
        m_sink = nullptr;
        return S_OK;
    }

private:
    ComPtr<IDynamicPropertyNotify> m_sink; // Held but never called: the palette knows of the values that it sets.
};

/// A property whose values have names, in `static constexpr NamedValue kValues[]`.
template <typename Class, typename Entity, const CLSID* ClassId>
class EnumeratedProperty : public DynamicProperty<Class, Entity, ClassId, IDynamicEnumPropertyImpl<Class>> {
public:
    using Interfaces = InterfaceMap<IDynamicEnumProperty, ICategorizeProperties, IDynamicProperty>;
};
