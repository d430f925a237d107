// An automation class tells the palette how to show its properties through a table, its property map.
#pragma once

#include "AxInterfaces.h"

struct ACAD_OPMPROPMAP_ENTRY {
    UINT displayNameId; ///< In the class's string table; 0 for none.
    DISPID dispatchId;
    PROPCAT category;
    bool editable = true;
    bool shown = true;
};

constexpr ACAD_OPMPROPMAP_ENTRY kEndOfPropertyMap{0, DISPID_UNKNOWN, 0};

// A property that the map does not list is shown, editable, under its own name in the general category. No property
// has a display string or a property page of its own.
HOST_API HRESULT AcOpmMapPropertyToCategory(IUnknown* object, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id,
                                            PROPCAT* category);
HOST_API HRESULT AcOpmGetDisplayString(IUnknown* object, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, BSTR* text);
HOST_API HRESULT AcOpmMapPropertyToPage(IUnknown* object, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, CLSID* page);
HOST_API HRESULT AcOpmGetDisplayName(IUnknown* object, const ACAD_OPMPROPMAP_ENTRY* map, HINSTANCE resources, DISPID id,
                                     BSTR* name);
HOST_API HRESULT AcOpmEditable(IUnknown* object, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, BOOL* editable);
HOST_API HRESULT AcOpmShowProperty(IUnknown* object, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, BOOL* show);

/// Answers the palette from `Class::propertyMap()`. The class supplies its category names, its predefined values and
/// the module that holds its texts.
template <typename Class>
class IOPMPropertyExtensionImpl : public ICategorizeProperties,
                                  public IPerPropertyBrowsing,
                                  public IOPMPropertyExtension {
public:
    virtual HINSTANCE GetResourceInstance() = 0;

    STDMETHODIMP MapPropertyToCategory(DISPID id, PROPCAT* category) override
    {
        return AcOpmMapPropertyToCategory(object(), Class::propertyMap(), id, category);
    }

    STDMETHODIMP GetDisplayString(DISPID id, BSTR* text) override
    {
        return AcOpmGetDisplayString(object(), Class::propertyMap(), id, text);
    }

    STDMETHODIMP MapPropertyToPage(DISPID id, CLSID* page) override
    {
        return AcOpmMapPropertyToPage(object(), Class::propertyMap(), id, page);
    }

    STDMETHODIMP GetDisplayName(DISPID id, BSTR* name) override
    {
        return AcOpmGetDisplayName(object(), Class::propertyMap(), GetResourceInstance(), id, name);
    }

    STDMETHODIMP Editable(DISPID id, BOOL* editable) override
    {
        return AcOpmEditable(object(), Class::propertyMap(), id, editable);
    }

    STDMETHODIMP ShowProperty(DISPID id, BOOL* show) override
    {
        return AcOpmShowProperty(object(), Class::propertyMap(), id, show);
    }

private:
    IUnknown* object() { return static_cast<IOPMPropertyExtension*>(this); }
};
