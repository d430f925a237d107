// The interfaces between the host and a module's COM objects that scripts do not see, and that have no type library.
#pragma once

#include "AcDbObjectId.h"
#include "ComSupport.h"

#include <ocidl.h>

/// Ties an automation object to its database object.
struct IAcadBaseObject : IUnknown {
    /// Takes the id, once. For a null id it first creates the object in `ownerId`, and passes the new id back.
    STDMETHOD(SetObjectId)(AcDbObjectId& objectId, AcDbObjectId ownerId, const ACHAR* keyName) = 0;
    STDMETHOD(GetObjectId)(AcDbObjectId* objectId) = 0;
    STDMETHOD(GetClassID)(CLSID* classId) = 0;
    STDMETHOD(CreateNewObject)(AcDbObjectId& objectId, AcDbObjectId ownerId, const ACHAR* keyName) = 0;
};
__CRT_UUID_DECL(IAcadBaseObject, 0xEC504A5D, 0x45C0, 0x4872, 0x82, 0x4E, 0x51, 0x79, 0xDA, 0xD7, 0xC5, 0xB7)

struct IAcadBaseObject2 : IUnknown {
    STDMETHOD(GetDatabase)(AcDbDatabase** database) = 0;
};
__CRT_UUID_DECL(IAcadBaseObject2, 0x07C8E1CD, 0x56AA, 0x48F4, 0x80, 0x34, 0xC9, 0x29, 0x92, 0x34, 0xDC, 0xD8)

struct IRetrieveApplication : IUnknown {
    STDMETHOD(SetApplicationObject)(IDispatch* application) = 0;
    STDMETHOD(GetApplicationObject)(IDispatch** application) = 0;
};
__CRT_UUID_DECL(IRetrieveApplication, 0x4999D382, 0x94F6, 0x4D25, 0xB2, 0xEF, 0x11, 0x18, 0xA9, 0x8D, 0x73, 0xD2)

/// A heading of the property palette. The host names the negative ones; an object names the others itself.
using PROPCAT = int;
constexpr PROPCAT PROPCAT_General = -1;
constexpr PROPCAT PROPCAT_Appearance = -5;
constexpr PROPCAT PROPCAT_Behavior = -6;
constexpr PROPCAT PROPCAT_Data = -7;

struct ICategorizeProperties : IUnknown {
    STDMETHOD(MapPropertyToCategory)(DISPID id, PROPCAT* category) = 0;
    STDMETHOD(GetCategoryName)(PROPCAT category, LCID locale, BSTR* name) = 0;
};
__CRT_UUID_DECL(ICategorizeProperties, 0x4D07FC10, 0xF931, 0x11CE, 0xB0, 0x01, 0x00, 0xAA, 0x00, 0x68, 0x84, 0xE5)

/// How the palette presents the properties of an automation object.
struct IOPMPropertyExtension : IUnknown {
    /// S_FALSE if the name in the type library is to be used.
    STDMETHOD(GetDisplayName)(DISPID id, BSTR* name) = 0;
    STDMETHOD(Editable)(DISPID id, BOOL* editable) = 0;
    STDMETHOD(ShowProperty)(DISPID id, BOOL* show) = 0;
};
__CRT_UUID_DECL(IOPMPropertyExtension, 0xE9C054CC, 0xB020, 0x426B, 0x85, 0x4C, 0x80, 0xD3, 0x68, 0x59, 0x16, 0xD4)

/// For properties that the palette shows as several elements, such as the coordinates of a point.
struct IOPMPropertyExpander : IUnknown {
    STDMETHOD(GetElementValue)(DISPID id, DWORD cookie, VARIANT* value) = 0;
    STDMETHOD(SetElementValue)(DISPID id, DWORD cookie, VARIANT value) = 0;
    STDMETHOD(GetElementStrings)(DISPID id, CALPOLESTR* strings, CADWORD* cookies) = 0;
    STDMETHOD(GetElementGrouping)(DISPID id, short* grouping) = 0;
    STDMETHOD(GetGroupCount)(DISPID id, long* count) = 0;
};
__CRT_UUID_DECL(IOPMPropertyExpander, 0x2568AE3F, 0x9A41, 0x4FC3, 0xB6, 0xE6, 0x32, 0xFD, 0xB2, 0xD1, 0x21, 0x16)

struct IDynamicProperty;

struct IDynamicPropertyNotify : IUnknown {
    STDMETHOD(OnChanged)(IDynamicProperty* property) = 0;
};
__CRT_UUID_DECL(IDynamicPropertyNotify, 0x1C851017, 0x9000, 0x4315, 0x93, 0x94, 0x3E, 0xBC, 0x0E, 0x1A, 0x84, 0xB4)

/// A property that a module adds to the palette for all objects of a class. Ids are AcDbObjectId::asInteger().
struct IDynamicProperty : IUnknown {
    STDMETHOD(GetGUID)(GUID* id) = 0;
    STDMETHOD(GetDisplayName)(BSTR* name) = 0;
    STDMETHOD(IsPropertyEnabled)(LONG_PTR objectId, BOOL* enabled) = 0;
    STDMETHOD(IsPropertyReadOnly)(BOOL* readOnly) = 0;
    STDMETHOD(GetDescription)(BSTR* description) = 0;
    STDMETHOD(GetCurrentValueName)(BSTR* name) = 0;
    STDMETHOD(GetCurrentValueType)(VARTYPE* type) = 0;
    STDMETHOD(GetCurrentValueData)(LONG_PTR objectId, VARIANT* value) = 0;
    STDMETHOD(SetCurrentValueData)(LONG_PTR objectId, VARIANT value) = 0;
    STDMETHOD(Connect)(IDynamicPropertyNotify* sink) = 0;
    STDMETHOD(Disconnect)() = 0;
};
__CRT_UUID_DECL(IDynamicProperty, 0x8B384028, 0xACA9, 0x11D1, 0xA2, 0xB4, 0x08, 0x00, 0x09, 0xDC, 0x63, 0x9A)
inline const IID& IID_IDynamicProperty = __uuidof(IDynamicProperty);

/// The named values of a dynamic property.
struct IDynamicEnumProperty : IUnknown {
    STDMETHOD(GetNumPropertyValues)(LONG* count) = 0;
    STDMETHOD(GetPropValueName)(LONG index, BSTR* name) = 0;
    STDMETHOD(GetPropValueData)(LONG index, VARIANT* value) = 0;
};
__CRT_UUID_DECL(IDynamicEnumProperty, 0x8B384028, 0xACB1, 0x11D1, 0xA2, 0xB4, 0x08, 0x00, 0x09, 0xDC, 0x63, 0x9A)

/// Holds the dynamic properties of one class or command.
struct IPropertyManager : IUnknown {
    STDMETHOD(AddProperty)(IDynamicProperty* property) = 0;

    /// Fails for a property that it does not hold.
    STDMETHOD(RemoveProperty)(IDynamicProperty* property) = 0;

    /// In the order in which they were added; fails past the last one.
    STDMETHOD(GetDynamicProperty)(LONG index, IDynamicProperty** property) = 0;
};
__CRT_UUID_DECL(IPropertyManager, 0xBAB03D5B, 0x9E46, 0x40A3, 0x96, 0xDD, 0x11, 0x56, 0x86, 0xFA, 0xDA, 0x60)
