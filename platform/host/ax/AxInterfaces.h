// The interfaces between the host and a module's COM objects that scripts do not see, and that have no type library.
#pragma once

#include "AcDbObjectId.h"
#include "ComSupport.h"

#include <ocidl.h>

/// Ties an automation object to its database object.
struct IAcadBaseObject : IUnknown {
    /// Takes the id, once. For a null id it first creates the object in `ownerId`, and passes the new id back.
    virtual HRESULT SetObjectId(AcDbObjectId& objectId, AcDbObjectId ownerId, const ACHAR* keyName) = 0;
    virtual HRESULT GetObjectId(AcDbObjectId* objectId) = 0;
    virtual HRESULT GetClassID(CLSID* classId) = 0;
    virtual HRESULT CreateNewObject(AcDbObjectId& objectId, AcDbObjectId ownerId, const ACHAR* keyName) = 0;
};
__CRT_UUID_DECL(IAcadBaseObject, 0xEC504A5D, 0x45C0, 0x4872, 0x82, 0x4E, 0x51, 0x79, 0xDA, 0xD7, 0xC5, 0xB7)

struct IAcadBaseObject2 : IUnknown {
    virtual HRESULT GetDatabase(AcDbDatabase** database) = 0;
};
__CRT_UUID_DECL(IAcadBaseObject2, 0x07C8E1CD, 0x56AA, 0x48F4, 0x80, 0x34, 0xC9, 0x29, 0x92, 0x34, 0xDC, 0xD8)

struct IRetrieveApplication : IUnknown {
    virtual HRESULT SetApplicationObject(IDispatch* application) = 0;
    virtual HRESULT GetApplicationObject(IDispatch** application) = 0;
};
__CRT_UUID_DECL(IRetrieveApplication, 0x4999D382, 0x94F6, 0x4D25, 0xB2, 0xEF, 0x11, 0x18, 0xA9, 0x8D, 0x73, 0xD2)

/// A heading of the property palette. The host names the negative ones; an object names the others itself.
using PROPCAT = int;
constexpr PROPCAT PROPCAT_General = -1;
constexpr PROPCAT PROPCAT_Appearance = -5;
constexpr PROPCAT PROPCAT_Behavior = -6;
constexpr PROPCAT PROPCAT_Data = -7;

struct ICategorizeProperties : IUnknown {
    virtual HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) = 0;
    virtual HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) = 0;
};
__CRT_UUID_DECL(ICategorizeProperties, 0x4D07FC10, 0xF931, 0x11CE, 0xB0, 0x01, 0x00, 0xAA, 0x00, 0x68, 0x84, 0xE5)

/// How the palette presents the properties of an automation object.
struct IOPMPropertyExtension : IUnknown {
    /// S_FALSE if the name in the type library is to be used.
    virtual HRESULT GetDisplayName(DISPID id, BSTR* name) = 0;
    virtual HRESULT Editable(DISPID id, BOOL* editable) = 0;
    virtual HRESULT ShowProperty(DISPID id, BOOL* show) = 0;
};
__CRT_UUID_DECL(IOPMPropertyExtension, 0xE9C054CC, 0xB020, 0x426B, 0x85, 0x4C, 0x80, 0xD3, 0x68, 0x59, 0x16, 0xD4)

/// For properties that the palette shows as several elements, such as the coordinates of a point.
struct IOPMPropertyExpander : IUnknown {
    virtual HRESULT GetElementValue(DISPID id, DWORD cookie, VARIANT* value) = 0;
    virtual HRESULT SetElementValue(DISPID id, DWORD cookie, VARIANT value) = 0;
    virtual HRESULT GetElementStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) = 0;
    virtual HRESULT GetElementGrouping(DISPID id, short* grouping) = 0;
    virtual HRESULT GetGroupCount(DISPID id, long* count) = 0;
};
__CRT_UUID_DECL(IOPMPropertyExpander, 0x2568AE3F, 0x9A41, 0x4FC3, 0xB6, 0xE6, 0x32, 0xFD, 0xB2, 0xD1, 0x21, 0x16)

struct IDynamicProperty;

struct IDynamicPropertyNotify : IUnknown {
    virtual HRESULT OnChanged(IDynamicProperty* property) = 0;
};
__CRT_UUID_DECL(IDynamicPropertyNotify, 0x1C851017, 0x9000, 0x4315, 0x93, 0x94, 0x3E, 0xBC, 0x0E, 0x1A, 0x84, 0xB4)

/// A property that a module adds to the palette for all objects of a class. Ids are AcDbObjectId::asInteger().
struct IDynamicProperty : IUnknown {
    virtual HRESULT GetGUID(GUID* id) = 0;
    virtual HRESULT GetDisplayName(BSTR* name) = 0;
    virtual HRESULT IsPropertyEnabled(LONG_PTR objectId, BOOL* enabled) = 0;
    virtual HRESULT IsPropertyReadOnly(BOOL* readOnly) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetCurrentValueName(BSTR* name) = 0;
    virtual HRESULT GetCurrentValueType(VARTYPE* type) = 0;
    virtual HRESULT GetCurrentValueData(LONG_PTR objectId, VARIANT* value) = 0;
    virtual HRESULT SetCurrentValueData(LONG_PTR objectId, VARIANT value) = 0;
    virtual HRESULT Connect(IDynamicPropertyNotify* sink) = 0;
    virtual HRESULT Disconnect() = 0;
};
__CRT_UUID_DECL(IDynamicProperty, 0x8B384028, 0xACA9, 0x11D1, 0xA2, 0xB4, 0x08, 0x00, 0x09, 0xDC, 0x63, 0x9A)
inline const IID& IID_IDynamicProperty = __uuidof(IDynamicProperty);

/// The named values of a dynamic property.
struct IDynamicEnumProperty : IUnknown {
    virtual HRESULT GetNumPropertyValues(LONG* count) = 0;
    virtual HRESULT GetPropValueName(LONG index, BSTR* name) = 0;
    virtual HRESULT GetPropValueData(LONG index, VARIANT* value) = 0;
};
__CRT_UUID_DECL(IDynamicEnumProperty, 0x8B384028, 0xACB1, 0x11D1, 0xA2, 0xB4, 0x08, 0x00, 0x09, 0xDC, 0x63, 0x9A)

/// Holds the dynamic properties of one class or command.
struct IPropertyManager : IUnknown {
    virtual HRESULT AddProperty(IDynamicProperty* property) = 0;

    /// Fails for a property that it does not hold.
    virtual HRESULT RemoveProperty(IDynamicProperty* property) = 0;

    /// In the order in which they were added; fails past the last one.
    virtual HRESULT GetDynamicProperty(LONG index, IDynamicProperty** property) = 0;
};
__CRT_UUID_DECL(IPropertyManager, 0xBAB03D5B, 0x9E46, 0x40A3, 0x96, 0xDD, 0x11, 0x56, 0x86, 0xFA, 0xDA, 0x60)
